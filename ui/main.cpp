#include "output/TemporaryCleanup.h"
#include "ui/window/DeferredIconStyle.h"
#include "ui/window/QtJapanese.h"
#include "ui/window/Unit1.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    TemporaryCleanup::installSignalHandlers();
    QApplication application(argc, argv);
    InstallQtJapanese(application);
    // Keeps the image format plugins from loading before the window shows.
    QApplication::setStyle(new DeferredIconStyle);
    // Dialogs and message boxes are windows of their own and do not inherit
    // the main window's font.
    QApplication::setFont(TMainForm::formFont());
    TMainForm form;
    MainForm = &form;
    form.show();
    // argv as the system passed it, after QApplication took its own
    // options out: QApplication::arguments() would decode the file name.
    form.OpenStartupFile(std::vector<std::string>(argv, argv + argc));
    return application.exec();
}
