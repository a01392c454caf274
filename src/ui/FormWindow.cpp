/*
 * Runs a frameless, window-modal form: ExecWithFocusIn shows it and waits in a local event loop,
 * which closeEvent ends. Meanwhile the event filter that SetFocusOrder installs turns Return in a
 * box into a step to the next one.
 */
#include "FormWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

namespace tavrin {

FormWindow::FormWindow(SkinSession& session, QWidget* owner)
    : SkinnedWindow(session, owner, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowModality(Qt::WindowModal);
}

FormWindow::~FormWindow() = default;

void FormWindow::SetFocusOrder(QList<QWidget*> order)
{
    // The old boxes are still called here, so they must outlive their place in the order.
    for (QWidget* box : m_order)
        box->removeEventFilter(this);
    m_order = std::move(order);
    for (QWidget* box : m_order)
        box->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving out the last box also keeps at + 1 inside the list: with three boxes, at is 1 at
    // most.
    if (event->type() == QEvent::KeyPress && !m_order.isEmpty() && watched != m_order.constLast()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const qsizetype at = m_order.indexOf(static_cast<QWidget*>(watched));
        if (at >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            m_order.at(at + 1)->setFocus();
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void FormWindow::ExecWithFocusIn(QWidget* first)
{
    QEventLoop loop;
    m_loop = &loop;
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    show();
    activateWindow();
    if (first)
        first->setFocus();
    loop.exec();
    // The loop lives on this stack frame, so the pointer must not outlast it.
    m_loop = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    SkinnedWindow::closeEvent(event);
    if (m_loop)
        m_loop->quit();
}

} // namespace tavrin
