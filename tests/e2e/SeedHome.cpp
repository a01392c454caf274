// tavrin-e2e-seed: prepares a program home for the whole-program tests and the start-up
// benchmarks: creates its three data files with the default key and adds reminders.
//
//   tavrin-e2e-seed --home DIR [--mix N] [--once "YYYY-MM-DD HH:MM:SS" [--count N] [--web ADDRESS] [--silent]]
//
// --mix N adds N reminders of every kind (the engine benchmarks' mix); --once adds one
// reminder due at that second, with a web page to open and, with --silent, no pop-up.
// With --count N it adds N of them one a second apart, the i-th (from 0) opening ADDRESS/i.
#include "ReminderMix.h"

#include "app/ProgramDataTables.h"
#include "settings/ProgramHome.h"
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "store/DataFileOpening.h"
#include "store/DatabaseKey.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace tavrin;

namespace {

int Fail(const QString& text)
{
    std::fprintf(stderr, "tavrin-e2e-seed: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("Program home."), QStringLiteral("dir"));
    const QCommandLineOption mixOption(QStringLiteral("mix"), QStringLiteral("Reminders of every kind."),
                                       QStringLiteral("n"));
    const QCommandLineOption onceOption(QStringLiteral("once"), QStringLiteral("One reminder due then."),
                                        QStringLiteral("moment"));
    const QCommandLineOption webOption(QStringLiteral("web"), QStringLiteral("Its web page."), QStringLiteral("address"));
    const QCommandLineOption silentOption(QStringLiteral("silent"), QStringLiteral("No pop-up window."));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("How many, a second apart."),
                                         QStringLiteral("n"));
    parser.addOptions({homeOption, mixOption, onceOption, webOption, silentOption, countOption});
    parser.process(app);
    if (!parser.isSet(homeOption))
        return Fail(QStringLiteral("--home is required"));

    const ProgramHome home(parser.value(homeOption));
    if (!home.ensureExists())
        return Fail(QStringLiteral("cannot create %1").arg(home.root()));
    SystemClock clock;
    ReminderManager manager(clock);
    DbLink notes;
    DbLink contacts;
    const QString key = DefaultDatabaseKey();
    const auto report = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const OpeningOutcome outcome = OpenDataFiles(
        home, key, ProgramDataTables(),
        [&manager](const QString& path, const QString& fileKey, DbConnection* preopened) {
            return manager.OpenStore(path, fileKey, preopened);
        },
        notes, contacts, report);
    if (outcome != OpeningOutcome::RunOn || !manager.isOpen())
        return Fail(QStringLiteral("cannot open the data files"));

    if (parser.isSet(mixOption)) {
        const int count = parser.value(mixOption).toInt();
        bool ok = manager.ExecuteSql(QStringLiteral("begin")) == 1;
        const ReminderList mix = bench::ReminderMix(count);
        for (const ReminderRecord& reminder : mix) {
            ok = ok && manager.ExecuteSql(ReminderTable::InsertStatement(),
                                          ReminderTable::InsertParams(reminder, clock.now())) == 1;
        }
        ok = ok && manager.ExecuteSql(QStringLiteral("commit")) == 1;
        if (!ok)
            return Fail(QStringLiteral("cannot add the reminders"));
    }

    if (parser.isSet(onceOption)) {
        const std::optional<DateTime> at = DateTime::parse(parser.value(onceOption));
        if (!at)
            return Fail(QStringLiteral("--once wants YYYY-MM-DD HH:MM:SS"));
        const bool series = parser.isSet(countOption);
        const int count = series ? parser.value(countOption).toInt() : 1;
        for (int i = 0; i < count; ++i) {
            ReminderRecord reminder;
            reminder.txfs = ReminderKind::Once;
            reminder.txrw = ReminderTask::Remind;
            reminder.ksdate = reminder.jsdate = reminder.kstime = reminder.jstime = reminder.txdate = at->addSeconds(i);
            reminder.txbt = QStringLiteral("整点提醒");
            reminder.txnr = QStringLiteral("打开网页");
            reminder.txlx = QStringLiteral("普通提醒");
            reminder.txwy = series ? parser.value(webOption) + QLatin1Char('/') + QString::number(i) : parser.value(webOption);
            reminder.txdz = parser.isSet(silentOption) ? 1 : 0;
            if (manager.SaveReminder(reminder) != 1)
                return Fail(QStringLiteral("cannot add the reminder"));
        }
    }
    manager.CloseStore();
    notes.close();
    contacts.close();
    return 0;
}
