#pragma once

#include "ui/SkinnedWindow.h"

#include <QList>

class QEventLoop;

namespace tavrin {

// A skinned form that a panel opens over the main window and waits on until it closes.
// Return or Enter moves the focus to the next box of the form, except in the last box (a
// many-line one), where it starts a new line.
class FormWindow : public SkinnedWindow
{
    Q_OBJECT

public:
    FormWindow(SkinSession& session, QWidget* owner);
    ~FormWindow() override;

    QList<QWidget*> FocusOrder() const { return m_order; }

protected:
    // The boxes in the order Return steps through them.
    void SetFocusOrder(QList<QWidget*> order);
    // Shows the form over the middle of its owner's window with the focus in `first`, and
    // returns when it has closed.
    void ExecWithFocusIn(QWidget* first);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QWidget*> m_order;
    QEventLoop* m_loop = nullptr;
};

} // namespace tavrin
