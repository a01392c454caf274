#pragma once

#include "ui/SkinnedWindow.h"

#include <cstdint>

class QLineEdit;
class QPlainTextEdit;

namespace tavrin {

class PictureButton;
class ReminderManager;
class TransparentLabel;

// "提醒内容": one reminder's title and whole content, read-only, for the rows of today's
// window that cannot show them. Only one is open; a new reminder replaces its texts.
class ReminderContentWindow final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 450;
    static constexpr int Height = 300;
    static constexpr const char16_t* Title = u"提醒内容";

    ReminderContentWindow(SkinSession& session, ReminderManager& reminders);

    // Reads the reminder by id, the content whole from the file.
    void Show(int32_t id);
    int32_t ShownId() const { return m_id; }

    QLineEdit* TitleBox() const { return m_titleBox; }
    QPlainTextEdit* ContentBox() const { return m_contentBox; }

protected:
    // The whole background drags the window.
    bool IsDragPoint(QPoint /*boxPosition*/) const override { return true; }

private:
    ReminderManager& m_reminders;
    int32_t m_id = 0;
    QLineEdit* m_titleBox;
    QPlainTextEdit* m_contentBox;
};

} // namespace tavrin
