#include "AutostartEntry.h"
#include "CommandLine.h"
#include "LogonStart.h"
#include "DesktopWindows.h"
#include "settings/ProgramHome.h"
#include "settings/SettingsFile.h"
#include "store/DatabaseKey.h"
#include "ProgramShell.h"
#include "SingleInstance.h"
#include "StartupDataOpening.h"
#include "StartupSkinReading.h"
#include "settings/ProgramVersion.h"

#include "base/Clock.h"
#include "platform/LinuxPlatform.h"
#include "platform/SessionBusWarmUp.h"
#include "platform/Utf8TextLocale.h"
#include "ui/ProgramFont.h"
#include "ui/SkinStartup.h"
#include "ui/ProgramIconEngine.h"
#include "ui/list/DrawnListAccessible.h"
#include "ui/skinfile/SkinLocation.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

using namespace tavrin;

namespace {

// The running program's folder, before the toolkit is there to tell it.
QString ProgramDir()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// Prints the answer to --help or --version; true when the line asked for one.
bool Answered(const CommandLine& line)
{
    if (line.action != CommandLine::Action::ShowHelp && line.action != CommandLine::Action::ShowVersion)
        return false;
    std::fputs(qPrintable(line.message), stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version are answered before the display is opened, so they work anywhere.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = CommandLine::Parse(rawArguments);
    if (Answered(early))
        return 0;

    // The data files' keys take long to derive, the skin file long to decipher and the toolkit
    // long to set up: the files start opening and the skin being read first. The start uses
    // these only if the toolkit's options left the same home and the same skin file.
    SystemClock clock;
    std::shared_ptr<StartupDataOpening> dataOpening;
    std::shared_ptr<StartupSkinReading> skinReading;
    if (early.action == CommandLine::Action::Run) {
        const ProgramHome earlyHome = ProgramHome::resolve(early.home);
        const SettingsFile earlySettings(earlyHome.configPath());
        dataOpening = std::make_shared<StartupDataOpening>(earlyHome, ReadDatabaseKey(earlySettings), clock);
        skinReading = std::make_shared<StartupSkinReading>(SkinLocation::Find(earlyHome.root(), ProgramDir()),
                                                           SkinStartup::Key(earlySettings));
    }

    // The session bus is connected (the tray icon's first question goes there) while the toolkit
    // is set up and the start's first steps go on.
    std::optional<SessionBusWarmUp> sessionBus;
    if (early.action == CommandLine::Action::Run)
        sessionBus.emplace();

    QApplication app(argc, argv);
    // Window titles in Chinese under any locale, the POSIX one included.
    Utf8TextLocale::Ensure();
    QApplication::setApplicationName(QStringLiteral("tavrin"));
    QApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("tavrin"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Now without the toolkit's own options (-platform, -display …).
    const CommandLine line = CommandLine::Parse(QCoreApplication::arguments());
    if (Answered(line))
        return 0;
    if (line.action == CommandLine::Action::Fail) {
        std::fprintf(stderr, "tavrin: %s\nTry 'tavrin --help'.\n", qPrintable(line.message));
        return 2;
    }

    const ProgramHome home = ProgramHome::resolve(line.home);
    ProgramShell::Setup setup;
    setup.home = home;
    setup.skinPath = SkinLocation::Find(home.root(), QCoreApplication::applicationDirPath());
    setup.skinReading = std::move(skinReading);
    ProgramFont::InstallSubstitutions();
    // Screen readers read the drawn lists' rows.
    DrawnListAccessible::Install();
    const QString programPath = QCoreApplication::applicationFilePath();

    setup.words = line.words;
    setup.runtimeDir = SingleInstance::defaultRuntimeDir();
    setup.autostartEntryPath = AutostartEntry::defaultEntryPath();
    setup.programPath = programPath;
    setup.autostartArguments = LogonStart::ExtraArguments(home.root(), LogonStart::DefaultHome());
    setup.trayIcon = ProgramIconEngine::Icon();
    setup.hotKey = QGuiApplication::platformName() == QStringLiteral("xcb");
    QApplication::setWindowIcon(setup.trayIcon);

    setup.dataOpening = std::move(dataOpening);
    LinuxPlatform platform;
    DesktopWindows windows;
    ProgramShell shell(setup, platform.services(), clock, windows);
    QObject::connect(&shell, &ProgramShell::exited, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    switch (shell.Start()) {
    case ProgramShell::StartResult::SecondCopy:
        return 0;
    case ProgramShell::StartResult::Failed:
        return 1;
    case ProgramShell::StartResult::Running:
        break;
    }
    return QApplication::exec();
}
