#pragma once

#include <QString>

namespace tavrin {

// Opens what a reminder names: a program, a document, a folder or a web address.
// Results are not reported; a target that cannot be opened is simply left alone.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // A program file is started on its own; anything else opens with the desktop's handler.
    virtual void open(const QString& target) = 0;
    // The address is taken as it is (the caller has completed it).
    virtual void openWebAddress(const QString& address) = 0;
};

} // namespace tavrin
