#pragma once

#include <QStringList>

class TMainForm;

// Opens the pattern file named by the program's first argument, if there is
// one, as Read opens a chosen file. arguments are the program's, its own
// path first.
void OpenStartupFile(TMainForm& form, const QStringList& arguments);
