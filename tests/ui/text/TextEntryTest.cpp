/*
 * Runs the text entry dialog both through the real main form and on its own, checking what it does
 * to the pattern, the width, the undo stack and the stored font setting. Before each test, init
 * stores the fixture font and then builds a fresh form. The placement tests load a known pattern
 * with startAt, record a clicked cell, and let enterText or their own script work the modal
 * dialog. They judge the outcome by the global DotData and SpinEdit1, which the form shares. Other
 * tests build a TextEntryDialog directly from a FontCache and read its notes, buttons and columns.
 */
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "support/FixtureFonts.h"
#include "support/GridText.h"
#include "text/DefaultFont.h"
#include "text/FileFont.h"
#include "text/FontCache.h"
#include "picture/GreyImage.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"
#include "ui/common/TSpinEdit.h"
#include "ui/text/TextEntryDialog.h"
#include "ui/text/TextPreview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>

namespace {

const QString GlyphsFont = QString::fromStdString(FixtureFonts::path("glyphs.hex"));
// A font file that must be refused: the font test expects the notes to name its fourth line.
const QString BrokenFont = QString::fromStdString(FixtureFonts::path("broken.hex"));

QSettings settings()
{
    // QSettings can be neither copied nor moved, so the result of store() has to be returned
    // directly; keeping it in a local first would not compile.
    return TemporarySettings::store();
}

// Draws the fixture glyph's rows with their first column at column.
void stamp(DotGrid& grid, int column, const FixtureFonts::Rows& glyph)
{
    // Rows and columns of the grid count from 1 while the glyph's strings count from 0, hence r -
    // 1 here and column + k below. Cells whose character is not 'X' are set to false, so stamping
    // also clears what was lit beneath the glyph, just as a placed text must.
    for (int r = 1; r <= 16; ++r) {
        const std::string& row = glyph[std::size_t(r - 1)];
        for (std::size_t k = 0; k < row.size(); ++k)
            grid.setCell(column + int(k), r, row[k] == 'X');
    }
}

// The pattern every placement starts from: four lit cells of width 40.
DotGrid startPattern()
{
    DotGrid grid;
    // (1, 1) lies left of the columns where the tests insert or overwrite at 10 and 34, so it must
    // stay put there. (40, 16) sits in the last column and the last row, so a shift or an
    // overwrite that stops short at the edge shows up.
    for (const auto& [c, r] : {std::pair{1, 1}, {10, 5}, {12, 2}, {40, 16}})
        grid.setCell(c, r, true);
    return grid;
}

template <class Child>
Child& child(QWidget& window, const char* name)
{
    // Both the type and the object name have to match, at any depth below the window. A renamed
    // widget therefore ends the run in qFatal, and the reference returned is never made from a
    // null pointer.
    auto* found = window.findChild<Child*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return *found;
}

QString notesOf(QWidget& dialog)
{
    return child<QLabel>(dialog, "NotesLabel").text();
}

} // namespace

class TextEntryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Lives as long as the test object, not for one test, so what one test stores could reach the
    // next; init overwrites the font setting for that reason.
    TemporarySettings storedSettings;

    TMainForm& form() { return f->form(); }
    QUndoStack& history() { return *form().UndoStack; }

    // Opens the dialog with Ctrl+T, types the text, picks the mode, lets
    // check look at the dialog and presses OK.
    void enterText(const QString& text, bool overwrite, std::function<void(TextEntryDialog&)> check = {})
    {
        // The step is queued before the key press because the dialog is dealt with while keyClick
        // is still running: finished() is asked right after it returns. The lambda can thus
        // capture the arguments by reference.
        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto* dialog = qobject_cast<TextEntryDialog*>(&window);
            QVERIFY(dialog);
            child<QLineEdit>(*dialog, "TextEdit").setText(text);
            child<QRadioButton>(*dialog, overwrite ? "OverwriteRadio" : "InsertRadio").click();
            if (check)
                check(*dialog);
            // check has already run here, with text and mode set, so a test can look at the notes
            // and columns of the very state that OK is about to apply.
            QVERIFY(dialog->okButton()->isEnabled());
            dialog->okButton()->click();
        });
        // Qt fires a window's shortcuts only while that window is active, so without this Ctrl+T
        // could go unanswered and the scripted step would stay open.
        QApplication::setActiveWindow(&form());
        QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
    }

    void startAt(const DotGrid& grid, int width)
    {
        form().ApplyReadPattern(grid, width);
        // Clears whatever loading the pattern left on the undo stack, so that expectOneEntry can
        // demand a count of exactly 1 for the placement alone.
        history().clear();
        QVERIFY(DotData == grid);
        QCOMPARE(form().SpinEdit1->value(), width);
    }

    // After the one entry the placement made, undo gives the start back and
    // redo the placement again.
    void expectOneEntry(const DotGrid& before, int widthBefore, const DotGrid& after, int widthAfter)
    {
        // QUndoStack counts undone commands too, so the count has to be taken as the number of
        // entries made, not as the current position. Cells and width must come back together from
        // one undo; two entries, one for each, would fail here.
        QCOMPARE(history().count(), 1);
        history().undo();
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), widthBefore);
        // Leaves the form in the state after the placement, as the caller had it.
        history().redo();
        QVERIFY(DotData == after);
        QCOMPARE(form().SpinEdit1->value(), widthAfter);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // Stored before the form is built, so any dialog opened later in the test reads the
        // fixture font instead of a font installed on the machine.
        settings().setValue(QLatin1String(TextEntryDialog::FontSetting), GlyphsFont);
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void theEditMenuFollowsTheFileMenu()
    {
        // Hidden actions are left out, so the two menus only have to be neighbours as the user
        // sees them.
        QStringList shown;
        for (QAction* action : form().menuBar()->actions())
            if (action->isVisible())
                shown << action->text();
        QCOMPARE(shown.mid(0, 2), (QStringList{QStringLiteral("ﾌｧｲﾙ"), QStringLiteral("編集")}));
        const QList<QAction*> items = form().EditMenu->actions();
        const auto textEntry = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            return item->text() == QStringLiteral("文字を入力...");
        });
        // Must come before the iterator is dereferenced in the next check; QVERIFY returns from
        // the test when the item is missing.
        QVERIFY(textEntry != items.end());
        QCOMPARE((*textEntry)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    }

    void insertsAtTheRecordedCellsColumn()
    {
        startAt(startPattern(), 40);
        // The row, 3, has no bearing on the result: the glyphs fill rows 1 to 16 whichever row was
        // recorded.
        Click.record(10, 3);
        enterText(QStringLiteral("AI"), false, [](TextEntryDialog& dialog) {
            QCOMPARE(dialog.column(), 10);
            QCOMPARE(dialog.columns().columns(), 16);
            QCOMPARE(notesOf(dialog), QStringLiteral("10 列目に挿入: 幅 16 列、パターンの幅 40 → 56 列"));
        });
        // Columns 10..40 move 16 to the right; "AI" takes 10..25.
        DotGrid expected;
        // Inserting 16 columns at column 10 moves what stands at 10 or beyond: 10 becomes 26, 12
        // becomes 28 and 40 becomes 56, while column 1 stays.
        for (const auto& [c, r] : {std::pair{1, 1}, {26, 5}, {28, 2}, {56, 16}})
            expected.setCell(c, r, true);
        stamp(expected, 10, FixtureFonts::LetterA);
        stamp(expected, 18, FixtureFonts::LetterI);
        QVERIFY(DotData == expected);
        QCOMPARE(form().SpinEdit1->value(), 56);
        expectOneEntry(startPattern(), 40, expected, 56);
    }

    void overwritesEveryRowFromTheRecordedCellsColumn()
    {
        startAt(startPattern(), 40);
        // Column 34 is chosen so that the text runs over the pattern's end: 34 + 16 - 1 = 49 is
        // past 40. The width then becomes 56, the next multiple of 8, not 49.
        Click.record(34, 7);
        enterText(QStringLiteral("AI"), true, [](TextEntryDialog& dialog) {
            QCOMPARE(notesOf(dialog), QStringLiteral("34 列目から上書き: 幅 16 列、パターンの幅 40 → 56 列"));
        });
        // Columns 34..49 hold "AI" alone: the lit cell at (40, 16) is gone.
        DotGrid expected;
        for (const auto& [c, r] : {std::pair{1, 1}, {10, 5}, {12, 2}})
            expected.setCell(c, r, true);
        stamp(expected, 34, FixtureFonts::LetterA);
        stamp(expected, 42, FixtureFonts::LetterI);
        QVERIFY(DotData == expected);
        QVERIFY(!DotData.cell(40, 16));
        QCOMPARE(form().SpinEdit1->value(), 56);
        expectOneEntry(startPattern(), 40, expected, 56);
    }

    void withoutARecordedCellTheTextGoesToColumnOne()
    {
        startAt(startPattern(), 40);
        Click.recordNone();
        enterText(QStringLiteral("A"), false);
        DotGrid expected;
        // With no recorded cell the insertion starts at column 1, so even the cell at (1, 1)
        // moves: the one letter is 8 wide, which turns 1, 10, 12 and 40 into 9, 18, 20 and 48.
        for (const auto& [c, r] : {std::pair{9, 1}, {18, 5}, {20, 2}, {48, 16}})
            expected.setCell(c, r, true);
        stamp(expected, 1, FixtureFonts::LetterA);
        QVERIFY(DotData == expected);
        QCOMPARE(form().SpinEdit1->value(), 48);
        expectOneEntry(startPattern(), 40, expected, 48);
    }

    void aTextPastColumn2048IsRefusedWithWhatFits()
    {
        DotGrid full = startPattern();
        // Puts a lit cell at the far edge of a pattern 2040 wide. Inserting 16 columns would need
        // 2056, but only 2048 - 2040 = 8 are left, which is room for one of the two letters.
        full.setCell(2040, 1, true);
        startAt(full, 2040);
        Click.record(5, 1);
        ModalScript modals;
        modals.then([](QWidget& window) {
            auto* dialog = qobject_cast<TextEntryDialog*>(&window);
            QVERIFY(dialog);
            auto& text = child<QLineEdit>(*dialog, "TextEdit");
            text.setText(QStringLiteral("AI"));
            QVERIFY(!dialog->okButton()->isEnabled());
            QCOMPARE(notesOf(*dialog),
                     QStringLiteral("2048 列を超えるので置けません。この位置に入るのは 8 列までです (2 文字のうち最初の 1 文字)"));
            // Return in the text field would normally press a dialog's default button; with OK
            // disabled it must not close the dialog.
            QTest::keyClick(&text, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            // Overwriting columns 5..20 passes nothing.
            child<QRadioButton>(*dialog, "OverwriteRadio").click();
            QVERIFY(dialog->okButton()->isEnabled());
            QCOMPARE(notesOf(*dialog), QStringLiteral("5 列目から上書き: 幅 16 列、パターンの幅 2040 列のまま"));
            // Switching back must refuse again, which shows that the check follows the mode and
            // does not stay at its last good answer.
            child<QRadioButton>(*dialog, "InsertRadio").click();
            QVERIFY(!dialog->okButton()->isEnabled());
            dialog->reject();
        });
        form().findChild<QAction*>(QStringLiteral("TextEntry1"))->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == full);
        QCOMPARE(form().SpinEdit1->value(), 2040);
        // A refused text leaves no undo entry, not even an empty one.
        QCOMPARE(history().count(), 0);
    }

    void thePreviewDrawsLitDotsRedAndUnlitGrey()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, &form());
        dialog.show();
        child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("A"));
        auto& preview = child<TextPreview>(dialog, "TextPreview");
        QCOMPARE(preview.size(), QSize(8 * TextPreview::DotSize, 16 * TextPreview::DotSize));
        const QImage picture = preview.grab().toImage();
        const auto centre = [&](int c, int r) {
            // Samples the middle of a dot, away from its border. For (4, 5) that is 3 and 4 whole
            // dots plus half a dot. The mask drops the alpha byte, which the colour constants
            // compared below do not carry.
            return picture.pixel((c - 1) * TextPreview::DotSize + TextPreview::DotSize / 2,
                                 (r - 1) * TextPreview::DotSize + TextPreview::DotSize / 2) & 0xFFFFFFu;
        };
        QCOMPARE(centre(4, 5), Red);
        QCOMPARE(centre(5, 5), Red);
        QCOMPARE(centre(1, 1), Grey);
        QCOMPARE(centre(4, 6), Grey);
        // The corner pixel belongs to the border of the first dot, so it is black although the
        // dot's centre is grey.
        QCOMPARE(picture.pixel(0, 0) & 0xFFFFFFu, Black);
    }

    void theFontIsChosenAndRemembered()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(BrokenFont, folder.filePath(QStringLiteral("broken.hex"))));
        // A copy under another path, so that the remembered path can be told from the one init
        // stored.
        QVERIFY(QFile::copy(GlyphsFont, folder.filePath(QStringLiteral("mine.hex"))));
        FontCache fonts;
        {
            TextEntryDialog dialog(fonts, 32, 1, &form());
            dialog.show();
            QCOMPARE(child<QLineEdit>(dialog, "FontEdit").text(), GlyphsFont);
            child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("A"));
            ModalScript modals;
            modals.then(Modal::choose(folder.filePath(QStringLiteral("broken.hex"))));
            child<QPushButton>(dialog, "FontButton").click();
            QVERIFY2(modals.finished(), qPrintable(modals.report()));
            QVERIFY(notesOf(dialog).contains(QStringLiteral("broken.hex の 4 行目")));
            QVERIFY(!dialog.okButton()->isEnabled());
            // The script is used again after its first step has finished. The good font is chosen
            // in the same dialog after the bad one, so this also shows that a refused font does
            // not leave OK disabled for good.
            modals.then(Modal::choose(folder.filePath(QStringLiteral("mine.hex"))));
            child<QPushButton>(dialog, "FontButton").click();
            QVERIFY2(modals.finished(), qPrintable(modals.report()));
            QVERIFY(dialog.okButton()->isEnabled());
            dialog.okButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(settings().value(QLatin1String(TextEntryDialog::FontSetting)).toString(),
                 folder.filePath(QStringLiteral("mine.hex")));
        TextEntryDialog again(fonts, 32, 1, &form());
        QCOMPARE(child<QLineEdit>(again, "FontEdit").text(), folder.filePath(QStringLiteral("mine.hex")));
    }

    void anEmptyFontFieldTakesTheInstalledUnifont()
    {
        settings().setValue(QLatin1String(TextEntryDialog::FontSetting), QString());
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, &form());
        child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("あA"));
        // 16 columns for the wide あ and 8 for A.
        QCOMPARE(dialog.columns().columns(), 24);
        QVERIFY(dialog.okButton()->isEnabled());
        // Asks the same cache that the dialog was given. The cast to a reference throws
        // std::bad_cast if the default font is not a FileFont, which fails the test as well.
        QVERIFY(dynamic_cast<FileFont&>(fonts.font(DefaultFont::find())).loaded());
    }

    void textsThatCannotBeDrawnAreNamedAndNotAccepted()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, &form());
        auto& text = child<QLineEdit>(dialog, "TextEdit");
        text.setText(QStringLiteral("A\tB"));
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(notesOf(dialog).contains(QStringLiteral("U+0009")));
        text.setText(QString());
        // Nothing typed is no error: OK is disabled but the notes stay empty, whereas the tab
        // above is named.
        QVERIFY(!dialog.okButton()->isEnabled());
        QCOMPARE(notesOf(dialog), QString());
        text.setText(QStringLiteral("AZ"));
        QVERIFY(dialog.okButton()->isEnabled());
        // The fixture font has no U+FFFD either: Z takes eight empty columns.
        QVERIFY(notesOf(dialog).endsWith(
            QStringLiteral("\nフォントにない文字: Z (U+005A) (U+FFFD もないので 8 列の空白で置きます)")));
        child<QSpinBox>(dialog, "SpacingSpin").setValue(3);
        // Spacing goes between characters and not after the last one: 8 + 3 + 8 = 19.
        QCOMPARE(dialog.columns().columns(), 19);
    }

    void insertAndOverwriteReadAsInThePictureDialog()
    {
        FontCache fonts;
        TextEntryDialog text(fonts, 32, 1, &form());
        PictureImportDialog picture(GreyImage(1, 16), QSize(1, 16), 32, 1, &form());
        QCOMPARE(child<QRadioButton>(text, "InsertRadio").text(), QStringLiteral("挿入(&I)"));
        QCOMPARE(child<QRadioButton>(text, "OverwriteRadio").text(), QStringLiteral("上書き(&O)"));
        QCOMPARE(picture.insertButton()->text(), QStringLiteral("挿入(&I)"));
        QCOMPARE(picture.overwriteButton()->text(), QStringLiteral("上書き(&O)"));
    }

    void theDialogsKeepTheWindowsFont()
    {
        FontCache fonts;
        TextEntryDialog text(fonts, 32, 1, &form());
        PictureImportDialog import(GreyImage(1, 16), QSize(1, 16), 32, 1, &form());
        PictureExportDialog save(32, &form());
        // The list's element type is written out because the three addresses have different types,
        // from which none could be deduced. Qt does not by default pass a parent's font on to
        // child windows, so having the form as parent does not alone guarantee the match.
        for (const QWidget* dialog : std::initializer_list<const QWidget*>{&text, &import, &save})
            QCOMPARE(dialog->font(), form().font());
    }

    void aMissingCharacterTakesTheFontsReplacementGlyph()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(GlyphsFont, folder.filePath(QStringLiteral("boxed.hex"))));
        QFile font(folder.filePath(QStringLiteral("boxed.hex")));
        QVERIFY(font.open(QIODevice::Append));
        // U+FFFD as a 16-column frame, wider than the blank a lacking font leaves.
        font.write("FFFD:FFFF80018001800180018001800180018001800180018001800180018001FFFF\n");
        // QFile buffers its writes, so the appended glyph is certain to be in the file only once
        // it is closed; the dialog below reads that file.
        font.close();
        settings().setValue(QLatin1String(TextEntryDialog::FontSetting), font.fileName());
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, &form());
        child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("AZ"));
        QCOMPARE(dialog.columns().columns(), 8 + 16);
        QVERIFY(notesOf(dialog).endsWith(QStringLiteral("\nフォントにない文字: Z (U+005A) (U+FFFD の字形で置きます)")));
    }
};

QTEST_MAIN(TextEntryTest)
#include "TextEntryTest.moc"
