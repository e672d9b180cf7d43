/*
 * Drives the text dialog through its own widgets, has OK overwrite the form's pattern, and
 * compares the resulting assembler text with the output of a separate exporter process. enterText
 * leaves its result in DotData and the form's width field, and windowText reads it from there, so
 * it describes the latest enterText only. Settings are cleared and a new form is built before each
 * test, so no chain remembered by one test reaches the next. The last two tests also build dialogs
 * directly, to watch the line field come and go and to read stored chains back.
 */
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "output/ExportText.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "text/DefaultFont.h"
#include "text/FontCache.h"
#include "ui/text/TextEntryDialog.h"
#include "ui/common/TSpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include <functional>

// The text dialog's chain of fonts, checked against what tavix-export
// writes for the same text with the same fonts given as repeated --font:
// the dialog's text is placed over an empty 8-column pattern from column
// 1, which makes the pattern the exporter makes, and both are written as
// the default assembler text.
namespace {

// The paths serve twice: pick looks them up as item data of FontList, and exporterText passes them
// to --font. The fonts must therefore be installed in exactly this folder.
const QString Misc = QStringLiteral("/usr/share/fonts/X11/misc/");
const QString Kanji16 = Misc + QStringLiteral("shnmk16.pcf.gz");
const QString Roman16 = Misc + QStringLiteral("shnm8x16r.pcf.gz");
const QString Latin16 = Misc + QStringLiteral("shnm8x16a.pcf.gz");

QSettings settings()
{
    // A QSettings can be neither copied nor moved; returning the temporary works because C++17
    // builds it directly in the caller.
    return QSettings(QStringLiteral("Tavix"), QStringLiteral("Tavix"));
}

// A missing name or a child of another type ends the whole run through qFatal, so callers use the
// reference without a check.
template <class Child>
Child& child(QWidget& window, const char* name)
{
    auto* found = window.findChild<Child*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return *found;
}

// Picks the font in the installed list as a user does, once the list
// holds it; "" is the default font.
void pick(QWidget& dialog, const QString& font)
{
    auto& list = child<QComboBox>(dialog, "FontList");
    // The installed list may still be filling when the dialog opens. On a timeout the macro
    // returns from pick alone: the test is marked failed, but the caller goes on with its next
    // step.
    QTRY_VERIFY_WITH_TIMEOUT(list.findData(font) >= 0, 20000);
    const int index = list.findData(font);
    list.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit list.activated(index);
}

// The first font in the selected row, each further one added below it.
void pickChain(QWidget& dialog, const QStringList& fonts)
{
    // Starting from a new dialog, {Kanji16, Roman16, ""} replaces the lone default font with
    // Kanji16, then adds and fills two rows and ends with row 2 selected. In a dialog that already
    // has a longer chain, the other rows would stay.
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        if (i > 0)
            child<QPushButton>(dialog, "AddFontButton").click();
        pick(dialog, fonts[i]);
    }
}

void typeText(QWidget& dialog, const QString& text)
{
    // The chain and the size decide which field is in use, so they must be set before the text.
    // isHidden looks at the widget's own state, where isVisible would also be false while the
    // dialog is not shown.
    auto& lines = child<QPlainTextEdit>(dialog, "TextLines");
    if (lines.isHidden())
        child<QLineEdit>(dialog, "TextEdit").setText(text);
    else
        lines.setPlainText(text);
}

// An empty and a null QString compare equal, so expected lists can write the default font as
// QString().
QStringList chainOf(const TextEntryDialog& dialog)
{
    QStringList fonts;
    for (const std::string& font : dialog.chain())
        fonts << QString::fromStdString(font);
    return fonts;
}

// The defaults must match a dialog whose size, proportional and spacing controls were left alone,
// because fontsAreAddedRemovedAndMoved passes {} for one. The fields are also filled by position,
// so their order matters.
struct Options {
    int size = 16;
    bool proportional = false;
    int spacing = 0;
};

} // namespace

