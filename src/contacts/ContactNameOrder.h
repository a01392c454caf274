#pragma once

#include "ContactRecord.h"

namespace tavrin {

// Puts contacts in the order a Chinese reader expects of names: by pinyin, as the collator
// for zh_CN sorts (the database would sort by code point). Contacts with the same name
// keep their order.
void SortByName(ContactList& contacts);

} // namespace tavrin
