#pragma once

#include "platform/InputActivity.h"

namespace tavrin {

// The test moves the pointer and presses keys by setting these values.
class StandInInputActivity final : public InputActivity
{
public:
    QPoint pointerPosition() override { return pointer; }
    bool inputSinceLastQuery() override
    {
        const bool pressed = keyPressed;
        keyPressed = false;
        return pressed || keyHeld;
    }

    QPoint pointer;
    bool keyPressed = false; // one press, reported once
    bool keyHeld = false;    // a key kept down
};

} // namespace tavrin
