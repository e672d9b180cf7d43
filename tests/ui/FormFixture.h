#pragma once

#include "model/DotData.h"
#include "model/RecordedCell.h"
#include "ui/band/GridView.h"
#include "ui/edit/EditingTools.h"
#include "ui/window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <initializer_list>
#include <memory>

// A freshly created and shown main window over a cleared pattern. The
// pattern and the recorded cell are process-wide, so each test starts from
// them reset.
class FormFixture {
public:
    FormFixture()
    {
        DotData.clear();
        Click.recordNone();
        form_ = std::make_unique<TMainForm>();
        form_->show();
        exposed_ = QTest::qWaitForWindowExposed(form_.get());
    }

    bool exposed() const { return exposed_; }
    TMainForm& form() { return *form_; }
    GridView& client() { return *form_->clientArea(); }

    EditingTools& tools() { return *form_->findChild<EditingTools*>(); }

    // The window's action of that object name; without it a test cannot go on.
    QAction* action(const char* name)
    {
        auto* found = form_->findChild<QAction*>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    // A left drag over the band through the points, each reached in one
    // move, however far.
    void drag(QPoint from, std::initializer_list<QPoint> through)
    {
        GridView& band = client();
        QTest::mousePress(&band, Qt::LeftButton, {}, from);
        QPoint last = from;
        for (const QPoint at : through) {
            QMouseEvent move(QEvent::MouseMove, at, band.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&band, &move);
            last = at;
        }
        QTest::mouseRelease(&band, Qt::LeftButton, {}, last);
    }

    // Chooses "列を選択" and drags over columns first..last.
    void selectColumns(int first, int last)
    {
        action("ToolSelectColumns")->trigger();
        drag(centreOf(first, 2), {centreOf(last, 9)});
    }

    // The client area as painted now.
    QImage picture() { return client().grab().toImage(); }
    // Colour of a client pixel as 0xRRGGBB.
    unsigned colourAt(int x, int y) { return picture().pixel(x, y) & 0xFFFFFFu; }

    // Centre of the dot of pattern cell (column, row) at the design size,
    // the view scrolled by scroll columns.
    static QPoint centreOf(int column, int row, int scroll = 0)
    {
        return {(column - 1 - scroll) * 24 + 12, 110 + (row - 1) * 24 + 12};
    }

private:
    std::unique_ptr<TMainForm> form_;
    bool exposed_ = false;
};

inline constexpr unsigned Red = 0xFF0000u;
inline constexpr unsigned Grey = 0x808080u;
inline constexpr unsigned Black = 0x000000u;
