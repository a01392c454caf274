/*
 * Checks how the program's home folder is chosen, created and kept private. The tests work on the
 * real process environment, umask and file system, so each puts temporary values in place and
 * restores them. Resolving only computes a path; ensureExists() is what makes the folders and
 * tightens modes, and it can be called again on a home that already exists.
 */
#include "settings/ProgramHome.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using tavrin::ProgramHome;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // A null value removes the variable. The old state is read before the body changes it, and
    // m_had tells a variable that was unset from one that was empty. The name is kept as a bare
    // pointer and must outlive the object; literals do.
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(ProgramHome, OptionThenEnvironmentThenXdgDataHome)
{
    ScopedEnv tavrinHome("TAVRIN_HOME", "/tmp/from-env");
    ScopedEnv dataHome("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(ProgramHome::resolve(QStringLiteral("/tmp/from-option")).root(), "/tmp/from-option");
    EXPECT_EQ(ProgramHome::resolve(std::nullopt).root(), "/tmp/from-env");
    {
        // These inner values hide the outer ones until the block ends. A relative XDG_DATA_HOME is
        // ignored, as the XDG specification demands, and the default below the user's home
        // applies.
        ScopedEnv noTavrinHome("TAVRIN_HOME", QByteArray());
        EXPECT_EQ(ProgramHome::resolve(std::nullopt).root(), "/tmp/xdg/tavrin");
        ScopedEnv relative("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(ProgramHome::resolve(std::nullopt).root(), QDir::homePath() + "/.local/share/tavrin");
    }
}

TEST(ProgramHome, CreatesItselfWithItsDataFolder)
{
    QTemporaryDir dir;
    // Neither a nor b exists, so ensureExists() has to create the whole chain.
    const ProgramHome home(dir.filePath(QStringLiteral("a/b/tavrin")));
    EXPECT_TRUE(home.ensureExists());
    EXPECT_TRUE(QDir(home.dataDir()).exists());
    EXPECT_EQ(home.configPath(), dir.filePath(QStringLiteral("a/b/tavrin/config.ini")));
    EXPECT_EQ(home.dataFile(QStringLiteral("tx6.dat")), dir.filePath(QStringLiteral("a/b/tavrin/data/tx6.dat")));

    // A plain file can't hold a folder, so creating the home below it must report false.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(ProgramHome(dir.filePath(QStringLiteral("file/tavrin"))).ensureExists());
}

TEST(ProgramHome, MakesItsFilesPrivateWithoutTouchingThem)
{
    QTemporaryDir dir;
    // Under 022 a plainly made folder would get 0755, so the 0700 expected below has to come from
    // ensureExists() itself.
    const mode_t oldMask = ::umask(022);
    const ProgramHome home(dir.filePath(QStringLiteral("tavrin")));
    ASSERT_TRUE(home.ensureExists());
    // lstat looks at a link itself and not its target. A failed call yields 07777, which matches
    // none of the expected modes.
    const auto mode = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
    };
    EXPECT_EQ(mode(home.root()), 0700u);
    EXPECT_EQ(mode(home.dataDir()), 0700u);

    // What an older version or a copy with another umask left behind.
    const auto makeFile = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    };
    // Lies outside the home and is reached only through the link in data/, so its 0644 must
    // survive.
    const QString outside = dir.filePath(QStringLiteral("outside.dat"));
    for (const QString& path : {home.configPath(), home.dataFile(QStringLiteral("tx6.dat")), outside}) {
        makeFile(path);
        ::chmod(QFile::encodeName(path).constData(), 0644);
    }
    ASSERT_TRUE(QFile::link(outside, home.dataFile(QStringLiteral("link.dat"))));
    ::chmod(QFile::encodeName(home.root()).constData(), 0755);
    ::chmod(QFile::encodeName(home.dataDir()).constData(), 0775);

    // The second call meets loosened folders and files and must tighten them in place.
    ASSERT_TRUE(home.ensureExists());
    ::umask(oldMask);
    EXPECT_EQ(mode(home.root()), 0700u);
    EXPECT_EQ(mode(home.dataDir()), 0700u);
    EXPECT_EQ(mode(home.configPath()), 0600u);
    EXPECT_EQ(mode(home.dataFile(QStringLiteral("tx6.dat"))), 0600u);
    EXPECT_EQ(mode(outside), 0644u) << "a link in data/ is not followed";
    QFile config(home.configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll(), "content");
}
