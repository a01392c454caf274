#include "ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

constexpr QFileDevice::Permissions OwnerFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool makePrivateFolder(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        return true;
    }
    return QDir().mkpath(QFileInfo(path).absolutePath()) && QDir().mkdir(path, OwnerFolder);
}

// Takes group and other access away from a folder or file of this user, leaving its content
// alone. A link is followed only for the home itself; a shared sticky folder such as /tmp
// named as the home is left as it is.
void makePrivate(const QString& path, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
        return;
    }
    const bool fileOrFolder = S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
    if (!fileOrFolder || info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) != 0 || (info.st_mode & 077) == 0) {
        return;
    }
    ::chmod(name.constData(), info.st_mode & 0700);
}

} // namespace

bool ProgramHome::ensureExists() const
{
    if (!makePrivateFolder(m_root) || !makePrivateFolder(dataDir())) {
        return false;
    }
    makePrivate(m_root, true);
    makePrivate(dataDir(), false);
    makePrivate(configPath(), false);
    const QDir data(dataDir());
    const QStringList names = data.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        makePrivate(data.absoluteFilePath(name), false);
    }
    return true;
}

} // namespace tavrin
