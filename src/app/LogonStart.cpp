#include "LogonStart.h"

#include <QDir>

namespace tavrin {

QString LogonStart::DefaultHome()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(dataHome).absoluteFilePath(QStringLiteral("tavrin"));
}

QStringList LogonStart::ExtraArguments(const QString& home, const QString& defaultHome)
{
    if (QDir::cleanPath(home) == QDir::cleanPath(defaultHome))
        return {};
    return {QStringLiteral("--home"), home};
}

} // namespace tavrin
