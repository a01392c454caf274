#pragma once

#include "state/Permission.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tavrin {

class ProgramState;

// One panel as the main window knows it: the name it is shown under, its status text, the
// navigation button its marker goes under, when it asks for the password, and how it is
// made as a hidden child of the panel area. The window owner registers the panels; the main
// window links no panel's library.
struct PanelEntry
{
    enum class Password {
        Never,
        // Unless logged in.
        UnlessLoggedIn,
        // When the panel's permission flag is set, unless logged in.
        WhenFlagSet,
    };

    QString name;
    QString statusText;
    // Empty: no marker.
    QString markerButton;
    Password password = Password::Never;
    std::optional<Permission> flag;
    using Maker = std::function<QWidget*(QWidget* panelArea)>;
    Maker make;

    bool NeedsPassword(const ProgramState& state) const;
};

} // namespace tavrin
