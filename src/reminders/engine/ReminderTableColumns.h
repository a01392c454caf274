#pragma once

#include "ReminderRecord.h"

#include "store/TableColumn.h"

#include <array>

namespace tavrin::ReminderTable {

// The columns of txsj in table order, each with its record field and the reads that take it.
// The table layout, the insert and update statements and the row reader all come from here.
// txjd and yytx stay in the layout only; gxdate and tjdate are set by the store on writes.
inline constexpr std::array<TableColumn<ReminderRecord>, 39> Columns = [] {
    using R = ReminderRecord;
    using T = ColumnType;
    constexpr unsigned Load = ColumnRead::Load;
    constexpr unsigned Listed = ColumnRead::Load | ColumnRead::Search; // also in search results
    constexpr unsigned Repeats = ColumnRead::Repeats;                   // the same few texts in many rows
    return std::array<TableColumn<R>, 39>{{
        FieldColumn<&R::id>("id", T::AutoNumber, 0, Listed),
        FieldColumn<&R::ksdate>("ksdate", T::DateTime, 0, Listed),
        FieldColumn<&R::jsdate>("jsdate", T::DateTime, 0, Listed),
        FieldColumn<&R::kstime>("kstime", T::DateTime, 0, Listed),
        FieldColumn<&R::jstime>("jstime", T::DateTime, 0, Listed),
        FieldColumn<&R::txdate>("txdate", T::DateTime, 0, Listed),
        FieldColumn<&R::txfs>("txfs", T::Integer, 0, Listed),
        FieldColumn<&R::txrw>("txrw", T::Integer, 0, Load),
        FieldColumn<&R::txbt>("txbt", T::Text, 255, Listed),
        FieldColumn<&R::txnr>("txnr", T::Memo, 0, Load | ColumnRead::Head),
        FieldColumn<&R::txyy>("txyy", T::Text, 255, Load | Repeats),
        FieldColumn<&R::txcx>("txcx", T::Text, 255, Load),
        FieldColumn<&R::txwy>("txwy", T::Text, 255, Load),
        FieldColumn<&R::cfsj>("cfsj", T::Integer, 0, Listed),
        FieldColumn<&R::cfdw>("cfdw", T::Integer, 0, Listed),
        FieldColumn<&R::tqsj>("tqsj", T::Integer, 0, Load),
        FieldColumn<&R::tqdw>("tqdw", T::Integer, 0, Load),
        FieldColumn<&R::txlx>("txlx", T::Text, 50, Listed | Repeats),
        UnusedColumn<R>("txjd", T::Integer),
        FieldColumn<&R::txweek>("txweek", T::Text, 50, Listed | Repeats),
        FieldColumn<&R::notxweek>("notxweek", T::Text, 50, Listed | Repeats),
        FieldColumn<&R::txmonth>("txmonth", T::Text, 50, Listed | Repeats),
        FieldColumn<&R::txdays>("txdays", T::Text, 50, Listed | Repeats),
        FieldColumn<&R::djsj>("djsj", T::Integer, 0, Load),
        FieldColumn<&R::nlyear>("nlyear", T::Integer, 0, Listed),
        FieldColumn<&R::nlry>("nlry", T::Integer, 0, Listed),
        FieldColumn<&R::cfcs>("cfcs", T::Integer, 0, Listed),
        // The load reads the stored counter; only the cyclic kind keeps it.
        FieldColumn<&R::cfjs>("cfjs", T::Integer, 0, Load),
        FieldColumn<&R::cfcsdw>("cfcsdw", T::Integer, 0, Listed),
        FieldColumn<&R::bytx>("bytx", T::Integer, 0, Listed),
        FieldColumn<&R::txzt>("txzt", T::Integer, 0, Listed),
        FieldColumn<&R::xctx>("xctx", T::Integer, 0, Listed),
        FieldColumn<&R::gbcksj>("gbcksj", T::Integer, 0, Load),
        FieldColumn<&R::gjys>("gjys", T::Integer, 0, Load),
        FieldColumn<&R::qzzx>("qzzx", T::Integer, 0, Load),
        FieldColumn<&R::txdz>("txdz", T::Integer, 0, Load),
        UnusedColumn<R>("yytx", T::Integer),
        StampColumn<R>("gxdate", ColumnSource::WriteMoment),
        StampColumn<R>("tjdate", ColumnSource::InsertMoment),
    }};
}();

inline constexpr std::array<ColumnLayout, Columns.size()> ColumnLayouts = LayoutsOf(Columns);
inline constexpr TableLayout Layout{"txsj", ColumnLayouts};

} // namespace tavrin::ReminderTable
