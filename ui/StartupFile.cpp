/*
 * Loads the first argument's file and empties the history only on success.
 */
#include "ui/StartupFile.h"

#include "ui/Unit1.h"

#include <QUndoStack>

void OpenStartupFile(TMainForm& form, const std::vector<std::string>& arguments)
{
    if (arguments.size() > 1 && form.OpenPatternFile(arguments.at(1)))
        form.UndoStack->clear();
}
