// tavrin-e2e-seed: prepares a program home for the whole-program tests and the start-up
// benchmarks: creates its three data files with the default key and adds reminders.
//
//   tavrin-e2e-seed --home DIR [--mix N] [--once "YYYY-MM-DD HH:MM:SS" [--count N] [--web ADDRESS] [--silent]
//                   [--title TEXT] [--music FILE] [--autoclose SECONDS]] [--password TEXT [--protect-view]]
//   tavrin-e2e-seed --home DIR [--flags 1,0,0,0,0,0]
//   tavrin-e2e-seed --home DIR --digests
//   tavrin-e2e-seed --home DIR [--reminder "YYYY-MM-DD HH:MM:SS|title|content" ...]
//   tavrin-e2e-seed --home DIR --dump
//   tavrin-e2e-seed --home DIR --permissions
//   tavrin-e2e-seed --home DIR --rows
//   tavrin-e2e-seed --home DIR --contacts | --notes
//   tavrin-e2e-seed --home DIR [--contact "name|group" ...]
//   tavrin-e2e-seed --home DIR --reminders
//
// --mix N adds N reminders of every kind (the engine benchmarks' mix); --once adds one
// reminder due at that second, with a web page to open and, with --silent, no pop-up.
// With --count N it adds N of them one a second apart, the i-th (from 0) opening ADDRESS/i.
// --title, --music and --autoclose give it a title, a music file and the pop-up's seconds
// before it closes itself. --password sets the login password; --protect-view asks it for
// viewing reminders. --dump prints every reminder row as "id xctx txdate txzt".
// --flags writes the six permission flags of admin (cktxqx … jsbqx) to the three files.
// --digests only prints the stored password digest of the reminders, contacts and notes
// files, one a line, with the key config.ini names. --permissions prints their six
// permission flags the same way, comma-separated. --reminders prints the number of rows of
// the reminder file's table.
// --reminder adds a single reminder with that start, title and content ("\n" in the content
// is a line break). --rows only prints every reminder as "id<TAB>txzt<TAB>title" and every
// note as "note<TAB>title<TAB>content", with carriage returns, line feeds and backslashes
// in the texts written as "\r", "\n" and "\\".
// --contact adds a contact with that name and group.
// --contacts prints every contact as "name|code|birthday|gender|group" and --notes every
// note as "title|type|date", the columns' texts as stored, one row a line in id order.
#include "access/PasswordDigest.h"
#include "base/FormatDateTime.h"
#include "ReminderMix.h"

#include "app/ProgramDataTables.h"
#include "contacts/ContactTable.h"
#include "settings/ProgramHome.h"
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "store/DataFileOpening.h"
#include "settings/SettingsFile.h"
#include "store/DatabaseKey.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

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

int PrintUserRows(const ProgramHome& home, bool permissions)
{
    const QString key = ReadDatabaseKey(SettingsFile(home.configPath()));
    for (const char* file : {"tx6.dat", "txl6.dat", "jsb6.dat"}) {
        DbLink link;
        const QString path = home.dataDir() + QLatin1Char('/') + QLatin1String(file);
        if (link.connection.open(path, key) != 1 || link.recordset.attach(link.connection) != 1)
            return Fail(QStringLiteral("cannot open %1").arg(path));
        if (permissions) {
            const std::optional<PermissionFlags> flags = UserTable::ReadPermissions(link.recordset);
            if (!flags)
                return Fail(QStringLiteral("cannot read the flags of %1").arg(path));
            QStringList values;
            for (const int flag : *flags)
                values << QString::number(flag);
            std::printf("%s\n", qPrintable(values.join(QLatin1Char(','))));
        } else {
            std::printf("%s\n", qPrintable(UserTable::ReadStoredDigest(link.recordset)));
        }
        link.close();
    }
    return 0;
}

// Every byte kept and told apart: a test can see a line break stored as CR LF or LF alone.
QString OneLine(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"));
}

