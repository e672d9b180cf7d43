#pragma once

#include "output/ExportSettings.h"

class QSettings;

// The export dialog's settings between runs, in the application's settings
// (organisation and application "Tavix"), group "export". The directive is
// not kept: the dialog starts from the panel's.
namespace ExportSettingsStore {

// What was saved; a value that is missing or out of its range reads as
// its default.
Export::Settings load(QSettings& store);
void save(QSettings& store, const Export::Settings& settings);

// The same on the application's settings.
Export::Settings load();
void save(const Export::Settings& settings);

} // namespace ExportSettingsStore
