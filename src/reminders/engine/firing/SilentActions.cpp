/*
 * Starts up to three independent things for a reminder, its music, program and web page, skipping
 * those that are empty.
 */
#include "SilentActions.h"

#include "platform/Launcher.h"

#include <QFileInfo>

namespace tavrin {

void SilentActions::run(const QString& musicFile, const QString& program, const QString& webAddress)
{
    // A path that is missing or names a folder is passed over, and the program and page still
    // open.
    if (!m_musicOff && !musicFile.isEmpty() && QFileInfo(musicFile).isFile())
        m_music.play(musicFile, MusicFormatOf(musicFile));
    if (!program.isEmpty())
        m_launcher.open(program);
    if (!webAddress.isEmpty())
        m_launcher.openWebAddress(WebAddressToOpen(webAddress));
}

MusicFormat SilentActions::MusicFormatOf(const QString& path)
{
    // Cutting off the folders first keeps their dots out: "a.mp3/tune" has no dot left and counts
    // as Wave.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return MusicFormat::Wave;
    return name.mid(dot + 1).toUpper() == QLatin1String("MP3") ? MusicFormat::Mp3 : MusicFormat::Wave;
}

QString SilentActions::WebAddressToOpen(const QString& address)
{
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return address;
    return QStringLiteral("http://") + address;
}

} // namespace tavrin
