#pragma once

#include "X11Connection.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace tavrin {

// A system-wide key combination through a passive key grab on the X server's root window,
// on a connection of its own so that the grabbed presses come to nobody else. The grab
// holds whatever the Caps Lock and Num Lock states are.
class X11HotKey : public QObject
{
    Q_OBJECT

public:
    // Ctrl+F9, the key that shows and hides the tray icon. An empty name means $DISPLAY.
    explicit X11HotKey(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11HotKey() override;

    // Grabs Ctrl+F9. False when there is no X server or another client holds the combination.
    bool registerKey();
    void unregisterKey();
    bool isRegistered() const { return m_registered; }

signals:
    void pressed();

private:
    void readEvents();
    bool grab(bool on);

    X11Connection m_connection;
    std::unique_ptr<QSocketNotifier> m_notifier;
    unsigned int m_keycode = 0;
    bool m_registered = false;
    bool m_held = false;
};

} // namespace tavrin
