#pragma once

#include <QString>

#include <span>

namespace tavrin {

// The column kinds of the data tables. Widths of texts count characters.
enum class ColumnType {
    AutoNumber, // 32-bit row number given by the database on insert
    Integer,    // 32-bit whole number
    Text,       // text of at most `width` characters
    Memo,       // text without a width
    DateTime,   // "YYYY-MM-DD HH:MM:SS", or "YYYY-MM-DD" for a day alone
};

struct ColumnLayout
{
    const char* name;
    ColumnType type;
    int width = 0;
};

struct TableLayout
{
    const char* name;
    std::span<const ColumnLayout> columns;

    // The CREATE TABLE statement. The widths, the 32-bit range of whole numbers and the
    // form of moments are checked by the database itself, so a bad value fails its statement.
    QString createStatement() const;
};

// yhsj: the user admin with the password digest and the permission flags (every file).
// The files' own tables are laid out by their column lists: ReminderTableColumns.h,
// ContactTableColumns.h and NoteTableColumns.h.
const TableLayout& UserTableLayout();

} // namespace tavrin
