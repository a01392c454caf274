/*
 * Sorts contacts in place by name, building one Chinese collator and lending it to each comparison
 * of a stable sort.
 */
#include "ContactNameOrder.h"

#include <QCollator>

#include <algorithm>

namespace tavrin {

void SortByName(ContactList& contacts)
{
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::stable_sort(contacts.begin(), contacts.end(), [&collator](const ContactRecord& a, const ContactRecord& b) {
        return collator.compare(a.xm, b.xm) < 0;
    });
}

} // namespace tavrin
