#pragma once

#include <QPoint>

namespace tavrin {

// What the idle count looks at once a second: where the pointer is, and whether a key or
// mouse button is down or was pressed since the previous query.
class InputActivity
{
public:
    virtual ~InputActivity() = default;
    virtual QPoint pointerPosition() = 0;
    virtual bool inputSinceLastQuery() = 0;
};

} // namespace tavrin
