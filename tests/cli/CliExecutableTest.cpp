// Runs the installed-form executable: arguments from argv, UTF-8 on stdout, exit statuses.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct ProcessResult
{
    // Stays at -1 when there is no usable exit code, a value that no test expects.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ProcessResult RunTavrinCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIN_CLI_PATH), arguments);
    // The wait also fails when the program cannot be started, so a missing executable, a crash and
    // a run over 30 seconds all come back as the default result.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

TEST(CliExecutable, PrintsUtf8AndReportsStatuses)
{
    const ProcessResult day = RunTavrinCli({"lunar", "2024-02-10"});
    EXPECT_EQ(day.status, 0);
    // Comparing raw bytes checks the encoding itself, which a decoded string would hide.
    EXPECT_EQ(day.out, QByteArray("2024-02-10\t2024\t1\t1\t0\t甲辰龙年正月初一\t春节\t-\t-\t春节\n"));
    EXPECT_TRUE(day.err.isEmpty());

    const ProcessResult missing = RunTavrinCli({"solar", "2023", "3", "1", "--leap"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_FALSE(missing.err.isEmpty());

    EXPECT_EQ(RunTavrinCli({}).status, 2);
    EXPECT_EQ(RunTavrinCli({"--home", "/nonexistent", "terms", "2024"}).status, 0);
}
