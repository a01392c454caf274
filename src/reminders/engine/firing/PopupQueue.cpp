/*
 * Checks 1-based positions before they reach the 0-based list.
 */
#include "PopupQueue.h"

#include <algorithm>

namespace tavrin {

void PopupQueue::removeAt(int position)
{
    if (position >= 1 && position <= size())
        m_reminders.removeAt(position - 1);
}

int PopupQueue::clampPosition(int position) const
{
    // std::clamp needs low <= high, which 1 … 0 would break.
    if (isEmpty())
        return 0;
    return std::clamp(position, 1, size());
}

} // namespace tavrin
