#pragma once

#include "VerifiedValues.h"

#include "store/DataFile.h"
#include "store/UserTable.h"

#include <QString>

#include <optional>

namespace tavrin {

// One of the three data files the program has open, as backup, restore and compaction use
// it: the values a copy is checked against, the admin row, and closing and opening it again
// around a replace. Reopening also reloads whatever the program keeps in memory of it.
class LiveDataFile
{
public:
    virtual ~LiveDataFile() = default;

    virtual DataFile file() const = 0;
    virtual QString path() const = 0;
    virtual bool isOpen() const = 0;

    virtual std::optional<VerifiedValues> verifiedValues() = 0;
    // mm of the first yhsj row; empty when it cannot be read.
    virtual QString storedDigest() = 0;
    virtual std::optional<PermissionFlags> permissions() = 0;

    virtual void close() = 0;
    [[nodiscard]] virtual bool reopen() = 0;
};

} // namespace tavrin
