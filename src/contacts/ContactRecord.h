#pragma once

#include "base/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tavrin {

// One contact in memory: the row of table txlsj as the contacts list and the editor hold it.
// Fields carry their column names. A plain value; a fresh record has id 0 and empty texts.
struct ContactRecord
{
    int32_t id = 0; // 0: not stored yet
    QString xm;     // name
    QString fz;     // group
    QString xb;     // gender, "男" or "女"
    DateTime sr;    // birthday; stored as a day alone
    QString QQ;
    QString MSN;
    QString sj;     // mobile
    QString dh;     // phone
    QString cz;     // fax
    QString yb;     // postcode
    QString khyh;   // bank
    QString yhzh;   // account number
    QString khm;    // account holder
    QString yx;     // e-mail
    QString dz;     // home address
    QString gsmc;   // company name
    QString gsdh;   // company phone
    QString gscz;   // company fax
    QString bm;     // department
    QString zw;     // job title
    QString gsdz;   // company address
    QString bz;     // remarks
    QString xmdm;   // name code, set from the name when the editor saves

    friend bool operator==(const ContactRecord&, const ContactRecord&) = default;
};

using ContactList = QList<ContactRecord>;

} // namespace tavrin
