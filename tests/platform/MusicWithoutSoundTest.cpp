// The music player where no sound server answers: its own test program, since the multimedia
// back end settles on a server once per process.
#include "GuiApplication.h"

#include "platform/QtMusicPlayer.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

QStringList g_logged;

void CatchLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged << message;
}

// A short silent wave file.
bool WriteSilentWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = 4410;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    out.writeRawData(QByteArray(static_cast<int>(dataBytes), '\0').constData(), static_cast<int>(dataBytes));
    return out.status() == QDataStream::Ok;
}

TEST(MusicWithoutSound, MakesNothingUntilPlayedThenSaysOnceThatItStaysSilent)
{
    QTemporaryDir dir;
    // A server address where nothing listens, whatever the caller's session has.
    qputenv("PULSE_SERVER", QByteArray("unix:") + dir.filePath(QStringLiteral("no-server")).toUtf8());
    EnsureGuiApplication();
    const QString wave = dir.filePath(QStringLiteral("铃声.wav"));
    ASSERT_TRUE(WriteSilentWave(wave));
    const QtMessageHandler previous = qInstallMessageHandler(CatchLog);

    QStringList reported;
    QtMusicPlayer player([&](const QString& line) { reported << line; }, QStringLiteral(TAVRIN_SOUND_MODULE_PATH));
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.hasPlayers()) << "stop and the state made the players";

    player.play(wave, MusicFormat::Wave);
    EXPECT_TRUE(player.hasPlayers());
    EXPECT_TRUE(WaitUntil([&] { return !reported.isEmpty(); })) << "the failing play was not reported";
    player.play(wave, MusicFormat::Wave);
    player.play(dir.filePath(QStringLiteral("铃声.mp3")), MusicFormat::Mp3);
    // Whatever else the back end reports on later plays stays unsaid.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    player.stop();

    qInstallMessageHandler(previous);
    EXPECT_EQ(reported.size(), 1) << qPrintable(reported.join(u'\n'));
    EXPECT_TRUE(g_logged.isEmpty()) << "the back end's own warnings got through: " << qPrintable(g_logged.join(u'\n'));
}

} // namespace
