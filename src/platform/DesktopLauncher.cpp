#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tavrin {

void DesktopLauncher::open(const QString& target)
{
    if (target.isEmpty())
        return;
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        QProcess::startDetached(file.absoluteFilePath(), {});
        return;
    }
    if (file.exists()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        return;
    }
    // A bare program name, as a shell "open" would find it on the search path.
    if (!target.contains(QLatin1Char('/'))) {
        const QString program = QStandardPaths::findExecutable(target);
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return;
        }
    }
    // Something with a scheme ("mailto:…", "https://…"): the desktop knows what to do.
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        QDesktopServices::openUrl(url);
}

void DesktopLauncher::openWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

} // namespace tavrin
