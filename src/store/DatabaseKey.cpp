#include "DatabaseKey.h"

#include "app/SettingsFile.h"

namespace tavrin {

QString DefaultDatabaseKey()
{
    return QStringLiteral(u"※→←↑qbnrwy3↓§№");
}

QString ReadDatabaseKey(const SettingsFile& settings)
{
    const QString stored = settings.ReadSetting(QString::fromLatin1(DatabaseKeySection),
                                                QString::fromLatin1(DatabaseKeyName));
    return stored.isEmpty() ? DefaultDatabaseKey() : stored;
}

} // namespace tavrin
