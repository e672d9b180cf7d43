/*
 * Checks that InstallQtJapanese puts Japanese labels on the buttons of Qt's message boxes and of
 * its own file dialog. It installs on the application object that both tests share.
 */
#include "ui/window/QtJapanese.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Qt's own dialogs speak Japanese like the window, whatever the locale.
class QtJapaneseTest : public QObject {
    Q_OBJECT

private slots:
    // This test has to stay first: Qt Test runs the slots in the order of their declaration, and
    // the English "Cancel" can only be seen before anything is installed.
    void standardButtonsAreJapaneseOnceInstalled()
    {
        QLocale::setDefault(QLocale::c());
        QMessageBox before;
        before.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(before.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

        QVERIFY(InstallQtJapanese(*qApp));

        QMessageBox after;
        after.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(after.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void fileDialogLabelsAreJapanese()
    {
        QVERIFY(InstallQtJapanese(*qApp));
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        // A native dialog would have no QDialogButtonBox to find, so Qt's own dialog is asked for
        // first.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QVERIFY(buttons->button(QDialogButtonBox::Cancel));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }
};

QTEST_MAIN(QtJapaneseTest)
#include "QtJapaneseTest.moc"
