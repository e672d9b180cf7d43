#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "support/BlockText.h"
#include "text/FontCache.h"
#include "text/InstalledFonts.h"
#include "ui/text/TextEntryDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

// The text dialog with fonts other than Unifont. Expected dots are
// python3-freetype's monochrome renderings of the installed fonts, placed
// by hand: IPAGothic at 12 pixels has a cell of 11 + 1 rows, its top row
// at row 2 (from 0) and its baseline at row 13; Misaki at 8 has 6 + 2.
namespace {

QSettings settings()
{
    return TemporarySettings::store();
}

template <class Child>
Child& child(QWidget& window, const char* name)
{
    auto* found = window.findChild<Child*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return *found;
}

const std::vector<InstalledFonts::Entry> Offered = {
    {"IPAGothic Regular", "IPAGothic", true},
    {"MisakiGothic Regular", "MisakiGothic", true},
};

void pick(TextEntryDialog& dialog, const QString& font)
{
    auto& list = child<QComboBox>(dialog, "FontList");
    const int index = list.findData(font);
    QVERIFY(index >= 0);
    list.setCurrentIndex(index);
    emit list.activated(index);
}

} // namespace

class TextFontsTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init() { settings().clear(); }

    void anOutlineFontFromTheListDrawsAtItsSize()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, nullptr, Offered);
        auto& size = child<QSpinBox>(dialog, "SizeSpin");
        QVERIFY(!size.isEnabled());
        QCOMPARE(size.value(), 16);
        pick(dialog, QStringLiteral("IPAGothic"));
        QCOMPARE(child<QLineEdit>(dialog, "FontEdit").text(), QStringLiteral("IPAGothic"));
        QVERIFY(size.isEnabled());
        size.setValue(12);
        child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("A"));
        // "A": advance 6; its third column lit in the bitmap's rows 0, 1, 2
        // and 5, whose top lies 9 rows above the baseline.
        QCOMPARE(dialog.columns().columns(), 6);
        QCOMPARE(BlockText::column(dialog.columns(), 3), std::string("....XXX..X......"));
        QVERIFY(dialog.okButton()->isEnabled());
        // Back to the default font: no size to set.
        pick(dialog, QString());
        QVERIFY(child<QLineEdit>(dialog, "FontEdit").text().isEmpty());
        QVERIFY(!size.isEnabled());
    }

    void theProportionalCheckBoxCutsGlyphsToTheirInk()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, nullptr, Offered);
        pick(dialog, QStringLiteral("IPAGothic"));
        child<QSpinBox>(dialog, "SizeSpin").setValue(12);
        child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("il"));
        // Advances of 6 and 6.
        QCOMPARE(dialog.columns().columns(), 12);
        auto& spacing = child<QSpinBox>(dialog, "SpacingSpin");
        QCOMPARE(spacing.value(), 0);
        child<QCheckBox>(dialog, "ProportionalCheck").setChecked(true);
        // Each two lit columns wide, one column apart.
        QCOMPARE(spacing.value(), 1);
        QCOMPARE(dialog.columns().columns(), 5);
        QCOMPARE(BlockText::column(dialog.columns(), 3), std::string("................"));
    }

    void aSmallFontTakesTwoLinesAndATallOneSaysWhyNot()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, nullptr, Offered);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto& line = child<QLineEdit>(dialog, "TextEdit");
        auto& lines = child<QPlainTextEdit>(dialog, "TextLines");
        QVERIFY(line.isVisible());
        QVERIFY(!lines.isVisible());
        line.setText(QStringLiteral("美"));
        pick(dialog, QStringLiteral("MisakiGothic"));
        child<QSpinBox>(dialog, "SizeSpin").setValue(8);
        QVERIFY(lines.isVisible());
        QVERIFY(!line.isVisible());
        QCOMPARE(lines.toPlainText(), QStringLiteral("美"));
        lines.setFocus();
        lines.moveCursor(QTextCursor::End);
        QTest::keyClick(&lines, Qt::Key_Return);
        QTest::keyClicks(&lines, QStringLiteral("A"));
        QCOMPARE(lines.toPlainText(), QStringLiteral("美\nA"));
        QVERIFY(dialog.isVisible());
        // 美 from row 0 (8 columns), A 8 rows lower; the first column of
        // each: 美 ".X..X.X.", A ".XXXXX." from row 8.
        QCOMPARE(dialog.columns().columns(), 8);
        QCOMPARE(BlockText::column(dialog.columns(), 1), std::string(".X..X.X..XXXXX.."));
        QVERIFY(dialog.okButton()->isEnabled());
        // At 16 pixels the line break is refused, and the notes say why.
        child<QSpinBox>(dialog, "SizeSpin").setValue(16);
        QVERIFY(line.isVisible());
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(dialog.columns().empty());
        QVERIFY(!child<QLabel>(dialog, "NotesLabel").text().isEmpty());
    }

    void theChoicesAreRememberedOnOk()
    {
        {
            FontCache fonts;
            TextEntryDialog dialog(fonts, 32, 1, nullptr, Offered);
            child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("A"));
            pick(dialog, QStringLiteral("MisakiGothic"));
            child<QSpinBox>(dialog, "SizeSpin").setValue(8);
            child<QCheckBox>(dialog, "ProportionalCheck").setChecked(true);
            // The two-line field took the text over.
            QCOMPARE(child<QPlainTextEdit>(dialog, "TextLines").toPlainText(), QStringLiteral("A"));
            QVERIFY(dialog.okButton()->isEnabled());
            dialog.okButton()->click();
        }
        FontCache fonts;
        TextEntryDialog again(fonts, 32, 1, nullptr, Offered);
        QCOMPARE(child<QLineEdit>(again, "FontEdit").text(), QStringLiteral("MisakiGothic"));
        QCOMPARE(child<QComboBox>(again, "FontList").currentData().toString(), QStringLiteral("MisakiGothic"));
        QCOMPARE(child<QSpinBox>(again, "SizeSpin").value(), 8);
        QVERIFY(child<QSpinBox>(again, "SizeSpin").isEnabled());
        QVERIFY(child<QCheckBox>(again, "ProportionalCheck").isChecked());
    }

    void theWindowsListOffersInstalledFontsThatFit()
    {
        FormFixture fixture;
        QVERIFY(fixture.exposed());
        QStringList fonts;
        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto& list = child<QComboBox>(window, "FontList");
            // The bitmap fonts join the open dialog's list as they are read,
            // in the order of their paths.
            QTRY_VERIFY_WITH_TIMEOUT(list.findData(QStringLiteral("/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz")) >= 0,
                                     30000);
            for (int i = 0; i < list.count(); ++i)
                fonts << list.itemData(i).toString();
            qobject_cast<QDialog*>(&window)->reject();
        });
        QApplication::setActiveWindow(&fixture.form());
        QTest::keyClick(&fixture.form(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QCOMPARE(fonts.value(0), QString());
        QVERIFY(fonts.contains(QStringLiteral("IPAGothic")));
        QVERIFY(fonts.contains(QStringLiteral("MisakiGothic")));
        // 16-dot Shinonome in; efont's 24-dot cell is taller than the strip.
        QVERIFY(fonts.contains(QStringLiteral("/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz")));
        QVERIFY(!fonts.contains(QStringLiteral("/usr/share/fonts/X11/misc/b24.pcf.gz")));
    }
};

QTEST_MAIN(TextFontsTest)
#include "TextFontsTest.moc"
