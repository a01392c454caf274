#pragma once

#include "DbConnection.h"
#include "DbRecordset.h"

namespace tavrin {

// A connection with the one recordset that reads from it.
struct DbLink
{
    DbConnection connection;
    DbRecordset recordset;

    void close()
    {
        recordset.close();
        connection.close();
    }
};

} // namespace tavrin