int PrintRows(const ProgramHome& home)
{
    const QString key = ReadDatabaseKey(SettingsFile(home.configPath()));
    DbLink reminders;
    if (reminders.connection.open(home.dataDir() + QStringLiteral("/tx6.dat"), key) != 1
        || reminders.recordset.attach(reminders.connection) != 1
        || reminders.recordset.openQuery(QStringLiteral("select id, txzt, txbt from txsj order by id")) != 1)
        return Fail(QStringLiteral("cannot read the reminders"));
    for (DbRecordset& rows = reminders.recordset; !rows.atEnd(); rows.moveNext())
        std::printf("%d\t%d\t%s\n", rows.field(0).toInt32(), rows.field(1).toInt32(),
                    qPrintable(OneLine(rows.field(2).toText())));
    reminders.close();
    DbLink notes;
    if (notes.connection.open(home.dataDir() + QStringLiteral("/jsb6.dat"), key) != 1
        || notes.recordset.attach(notes.connection) != 1
        || notes.recordset.openQuery(QStringLiteral("select bt, nr from jsbsj order by id")) != 1)
        return Fail(QStringLiteral("cannot read the notes"));
    for (DbRecordset& rows = notes.recordset; !rows.atEnd(); rows.moveNext())
        std::printf("note\t%s\t%s\n", qPrintable(OneLine(rows.field(0).toText())),
                    qPrintable(OneLine(rows.field(1).toText())));
    notes.close();
    std::fflush(stdout);
    return 0;
}

// The stored texts of some columns of a table, "|" between them, a row a line.
int PrintTableRows(const ProgramHome& home, const char* file, const QString& query)
{
    const QString key = ReadDatabaseKey(SettingsFile(home.configPath()));
    DbLink link;
    const QString path = home.dataDir() + QLatin1Char('/') + QLatin1String(file);
    if (link.connection.open(path, key) != 1 || link.recordset.attach(link.connection) != 1)
        return Fail(QStringLiteral("cannot open %1").arg(path));
    if (link.recordset.openQuery(query, {}) != 1)
        return Fail(QStringLiteral("cannot read %1").arg(path));
    for (; !link.recordset.atEnd(); link.recordset.moveNext()) {
        QStringList texts;
        for (int column = 0; column < link.recordset.columnCount(); ++column)
            texts << link.recordset.field(column).toText();
        std::printf("%s\n", qPrintable(texts.join(QLatin1Char('|'))));
    }
    link.close();
    return 0;
}

