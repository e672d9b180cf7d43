// The right button's column inserts in the window: lit dots pushed past
// the right end are named in the status bar, and only then; undo brings
// them back.
#include "FormFixture.h"

#include "ui/document/PatternDocument.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>

#include <memory>

class InsertNoticeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }

    // Calls the form's handler directly, with no event and no release. The left button lights a
    // dot that is dark, and the right one records the cell where the next insert goes.
    void press(Qt::MouseButton button, int column, int row)
    {
        const QPoint at = FormFixture::centreOf(column, row);
        form().FormMouseDown(button, at.x(), at.y());
    }

    // Empty when no message is showing, which is how the tests below check for silence.
    QString notice() { return form().StatusBar1->currentMessage(); }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void oneColumnNamesTheDotsOfTheLastColumn()
    {
        press(Qt::LeftButton, 32, 1);
        press(Qt::LeftButton, 32, 16);
        press(Qt::LeftButton, 31, 5);
        // Inserting at column 4 pushes column 32 out with its two dots, while the dot in 31 moves
        // to 32 and must not be counted.
        press(Qt::RightButton, 4, 2);
        form().N4->trigger();
        QCOMPARE(notice(), QStringLiteral("右端から押し出された点: 2 個"));
        QVERIFY(!DotData.cell(32, 1));
        QVERIFY(DotData.cell(32, 5));
        // The notice takes the readout's place while it shows.
        QVERIFY(!form().StatusPanel->isVisible());

        // The lost dots return and the shifted one goes back to column 31, all in one undo.
        form().document()->history()->undo();
        QVERIFY(DotData.cell(32, 1));
        QVERIFY(DotData.cell(32, 16));
        QVERIFY(DotData.cell(31, 5));
        QVERIFY(!DotData.cell(32, 5));
    }

    void insertsThatLoseNothingSayNothing()
    {
        press(Qt::LeftButton, 31, 1);
        press(Qt::RightButton, 4, 2);
        form().N4->trigger(); // column 31 moves to 32
        QCOMPARE(notice(), QString());
        // Eight columns are added and the width grows from 32 to 40, so the dot in column 32 has
        // room to move to 40.
        form().N81->trigger(); // widened: every dot stays
        QCOMPARE(form().SpinEdit1->value(), 40);
        QCOMPARE(notice(), QString());
        QVERIFY(form().StatusPanel->isVisible());
    }

    void aLaterInsertTakesBackAnEarlierNotice()
    {
        press(Qt::LeftButton, 32, 3);
        press(Qt::RightButton, 1, 1);
        form().N4->trigger();
        QCOMPARE(notice(), QStringLiteral("右端から押し出された点: 1 個"));
        // This insert loses nothing, so it has to remove the old message as well as show none of
        // its own.
        form().N81->trigger();
        QCOMPARE(notice(), QString());
    }

    void eightColumnsAtTheWidestLoseTheLastEight()
    {
        // At 2048 the width cannot grow, so eight inserted columns push out 2041 to 2048. The dots
        // mark both ends of that range, and the one in 2040 just stays, moving to 2048.
        form().SpinEdit1->setValue(2048);
        DotData.setCell(2041, 1, true);
        DotData.setCell(2048, 16, true);
        DotData.setCell(2040, 8, true);
        press(Qt::RightButton, 2, 2);
        form().N81->trigger();
        QCOMPARE(form().SpinEdit1->value(), 2048);
        QCOMPARE(notice(), QStringLiteral("右端から押し出された点: 2 個"));
        QVERIFY(DotData.cell(2048, 8));
        form().document()->history()->undo();
        QVERIFY(DotData.cell(2041, 1));
        QVERIFY(DotData.cell(2048, 16));
    }
};

QTEST_MAIN(InsertNoticeTest)
#include "InsertNoticeTest.moc"
