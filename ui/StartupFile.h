#pragma once

#include <string>
#include <vector>

class TMainForm;

// Opens the pattern file named by the program's first argument, if there is
// one, as Read opens a chosen file, but as the start of the history rather
// than an entry of it: there is nothing to undo after it. arguments are
// the program's, its own path first, as the bytes the system passed, so
// that a name that is not valid UTF-8 still names its file.
void OpenStartupFile(TMainForm& form, const std::vector<std::string>& arguments);