// The form is rebuilt for every test and data row, while the temporary settings and folder last
// for the whole run. f is null outside the span from init to cleanup, so form() and the helpers
// using it belong in test bodies only.
class TextChainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TemporarySettings storedSettings;
    TempDir dir;

    TMainForm& form() { return f->form(); }

    // Opens the dialog with Ctrl+T over an empty 8-column pattern, lets
    // script set it up, and overwrites from column 1 with OK.
    void enterText(const std::function<void(TextEntryDialog&)>& script)
    {
        form().ApplyReadPattern(DotGrid(), 8);
        // Nothing after this names a column, so the start column is set here, before the shortcut
        // opens the dialog.
        Click.record(1, 1);
        // The dialog is modal and keyClick returns only once it has closed, so the script has to
        // be queued before the key is sent.
        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto* dialog = qobject_cast<TextEntryDialog*>(&window);
            // QVERIFY returns from the lambda only, so a failure here skips the OK click and hands
            // control back to ModalScript.
            QVERIFY(dialog);
            script(*dialog);
            child<QRadioButton>(*dialog, "OverwriteRadio").click();
            // Clicking a disabled button does nothing and would leave the dialog open. The notes
            // serve as the failure message because they tell why the text can't be placed.
            QVERIFY2(dialog->okButton()->isEnabled(),
                     qPrintable(child<QLabel>(*dialog, "NotesLabel").text()));
            dialog->okButton()->click();
        });
        // Qt matches a shortcut against the active window, so without this Ctrl+T could go
        // unheard.
        QApplication::setActiveWindow(&form());
        QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
    }

    std::string windowText()
    {
        return Export::makeText(DotData, form().SpinEdit1->value(), Export::Settings{}, Export::Destination::File);
    }

    // tavix-export --text text with --font for each font ("" the default
    // font's file) and the options.
    std::string exporterText(const QString& text, const QStringList& fonts, const Options& options)
    {
        std::vector<std::string> words{TAVIX_EXPORT, "--text", text.toStdString()};
        // The --font words keep the order of the chain, since the order decides which font draws a
        // character that several of them have.
        for (const QString& font : fonts)
            words.insert(words.end(), {"--font", font.isEmpty() ? DefaultFont::find() : font.toStdString()});
        words.insert(words.end(), {"--size", std::to_string(options.size), "--spacing", std::to_string(options.spacing)});
        if (options.proportional)
            words.push_back("--proportional");
        const Process::Result result = Process::run(dir, words);
        // QFAIL would not compile here, as its bare return does not suit a method with a result.
        // qFail records the failure and goes on, so the output is still returned and compared.
        if (result.exitCode != 0)
            QTest::qFail(qPrintable(QStringLiteral("tavix-export exited %1: %2")
                                        .arg(result.exitCode)
                                        .arg(QString::fromStdString(result.err))),
                         __FILE__, __LINE__);
        return result.out;
    }

