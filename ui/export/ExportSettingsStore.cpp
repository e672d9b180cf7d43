/*
 * Moves the export settings between their structures and QSettings keys in the group "export".
 * Loading starts from default values and overwrites a field only when the stored value passes that
 * field's check, so one damaged entry costs that field and not the rest. The overloads that take a
 * store do the work; those without one open the application's settings and pass them on. The
 * counts per line by syntax travel separately from Export::Settings, through their own pair of
 * functions.
 */
#include "ui/export/ExportSettingsStore.h"

#include "output/ExportName.h"
#include "ui/common/StoredSettings.h"

#include <QSettings>

#include <iterator>
#include <tuple>

namespace ExportSettingsStore {

namespace {

// An enumerator kept as its number, read back only when it lies in
// 0..last.
template <class Enum>
void readEnum(const QSettings& store, const char* key, Enum last, Enum& value)
{
    bool ok = false;
    const int number = store.value(QLatin1String(key)).toInt(&ok);
    // A missing key or text that is no number gives 0 with ok false; without the ok test it would
    // pass as the first enumerator. With a last of 1, a stored 2 or -1 leaves value as the caller
    // set it.
    if (ok && number >= 0 && number <= int(last))
        value = Enum(number);
}

void readInt(const QSettings& store, const char* key, bool (*valid)(int), int& value)
{
    bool ok = false;
    const int number = store.value(QLatin1String(key)).toInt(&ok);
    if (ok && valid(number))
        value = number;
}

bool validPerLine(int n)
{
    return n >= Export::MinValuesPerLine && n <= Export::MaxValuesPerLine;
}

bool validModule(int n)
{
    // WholeWidth is tested on its own because it stands for one module over the whole pattern, not
    // for a width.
    return n == Export::WholeWidth || Export::isModuleWidth(n);
}

// The keys of the syntaxes' counts: the exporter's names for them, in the
// order of Export::Syntax.
constexpr const char* PerLineKeys[] = {"perLine/asm", "perLine/c",   "perLine/python",
                                       "perLine/bin", "perLine/led", "perLine/png"};
// Compares the number of keys alone. Two keys in the wrong order would still compile and exchange
// the counts of their syntaxes.
static_assert(std::size(PerLineKeys) == std::tuple_size_v<PerLineBySyntax>);

} // namespace

Export::Settings load(QSettings& store)
{
    Export::Settings s;
    store.beginGroup(QStringLiteral("export"));
    readEnum(store, "syntax", Export::Syntax::Led, s.syntax);
    readEnum(store, "notation", Export::Notation::Hex, s.notation);
    readInt(store, "valuesPerLine", validPerLine, s.valuesPerLine);
    readEnum(store, "scan", Export::Scan::Columns, s.layout.scan);
    readEnum(store, "bitOrder", Export::BitOrder::Lsb, s.layout.bitOrder);
    readEnum(store, "halves", Export::Halves::Interleaved, s.layout.halves);
    s.layout.invert = store.value(QStringLiteral("invert"), false).toBool();
    readInt(store, "moduleWidth", validModule, s.layout.moduleWidth);
    readEnum(store, "chain", Export::Chain::Last, s.layout.chain);
    // A name that isIdentifier() refuses is dropped, and s.name keeps its default.
    const std::string name = store.value(QStringLiteral("name")).toString().toStdString();
    if (Export::isIdentifier(name))
        s.name = name;
    s.progmem = store.value(QStringLiteral("progmem"), false).toBool();
    s.art = store.value(QStringLiteral("art"), false).toBool();
    store.endGroup();
    return s;
}

void save(QSettings& store, const Export::Settings& s)
{
    // Each enumerator goes out as its number, so reordering an enum would change what settings
    // already stored mean. The keys must match those in load() letter for letter.
    store.beginGroup(QStringLiteral("export"));
    store.setValue(QStringLiteral("syntax"), int(s.syntax));
    store.setValue(QStringLiteral("notation"), int(s.notation));
    store.setValue(QStringLiteral("valuesPerLine"), s.valuesPerLine);
    store.setValue(QStringLiteral("scan"), int(s.layout.scan));
    store.setValue(QStringLiteral("bitOrder"), int(s.layout.bitOrder));
    store.setValue(QStringLiteral("halves"), int(s.layout.halves));
    store.setValue(QStringLiteral("invert"), s.layout.invert);
    store.setValue(QStringLiteral("moduleWidth"), s.layout.moduleWidth);
    store.setValue(QStringLiteral("chain"), int(s.layout.chain));
    store.setValue(QStringLiteral("name"), QString::fromStdString(s.name));
    store.setValue(QStringLiteral("progmem"), s.progmem);
    store.setValue(QStringLiteral("art"), s.art);
    store.endGroup();
}

PerLineBySyntax loadPerLine(QSettings& store)
{
    PerLineBySyntax counts = defaultPerLine();
    store.beginGroup(QStringLiteral("export"));
    // Each count is checked alone and falls back to its own syntax's default. The slash in the key
    // puts it one level down, as in "export/perLine/c".
    for (std::size_t i = 0; i < counts.size(); ++i)
        readInt(store, PerLineKeys[i], validPerLine, counts[i]);
    store.endGroup();
    return counts;
}

void savePerLine(QSettings& store, const PerLineBySyntax& counts)
{
    store.beginGroup(QStringLiteral("export"));
    for (std::size_t i = 0; i < counts.size(); ++i)
        store.setValue(QLatin1String(PerLineKeys[i]), counts[i]);
    store.endGroup();
}

Export::Settings load()
{
    QSettings store = storedSettings();
    return load(store);
}

void save(const Export::Settings& settings)
{
    // The store lives until the end of this call; its destructor writes out what is still pending.
    QSettings store = storedSettings();
    save(store, settings);
}

PerLineBySyntax loadPerLine()
{
    QSettings store = storedSettings();
    return loadPerLine(store);
}

void savePerLine(const PerLineBySyntax& counts)
{
    QSettings store = storedSettings();
    savePerLine(store, counts);
}

} // namespace ExportSettingsStore
