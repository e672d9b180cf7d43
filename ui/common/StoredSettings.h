#pragma once

#include <QSettings>

// Where the editor keeps what it remembers between runs: the tools, the
// export settings, the scroll preview's look and the text dialog's font.
inline QSettings storedSettings()
{
    return QSettings(QStringLiteral("Tavix"), QStringLiteral("Tavix"));
}
