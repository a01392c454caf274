#pragma once

#include <QString>

#include <span>

namespace tavrin {

// A button of the main window that chooses a section: the six navigation buttons in their
// row and the skin button of the title bar.
struct NavigationButton
{
    const char16_t* buttonName;
    const char16_t* tag;
    const char16_t* section;
    // Left edge in the navigation row; the skin button sits in the title bar instead.
    int left;
    // Choosing another section forgets the password given for the last one; the contacts
    // button keeps it.
    bool clearsVerified;
    // The contacts, notes, password, backup and settings panels are not shown again when
    // they are up already; the reminder list and the skin panel always are.
    bool leavesShownPanel;
};

class NavigationTable
{
public:
    static constexpr int RowTop = 32;
    static constexpr int ButtonWidth = 68;
    static constexpr int ButtonHeight = 75;
    // The marker lies under the shown panel's button, this far in and at this height.
    static constexpr int MarkerInset = 16;
    static constexpr int MarkerTop = 110;

    // The six navigation buttons in their row, then the skin button.
    static std::span<const NavigationButton> Buttons();
    // The button of a section; nullptr for any other name.
    static const NavigationButton* ForSection(QStringView section);
    static bool InRow(const NavigationButton& button) { return button.left >= 0; }
};

} // namespace tavrin
