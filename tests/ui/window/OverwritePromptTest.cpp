// The overwrite prompt is wide enough for its whole caption in a window
// manager's title bar, and otherwise the box it always was.
#include "FormFixture.h"
#include "ModalScript.h"

#include "ui/common/FileCommands.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

class OverwritePromptTest : public QObject {
    Q_OBJECT

private slots:
    void captionFitsAndTheBoxIsOtherwiseUnchanged()
    {
        FormFixture f;
        QVERIFY(f.exposed());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const QString caption = QStringLiteral("既に同じ名前のファイルがあります！");
        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), caption);
            QCOMPARE(box->text(), QStringLiteral("同名のファイルが有りますが、上書きしますか？"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));

            // The title bar: the caption in bold, the window's icon and its
            // three buttons, a square of the bar's height each, and half a
            // square at either end.
            QFont bold = box->font();
            bold.setBold(true);
            const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
            const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            QVERIFY2(box->width() >= captionWidth + 4 * bar + bar,
                     qPrintable(QStringLiteral("box %1 px, caption %2 px, bar %3 px")
                                    .arg(box->width()).arg(captionWidth).arg(bar)));
            // The text is shown whole, on one line.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
            QVERIFY(box->height() <= 3 * label->height() + box->button(QMessageBox::Ok)->height() + 60);
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!FileCommands::ConfirmOverwrite(&f.form(), path));
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
    }
};

QTEST_MAIN(OverwritePromptTest)
#include "OverwritePromptTest.moc"
