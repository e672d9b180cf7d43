#pragma once

class QCoreApplication;

// Puts Qt's own texts (the file dialog, the buttons of the message boxes)
// in Japanese like the rest of the window, whatever the user's locale.
// Returns false when Qt's Japanese translation is not installed; Qt's
// English texts then stay.
bool InstallQtJapanese(QCoreApplication& application);
