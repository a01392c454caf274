#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// The short code stored beside a contact's name (xmdm): letters and digits as they are
// (lower case, full-width forms made half-width), and for every other character the first
// letter of its pinyin reading; characters without a reading add nothing. 张三2 → "zs2".
//
// The transliterator behind it takes a moment to build, so it is made at the first call
// (the first save of a contact), not when the program starts.
QString NameCode(QStringView name);

} // namespace tavrin
