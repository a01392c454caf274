/*
 * Checks what happens before a command does its work: help requests, the global home option and
 * command lines that name no valid command. Help goes to standard output with status 0, while a
 * line that cannot be dispatched gives status 2, empty output and an error that starts with the
 * bare program name.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

TEST(CliDispatcher, OverviewHelpListsEveryCommand)
{
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"},
                                         QStringList{"--home", "/tmp/x", "--help"}}) {
        const CliRun run = CliRun::of(arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString();
        for (const char* command : {"lunar", "solar", "terms"}) {
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(command))) << command;
        }
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST(CliDispatcher, EachCommandHasItsOwnHelp)
{
    for (const QString command : {"lunar", "solar", "terms"}) {
        // Help wins over whatever else is on the line.
        for (const QStringList& rest : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"bad", "--help"}}) {
            // The bad argument would be a usage error on its own, but help is still printed with
            // status 0.
            const CliRun run = CliRun::of(QStringList{command} + rest);
            EXPECT_EQ(run.status, 0) << command.toStdString();
            EXPECT_TRUE(run.out.startsWith("用法: tavrin-cli " + command)) << run.out.toStdString();
        }
    }
}

TEST(CliDispatcher, WrongCommandLinesExitWithStatus2)
{
    // A home folder alone is not a command, its value may not be empty, and command names are
    // case-sensitive.
    const QStringList cases[] = {
        {},
        {"--home"},
        {"--home", "/tmp/x"},
        {"--home="},
        {"--verbose", "lunar", "2024-02-10"},
        {"moon", "2024-02-10"},
        {"LUNAR", "2024-02-10"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = CliRun::of(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tavrin-cli: ")) << run.err.toStdString();
    }
}

TEST(CliDispatcher, HomeIsAcceptedBeforeAnyCommand)
{
    const CliRun plain = CliRun::of({"lunar", "2024-02-10"});
    ASSERT_EQ(plain.status, 0);
    for (const QStringList& home : {QStringList{"--home", "/tmp/tavrin-home"}, QStringList{"--home=/tmp/tavrin-home"}}) {
        const CliRun run = CliRun::of(home + QStringList{"lunar", "2024-02-10"});
        EXPECT_EQ(run.status, 0);
        // Both spellings of the option must leave this command's result unchanged.
        EXPECT_EQ(run.out, plain.out);
    }
}
