/*
 * Tests the pieces behind column editing apart from the main form: what a copy puts on the
 * clipboard and what a paste accepts, the tool and command actions of the edit menu, the routing
 * of command keys by focus, and the painted selection frame. The clipboard tests share
 * sampleBlock() and its text form; the key test uses a small window with one widget per kind of
 * focus. Settings and clipboard carry over between tests, so init() empties both.
 */
#include "TemporarySettings.h"

#include "model/RangeEdits.h"
#include "output/ClipboardColumns.h"
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "ui/common/ClipboardError.h"
#include "ui/edit/ColumnClipboard.h"
#include "ui/edit/EditActions.h"
#include "ui/band/SelectionFrame.h"
#include "ui/common/TSpinEdit.h"
#include "ui/edit/TextFieldKeys.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The clipboard format that holds the exact block, beside the plain text. The tests spell it out
// themselves, so a changed name in the clipboard code shows up as a failure.
const QString ownType = QStringLiteral("application/x-tavix-columns");

// Column 1 lit in rows 1..3, column 2 dark, column 3 lit in row 16.
ColumnBlock sampleBlock()
{
    // The three columns differ, and the lit cells touch both the first and the last row, so
    // swapped columns or a lost end row would break the comparisons.
    ColumnBlock block(3);
    for (int r = 1; r <= 3; ++r)
        block.setCell(1, r, true);
    block.setCell(3, 16, true);
    return block;
}

// Builds the expected file text with CRLF line ends. The header is fixed at 8 by 16 and one date,
// so callers pass 16 rows of eight digits and copy with the date 2024/05/06.
QString patternFileText(std::initializer_list<std::string_view> rows)
{
    QString text = QStringLiteral("Tavix\r\n#Date2024/05/06\r\n#X : 8 Y : 16\r\n");
    for (const auto row : rows)
        text += QString::fromLatin1(row.data(), qsizetype(row.size())) + QStringLiteral("\r\n");
    return text + QStringLiteral("#END\r\n");
}

// A window like the editor's: a text field, a spinner and a button, and
// the "編集" menu in its menu bar.
struct KeyWindow {
    // Owns the widgets below through central, so the pointers are good as long as the window
    // lives.
    QMainWindow window;
    QLineEdit* field;
    TSpinEdit* spinner;
    QPushButton* button;
    QScrollBar* scrollBar;
    EditActions* actions;

    KeyWindow()
    {
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        field = new QLineEdit(QStringLiteral(".DB"), central);
        spinner = new TSpinEdit(central);
        spinner->setRange(8, 2048);
        // One press of Up therefore goes from 32 to 40, which the key test relies on.
        spinner->setIncrement(8);
        spinner->setValue(32);
        button = new QPushButton(QStringLiteral("OK"), central);
        scrollBar = new QScrollBar(Qt::Horizontal, central);
        // Range and start value must match those of the lone scroll bar in the key test, which
        // compares where the two end up.
        scrollBar->setRange(0, 32);
        scrollBar->setValue(10);
        // A QScrollBar takes no focus by click or Tab by default.
        scrollBar->setFocusPolicy(Qt::StrongFocus);
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(spinner),
                           static_cast<QWidget*>(button), static_cast<QWidget*>(scrollBar)})
            layout->addWidget(w);
        window.setCentralWidget(central);
        // Comes before TextFieldKeys, which is handed the commands created here.
        actions = new EditActions(*window.menuBar()->addMenu(QStringLiteral("編集")));
        new TextFieldKeys(window, actions->commands());
    }
};

} // namespace

class EditPartsTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        TemporarySettings::clear();
        QGuiApplication::clipboard()->clear();
    }

    // One copy is checked in both formats. The text is padded from three columns to eight, so row
    // 1 reads "10000000", and the pattern reader must load it with width 8; the own format keeps
    // the exact three columns.
    void copiedColumnsAreAPatternFileAndTheExactBlock()
    {
        ColumnClipboard().put(sampleBlock(), "2024/05/06");
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);

        const QString expectedText = patternFileText({
            "10000000", "10000000", "10000000", "00000000", "00000000", "00000000",
            "00000000", "00000000", "00000000", "00000000", "00000000", "00000000",
            "00000000", "00000000", "00000000", "00100000"});
        QCOMPARE(data->text(), expectedText);
        DotGrid read;
        const PatternReadResult result = ReadPatternBytes(data->text().toStdString(), read);
        QCOMPARE(result.status, PatternReadStatus::Loaded);
        QCOMPARE(result.width, 8);
        QCOMPARE(GridText::column(read, 1), std::string("XXX............."));
        QCOMPARE(GridText::column(read, 3), std::string("...............X"));

        // One line per row with bare LF: three rows "100", twelve dark ones and "001" make 16.
        QCOMPARE(data->data(ownType),
                 QByteArray("100\n100\n100\n") + QByteArray("000\n").repeated(12) + "001\n");
        // Three columns come back rather than eight, so take() used the own format and not the
        // padded text.
        const auto back = ColumnClipboard::take();
        QVERIFY(back);
        QVERIFY(*back == sampleBlock());
    }

    void pasteTakesOwnDataFirstThenAPatternFilesText()
    {
        // Text carries the padding with it: 3 columns plus 5 empty ones is the width of 8 that a
        // paste from text gives.
        ColumnBlock widened = sampleBlock();
        widened.appendEmpty(5);
        const QString text = QString::fromStdString(
            ClipboardColumns::toPatternText(sampleBlock(), "2024/05/06"));
        // A null own or text means that the format is not offered at all, which differs from being
        // offered with bad content. An expected nullopt means nothing to paste.
        struct Case {
            const char* name;
            QByteArray own;
            QString text;
            std::optional<ColumnBlock> expected;
        };
        // "10\n" is one row where 16 are needed, so it is rejected and the text gets its turn.
        // "Tavi" is not the header word "Tavix", so that text is refused too.
        const Case cases[] = {
            {"own data and text", QByteArray::fromStdString(ClipboardColumns::toOwnData(sampleBlock())),
             QStringLiteral("not a pattern"), sampleBlock()},
            {"text only", {}, text, widened},
            {"broken own data, good text", QByteArray("10\n"), text, widened},
            {"neither", QByteArray("10\n"), QStringLiteral("Tavi\r\n0101\r\n"), std::nullopt},
            {"nothing at all", {}, {}, std::nullopt},
        };
        for (const Case& c : cases) {
            QMimeData data;
            if (!c.own.isNull())
                data.setData(ownType, c.own);
            if (!c.text.isNull())
                data.setText(c.text);
            const auto taken = ColumnClipboard::columnsOf(data);
            // Compares presence first, so that the blocks are dereferenced below only when both
            // exist.
            QVERIFY2(bool(taken) == bool(c.expected), c.name);
            if (taken)
                QVERIFY2(*taken == *c.expected, c.name);
        }
    }

    // The function given to the constructor takes the place of the real clipboard and owns the
    // data it receives, hence the deletes. The first one drops everything; the second keeps the
    // text but loses the exact block. put() must throw in both cases, so text alone does not count
    // as a successful copy.
    void aClipboardThatDoesNotKeepTheColumnsIsAnError()
    {
        const ColumnClipboard lost([](QMimeData* data) { delete data; });
        QVERIFY_THROWS_EXCEPTION(EClipboardError, lost.put(sampleBlock(), "2024/05/06"));
        const ColumnClipboard textOnly([](QMimeData* data) {
            QGuiApplication::clipboard()->setText(data->text());
            delete data;
        });
        QVERIFY_THROWS_EXCEPTION(EClipboardError, textOnly.put(sampleBlock(), "2024/05/06"));
    }

    void toolsAreExclusiveStartAtTheFirstAndAreKept()
    {
        QMenu menu;
        auto* actions = new EditActions(menu);
        QCOMPARE(actions->tool(), EditTool::ToggleDot);
        QVERIFY(actions->toolAction(EditTool::ToggleDot)->isChecked());
        QStringList captions;
        for (QAction* action : menu.actions())
            captions << action->text();
        // The empty captions are the separators between the three tools, the four clipboard and
        // clear commands and the five transformations.
        QCOMPARE(captions, (QStringList{"点の切り替え", "なぞって描く", "列を選択", "", "コピー",
                                        "切り取り", "貼り付け", "消去", "", "左右反転", "上下反転",
                                        "点灯を反転", "左へずらす", "右へずらす"}));
        QVERIFY2(!TemporarySettings::store().contains("editing/tool"),
                 "opening the menu wrote the settings");

        // Switching tools unchecks one action and checks another, yet must be announced once.
        QSignalSpy changed(actions, &EditActions::toolChanged);
        actions->toolAction(EditTool::SelectColumns)->trigger();
        QCOMPARE(actions->tool(), EditTool::SelectColumns);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!actions->toolAction(EditTool::ToggleDot)->isChecked());
        QVERIFY(actions->toolAction(EditTool::SelectColumns)->isChecked());

        // A second menu plays the part of the next start: its EditActions picks up the tool stored
        // by the trigger above.
        QMenu nextRun;
        QCOMPARE(EditActions(nextRun).tool(), EditTool::SelectColumns);

        // A stored name that matches no tool falls back to the first one.
        TemporarySettings::store().setValue("editing/tool", "brush");
        QMenu broken;
        QCOMPARE(EditActions(broken).tool(), EditTool::ToggleDot);
    }

    void commandKeysActOnlyWhileNoTextFieldHasTheFocus()
    {
        // Measures how far Ctrl+Left moves a scroll bar with no shortcuts around it, instead of
        // assuming a step size.
        const int scrolled = [] {
            QScrollBar alone(Qt::Horizontal);
            alone.setRange(0, 32);
            alone.setValue(10);
            QTest::keyClick(&alone, Qt::Key_Left, Qt::ControlModifier);
            return alone.value();
        }();
        // If the bar stayed at 10, the comparison with the window's bar would not show that the
        // key had reached it.
        QVERIFY(scrolled != 10);
        KeyWindow w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The spies count over the whole test, so later checks compare running totals, not fresh
        // counts.
        QSignalSpy mirror(w.actions->mirror, &QAction::triggered);
        QSignalSpy clear(w.actions->clear, &QAction::triggered);
        QSignalSpy shiftLeft(w.actions->shiftLeft, &QAction::triggered);

        // The baseline: a button has no use for these keys, so each command fires once.
        w.button->setFocus();
        QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(&w.window, Qt::Key_Delete);
        QTest::keyClick(&w.window, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(mirror.count(), 1);
        QCOMPARE(clear.count(), 1);
        QCOMPARE(shiftLeft.count(), 1);

        // The directive field keeps Delete and every other command key.
        w.field->setFocus();
        w.field->setCursorPosition(0);
        QTest::keyClick(w.field, Qt::Key_Delete);
        QCOMPARE(w.field->text(), QStringLiteral("DB"));
        QTest::keyClick(w.field, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(w.field, Qt::Key_Left, Qt::ControlModifier);

        // The spinner keeps its own keys too.
        w.spinner->setFocus();
        QTest::keyClick(w.spinner, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(w.spinner, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(w.spinner, Qt::Key_Up);
        QCOMPARE(w.spinner->value(), 40);

        // The totals are still those from the button, so no key sent to the field or the spinner
        // set off one of these three commands.
        QCOMPARE(mirror.count(), 1);
        QCOMPARE(clear.count(), 1);
        QCOMPARE(shiftLeft.count(), 1);

        // The scroll bar keeps its arrows, also with Ctrl, doing with them
        // what a scroll bar without the window's shortcuts does; and nothing
        // else.
        w.scrollBar->setFocus();
        QTest::keyClick(w.scrollBar, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w.scrollBar->value(), scrolled);
        QCOMPARE(shiftLeft.count(), 1);
        // Ctrl+M means nothing to a scroll bar, so the command fires and its total rises to 2.
        QTest::keyClick(w.scrollBar, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(mirror.count(), 2);
    }

    // The frame covers x from 48 to 119 and y from 10 to 89: the end 120 is exclusive, and 80 is a
    // height. Its edge is two pixels wide and lies inside that area, so the pixels just outside
    // must stay black.
    void theFrameWashesItsColumnsAndEdgesThemInside()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            SelectionFrame::paint(painter, {48, 120}, 10, 80);
        }
        // Black under a wash of alpha a: each channel is c * a / 255.
        const auto washed = [](int c) { return c * 72 / 255; };
        // A point well away from the edges. With alpha 72 the colour (64, 160, 255) gives about
        // (18, 45, 72) over black; the tolerance of 1 allows for rounding in the blend.
        const QColor inside = image.pixelColor(80, 50);
        QVERIFY(std::abs(inside.red() - washed(64)) <= 1);
        QVERIFY(std::abs(inside.green() - washed(160)) <= 1);
        QVERIFY(std::abs(inside.blue() - washed(255)) <= 1);
        const QPoint edges[] = {{48, 50}, {49, 50}, {118, 50}, {119, 50}, {80, 10}, {80, 11},
                                {80, 88}, {80, 89}};
        // The edge is opaque, so it shows the full colour. The mask drops the unused top byte of
        // the RGB32 pixel.
        for (const QPoint p : edges)
            QCOMPARE(image.pixel(p) & 0xFFFFFFu, 0x40A0FFu);
        const QPoint outside[] = {{47, 50}, {120, 50}, {80, 9}, {80, 90}};
        for (const QPoint p : outside)
            QCOMPARE(image.pixel(p) & 0xFFFFFFu, 0u);
    }
};

QTEST_MAIN(EditPartsTest)
#include "EditPartsTest.moc"
