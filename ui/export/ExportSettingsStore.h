#pragma once

#include "output/ExportSettings.h"
#include "ui/export/PerLineBySyntax.h"

class QSettings;

// The export dialog's settings between runs, in the application's settings
// (organisation and application "Tavix"), group "export". The directive is
// not kept: the dialog starts from the panel's.
namespace ExportSettingsStore {

// What was saved; a value that is missing or out of its range reads as
// its default.
Export::Settings load(QSettings& store);
void save(QSettings& store, const Export::Settings& settings);

// Each syntax's own count of values per line, in the group's "perLine";
// a count that is missing or out of its range reads as that syntax's
// default.
PerLineBySyntax loadPerLine(QSettings& store);
void savePerLine(QSettings& store, const PerLineBySyntax& counts);

// The same on the application's settings.
Export::Settings load();
void save(const Export::Settings& settings);
PerLineBySyntax loadPerLine();
void savePerLine(const PerLineBySyntax& counts);

} // namespace ExportSettingsStore
