/*
 * Turns the text of --text into a dot pattern. The caller first gets the paths from fontPaths and
 * hands them to makePattern, which checks the text, loads the fonts in order, renders, fills the
 * grid and width, and finally reports what was lost. Faults that stop the work are raised as
 * exceptions; warnings cover text that was still drawn.
 */
#include "cli/TextInput.h"

#include "text/CodePointText.h"
#include "text/DefaultFont.h"
#include "text/FontFiles.h"
#include "text/TextPattern.h"
#include "text/TextRenderer.h"

#include <memory>

namespace {

std::string joined(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "" : ", ") + path;
    return text;
}

void warn(const std::vector<std::string>& fontPaths, const TextRenderer::Rendered& rendered, std::ostream& warnings)
{
    if (!rendered.missing.empty()) {
        const std::string fonts = fontPaths.size() == 1 ? fontPaths.front() : "none of " + joined(fontPaths);
        warnings << "tavix-export: warning: " << fonts << " has no glyph for "
                 << CodePointText::list(rendered.missing, ", ")
                 << (rendered.lines > 1 ? "; left out\n" : "; drawn as U+FFFD (blank when it has none)\n");
    }
    if (rendered.ignored > 0)
        warnings << "tavix-export: warning: " << rendered.ignored
                 << " invisible characters (Default_Ignorable_Code_Point) drawn as nothing\n";
    if (rendered.cutDots > 0)
        warnings << "tavix-export: warning: " << rendered.cutDots
                 << " dots fall outside the 16 rows or the columns of the text and are cut\n";
}

} // namespace

namespace TextInput {

std::vector<std::string> fontPaths(const ExportOptions& options)
{
    if (options.fontPaths.empty())
        return {DefaultFont::find()};
    return options.fontPaths;
}

void makePattern(const ExportOptions& options, const std::vector<std::string>& fontPaths,
                 Export::StreamPattern& pattern, std::ostream& warnings, std::string& stage)
{
    // The proportional default yields to an explicit value: --proportional with --spacing 0 keeps
    // 0.
    const int spacing =
        options.proportional && !options.spacingGiven ? TextRenderer::ProportionalSpacing : options.spacing;
    const TextRenderer::Options renderOptions{spacing, options.proportional};
    // Done before any font is opened, so a text refused here costs no font loading.
    TextRenderer::check(options.input, renderOptions);
    std::vector<std::unique_ptr<Font>> fonts;
    // Borrowed pointers in the order of fontPaths. The fonts vector owns the objects and must
    // outlive the render call; its growth moves the unique_ptrs, not the fonts they point to.
    std::vector<Font*> chain;
    for (const std::string& path : fontPaths) {
        fonts.push_back(FontFiles::open(path, FileSource::Kinds::Any, options.outlineSize));
        stage = path;
        fonts.back()->load();
        chain.push_back(fonts.back().get());
    }
    const TextRenderer::Rendered rendered = TextRenderer::render(options.input, chain, renderOptions);
    pattern.width = TextPattern::make(rendered, pattern.grid);
    // Last, so a text that fails to render or fit raises its error without warnings before it.
    warn(fontPaths, rendered, warnings);
}

} // namespace TextInput
