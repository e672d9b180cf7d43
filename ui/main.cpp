#include "ui/QtJapanese.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallQtJapanese(application);
    // Dialogs and message boxes are windows of their own and do not inherit
    // the main window's font.
    QApplication::setFont(TMainForm::formFont());
    TMainForm form;
    MainForm = &form;
    form.show();
    form.OpenStartupFile(QApplication::arguments());
    return application.exec();
}
