/*
 * Plays real wave and MP3 files through QtMusicPlayer into a PulseAudio server started for the
 * suite, and checks the player's own state against the number of streams the server sees. The
 * suite setup starts the server and points the process at it before anything is played. Each test
 * then gets a fresh folder, tone file and player, or is skipped when the server is not up.
 */
#include "GuiApplication.h"
#include "SoundServer.h"

#include "platform/QtMusicPlayer.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>

#include <gtest/gtest.h>

#include <memory>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

// A few seconds of a 440 Hz tone as 16-bit mono PCM wave.
bool WriteToneWave(const QString& path, int seconds)
{
    constexpr quint32 rate = 22050;
    const quint32 samples = rate * static_cast<quint32>(seconds);
    // Two bytes a sample: four seconds give 88200 samples and 176400 bytes. The size field below
    // is 36 more, because it also covers the header after its own first eight bytes.
    const quint32 dataBytes = samples * 2;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // Wave files store numbers with the low byte first, while QDataStream would write the high
    // byte first. The tags go out as raw data, since the stream would add a length to a string.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // In order: chunk size 16, format 1 for PCM, one channel, the sample rate, 44100 bytes a
    // second, two bytes a frame and 16 bits a sample. The integer types fix the width of each
    // field, so they must not change.
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(qRound(8000.0 * qSin(2.0 * M_PI * 440.0 * i / rate)));
    return out.status() == QDataStream::Ok;
}

// One sound server for the whole suite: the multimedia back end settles on a server the
// first time it plays and keeps it.
class MusicPlaybackTest : public ::testing::Test
{
protected:
    // The address goes into the environment before the first play, as the back end reads it only
    // then.
    static void SetUpTestSuite()
    {
        server = new SoundServer;
        if (server->isUp())
            qputenv("PULSE_SERVER", server->address().toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so the tests can rely on the
        // player being there.
        if (!sound.isUp())
            GTEST_SKIP() << "the PulseAudio sound server could not be started";
        EnsureGuiApplication();
        wave = dir.filePath(QStringLiteral("铃声.wav"));
        ASSERT_TRUE(WriteToneWave(wave, 4));
        player = std::make_unique<QtMusicPlayer>(QtMusicPlayer::Report{}, QStringLiteral(TAVRIN_SOUND_MODULE_PATH));
    }

    QString encodeMp3()
    {
        const QString mp3 = dir.filePath(QStringLiteral("铃声.MP3"));
        QProcess lame;
        // The wait also fails when lame is not installed, so that shows up as a failed test and
        // not as a skip.
        lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), wave, mp3});
        EXPECT_TRUE(lame.waitForFinished(30000) && lame.exitCode() == 0) << "lame could not encode the tone";
        return mp3;
    }

    void expectPlaysThenStops(const QString& path, MusicFormat format)
    {
        player->play(path, format);
        EXPECT_TRUE(WaitUntil([&] { return player->isPlaying(); })) << "the player did not start";
        // The player's state alone would not prove any sound, so the server must see a stream too.
        EXPECT_TRUE(WaitUntil([&] { return sound.runningStreams() > 0; })) << "no stream reached the sound server";

        player->stop();
        // The state has to change at once, whereas the stream takes a while to leave the server
        // and is waited for.
        EXPECT_FALSE(player->isPlaying());
        EXPECT_TRUE(WaitUntil([&] { return sound.runningStreams() == 0; })) << "the stream kept playing";
    }

    static SoundServer* server;
    // Bound anew for each test object, which is created after the suite setup has set the pointer.
    SoundServer& sound = *server;
    QTemporaryDir dir;
    QString wave;
    std::unique_ptr<QtMusicPlayer> player;
};

SoundServer* MusicPlaybackTest::server = nullptr;

} // namespace

TEST_F(MusicPlaybackTest, WaveFilePlaysAndStops)
{
    expectPlaysThenStops(wave, MusicFormat::Wave);
}

TEST_F(MusicPlaybackTest, Mp3FilePlaysAndStops)
{
    expectPlaysThenStops(encodeMp3(), MusicFormat::Mp3);
}

TEST_F(MusicPlaybackTest, StopSilencesBothPlayers)
{
    const QString mp3 = encodeMp3();
    player->play(mp3, MusicFormat::Mp3);
    player->play(wave, MusicFormat::Wave);
    // Starting the wave must not end the MP3: each format has its own player. Both streams have to
    // be running first, or the single stop below would not be shown to end the two.
    ASSERT_TRUE(WaitUntil([&] { return sound.runningStreams() >= 2; })) << "both players should sound together";
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return sound.runningStreams() == 0; }));
}
