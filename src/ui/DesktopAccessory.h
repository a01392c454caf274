#pragma once

#include <QObject>

class QWidget;

namespace tavrin {

// A window that belongs to the desktop rather than to the task list, like the digital
// clock: it has no taskbar entry and no place in the task switcher, and showing it never
// takes the keyboard focus from the program in use. The rule holds for every later show.
class DesktopAccessory final : public QObject
{
    Q_OBJECT

public:
    // Makes the window an accessory; the helper lives as the window's child.
    static void Apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DesktopAccessory(QWidget* window);
};

} // namespace tavrin
