/*
 * Looks the key text up in the settings on each call and falls back to the built-in text when none
 * is stored.
 */
#include "DatabaseKey.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

namespace tavrin {

QString DefaultDatabaseKey()
{
    return QStringLiteral(u"※→←↑qbnrwy3↓§№");
}

QString ReadDatabaseKey(const SettingsFile& settings)
{
    const QString stored = settings.Read(SettingKeys::DatabaseKey);
    return stored.isEmpty() ? DefaultDatabaseKey() : stored;
}

} // namespace tavrin
