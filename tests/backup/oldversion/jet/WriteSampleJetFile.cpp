// Writes a small Jet 4 file with every column type the writer knows, for looking at it with
// other readers by hand: write_sample_jet_file OUT [page-key].
#include "JetFileWriter.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace tavrin;
using namespace tavrin::test;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: write_sample_jet_file OUT [page-key]\n");
        return 2;
    }
    JetTable table{QStringLiteral("样例"),
                   {{QStringLiteral("id"), JetType::Long},
                    {QStringLiteral("flag"), JetType::Boolean},
                    {QStringLiteral("small"), JetType::Integer},
                    {QStringLiteral("tiny"), JetType::Byte},
                    {QStringLiteral("real"), JetType::Double},
                    {QStringLiteral("moment"), JetType::DateTime},
                    {QStringLiteral("title"), JetType::Text, 50},
                    {QStringLiteral("body"), JetType::Memo}},
                   {}};
    // Fills every column, with a negative Integer and a Byte above 127 to show how readers treat
    // signs. The short memo stays inside the row.
    table.rows.append({int64_t{1}, true, int64_t{-3}, int64_t{200}, 2.5, DateTime::fromParts(2009, 3, 4, 5, 6, 7),
                       QStringLiteral(u"生日 it's"), QStringLiteral("short")});
    // Leaves the middle columns NULL. The memo has 1500 characters, too many for compression, and
    // its 3000 bytes go to a single long-value row.
    table.rows.append({int64_t{2}, false, {}, {}, {}, {}, {}, QString(QStringLiteral(u"长内容\r\n")).repeated(300)});
    // The 9000 characters make 18000 bytes, which are stored as a chain of five pieces.
    table.rows.append({int64_t{3}, {}, int64_t{7}, int64_t{0}, -1e10, DateTime::fromParts(1999, 12, 31, 23, 59, 59),
                       QStringLiteral("plain ascii"), QString(QStringLiteral("x")).repeated(9000)});
    JetFileOptions options;
    if (argc > 2) {
        // Base 0 accepts decimal as well as 0x and leading-0 octal. Text that is no number gives
        // 0, and with it a plain file.
        options.pageKey = QString::fromLatin1(argv[2]).toUInt(nullptr, 0);
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        return 1;
    }
    out.write(WriteJet4File({table}, options));
    return 0;
}
