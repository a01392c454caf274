#pragma once

#include "OldBackupReader.h"

#include "base/DateTime.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace tavrin {

// Reading the cells of an old row. Column names match without regard to case, as they do in
// the old databases. A NULL or missing cell reads as the empty text, 0, false or the zero
// moment.
namespace OldRowValues {

QString Text(const OldRow& row, QStringView column);
// Whole numbers truncated toward zero and clamped to 32 bits; a text gives its leading number.
int32_t Number(const OldRow& row, QStringView column);
// Anything but 0, false or an empty text is true (the old yes/no columns store true as -1 or 1).
bool Truth(const OldRow& row, QStringView column);
// A moment as the reader writes it ("YYYY-MM-DD HH:MM:SS"); anything else is the zero moment.
DateTime Moment(const OldRow& row, QStringView column);

} // namespace OldRowValues

} // namespace tavrin
