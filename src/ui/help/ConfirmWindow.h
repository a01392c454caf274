#pragma once

#include "MessageWindow.h"

namespace tavrin {

// The confirmation window: the message window with "确定" and "取消" and an optional red
// note line under the message. "确定" (or Return) answers yes; "取消", the close button and
// Escape answer no.
class ConfirmWindow final : public MessageWindow
{
    Q_OBJECT

public:
    static constexpr int NoteGap = 10;

    explicit ConfirmWindow(SkinSession& session, QWidget* parent = nullptr);

protected:
    void AddButtons() override;
    void AddNote(int messageTop, int messageHeight) override;
    void Closing() override;
    void Accept() override;
};

} // namespace tavrin
