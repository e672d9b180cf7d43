#include "ui/StartupFile.h"

#include "ui/Unit1.h"

void OpenStartupFile(TMainForm& form, const QStringList& arguments)
{
    if (arguments.size() > 1)
        form.OpenPatternFile(arguments.at(1));
}
