// tavrin-e2e-rows: prints the reminders stored in a program home, one line each, for the
// whole-program tests to check what a window saved:
//
//   tavrin-e2e-rows --home DIR
//
// Columns, tab-separated: id txfs txrw cfsj txlx txbt txnr qzzx gjys djsj. Exits 2 while
// the running program holds the file locked, so that a caller can ask again.
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "settings/ProgramHome.h"
#include "store/DatabaseKey.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace tavrin;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("Program home."), QStringLiteral("dir"));
    parser.addOption(homeOption);
    parser.process(app);
    const ProgramHome home(parser.value(homeOption));
    SystemClock clock;
    ReminderManager manager(clock);
    if (manager.OpenStoreReadOnly(QDir(home.dataDir()).filePath(QStringLiteral("tx6.dat")), DefaultDatabaseKey()) != 1)
        return manager.StoreBusy() ? 2 : 1;
    if (manager.LoadReminders() != 1)
        return manager.StoreBusy() ? 2 : 1;
    for (const ReminderRecord& r : manager.cache()) {
        const QString line = QStringList{ QString::number(r.id), QString::number(r.txfs), QString::number(r.txrw),
            QString::number(r.cfsj), r.txlx, r.txbt, manager.FetchContent(r.id), QString::number(r.qzzx),
            QString::number(r.gjys), QString::number(r.djsj) }
                                 .join(u'\t');
        std::printf("%s\n", line.toUtf8().constData());
    }
    manager.CloseStore();
    return 0;
}
