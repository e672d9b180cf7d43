/*
 * Opens dialogs of the program and searches their widget trees for layout faults. checkSizes shows
 * a dialog and calls faultsOf twice, at the size it has and at its smallest; faultsOf lets pending
 * events run and then has collectFaults walk down through the containers, gathering messages. A
 * test must therefore bring its dialog into the state it wants before it calls checkSizes. The
 * last test leaves the geometry aside and compares the picture preview's scroll bar with a plain
 * one, pixel by pixel.
 */
#include "TemporarySettings.h"

#include "model/DotGrid.h"
#include "picture/GreyImage.h"
#include "text/FontCache.h"
#include "ui/export/ExportDialog.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"
#include "ui/text/TextEntryDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Widgets whose parts a layout places: their children are checked too.
// Anything else (a scroll area, a spinner, a combo box) places its own
// parts, which may overlap by design.
bool isContainer(const QWidget& widget)
{
    // The first comparison takes a bare QWidget and none of its subclasses, while the casts accept
    // subclasses as well. A new kind of container has to be added here, or its children go
    // unchecked.
    return widget.metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(&widget) ||
           qobject_cast<const QDialogButtonBox*>(&widget) || qobject_cast<const QDialog*>(&widget);
}

// Names a widget in a fault message by class, object name and text. A label gives at most its
// first 20 characters; a widget that is neither label nor button gets empty quotes.
QString nameOf(const QWidget& widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text().left(20);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(widget.metaObject()->className()),
                                              widget.objectName(), text);
}

// What is wrong with how the window's widgets lie now: a widget out of its
// parent, two siblings overlapping, a label whose text does not fit.
void collectFaults(const QWidget& container, QStringList& faults)
{
    // Hidden children keep an old geometry and windows have their own place on the screen, so
    // neither takes part.
    QList<const QWidget*> shown;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible())
            shown << child;
    for (const QWidget* child : shown) {
        // A child's geometry is in its parent's coordinates, so it compares directly with the
        // parent's rect().
        if (!container.rect().contains(child->geometry()))
            faults << nameOf(*child) + QStringLiteral(" lies out of ") + nameOf(container);
        if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->text().isEmpty()) {
            // A wrapped label's height depends on the width it was given, so the size hint alone
            // would not tell whether all its lines fit.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->minimumSizeHint().height();
            if (label->height() < needed)
                faults << nameOf(*label) + QStringLiteral(" is cut");
        }
        if (isContainer(*child))
            collectFaults(*child, faults);
    }
    // Starting j after i tests each pair once. Widgets that merely touch do not count: one 10 wide
    // at x 0 covers 0 to 9, and its neighbour at x 10 begins just after it.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << nameOf(*shown[i]) + QStringLiteral(" overlaps ") + nameOf(*shown[j]);
}

QStringList faultsOf(QWidget& window)
{
    // Layouts are redone through posted events; without this the geometry could still be that from
    // before the last change.
    QCoreApplication::processEvents();
    QStringList faults;
    collectFaults(window, faults);
    return faults;
}

} // namespace

// Every dialog of the program at the size it opens with, at its smallest
// and when a long message fills it: nothing overlaps, nothing is cut.
class DialogLayoutTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;

    // Checks the shown dialog as it opened, then at its smallest size,
    // which its layout gives it.
    static void checkSizes(QDialog& dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList faults = faultsOf(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("as opened: ") + faults.join(QStringLiteral("; "))));

        // The minimum comes from the layout. It must be a real size, since the step below shrinks
        // the dialog to it.
        QVERIFY(dialog.minimumWidth() > 100 && dialog.minimumHeight() > 100);
        // Qt limits the request to the minimum size, so 1 x 1 asks for the smallest the dialog can
        // be. The window system may answer late, so the next line waits.
        dialog.resize(1, 1);
        QTRY_COMPARE(dialog.size(), dialog.minimumSize());
        faults = faultsOf(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("smallest: ") + faults.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void theTextDialogGrowsForALongNote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        // An empty font leaves the dialog's font field as it is.
        QTest::newRow("250 characters near column 2048") << QString(250, QLatin1Char('A')) << QString();
        QTest::newRow("a font that is not there")
            << QStringLiteral("A")
            << QStringLiteral("/tmp/a/folder/with/a/rather/long/name/that/nobody/made/for/fonts/missing.hex");
    }

    void theTextDialogGrowsForALongNote()
    {
        QFETCH(QString, text);
        QFETCH(QString, font);
        FontCache fonts;
        TextEntryDialog dialog(fonts, 2040, 2040);
        auto* fontEdit = dialog.findChild<QLineEdit*>(QStringLiteral("FontEdit"));
        auto* notes = dialog.findChild<QLabel*>(QStringLiteral("NotesLabel"));
        QVERIFY(fontEdit && notes);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (!font.isEmpty()) {
            fontEdit->setText(font);
            // setText() does not emit this signal; a user leaving the field would.
            emit fontEdit->editingFinished();
        }
        dialog.findChild<QLineEdit*>(QStringLiteral("TextEdit"))->setText(text);
        // The height check below asks for more than one and a half lines. With a font 16 pixels
        // high the limit is 24: a single line of 16 fails it and two lines of 32 pass.
        QVERIFY(!notes->text().isEmpty());
        // The note takes more than one line at the width the dialog opened with.
        QVERIFY(notes->heightForWidth(notes->width()) > notes->fontMetrics().height() * 3 / 2);
        // The dialog is already shown with its note, so the "as opened" check covers the size it
        // has grown to.
        checkSizes(dialog);
    }

    void thePictureDialogsLeaveNothingOverlapping()
    {
        PictureImportDialog import(GreyImage(300, 16), QSize(300, 16), 2040, 2040);
        checkSizes(import);
        PictureExportDialog look(32);
        checkSizes(look);
    }

    void theExportWindowLeavesNothingOverlapping()
    {
        const DotGrid grid;
        // The last argument runs the command it is given at once.
        ExportDialog dialog(grid, [] { return 32; }, [](const std::function<void()>& command) { command(); });
        checkSizes(dialog);
    }

    void thePicturePreviewsScrollBarIsDrawnAsAnyOther()
    {
        PictureImportDialog dialog(GreyImage(300, 16), QSize(300, 16), 32, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollArea* area = dialog.findChild<QScrollArea*>();
        QVERIFY(area);
        QScrollBar* bar = area->horizontalScrollBar();
        // The bar appears only once the scroll area has been laid out and found the picture too
        // wide.
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);

        QScrollBar plain(Qt::Horizontal);
        // Range, page step and value decide the slider's length and place, so the plain bar needs
        // the same ones, and the same size, before the pictures can be equal.
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(bar->value());
        plain.resize(bar->size());
        // Both go to one format without alpha, so that only the visible colours are compared.
        QCOMPARE(bar->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(DialogLayoutTest)
#include "DialogLayoutTest.moc"
