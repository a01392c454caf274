/*
 * Builds the tables of an old backup in memory and writes them out as a Jet 4 file that tests can
 * read back. Each table function pairs a fixed column layout with rows given by column name and
 * passes both to one shared helper, which puts the cells in column order and rejects names the
 * layout lacks. The finished tables then go together to WriteOldBackup, which returns the path it
 * wrote. DozenOldReminders supplies rows for the reminder table, so a column added to its rows
 * must also exist in that layout.
 */
#include "OldBackupFixtures.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace tavrin::test {
namespace {

// Turns rows keyed by name into rows keyed by position: cell k of each JetRow belongs to
// columns[k]. With no rows the result is a table that has its columns and nothing else.
JetTable table(const QString& name, const QList<JetColumn>& columns, const QList<OldCells>& rows)
{
    JetTable t{name, columns, {}};
    for (const OldCells& cells : rows) {
        JetRow row;
        for (const JetColumn& column : columns) {
            // A column the row leaves out gets a default-constructed JetValue, so each row has
            // exactly as many cells as there are columns.
            row.append(cells.value(column.name));
        }
        // The loop above looks up only names from the layout, so a misspelled key would vanish and
        // leave a NULL in its place. This second pass goes through the row's own keys and throws
        // instead.
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const bool known = std::any_of(columns.begin(), columns.end(),
                                           [&](const JetColumn& c) { return c.name == it.key(); });
            if (!known) {
                throw std::invalid_argument("no such old column: " + it.key().toStdString());
            }
        }
        t.rows.append(row);
    }
    return t;
}

} // namespace

JetTable OldReminderTable(const QList<OldCells>& rows)
{
    using T = JetType;
    // The order here is the order of the cells in each row. The number after T::Text is the
    // column's size; the other types leave it at its default.
    return table(QStringLiteral("txsj"),
                 {{QStringLiteral("id"), T::Long},        {QStringLiteral("ksdate"), T::DateTime},
                  {QStringLiteral("jsdate"), T::DateTime}, {QStringLiteral("txdate"), T::DateTime},
                  {QStringLiteral("txfs"), T::Long},      {QStringLiteral("txrw"), T::Long},
                  {QStringLiteral("cfsj"), T::Long},      {QStringLiteral("cfdw"), T::Long},
                  {QStringLiteral("tqsj"), T::Long},      {QStringLiteral("tqdw"), T::Long},
                  {QStringLiteral("txlx"), T::Text, 100}, {QStringLiteral("txbt"), T::Text, 255},
                  {QStringLiteral("txnr"), T::Memo},      {QStringLiteral("txyy"), T::Text, 255},
                  {QStringLiteral("txcx"), T::Text, 255}, {QStringLiteral("txwy"), T::Text, 255},
                  {QStringLiteral("xctx"), T::Long},      {QStringLiteral("txzt"), T::Long},
                  {QStringLiteral("gjys"), T::Long},      {QStringLiteral("txdz"), T::Long},
                  {QStringLiteral("txgl"), T::Text, 50},  {QStringLiteral("djssj"), T::Long},
                  {QStringLiteral("qzzx"), T::Boolean},   {QStringLiteral("xhcs"), T::Long},
                  {QStringLiteral("cfcxdw"), T::Long},    {QStringLiteral("cfjs"), T::Long},
                  {QStringLiteral("nltx"), T::Integer},   {QStringLiteral("nlsj"), T::Text, 50},
                  {QStringLiteral("txjh"), T::Long},      {QStringLiteral("txjm"), T::Text, 50},
                  {QStringLiteral("jmtx"), T::Boolean},   {QStringLiteral("gzjd"), T::Byte},
                  {QStringLiteral("gbsj"), T::Double},    {QStringLiteral("cftx"), T::Boolean},
                  {QStringLiteral("gqtx"), T::Boolean},   {QStringLiteral("djstx"), T::Boolean}},
                 rows);
}

JetTable OldContactTable(const QList<OldCells>& rows)
{
    using T = JetType;
    // Names are compared case-sensitively, so rows must use QQ and MSN in capitals; a key of "qq"
    // throws.
    return table(QStringLiteral("txlsj"),
                 {{QStringLiteral("id"), T::Long},         {QStringLiteral("xm"), T::Text, 50},
                  {QStringLiteral("fz"), T::Text, 50},     {QStringLiteral("xb"), T::Text, 2},
                  {QStringLiteral("sr"), T::DateTime},     {QStringLiteral("QQ"), T::Text, 30},
                  {QStringLiteral("MSN"), T::Text, 50},    {QStringLiteral("sj"), T::Text, 30},
                  {QStringLiteral("dh"), T::Text, 30},     {QStringLiteral("cz"), T::Text, 30},
                  {QStringLiteral("yb"), T::Text, 30},     {QStringLiteral("khyh"), T::Text, 60},
                  {QStringLiteral("yhzh"), T::Text, 50},   {QStringLiteral("khm"), T::Text, 60},
                  {QStringLiteral("yx"), T::Text, 60},     {QStringLiteral("dz"), T::Text, 60},
                  {QStringLiteral("gsmc"), T::Text, 60},   {QStringLiteral("bm"), T::Text, 50},
                  {QStringLiteral("zw"), T::Text, 50},     {QStringLiteral("gsdz"), T::Text, 60},
                  {QStringLiteral("gsdh"), T::Text, 30},   {QStringLiteral("gscz"), T::Text, 30},
                  {QStringLiteral("bz"), T::Memo},         {QStringLiteral("gxdate"), T::DateTime},
                  {QStringLiteral("xmdm"), T::Text, 20}},
                 rows);
}