int PrintReminderCount(const ProgramHome& home)
{
    const QString key = ReadDatabaseKey(SettingsFile(home.configPath()));
    DbLink link;
    const QString path = home.dataDir() + QStringLiteral("/tx6.dat");
    if (link.connection.open(path, key) != 1 || link.recordset.attach(link.connection) != 1
        || link.recordset.openQuery(QStringLiteral("select count(*) from txsj")) != 1 || link.recordset.atEnd())
        return Fail(QStringLiteral("cannot count the reminders of %1").arg(path));
    std::printf("%s\n", qPrintable(link.recordset.field(0).toText()));
    link.close();
    return 0;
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
    const QCommandLineOption titleOption(QStringLiteral("title"), QStringLiteral("Its title."), QStringLiteral("text"));
    const QCommandLineOption musicOption(QStringLiteral("music"), QStringLiteral("Its music file."),
                                         QStringLiteral("file"));
    const QCommandLineOption autoCloseOption(QStringLiteral("autoclose"), QStringLiteral("Pop-up closes after."),
                                             QStringLiteral("seconds"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Login password."),
                                            QStringLiteral("text"));
    const QCommandLineOption protectViewOption(QStringLiteral("protect-view"),
                                               QStringLiteral("The password is asked for viewing reminders."));
    const QCommandLineOption dumpOption(QStringLiteral("dump"), QStringLiteral("Print the reminder rows."));
    const QCommandLineOption flagsOption(QStringLiteral("flags"), QStringLiteral("The six permission flags."),
                                         QStringLiteral("list"));
    const QCommandLineOption digestsOption(QStringLiteral("digests"), QStringLiteral("Print the stored digests."));
    const QCommandLineOption permissionsOption(QStringLiteral("permissions"),
                                               QStringLiteral("Print the stored permission flags."));
    const QCommandLineOption reminderOption(QStringLiteral("reminder"), QStringLiteral("One reminder."),
                                            QStringLiteral("start|title|content"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Print the reminders and notes."));
    const QCommandLineOption contactsOption(QStringLiteral("contacts"), QStringLiteral("Print the contacts."));
    const QCommandLineOption notesOption(QStringLiteral("notes"), QStringLiteral("Print the notes."));
    const QCommandLineOption remindersOption(QStringLiteral("reminders"), QStringLiteral("Print the reminder count."));
    const QCommandLineOption contactOption(QStringLiteral("contact"), QStringLiteral("One contact."),
                                           QStringLiteral("name|group"));
    parser.addOptions({homeOption, mixOption, onceOption, webOption, silentOption, countOption, titleOption,
                       musicOption, autoCloseOption, passwordOption, protectViewOption, dumpOption, flagsOption,
                       digestsOption, permissionsOption, reminderOption, rowsOption, contactsOption, notesOption,
                       remindersOption, contactOption});
    parser.process(app);
    if (!parser.isSet(homeOption))
        return Fail(QStringLiteral("--home is required"));

    const ProgramHome home(parser.value(homeOption));
    if (parser.isSet(remindersOption))
        return PrintReminderCount(home);
    if (parser.isSet(digestsOption) || parser.isSet(permissionsOption))
        return PrintUserRows(home, parser.isSet(permissionsOption));
    if (parser.isSet(rowsOption))
        return PrintRows(home);
    if (parser.isSet(contactsOption))
        return PrintTableRows(home, "txl6.dat", QStringLiteral("select xm, xmdm, sr, xb, fz from txlsj order by id"));
    if (parser.isSet(notesOption))
        return PrintTableRows(home, "jsb6.dat", QStringLiteral("select bt, lx, jsdate from jsbsj order by id"));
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

    if (parser.isSet(dumpOption)) {
        ReminderList rows;
        manager.QueryReminders({}, {}, rows, QStringLiteral("id"));
        for (const ReminderRecord& r : rows)
            std::printf("%d %d %s %d\n", r.id, r.xctx, qPrintable(FormatDateTime(r.txdate, 0)), r.txzt);
        return 0;
    }

    if (parser.isSet(passwordOption)) {
        PermissionFlags flags{};
        flags[0] = parser.isSet(protectViewOption) ? 1 : 0;
        if (manager.WriteDigest(PasswordDigest(parser.value(passwordOption))) != 1
            || manager.WritePermissions(flags) != 1)
            return Fail(QStringLiteral("cannot set the password"));
    }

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
            reminder.txbt = parser.isSet(titleOption) ? parser.value(titleOption) : QStringLiteral("整点提醒");
            reminder.txyy = parser.value(musicOption);
            reminder.gbcksj = parser.value(autoCloseOption).toInt();
            reminder.txnr = QStringLiteral("打开网页");
            reminder.txlx = QStringLiteral("普通提醒");
            reminder.txwy = series ? parser.value(webOption) + QLatin1Char('/') + QString::number(i) : parser.value(webOption);
            reminder.txdz = parser.isSet(silentOption) ? 1 : 0;
            if (manager.SaveReminder(reminder) != 1)
                return Fail(QStringLiteral("cannot add the reminder"));
        }
    }
    for (const QString& value : parser.values(reminderOption)) {
        const QStringList parts = value.split(u'|');
        const std::optional<DateTime> at = DateTime::parse(parts.value(0));
        if (parts.size() != 3 || !at)
            return Fail(QStringLiteral("--reminder wants \"YYYY-MM-DD HH:MM:SS|title|content\""));
        ReminderRecord reminder;
        reminder.txfs = ReminderKind::Once;
        reminder.ksdate = reminder.jsdate = reminder.kstime = reminder.jstime = reminder.txdate = *at;
        reminder.txbt = parts[1];
        reminder.txnr = QString(parts[2]).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        reminder.txlx = QStringLiteral("普通提醒");
        if (manager.SaveReminder(reminder) != 1)
            return Fail(QStringLiteral("cannot add the reminder"));
    }
    for (const QString& value : parser.values(contactOption)) {
        const QStringList parts = value.split(u'|');
        if (parts.size() != 2)
            return Fail(QStringLiteral("--contact wants \"name|group\""));
        ContactRecord contact;
        contact.xm = parts[0];
        contact.fz = parts[1];
        contact.xb = QStringLiteral("男");
        contact.sr = DateTime::fromParts(1990, 1, 1);
        if (ContactTable::Insert(contacts, contact, clock.now()) == 0)
            return Fail(QStringLiteral("cannot add the contact"));
    }
    if (parser.isSet(flagsOption)) {
        const QStringList values = parser.value(flagsOption).split(QLatin1Char(','));
        PermissionFlags flags{};
        if (values.size() != static_cast<qsizetype>(flags.size()))
            return Fail(QStringLiteral("--flags wants six numbers"));
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = values[static_cast<qsizetype>(i)].toInt();
        if (manager.WritePermissions(flags) != 1 || UserTable::WritePermissions(contacts.connection, flags) != 1
            || UserTable::WritePermissions(notes.connection, flags) != 1)
            return Fail(QStringLiteral("cannot write the permission flags"));
    }

    manager.CloseStore();
    notes.close();
    contacts.close();
    return 0;
}
