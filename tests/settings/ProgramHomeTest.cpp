#include "settings/ProgramHome.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tavrin::ProgramHome;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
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
        ScopedEnv noTavrinHome("TAVRIN_HOME", QByteArray());
        EXPECT_EQ(ProgramHome::resolve(std::nullopt).root(), "/tmp/xdg/tavrin");
        ScopedEnv relative("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(ProgramHome::resolve(std::nullopt).root(), QDir::homePath() + "/.local/share/tavrin");
    }
}

TEST(ProgramHome, CreatesItselfWithItsDataFolder)
{
    QTemporaryDir dir;
    const ProgramHome home(dir.filePath(QStringLiteral("a/b/tavrin")));
    EXPECT_TRUE(home.ensureExists());
    EXPECT_TRUE(QDir(home.dataDir()).exists());
    EXPECT_EQ(home.configPath(), dir.filePath(QStringLiteral("a/b/tavrin/config.ini")));
    EXPECT_EQ(home.dataFile(QStringLiteral("tx6.dat")), dir.filePath(QStringLiteral("a/b/tavrin/data/tx6.dat")));

    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(ProgramHome(dir.filePath(QStringLiteral("file/tavrin"))).ensureExists());
}
