/*
 * Two tables drive the checks on how options affect each other. LayoutFields pairs an option with
 * the Layout member it sets, and layoutOverPreset copies just the members whose options were given
 * onto a preset. Rules pairs an option with a function returning the words after "has no effect",
 * or an empty string while the option counts; idleOption walks that table and words the refusal.
 * Both tables find options by their spelling, dashes included, so an entry has to match the name
 * recorded as given.
 */
#include "cli/OptionEffects.h"

#include "cli/FormatOptions.h"

#include <string_view>

namespace OptionEffects {

namespace {

using Export::Syntax;

struct LayoutField {
    std::string_view option;
    void (*copy)(Export::Layout& to, const Export::Layout& from);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr LayoutField LayoutFields[] = {
    {"--scan", [](Export::Layout& to, const Export::Layout& from) { to.scan = from.scan; }},
    {"--bit-order", [](Export::Layout& to, const Export::Layout& from) { to.bitOrder = from.bitOrder; }},
    {"--halves", [](Export::Layout& to, const Export::Layout& from) { to.halves = from.halves; }},
    {"--invert", [](Export::Layout& to, const Export::Layout& from) { to.invert = from.invert; }},
    {"--module-width", [](Export::Layout& to, const Export::Layout& from) { to.moduleWidth = from.moduleWidth; }},
    {"--chain", [](Export::Layout& to, const Export::Layout& from) { to.chain = from.chain; }},
};

std::string withSyntax(Syntax syntax)
{
    return "with --syntax " + std::string(SyntaxWord(syntax));
}

bool oneOf(Syntax syntax, std::initializer_list<Syntax> syntaxes)
{
    for (const Syntax candidate : syntaxes)
        if (candidate == syntax)
            return true;
    return false;
}

// What makes each option idle, as the words after "has no effect"; empty
// while it has an effect. The data reader takes the layout and the
// directive too, so with --from-data they always count.
std::string layoutIdleness(const ExportOptions& options)
{
    const Syntax syntax = options.settings.syntax;
    if (options.source != ExportOptions::Source::Data && oneOf(syntax, {Syntax::Led, Syntax::Png}))
        return withSyntax(syntax);
    return {};
}

struct Rule {
    std::string_view option;
    std::string (*idleness)(const ExportOptions& options);
};

// Row order decides which option is named when several are idle, not the order on the command
// line: --name and --hex given with Syntax::Bin report --hex.
const Rule Rules[] = {
    {"--hex",
     [](const ExportOptions& o) {
         const Syntax syntax = o.settings.syntax;
         return oneOf(syntax, {Syntax::Bin, Syntax::Led, Syntax::Png}) ? withSyntax(syntax) : std::string();
     }},
    {"--per-line",
     [](const ExportOptions& o) {
         const Syntax syntax = o.settings.syntax;
         if (oneOf(syntax, {Syntax::Bin, Syntax::Led, Syntax::Png}))
             return withSyntax(syntax);
         // Comes after the syntax test because its advice is to give --hex, which is itself idle
         // for the three syntaxes refused above.
         if (syntax == Syntax::Asm && o.settings.notation == Export::Notation::Binary)
             return std::string("with binary lines: give --hex");
         return std::string();
     }},
    {"--directive",
     [](const ExportOptions& o) {
         const Syntax syntax = o.settings.syntax;
         return o.source != ExportOptions::Source::Data && syntax != Syntax::Asm ? withSyntax(syntax) : std::string();
     }},
    {"--name",
     [](const ExportOptions& o) {
         const Syntax syntax = o.settings.syntax;
         return oneOf(syntax, {Syntax::C, Syntax::Python}) ? std::string() : withSyntax(syntax);
     }},
    {"--preset", layoutIdleness},
    {"--scan", layoutIdleness},
    {"--bit-order", layoutIdleness},
    {"--invert", layoutIdleness},
    {"--module-width", layoutIdleness},
    {"--halves",
     [](const ExportOptions& o) {
         // The broader reason goes first. With a data source layoutIdleness is empty, so the scan
         // test below still applies there.
         if (std::string idle = layoutIdleness(o); !idle.empty())
             return idle;
         return o.settings.layout.scan == Export::Scan::Rows ? std::string("with --scan rows") : std::string();
     }},
    {"--chain",
     [](const ExportOptions& o) {
         if (std::string idle = layoutIdleness(o); !idle.empty())
             return idle;
         // A module as wide as the whole pattern leaves a single module, so there is no chain to
         // order.
         return o.settings.layout.moduleWidth == Export::WholeWidth ? std::string("with one module: give --module-width")
                                                                    : std::string();
     }},
};

} // namespace

Export::Layout layoutOverPreset(const Export::Layout& preset, const Export::Layout& explicitLayout,
                                const std::set<std::string, std::less<>>& given)
{
    Export::Layout layout = preset;
    // With --scan and --invert given, those two members come from explicitLayout and the rest stay
    // the preset's. The set's transparent std::less<> lets contains take the string_view without
    // building a string.
    for (const LayoutField& field : LayoutFields)
        if (given.contains(field.option))
            field.copy(layout, explicitLayout);
    return layout;
}

std::string idleOption(const ExportOptions& options)
{
    for (const Rule& rule : Rules) {
        if (!options.wasGiven(rule.option))
            continue;
        if (const std::string idleness = rule.idleness(options); !idleness.empty())
            return std::string(rule.option) + " has no effect " + idleness;
    }
    return {};
}

} // namespace OptionEffects
