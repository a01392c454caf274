#include "AutostartEntry.h"
#include "CommandLine.h"
#include "LogonStart.h"
#include "NoProgramWindows.h"
#include "ProgramHome.h"
#include "ProgramShell.h"
#include "SingleInstance.h"
#include "StartupSettings.h"

#include "base/Clock.h"
#include "platform/LinuxPlatform.h"
#include "ui/ProgramFont.h"
#include "ui/skinfile/SkinLocation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

using namespace tavrin;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrin"));
    QApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("tavrin"));
    QApplication::setQuitOnLastWindowClosed(false);

    const CommandLine line = CommandLine::Parse(QCoreApplication::arguments());
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(line.message), stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "tavrin: %s\nTry 'tavrin --help'.\n", qPrintable(line.message));
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    ProgramFont::InstallSubstitutions();
    const ProgramHome home = ProgramHome::resolve(line.home);
    const QString programPath = QCoreApplication::applicationFilePath();

    ProgramShell::Setup setup;
    setup.home = home;
    setup.words = line.words;
    setup.skinPath = SkinLocation::Find(home.root(), QCoreApplication::applicationDirPath());
    setup.runtimeDir = SingleInstance::defaultRuntimeDir();
    setup.autostartEntryPath = AutostartEntry::defaultEntryPath();
    setup.programPath = programPath;
    setup.autostartArguments = LogonStart::ExtraArguments(home.root(), LogonStart::DefaultHome());
    setup.trayIcon = QIcon(QStringLiteral(":/icons/tavrin.svg"));
    setup.hotKey = QGuiApplication::platformName() == QStringLiteral("xcb");
    QApplication::setWindowIcon(setup.trayIcon);

    LinuxPlatform platform;
    SystemClock clock;
    NoProgramWindows windows;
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