JetTable OldNoteTable(const QList<OldCells>& rows)
{
    using T = JetType;
    return table(QStringLiteral("jsbsj"),
                 {{QStringLiteral("id"), T::Long},
                  {QStringLiteral("bt"), T::Text, 255},
                  {QStringLiteral("nr"), T::Memo},
                  {QStringLiteral("lx"), T::Text, 100},
                  {QStringLiteral("gxdate"), T::DateTime},
                  {QStringLiteral("jsdate"), T::DateTime}},
                 rows);
}

QString WriteOldBackup(const QString& path, const QList<JetTable>& tables, const JetFileOptions& options)
{
    QFile out(path);
    // WriteOnly truncates a file already at the path. The write runs only if the open succeeded,
    // and both failures end in the same exception. The file is closed when out goes out of scope,
    // before the caller can use the returned path.
    if (!out.open(QIODevice::WriteOnly) || out.write(WriteJet4File(tables, options)) < 0) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    return path;
}

QList<OldCells> DozenOldReminders()
{
    // The time parts default to 0, so a date alone means midnight.
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return JetValue{DateTime::fromParts(y, mo, d, h, mi, s)};
    };
    const auto text = [](const char16_t* t) { return JetValue{QString::fromUtf16(t)}; };
    const auto n = [](int64_t v) { return JetValue{v}; };
    QList<OldCells> rows;
    for (int i = 0; i < 12; ++i) {
        // Month, day and minute all move with i, so no two rows share a moment: row 0 is
        // 2009-01-01 08:00 and row 11 is 2009-12-12 08:11. The kind txfs runs through 0 to 5
        // twice, rows 0 and 6 both being 0. Columns not named here, such as cfsj or txgl, are NULL
        // unless set below.
        OldCells r{{QStringLiteral("id"), n(100 + i)},
                   {QStringLiteral("ksdate"), at(2009, 1 + i, 1 + i, 8, i, 0)},
                   {QStringLiteral("jsdate"), at(2009, 1 + i, 1 + i, 8, i, 0)},
                   {QStringLiteral("txdate"), at(2009, 1 + i, 1 + i, 8, i, 0)},
                   {QStringLiteral("txfs"), n(i % 6)},
                   {QStringLiteral("txrw"), n(0)},
                   {QStringLiteral("txlx"), text(u"普通提醒")},
                   {QStringLiteral("txbt"), JetValue{QStringLiteral(u"提醒 %1 号").arg(i + 1)}},
                   {QStringLiteral("txnr"), text(u"内容")},
                   {QStringLiteral("qzzx"), JetValue{false}},
                   {QStringLiteral("nltx"), n(0)},
                   {QStringLiteral("jmtx"), JetValue{true}},
                   {QStringLiteral("gzjd"), n(3)},
                   {QStringLiteral("gbsj"), JetValue{1.5}}};
        rows.append(r);
    }
    // A lunar once, a lunar monthly and a lunar yearly reminder.
    rows[0][QStringLiteral("nltx")] = n(1);
    // The rows are picked by their kind: rows 0, 3 and 4 have txfs 0, 3 and 4, the kinds that have
    // a lunar counterpart.
    rows[0][QStringLiteral("nlsj")] = text(u"2009-8-15-0");
    rows[3][QStringLiteral("nltx")] = n(1);
    rows[3][QStringLiteral("nlsj")] = text(u"2009-1-30-0");
    rows[4][QStringLiteral("nltx")] = n(1);
    // The last of the four parts is the leap flag, set only in this row.
    rows[4][QStringLiteral("nlsj")] = text(u"2009-5-5-1");
    // Texts that break joined SQL, a long content on a long-value page, line breaks.
    rows[1][QStringLiteral("txbt")] = text(u"It's 妈妈's 生日'); drop table txsj; --");
    // One repeat is 19 characters, so 200 make 3800, or 7600 bytes in UTF-16, more than a
    // 4096-byte Jet 4 page holds.
    rows[1][QStringLiteral("txnr")] = JetValue{QString(QStringLiteral(u"第一行\r\n第二行 'quoted'\r\n")).repeated(200)};
    rows[2][QStringLiteral("txyy")] = text(u"C:\\Music\\生日快乐.mp3");
    rows[2][QStringLiteral("txwy")] = text(u"http://example.com/?a='1'");
    // A cyclic reminder with a stored counter and a repeat limit, forced system action.
    rows[5][QStringLiteral("xhcs")] = n(10);
    // Row 5 has txfs 5, the cyclic kind; together with the limit of 10 this makes the stored
    // counter of 4 count.
    rows[5][QStringLiteral("cfjs")] = n(4);
    rows[5][QStringLiteral("cfsj")] = n(2);
    rows[5][QStringLiteral("cfdw")] = n(3);
    rows[5][QStringLiteral("cfcxdw")] = n(1);
    rows[6][QStringLiteral("txrw")] = n(1);
    rows[6][QStringLiteral("qzzx")] = JetValue{true};
    rows[6][QStringLiteral("gjys")] = n(60);
    rows[7][QStringLiteral("txgl")] = text(u"1-7");
    rows[7][QStringLiteral("djssj")] = n(600);
    // NULLs where the old program left columns empty.
    rows[8].remove(QStringLiteral("txnr"));
    // Removing the key makes the cell NULL, which differs from storing an empty text or false.
    rows[8].remove(QStringLiteral("txlx"));
    rows[8].remove(QStringLiteral("qzzx"));
    return rows;
}

} // namespace tavrin::test
