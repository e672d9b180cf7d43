#pragma once

#include "TemporarySettings.h"
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// The program's settings kept, for one test program, in a folder of its
// own: nothing a user stored is read, and nothing a test stores outlives
// the program. Made after the application object, before any window.
class TemporarySettings {
public:
    TemporarySettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (folder_.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

    bool isValid() const { return folder_.isValid(); }

    // The program's own store, as the editor opens it.
    static QSettings store() { return QSettings(QStringLiteral("Tavix"), QStringLiteral("Tavix")); }
    // Forgets everything stored, so that a test starts from the defaults.
    static void clear() { store().clear(); }

private:
    QTemporaryDir folder_;
};
