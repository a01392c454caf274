#pragma once

#include "base/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tavrin {

// One note in memory: the row of table jsbsj as the notes list and the editor hold it, without
// gxdate. Fields carry their column names. A fresh record has id 0 and empty texts.
struct NoteRecord
{
    int32_t id = 0; // 0: not stored yet
    QString bt;     // title
    QString nr;     // content
    QString lx;     // type
    DateTime jsdate; // the note's date; stored as a day alone

    friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

using NoteList = QList<NoteRecord>;

} // namespace tavrin
