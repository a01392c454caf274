// Writes one of the tests' old-version backups, for whole-program tests and for looking at
// with other readers: write_old_backup reminders|contacts|notes OUT [--encoded]
#include "OldBackupFixtures.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>

using namespace tavrin;
using namespace tavrin::test;

// Exit codes tell the failures apart: 2 for missing arguments or an unknown kind, both found
// before anything is written, and 1 for an exception while the file is made.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_old_backup reminders|contacts|notes OUT [--encoded]\n");
        return 2;
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    JetTable table;
    if (kind == u"reminders") {
        table = OldReminderTable(DozenOldReminders());
    } else if (kind == u"contacts") {
        // The first contact has no bz cell and the second has one whose text mixes an apostrophe,
        // a line break and Chinese, so readers meet both a missing and an awkward value.
        table = OldContactTable({{{QStringLiteral("xm"), QStringLiteral(u"张三")}},
                                 {{QStringLiteral("xm"), QStringLiteral(u"李四")},
                                  {QStringLiteral("bz"), QStringLiteral(u"O'Brien\r\n备注")}}});
    } else if (kind == u"notes") {
        table = OldNoteTable({{{QStringLiteral("bt"), QStringLiteral(u"记事")},
                               {QStringLiteral("nr"), QStringLiteral(u"内容 'x'\r\n第二行")},
                               {QStringLiteral("jsdate"), DateTime::fromParts(2008, 8, 8)}}});
    } else {
        std::fprintf(stderr, "unknown kind %s\n", argv[1]);
        return 2;
    }
    JetFileOptions options;
    // Only the third argument is looked at; other text there is ignored and pageKey stays 0, which
    // leaves the pages plain.
    if (argc > 3 && std::strcmp(argv[3], "--encoded") == 0) {
        options.pageKey = 0x6A09E667;
    }
    try {
        WriteOldBackup(QString::fromLocal8Bit(argv[2]), {table}, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
