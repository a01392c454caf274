#include "ProgramHome.h"

#include <QDir>

namespace tavrin {

ProgramHome ProgramHome::resolve(const std::optional<QString>& homeOption)
{
    if (homeOption && !homeOption->isEmpty()) {
        return ProgramHome(QDir(*homeOption).absolutePath());
    }
    const QString fromEnvironment = qEnvironmentVariable("TAVRIN_HOME");
    if (!fromEnvironment.isEmpty()) {
        return ProgramHome(QDir(fromEnvironment).absolutePath());
    }
    return ProgramHome(defaultRoot());
}

QString ProgramHome::defaultRoot()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir(dataHome).absoluteFilePath(QStringLiteral("tavrin"));
}

QString ProgramHome::configPath() const
{
    return QDir(m_root).absoluteFilePath(QStringLiteral("config.ini"));
}

QString ProgramHome::dataDir() const
{
    return QDir(m_root).absoluteFilePath(QStringLiteral("data"));
}

QString ProgramHome::dataFile(const QString& fileName) const
{
    return QDir(dataDir()).absoluteFilePath(fileName);
}

bool ProgramHome::ensureExists() const
{
    return QDir().mkpath(dataDir());
}

} // namespace tavrin
