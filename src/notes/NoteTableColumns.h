#pragma once

#include "NoteRecord.h"

#include "store/TableColumn.h"

#include <array>

namespace tavrin::NoteTable {

// The columns of jsbsj in table order, each with its record field; gxdate is the day of the
// last write, set by the store.
inline constexpr std::array<TableColumn<NoteRecord>, 6> Columns = [] {
    using R = NoteRecord;
    using T = ColumnType;
    constexpr unsigned Load = ColumnRead::Load;
    return std::array<TableColumn<R>, 6>{{
        FieldColumn<&R::id>("id", T::AutoNumber, 0, Load),
        FieldColumn<&R::bt>("bt", T::Text, 255, Load),
        FieldColumn<&R::nr>("nr", T::Memo, 0, Load),
        StampColumn<R>("gxdate", ColumnSource::WriteMoment, true),
        FieldColumn<&R::lx>("lx", T::Text, 50, Load),
        DayColumn<&R::jsdate>("jsdate", Load),
    }};
}();

inline constexpr std::array<ColumnLayout, Columns.size()> ColumnLayouts = LayoutsOf(Columns);
inline constexpr TableLayout Layout{"jsbsj", ColumnLayouts};

} // namespace tavrin::NoteTable
