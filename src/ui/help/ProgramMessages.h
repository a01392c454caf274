#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace tavrin {

class MessageWindow;
class SkinSession;

// ShowMessage and AskConfirm: the program's modal message and confirmation windows, painted
// from the skin. Each call opens a window of its own, so a message that arrives while
// another is showing waits on top of it.
class ProgramMessages : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const QString& text)>;

    explicit ProgramMessages(SkinSession& session, QObject* parent = nullptr);
    ~ProgramMessages() override;

    // Returns when the user has closed the window. An empty title shows "提示：".
    void ShowMessage(const QString& text, const QString& title = {});
    // True only when the user clicked "确定".
    bool AskConfirm(const QString& text, const QString& title = {}, const QString& note = {});

    // ShowMessage for the store's and the engine's failure reports.
    Sink MessageSink();

    // Closes every window still open (their calls return no); part of the exit.
    void CloseAll();
    int OpenCount() const { return static_cast<int>(m_open.size()); }

signals:
    // A window is about to wait for the user.
    void opened(tavrin::MessageWindow* window);

private:
    bool run(MessageWindow* window, const QString& text, const QString& title, const QString& note);

    SkinSession& m_session;
    QList<QPointer<MessageWindow>> m_open;
};

} // namespace tavrin
