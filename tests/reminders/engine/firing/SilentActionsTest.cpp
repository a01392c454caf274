#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/firing/SilentActions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrin;

// The text after the last dot is compared without regard to case. Just mp3 gives Mp3; another
// ending, an empty one or none at all gives Wave, so "a.wav.MP3" is Mp3 and "a.mp3.wav" is Wave.
TEST(SilentActionsTest, MusicFormatByTheLastDotOfTheFileName)
{
    const struct {
        const char* path;
        MusicFormat format;
    } cases[] = {
        {"/music/a.mp3", MusicFormat::Mp3},
        {"/music/a.Mp3", MusicFormat::Mp3},
        {"/music/a.wav.MP3", MusicFormat::Mp3},
        {"/music/a.mp3.wav", MusicFormat::Wave},
        {"/music/a.wav", MusicFormat::Wave},
        {"/music/a.wma", MusicFormat::Wave},
        {"/music/a.mp33", MusicFormat::Wave},
        {"/music/mp3", MusicFormat::Wave},
        {"/music.mp3/song", MusicFormat::Wave}, // a dot in a folder name is not the extension
        {"/music/a.", MusicFormat::Wave},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SilentActions::MusicFormatOf(QString::fromUtf8(c.path)), c.format) << c.path;
}

TEST(SilentActionsTest, WebAddressGetsHttpInFrontUnlessItHasAScheme)
{
    const struct {
        const char* typed;
        const char* opened;
    } cases[] = {
        {"www.example.cn", "http://www.example.cn"},
        {"http://www.example.cn", "http://www.example.cn"},
        {"https://www.example.cn", "https://www.example.cn"},
        {"HTTPS://www.example.cn", "HTTPS://www.example.cn"},
        {"HTTP://www.example.cn", "HTTP://www.example.cn"},
        {"Http://www.example.cn", "Http://www.example.cn"},
        {"ftp://files.example.cn", "http://ftp://files.example.cn"},
        {"http:/x", "http://http:/x"},
        {"例子.中国", "http://例子.中国"},
    };
    // The table holds UTF-8 text with Chinese characters, so both sides are converted with
    // fromUtf8.
    for (const auto& c : cases)
        EXPECT_EQ(SilentActions::WebAddressToOpen(QString::fromUtf8(c.typed)), QString::fromUtf8(c.opened)) << c.typed;
}

namespace {

class SilentActionsRunTest : public ::testing::Test
{
protected:
    // Creates an empty file and returns its full path; the file is closed when the QFile goes out
    // of scope, before any action looks at it.
    QString makeFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir dir;
    StandInPlatform platform;
    // Built from parts of platform, so it must stay declared after it.
    SilentActions actions{platform.music, platform.launcher};
};

} // namespace

TEST_F(SilentActionsRunTest, MusicProgramAndPageInThatOrder)
{
    // The name is not ASCII and the ending is in capitals; the path must still reach the player
    // unchanged, as mp3.
    const QString song = makeFile(QStringLiteral("提醒.MP3"));
    actions.run(song, QStringLiteral("/usr/bin/gedit"), QStringLiteral("www.example.cn"));
    EXPECT_EQ(platform.calls(), (QStringList{"music mp3 " + song, "open /usr/bin/gedit", "web http://www.example.cn"}));
}

TEST_F(SilentActionsRunTest, MissingMusicFileIsSkippedSilently)
{
    // This file was never created. The missing music must not stop the page from opening, and the
    // empty program adds no call.
    actions.run(dir.filePath(QStringLiteral("gone.wav")), QString(), QStringLiteral("http://a.cn"));
    EXPECT_EQ(platform.calls(), QStringList{"web http://a.cn"});

    platform.log.clear();
    actions.run(dir.path(), QString(), QString()); // a folder is not a music file
    EXPECT_TRUE(platform.calls().isEmpty());
}

TEST_F(SilentActionsRunTest, MusicSwitchedOffStillOpensProgramAndPage)
{
    const QString song = makeFile(QStringLiteral("bell.wav"));
    // The switch belongs to the object and holds for later runs until it is set back; it touches
    // the music alone.
    actions.setMusicOff(true);
    actions.run(song, QStringLiteral("notes.txt"), QStringLiteral("a.cn"));
    EXPECT_EQ(platform.calls(), (QStringList{"open notes.txt", "web http://a.cn"}));

    actions.setMusicOff(false);
    platform.log.clear();
    actions.run(song, QString(), QString());
    EXPECT_EQ(platform.calls(), QStringList{"music wave " + song});
}
