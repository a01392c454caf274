#pragma once

#include "Launcher.h"

namespace tavrin {

// Starts program files detached, with no arguments and no shell in between; documents,
// folders and addresses open with the desktop's default handler.
class DesktopLauncher final : public Launcher
{
public:
    void open(const QString& target) override;
    void openWebAddress(const QString& address) override;
};

} // namespace tavrin
