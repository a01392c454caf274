#pragma once

namespace tavrin {

// The countdown window as the countdown sees it. The window reads the countdown's
// action and seconds itself and calls ShutdownCountdown::windowClosed() whenever it closes.
class CountdownView
{
public:
    virtual ~CountdownView() = default;
    virtual void open() = 0;
};

} // namespace tavrin
