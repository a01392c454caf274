#pragma once

#include "ui/help/MessageWindow.h"
#include "ui/help/ProgramMessages.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

namespace tavrin::uitest {

// Answers every message and question the program opens, as a user would with the keys:
// Return for yes (or OK), Escape for no, and keeps their texts and notes.
class MessageAnswers : public QObject
{
public:
    explicit MessageAnswers(ProgramMessages& messages, bool yes = true)
        : m_yes(yes)
    {
        connect(&messages, &ProgramMessages::opened, this, [this](MessageWindow* window) {
            texts << window->Text();
            notes << window->Note();
            QTimer::singleShot(0, window, [this, window] {
                QTest::keyClick(window, m_yes ? Qt::Key_Return : Qt::Key_Escape);
            });
        });
    }

    void answer(bool yes) { m_yes = yes; }

    QStringList texts;
    QStringList notes;

private:
    bool m_yes;
};

} // namespace tavrin::uitest
