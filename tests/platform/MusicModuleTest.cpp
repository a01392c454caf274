// The music player when its sound module cannot be loaded: one line, then silence.
#include "GuiApplication.h"

#include "platform/QtMusicPlayer.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

// Both paths are functions because they depend on a temporary folder that exists only once the
// test runs. Plain function pointers suffice as long as the lambdas capture nothing.
struct UnloadableModule
{
    const char* name;
    // The module path given to the player (empty: the default places), and what the one
    // reported line must name.
    QString (*module)(const QTemporaryDir& dir);
    QString (*named)(const QTemporaryDir& dir);
};

const UnloadableModule kUnloadable[] = {
    {"NoFileThere",
     [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("libtavrin-sound.so")); },
     [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("libtavrin-sound.so")); }},
    {"NotALibrary",
     [](const QTemporaryDir& dir) {
         // This file exists but is no library, so the failure comes from loading it and not from a
         // missing path.
         const QString path = dir.filePath(QStringLiteral("声音.so"));
         QFile file(path);
         if (file.open(QIODevice::WriteOnly))
             file.write("not a library\n");
         return path;
     },
     [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("声音.so")); }},
    {"LibraryWithoutThePlayer",
     [](const QTemporaryDir&) {
         // A genuine library that loads but lacks the function the player looks up, so the report
         // must name that function instead of a file.
         return QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("libQt6Core.so.6"));
     },
     [](const QTemporaryDir&) { return QStringLiteral("tavrin_make_sound_player"); }},
    // The test program has no module next to it nor at the installed place.
    {"NoneAtTheDefaultPlaces", [](const QTemporaryDir&) { return QString(); },
     [](const QTemporaryDir&) { return QtMusicPlayer::modulePlaces().join(QStringLiteral(", ")); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes; it must stay in the struct's namespace.
void PrintTo(const UnloadableModule& unloadable, std::ostream* out)
{
    *out << unloadable.name;
}

class MusicModuleTest : public ::testing::TestWithParam<UnloadableModule>
{};

// Runs once for each row of the table. Three plays in two formats, with a stop between them, must
// still give a single report, so neither the other format nor a stop may trigger a second one.
TEST_P(MusicModuleTest, SaysOnceWhyAndStaysSilent)
{
    EnsureGuiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const UnloadableModule& unloadable = GetParam();
    QStringList reported;
    // The callback writes to the list by reference, so the list is declared first and outlives the
    // player.
    QtMusicPlayer player([&](const QString& line) { reported << line; }, unloadable.module(dir));

    // The sound files are never created; the module fails before their content could matter.
    player.play(dir.filePath(QStringLiteral("铃声.wav")), MusicFormat::Wave);
    player.play(dir.filePath(QStringLiteral("铃声.mp3")), MusicFormat::Mp3);
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    player.play(dir.filePath(QStringLiteral("铃声.wav")), MusicFormat::Wave);

    EXPECT_FALSE(player.hasPlayers());
    // Fatal on purpose, since the checks below take the first line and that needs a list that is
    // not empty.
    ASSERT_EQ(reported.size(), 1) << qPrintable(reported.join(u'\n'));
    EXPECT_TRUE(reported.front().startsWith(QStringLiteral("reminder music cannot be played: ")))
        << qPrintable(reported.front());
    EXPECT_TRUE(reported.front().contains(unloadable.named(dir))) << qPrintable(reported.front());
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Unloadable, MusicModuleTest, ::testing::ValuesIn(kUnloadable),
                         [](const ::testing::TestParamInfo<UnloadableModule>& param) { return param.param.name; });

} // namespace
