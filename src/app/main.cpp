#include "ProgramHome.h"
#include "SettingsFile.h"
#include "StartupSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include <optional>

using namespace tavrin;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrin"));
    QApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavrin: desktop reminders and personal organiser."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption(QStringLiteral("home"),
                                        QStringLiteral("Keep config.ini and data/ in <dir>."), QStringLiteral("dir"));
    parser.addOption(homeOption);
    parser.addPositionalArgument(QStringLiteral("aa"), QStringLiteral("Marks a start made at logon."), QStringLiteral("[aa]"));
    parser.process(app);

    std::optional<QString> homeDir;
    if (parser.isSet(homeOption)) {
        homeDir = parser.value(homeOption);
    }
    const ProgramHome home = ProgramHome::resolve(homeDir);
    home.ensureExists();
    SettingsFile settings(home.configPath());
    const StartupSettings startup = ReadStartupSettings(settings, false);

    QSystemTrayIcon tray(QIcon(QStringLiteral(":/icons/tavrin.svg")));
    QMenu menu;
    menu.addAction(QStringLiteral("退出"), &app, &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.setToolTip(QStringLiteral("Tavrin(普及版)"));
    if (!startup.trayHidden) {
        tray.show();
    }
    return QApplication::exec();
}