private slots:
    // init clears the settings, so the temporary ones must be valid first. When initTestCase
    // fails, QTest runs none of the tests.
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // Cleared before the form exists, so each test's first dialog starts with the default font
        // alone.
        settings().clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    // QTest calls this after a failed test too, so no form outlives its test.
    void cleanup() { f.reset(); }

    void theChainDrawsWhatTheExporterWrites_data()
    {
        // Names and types must match the QFETCH lines of the test; a mismatch shows up only at run
        // time.
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<int>("spacing");
        // "\" and "~" are in neither Shinonome font: they come from Unifont.
        QTest::newRow("Shinonome kanji, JIS X 0201, Unifont")
            << QStringList{Kanji16, Roman16, QString()} << QStringLiteral("ようこそ Tavix へ\\~") << 16 << false << 0;
        // One font lacking a character: its U+FFFD or blank columns, as before.
        QTest::newRow("one font") << QStringList{Kanji16} << QStringLiteral("漢字A") << 16 << false << 1;
        // Narrow letters such as i, l and j beside T and the kanji make proportional widths differ
        // from full cells.
        QTest::newRow("proportional")
            << QStringList{Latin16, Kanji16} << QStringLiteral("Tavix ilj 漢字") << 16 << true << 2;
        // ASCII from the bitmap font, the rest from the outline font at 14.
        QTest::newRow("bitmap then outline")
            << QStringList{Roman16, QStringLiteral("IPAGothic")} << QStringLiteral("Tavix\\ようこそ") << 14 << false << 0;
        // U+1F600 takes two UTF-16 units in a QString but is one character, so the pair must not
        // be split when a font is chosen for it.
        QTest::newRow("outline then default")
            << QStringList{QStringLiteral("IPAGothic"), QString()} << QStringLiteral("A漢\U0001F600") << 12 << false << 1;
        // Two lines of 8 rows fill the 16 rows exactly.
        QTest::newRow("two lines, every font at most 8 rows")
            << QStringList{QStringLiteral("MisakiGothic"), QStringLiteral("IPAGothic")}
            << QStringLiteral("美しい\nTavix") << 8 << false << 0;
    }

    void theChainDrawsWhatTheExporterWrites()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, proportional);
        QFETCH(int, spacing);
        enterText([&](TextEntryDialog& dialog) {
            pickChain(dialog, fonts);
            child<QSpinBox>(dialog, "SizeSpin").setValue(size);
            child<QCheckBox>(dialog, "ProportionalCheck").setChecked(proportional);
            child<QSpinBox>(dialog, "SpacingSpin").setValue(spacing);
            typeText(dialog, text);
            QCOMPARE(chainOf(dialog), fonts);
        });
        const std::string expected = exporterText(text, fonts, {size, proportional, spacing});
        // Two empty texts would compare equal, so an exporter that wrote nothing must be caught
        // first.
        QVERIFY(!expected.empty());
        QCOMPARE(QString::fromStdString(windowText()), QString::fromStdString(expected));
    }

    void fontsAreAddedRemovedAndMoved()
    {
        const QString text = QStringLiteral("漢A");
        enterText([&](TextEntryDialog& dialog) {
            auto& list = child<QListWidget>(dialog, "FontChainList");
            auto& remove = child<QPushButton>(dialog, "RemoveFontButton");
            auto& up = child<QPushButton>(dialog, "UpFontButton");
            auto& down = child<QPushButton>(dialog, "DownFontButton");
            // A chain of one can be neither emptied nor moved.
            QCOMPARE(chainOf(dialog), QStringList{QString()});
            QVERIFY(!remove.isEnabled() && !up.isEnabled() && !down.isEnabled());
            pickChain(dialog, {Kanji16, Roman16, QString()});
            QCOMPARE(list.currentRow(), 2);
            QVERIFY(remove.isEnabled() && up.isEnabled() && !down.isEnabled());
            // The default font to the top, two steps up.
            up.click();
            // The selection travels with the moved font, from row 2 to 1 to 0. Had it stayed on
            // row 2, the second click would have moved Roman16 instead.
            up.click();
            QCOMPARE(chainOf(dialog), (QStringList{QString(), Kanji16, Roman16}));
            QVERIFY(!up.isEnabled() && down.isEnabled());
            QVERIFY(child<QLineEdit>(dialog, "FontEdit").text().isEmpty());
            // The selected font, and only it, is the field's.
            list.setCurrentRow(1);
            QCOMPARE(child<QLineEdit>(dialog, "FontEdit").text(), Kanji16);
            QCOMPARE(child<QComboBox>(dialog, "FontList").currentData().toString(), Kanji16);
            // Roman16 slides from row 2 into the emptied row 1 and becomes the selected font, so
            // the next click on up moves it above the default font.
            remove.click();
            QCOMPARE(chainOf(dialog), (QStringList{QString(), Roman16}));
            QCOMPARE(child<QLineEdit>(dialog, "FontEdit").text(), Roman16);
            up.click();
            QCOMPARE(chainOf(dialog), (QStringList{Roman16, QString()}));
            typeText(dialog, text);
        });
        // A from Shinonome, 漢 (not in shnm8x16r) from Unifont.
        QCOMPARE(QString::fromStdString(windowText()),
                 QString::fromStdString(exporterText(text, {Roman16, QString()}, {})));
        // With the default font first, A comes from that font instead of Roman16. If both orders
        // drew alike, the comparison above could not tell a wrong order from the right one.
        QVERIFY(windowText() != exporterText(text, {QString(), Roman16}, {}));
    }

    void aLineFeedNeedsEveryFontOfTheChainSmall()
    {
        FontCache fonts;
        // The entries are handed in, so pick finds both fonts without a listing of the installed
        // ones. The cache is declared first and so outlives the dialog.
        TextEntryDialog dialog(fonts, 32, 1, &form(),
                               {{"MisakiGothic Regular", "MisakiGothic", true}, {"shnmk16.pcf.gz (16 ドット)", Kanji16.toStdString(), false}});
        dialog.show();
        // isVisible is true only once the window itself is shown, so the checks below need this.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pick(dialog, QStringLiteral("MisakiGothic"));
        child<QSpinBox>(dialog, "SizeSpin").setValue(8);
        auto& lines = child<QPlainTextEdit>(dialog, "TextLines");
        QVERIFY(lines.isVisible());
        lines.setPlainText(QStringLiteral("美\nA"));
        QVERIFY(dialog.okButton()->isEnabled());
        // The lines lie one above the other, so the width is that of the wider one, 美 with 8
        // columns, and not the sum of both.
        QCOMPARE(dialog.columns().columns(), 8);
        // A 16-row font in the chain takes the second line away, and says why.
        child<QPushButton>(dialog, "AddFontButton").click();
        pick(dialog, Kanji16);
        QVERIFY(!lines.isVisible());
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(dialog.columns().empty());
        QVERIFY(!child<QLabel>(dialog, "NotesLabel").text().isEmpty());
        // Without it the line feed is allowed again.
        child<QPushButton>(dialog, "RemoveFontButton").click();
        QVERIFY(lines.isVisible());
        // The text was kept while its field was hidden, so trying a font that is too tall loses
        // nothing.
        QCOMPARE(lines.toPlainText(), QStringLiteral("美\nA"));
        QVERIFY(dialog.okButton()->isEnabled());
    }

    void theChainIsRememberedAndAGoneFontLeftOut()
    {
        enterText([&](TextEntryDialog& dialog) {
            pickChain(dialog, {Kanji16, QStringLiteral("IPAGothic"), QString()});
            typeText(dialog, QStringLiteral("A"));
        });
        FontCache fonts;
        {
            // The constructor itself restores the chain, so the dialog is never shown here.
            TextEntryDialog again(fonts, 32, 1, &form());
            QCOMPARE(chainOf(again), (QStringList{Kanji16, QStringLiteral("IPAGothic"), QString()}));
            // The first row is selected after a restore, although the last one was when OK was
            // clicked.
            QCOMPARE(child<QListWidget>(again, "FontChainList").currentRow(), 0);
            QCOMPARE(child<QLineEdit>(again, "FontEdit").text(), Kanji16);
        }
        const QString goneFile = QStringLiteral("/nonexistent/gone.pcf.gz");
        const QString goneFamily = QStringLiteral("NoSuchFamilyAnywhere");
        // The two missing fonts stand between usable ones, which shows that the rest keep their
        // order.
        settings().setValue(QLatin1String(TextEntryDialog::FontSetting),
                            QStringList{goneFile, Roman16, goneFamily, QStringLiteral("IPAGothic")});
        {
            TextEntryDialog again(fonts, 32, 1, &form());
            QCOMPARE(chainOf(again), (QStringList{Roman16, QStringLiteral("IPAGothic")}));
            child<QLineEdit>(again, "TextEdit").setText(QStringLiteral("A"));
            const QString notes = child<QLabel>(again, "NotesLabel").text();
            // Only the start is compared, because other notes may follow the line feed. The
            // missing fonts are named in their stored order.
            QVERIFY2(notes.startsWith(QStringLiteral("前回のフォントが見つからないので並びから外しました: ") + goneFile +
                                      QStringLiteral("、") + goneFamily + QStringLiteral("\n")),
                     qPrintable(notes));
            QVERIFY(again.okButton()->isEnabled());
        }
        // Nothing left: the default font.
        settings().setValue(QLatin1String(TextEntryDialog::FontSetting), QStringList{goneFile});
        TextEntryDialog alone(fonts, 32, 1, &form());
        QCOMPARE(chainOf(alone), QStringList{QString()});
        child<QLineEdit>(alone, "TextEdit").setText(QStringLiteral("A"));
        QVERIFY(alone.okButton()->isEnabled());
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TextChainTest)
#include "TextChainTest.moc"
