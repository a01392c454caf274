#include "ProgramMessages.h"

#include "ConfirmWindow.h"
#include "MessageWindow.h"

namespace tavrin {

ProgramMessages::ProgramMessages(SkinSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{
}

ProgramMessages::~ProgramMessages()
{
    CloseAll();
}

bool ProgramMessages::run(MessageWindow* window, const QString& text, const QString& title, const QString& note)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Open(text, title, note);
    m_open.append(window);
    emit opened(window);
    const bool yes = window->Exec();
    m_open.removeAll(window);
    m_open.removeAll(nullptr);
    return yes;
}

void ProgramMessages::ShowMessage(const QString& text, const QString& title)
{
    run(new MessageWindow(m_session), text, title, {});
}

bool ProgramMessages::AskConfirm(const QString& text, const QString& title, const QString& note)
{
    return run(new ConfirmWindow(m_session), text, title, note);
}

ProgramMessages::Sink ProgramMessages::MessageSink()
{
    return [this](const QString& text) { ShowMessage(text); };
}

void ProgramMessages::CloseAll()
{
    const QList<QPointer<MessageWindow>> open = m_open;
    for (const QPointer<MessageWindow>& window : open) {
        if (window)
            window->close();
    }
}

} // namespace tavrin
