/*
 * Declares at compile time how the contacts table maps to ContactRecord. A lambda builds Columns,
 * whose entries either tie a column to a record member through a member pointer or mark it as
 * unused. ColumnLayouts and Layout are derived from that array, and ContactTable builds its
 * statements and reads its rows from it as well, so a changed entry reaches them all.
 */
#pragma once

#include "ContactRecord.h"

#include "store/TableColumn.h"

#include <array>

namespace tavrin::ContactTable {

// The columns of txlsj in table order, each with its record field. The columns without a
// field are kept in the layout but neither read nor written; gxdate is set on every write.
inline constexpr std::array<TableColumn<ContactRecord>, 35> Columns = [] {
    using R = ContactRecord;
    using T = ColumnType;
    // ReadRows asks for this same value, so a new field column has to carry it if the contacts
    // list and the editor are to see the field.
    constexpr unsigned Load = ColumnRead::Load;
    // The size is written out here and in the declaration: too many entries do not compile, while
    // a missing one can go unnoticed as an empty entry at the end. The text lengths are repeated
    // in the editor's Fields, where they limit typing, so a change to the 20 of xm belongs in both
    // places.
    return std::array<TableColumn<R>, 35>{{
        FieldColumn<&R::id>("id", T::AutoNumber, 0, Load),
        FieldColumn<&R::xm>("xm", T::Text, 20, Load),
        FieldColumn<&R::fz>("fz", T::Text, 20, Load),
        FieldColumn<&R::xb>("xb", T::Text, 2, Load),
        UnusedColumn<R>("nl", T::Text, 3),
        DayColumn<&R::sr>("sr", Load),
        FieldColumn<&R::dh>("dh", T::Text, 30, Load),
        FieldColumn<&R::sj>("sj", T::Text, 30, Load),
        FieldColumn<&R::cz>("cz", T::Text, 30, Load),
        FieldColumn<&R::QQ>("QQ", T::Text, 30, Load),
        FieldColumn<&R::MSN>("MSN", T::Text, 30, Load),
        FieldColumn<&R::yx>("yx", T::Text, 60, Load),
        FieldColumn<&R::dz>("dz", T::Text, 60, Load),
        FieldColumn<&R::yb>("yb", T::Text, 30, Load),
        FieldColumn<&R::gsmc>("gsmc", T::Text, 60, Load),
        FieldColumn<&R::bm>("bm", T::Text, 50, Load),
        FieldColumn<&R::zw>("zw", T::Text, 50, Load),
        FieldColumn<&R::gsdh>("gsdh", T::Text, 30, Load),
        FieldColumn<&R::gscz>("gscz", T::Text, 30, Load),
        FieldColumn<&R::gsdz>("gsdz", T::Text, 60, Load),
        UnusedColumn<R>("gsyb", T::Text, 30),
        FieldColumn<&R::xmdm>("xmdm", T::Text, 20, Load),
        UnusedColumn<R>("zjlx", T::Text, 20),
        UnusedColumn<R>("zjhm", T::Text, 50),
        FieldColumn<&R::khyh>("khyh", T::Text, 60, Load),
        FieldColumn<&R::yhzh>("yhzh", T::Text, 50, Load),
        FieldColumn<&R::khm>("khm", T::Text, 60, Load),
        UnusedColumn<R>("xp", T::Text, 255),
        StampColumn<R>("gxdate", ColumnSource::WriteMoment),
        UnusedColumn<R>("srtx", T::Integer),
        UnusedColumn<R>("gswz", T::Text, 255),
        UnusedColumn<R>("grwz", T::Text, 255),
        FieldColumn<&R::bz>("bz", T::Memo, 0, Load),
        UnusedColumn<R>("gslx", T::Text, 20),
        UnusedColumn<R>("gsyx", T::Text, 50),
    }};
}();

inline constexpr std::array<ColumnLayout, Columns.size()> ColumnLayouts = LayoutsOf(Columns);
// The queries in ContactTable.cpp spell out the table name themselves, so a new name has to be
// entered there too.
inline constexpr TableLayout Layout{"txlsj", ColumnLayouts};

} // namespace tavrin::ContactTable
