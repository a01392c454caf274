/*
 * Checks the decisions made around start-up: what the command line asks for, how much height the
 * panels take from the screen, and which home folder a logon start must name. Parse gives its
 * outcome as a value holding an action, a message and the remaining words, so no program has to be
 * started here.
 */
#include "app/CommandLine.h"
#include "app/LogonStart.h"
#include "app/TaskbarHeight.h"

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

// Puts the program's name in front, as Parse expects the full argument list with the name first.
QStringList Arguments(std::initializer_list<const char*> words)
{
    QStringList arguments{QStringLiteral("tavrin")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return arguments;
}

} // namespace

TEST(CommandLine, StartsAndTheFirstWordAaMarksALogonStart)
{
    // An option and its value are taken out before the words are counted, so "aa" after "--home
    // /tmp/h" is still the first word. After "bb" it is the second and marks nothing, and "AA"
    // differs by case. A null home stands for no --home option.
    const struct {
        std::initializer_list<const char*> arguments;
        bool logon;
        const char* home;
    } cases[] = {
        {{}, false, nullptr},
        {{"aa"}, true, nullptr},
        {{"--home", "/tmp/h", "aa"}, true, "/tmp/h"},
        {{"aa", "--home=/tmp/h"}, true, "/tmp/h"},
        {{"bb", "aa"}, false, nullptr},
        {{"AA"}, false, nullptr},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::Parse(Arguments(c.arguments));
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.message.toStdString();
        EXPECT_EQ(line.startedAtLogon(), c.logon) << line.words.join(u' ').toStdString();
        // Checked before the value is read, since an absent home has nothing to dereference.
        EXPECT_EQ(line.home.has_value(), c.home != nullptr);
        if (c.home) {
            EXPECT_EQ(line.home->toStdString(), c.home);
        }
    }
}

TEST(CommandLine, HelpVersionAndMistakesAreAnsweredWithoutStarting)
{
    const CommandLine help = CommandLine::Parse(Arguments({"--help"}));
    EXPECT_EQ(help.action, CommandLine::Action::ShowHelp);
    EXPECT_TRUE(help.message.contains(QStringLiteral("--home <dir>")));
    EXPECT_TRUE(help.message.contains(QStringLiteral("aa")));
    EXPECT_TRUE(help.message.startsWith(QStringLiteral("Usage: tavrin "))) << help.message.toStdString();
    EXPECT_EQ(CommandLine::Parse(Arguments({"--help-all"})).action, CommandLine::Action::ShowHelp);

    const CommandLine version = CommandLine::Parse(Arguments({"--version"}));
    EXPECT_EQ(version.action, CommandLine::Action::ShowVersion);
    EXPECT_EQ(version.message.toStdString(), "tavrin 8.6\n");

    // An unknown option, a missing value and an empty value are all mistakes, and each must come
    // with a message for the user.
    for (const auto& wrong : {Arguments({"--bogus"}), Arguments({"--home"}), Arguments({"--home", ""})}) {
        const CommandLine line = CommandLine::Parse(wrong);
        EXPECT_EQ(line.action, CommandLine::Action::Fail) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(line.message.isEmpty());
    }
}

TEST(TaskbarHeight, IsWhatThePanelsTakeFromTheScreenWithTallPanelsCountedAsForty)
{
    const QRect screen(0, 0, 1280, 800);
    // The height is the screen's less what is available: 800 - 770 gives 30. A difference of 50 is
    // still taken as it is, while 800 - 749 = 51 counts as 40. Only heights matter, so the side
    // panel, which narrows the width, gives 0.
    const struct {
        QRect available;
        int height;
    } cases[] = {
        {QRect(0, 0, 1280, 800), 0},   // no panel
        {QRect(0, 0, 1280, 770), 30},  // bottom panel
        {QRect(0, 28, 1280, 772), 28}, // top panel
        {QRect(0, 20, 1280, 750), 50}, // top and bottom together
        {QRect(0, 0, 1280, 749), 40},  // above 50
        {QRect(48, 0, 1232, 800), 0},  // a side panel takes no height
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskbarHeight::FromScreen(screen, c.available), c.height) << c.available.height();
}

TEST(LogonStart, NamesTheHomeOnlyWhenItIsNotTheDefault)
{
    const QString fallback = QStringLiteral("/home/u/.local/share/tavrin");
    EXPECT_TRUE(LogonStart::ExtraArguments(fallback, fallback).isEmpty());
    // A trailing slash names the same folder, so it must not add an argument.
    EXPECT_TRUE(LogonStart::ExtraArguments(fallback + u'/', fallback).isEmpty());
    EXPECT_EQ(LogonStart::ExtraArguments(QStringLiteral("/data/提醒"), fallback),
              QStringList({QStringLiteral("--home"), QStringLiteral("/data/提醒")}));
}

TEST(LogonStart, DefaultHomeFollowsXdgDataHome)
{
    // The environment belongs to the whole process, so the value is kept and put back for the
    // tests that follow.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(LogonStart::DefaultHome().toStdString(), "/srv/data/tavrin");
    // The XDG rules accept absolute paths only; a relative one is ignored and the usual folder
    // under the home directory is used.
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_TRUE(LogonStart::DefaultHome().endsWith(QStringLiteral("/.local/share/tavrin")));
    // A null value means that the variable was not set, which is not the same as being set to an
    // empty text.
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}
