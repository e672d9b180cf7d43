// The band in the window's Tab chain: a keyboard user gives the edit keys
// back to the band with Tab or Shift+Tab from any control, without the
// panel's own order changing.
#include "FormFixture.h"
#include "TemporarySettings.h"

#include "support/GridText.h"
#include "ui/edit/EditingTools.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using GridText::column;

class BandTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TemporarySettings storedSettings;

    TMainForm& form() { return f->form(); }
    QWidget* band() { return &f->client(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The widget that holds the focus, named as the window names it (a
    // spinner's text box counts as its spinner).
    QString focused()
    {
        QWidget* widget = QApplication::focusWidget();
        if (widget == band())
            return QStringLiteral("band");
        if (widget == form().RadioGroup1->item(0))
            return QStringLiteral("2進数");
        if (widget == form().RadioGroup1->item(1))
            return QStringLiteral("16進数");
        const std::pair<QWidget*, const char*> controls[] = {
            {form().Button1, "Button1"},   {form().SpinEdit1, "SpinEdit1"}, {form().Edit1, "Edit1"},
            {form().SpinEdit3, "SpinEdit3"}, {form().Button2, "Button2"},   {form().ScrollBar1, "ScrollBar1"},
        };
        for (const auto& [control, name] : controls)
            if (widget && (widget == control || control->isAncestorOf(widget)))
                return QLatin1String(name);
        return QStringLiteral("(none)");
    }

    // Selects columns 2..4 with "列を選択" after columns 2..5 were set; the
    // press gives the band the focus.
    void selectColumns2to4()
    {
        const char* start[] = {"XX..............", "...............X", ".......X........", "....X..........."};
        for (int c = 0; c < 4; ++c)
            for (int r = 1; r <= DotGrid::Rows; ++r)
                DotData.setCell(c + 2, r, start[c][r - 1] == 'X');
        f->selectColumns(2, 4);
        QCOMPARE(f->tools().selection(), (ColumnRange{2, 4}));
    }

    QStringList columns2to5()
    {
        QStringList shown;
        for (int c = 2; c <= 5; ++c)
            shown << QString::fromStdString(column(DotData, c));
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    void cleanup() { f.reset(); }

    // The panel's controls in their order (the disabled ones passed over),
    // then the band, then the scroll bar, and round again; Shift+Tab walks
    // the same way backwards. In hex mode the values-per-line spinner joins
    // between the directive and the clipboard button.
    void tabWalksThePanelThenTheBandThenTheScrollBar_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QStringList>("walk");
        QTest::addRow("binary, the whole ring")
            << false
            << QStringList{"Button1", "2進数", "SpinEdit1", "Edit1", "Button2", "band", "ScrollBar1", "Button1"};
        QTest::addRow("hex, from the directive")
            << true << QStringList{"Edit1", "SpinEdit3", "Button2", "band", "ScrollBar1", "Button1"};
    }

    void tabWalksThePanelThenTheBandThenTheScrollBar()
    {
        QFETCH(bool, hex);
        QFETCH(QStringList, walk);
        if (hex)
            form().RadioGroup1->item(1)->click();
        QWidget* start = walk.first() == QLatin1String("Edit1") ? static_cast<QWidget*>(form().Edit1)
                                                                : form().Button1;
        start->setFocus(Qt::TabFocusReason);
        QStringList forward{focused()};
        for (qsizetype i = 1; i < walk.size(); ++i) {
            press(Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, walk);

        QStringList backward{focused()};
        for (qsizetype i = 1; i < walk.size(); ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused();
        }
        QCOMPARE(backward, QStringList(walk.crbegin(), walk.crend()));
    }

    // From every control of the panel Tab reaches the band, and the edit
    // keys then act on the selected columns again.
    void fromEachControlTabGivesTheKeysBackToTheBand_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Button1", "binary", "hex", "SpinEdit1", "Edit1", "SpinEdit3", "Button2", "ScrollBar1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void fromEachControlTabGivesTheKeysBackToTheBand()
    {
        QFETCH(QString, control);
        form().RadioGroup1->item(control == QLatin1String("binary") ? 0 : 1)->click();
        selectColumns2to4();
        QWidget* start = control == QLatin1String("binary") ? form().RadioGroup1->item(0)
                         : control == QLatin1String("hex")  ? form().RadioGroup1->item(1)
                                                            : form().findChild<QWidget*>(control);
        QVERIFY(start);
        start->setFocus(Qt::MouseFocusReason);
        QVERIFY(start->hasFocus());

        for (int presses = 0; presses < 10 && focused() != QLatin1String("band"); ++presses)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("band"));
        QCOMPARE(form().Edit1->text(), QStringLiteral(".DB"));

        // Ctrl+Right turns the three columns to the right; Ctrl+I switches
        // them; column 5 beside them stays.
        press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(columns2to5(), (QStringList{".......X........", "XX..............", "...............X",
                                             "....X..........."}));
        press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(columns2to5(), (QStringList{"XXXXXXX.XXXXXXXX", "..XXXXXXXXXXXXXX", "XXXXXXXXXXXXXXX.",
                                             "....X..........."}));

        // Shift+Tab from the scroll bar comes back to the band as well.
        form().ScrollBar1->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("band"));
        press(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(columns2to5(), (QStringList{"..XXXXXXXXXXXXXX", "XXXXXXXXXXXXXXX.", "XXXXXXX.XXXXXXXX",
                                             "....X..........."}));
    }

    // The selection's edge is bright while the band has the focus and
    // faded while another control has it, so that a keyboard user sees
    // where the keys go; the dots under it stay as they are.
    void theFrameShowsWhetherTheBandHasTheFocus()
    {
        selectColumns2to4();
        // Columns 2..4 begin at x 24; 5 rows below the band's top the dot
        // of column 2 leaves the square's corner black.
        const QPoint edge(24, 110 + 5);
        const auto edgeColour = [&] { return QColor(f->picture().pixel(edge)); };
        // Over black, the wash of alpha 72 gives each channel w = c * 72 / 255;
        // a faded edge of alpha 96 over it w + (c - w) * 96 / 255.
        const auto faded = [](int c) {
            const double w = c * 72.0 / 255;
            return w + (c - w) * 96.0 / 255;
        };
        const auto isFaded = [&] {
            const QColor shown = edgeColour();
            return std::abs(shown.red() - faded(64)) <= 1 && std::abs(shown.green() - faded(160)) <= 1 &&
                   std::abs(shown.blue() - faded(255)) <= 1;
        };
        const QColor bright(0x40, 0xA0, 0xFF);
        QCOMPARE(focused(), QStringLiteral("band"));
        QCOMPARE(edgeColour(), bright);
        form().Edit1->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY2(isFaded(), qPrintable(edgeColour().name()));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("band"));
        QTRY_COMPARE(edgeColour(), bright);
        QCOMPARE(f->colourAt(FormFixture::centreOf(6, 6).x(), FormFixture::centreOf(6, 6).y()), Grey);
    }

    // The band takes the focus from Tab only: a dot clicked under
    // "点の切り替え" leaves it where it was, and the window still opens
    // with the focus on the panel.
    void aDotClickStillLeavesTheFocusAlone()
    {
        QCOMPARE(focused(), QStringLiteral("Button1"));
        form().SpinEdit1->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(band(), Qt::LeftButton, {}, FormFixture::centreOf(3, 3));
        QVERIFY(DotData.cell(3, 3));
        QCOMPARE(focused(), QStringLiteral("SpinEdit1"));
        press(Qt::Key_Up);
        QCOMPARE(form().SpinEdit1->value(), 40);
    }
};

QTEST_MAIN(BandTabTest)
#include "BandTabTest.moc"
