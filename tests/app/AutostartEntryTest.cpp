/*
 * Checks the desktop entry that starts the program at logon: how arguments are quoted for its Exec
 * line, and how write, readCommand and check work on a file in a temporary folder.
 */
#include "app/AutostartEntry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tavrin::AutostartEntry;

TEST(AutostartEntry, QuotesArgumentsForTheExecLine)
{
    // Plain paths stay bare. A space, a reserved character or an empty argument brings quotes, and
    // a percent sign is doubled because a single one starts a field code.
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"/usr/bin/tavrin", "/usr/bin/tavrin"},
        {"/opt/my apps/tavrin", "\"/opt/my apps/tavrin\""},
        {"/home/u/$x`y\"z\\w", "\"/home/u/\\$x\\`y\\\"z\\\\w\""},
        {"/tmp/100%", "\"/tmp/100%%\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutostartEntry::quoteArgument(QString::fromUtf8(c.argument)).toStdString(), c.quoted);
    }
}

TEST(AutostartEntry, WrittenEntryChecksOnAndAMovedProgramIsRemoved)
{
    QTemporaryDir dir;
    // The autostart folder does not exist yet, so write has to make it.
    const QString path = dir.filePath(QStringLiteral("autostart/tavrin.desktop"));
    const AutostartEntry here(path, QStringLiteral("/opt/提醒 程序/tavrin"), {QStringLiteral("--home"), QStringLiteral("/data/my home")});
    EXPECT_EQ(here.check(), AutostartEntry::CheckResult::Off);
    ASSERT_TRUE(here.write());
    // The value escapes the backslash-free quoting once more only where needed.
    EXPECT_EQ(here.readCommand(), QStringLiteral("\"/opt/提醒 程序/tavrin\" aa --home \"/data/my home\""));
    EXPECT_EQ(here.check(), AutostartEntry::CheckResult::On);

    const AutostartEntry moved(path, QStringLiteral("/usr/bin/tavrin"), {});
    // The check itself deletes an entry that names another command, which is why the next one
    // finds nothing and reports Off.
    EXPECT_EQ(moved.check(), AutostartEntry::CheckResult::Removed);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(here.check(), AutostartEntry::CheckResult::Off);
}

TEST(AutostartEntry, BackslashesAreEscapedTwiceInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavrin.desktop"));
    const AutostartEntry entry(path, QStringLiteral("/odd\\dir/tavrin"), {});
    ASSERT_TRUE(entry.write());
    // The path's one backslash becomes two by quoting and four by the escaping of the file's
    // string values; readCommand returns the text as it stands in the file.
    EXPECT_EQ(entry.readCommand(), QStringLiteral("\"/odd\\\\\\\\dir/tavrin\" aa"));
    EXPECT_EQ(entry.check(), AutostartEntry::CheckResult::On);
}
