#pragma once

#include <QString>

namespace tavrin {

class SettingsFile;

// The key text that encrypts the three data files and their backups. It is kept in
// config.ini as sjk/mm; when that is empty the program's own key is used. The key is
// never written to a log or shown.

QString DefaultDatabaseKey();
QString ReadDatabaseKey(const SettingsFile& settings);

} // namespace tavrin
