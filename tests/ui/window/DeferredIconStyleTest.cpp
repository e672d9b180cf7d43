/*
 * Compares DeferredIconStyle with the plain style beneath it: building the main window must load
 * no image format plugin, while the icons and the window drawn must match pixel for pixel. Qt Test
 * runs the slots in the order they are declared, and the plugin test counts on that, since later
 * tests draw icons. Tests that look at a real window install the style in the application, which
 * then owns it; the ones that only ask for icons keep a style of their own on the stack.
 */
#include "FormFixture.h"
#include "ImageDiff.h"

#include "ui/window/DeferredIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

    QString plainName;

    // Whether any of Qt's image format plugins is mapped into this process.
    static bool imagePluginLoaded()
    {
        // On Linux this lists the files mapped into the process, and Qt keeps these plugins in a
        // folder named imageformats, so the path shows up once one is loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        // Returning false here would read as "no plugin" and let the test pass unproven.
        if (!maps.open(QIODevice::ReadOnly))
            qFatal("cannot read /proc/self/maps");
        return maps.readAll().contains("/imageformats/");
    }

    static QImage windowAtStart()
    {
        FormFixture fixture;
        // An empty image marks a window that never appeared; the caller's null and size checks
        // then fail.
        if (!fixture.exposed())
            return {};
        return fixture.form().grab().toImage();
    }

private slots:
    // Taken before any test replaces the style; it serves to restore the plain style and to check
    // the base of the deferred one.
    void initTestCase() { plainName = QApplication::style()->name(); }

    // First of all, while no plugin has been loaded in this process.
    void buildingTheWindowLoadsNoImagePlugin()
    {
        // With a plugin already mapped, the check after the form is built could say nothing about
        // the form.
        QVERIFY(!imagePluginLoaded());
        QApplication::setStyle(new DeferredIconStyle);
        {
            TMainForm form;
            // The menu bar's overflow button must exist, or the check below would not cover the
            // icon it carries.
            QVERIFY(form.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")));
            QVERIFY(!imagePluginLoaded());
        }
        // The application deleted the first plain style when it was replaced, so a new one is
        // created by name. The form is gone by now.
        QApplication::setStyle(QStyleFactory::create(plainName));
    }

    // The style stays the application's for the rest of the run.
    void theWindowAtStartIsDrawnAsUnderThePlainStyle()
    {
        const QImage expected = windowAtStart();
        QVERIFY(!expected.isNull());
        QApplication::setStyle(new DeferredIconStyle);
        auto* style = qobject_cast<DeferredIconStyle*>(QApplication::style());
        QVERIFY(style);
        // With another base style the two pictures could differ for reasons that have nothing to
        // do with deferring.
        QCOMPARE(style->baseStyle()->name(), plainName);
        const QImage actual = windowAtStart();
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(firstDifference(expected, actual).isEmpty(), qPrintable(firstDifference(expected, actual)));
    }

    void theOverflowButtonShowsThePlainStylesIcon_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void theOverflowButtonShowsThePlainStylesIcon()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QWidget owner;
        // No style option is passed below, so the direction reaches the style through this widget.
        owner.setLayoutDirection(direction);
        DeferredIconStyle style;
        const QStyle* base = style.baseStyle();
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage expected = base->standardIcon(which, nullptr, &owner).pixmap(16, 16).toImage();
            const QImage actual = style.standardIcon(which, nullptr, &owner).pixmap(16, 16).toImage();
            QVERIFY(!expected.isNull());
            QCOMPARE(actual.size(), expected.size());
            QVERIFY2(firstDifference(expected, actual).isEmpty(), qPrintable(firstDifference(expected, actual)));
        }
    }

    void otherIconsComeFromThePlainStyle()
    {
        DeferredIconStyle style;
        const QImage expected =
            style.baseStyle()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage();
        // This icon is not one of the two extension arrows, and it must come out unchanged too.
        const QImage actual = style.standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage();
        QVERIFY(!expected.isNull());
        QVERIFY2(firstDifference(expected, actual).isEmpty(), qPrintable(firstDifference(expected, actual)));
    }

    // A window too narrow for its menus shows them behind the button.
    void aNarrowMenuBarShowsTheButtonWithItsIcon()
    {
        QApplication::setStyle(new DeferredIconStyle);
        QMenuBar bar;
        for (const char* title : {"ﾌｧｲﾙ", "編集", "書き出し", "表示"})
            bar.addMenu(QString::fromUtf8(title));
        // Four titles do not fit into 60 pixels, so the bar has to move some behind the button.
        bar.resize(60, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        // The bar may lay out its menus only after it is exposed, hence the waiting check.
        QTRY_VERIFY(button->isVisible());
        const QImage shown = button->icon().pixmap(16, 16).toImage();
        QVERIFY(!shown.isNull());
        auto* style = qobject_cast<DeferredIconStyle*>(QApplication::style());
        QVERIFY(style);
        const QImage expected = style->baseStyle()
                                    ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar)
                                    .pixmap(16, 16)
                                    .toImage();
        QVERIFY2(firstDifference(expected, shown).isEmpty(), qPrintable(firstDifference(expected, shown)));
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
