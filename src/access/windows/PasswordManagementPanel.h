#pragma once

#include "PasswordFiles.h"

#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"

class QLineEdit;

namespace tavrin {

class PasswordBox;
class PictureButton;
class SectionActions;

// The panel "密码管理": the old password, the new one twice, OK and cancel. OK checks the
// boxes in order, then the old password, then writes the new digest to the three files;
// afterwards, and on cancel, the boxes are emptied and the reminder list comes back.
class PasswordManagementPanel final : public SkinnedPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"密码管理";

    PasswordManagementPanel(const WindowServices& services, PasswordFiles files, SectionActions& actions,
                            PanelArea* area);

    void Confirm();
    void Cancel();

    PasswordBox* OldBox() const { return m_old; }
    PasswordBox* NewBox() const { return m_new; }
    PasswordBox* ConfirmationBox() const { return m_confirmation; }
    PictureButton* OkButton() const { return m_ok; }
    PictureButton* CancelButton() const { return m_cancel; }

private:
    void emptyAndLeave();

    WindowServices m_services;
    PasswordFiles m_files;
    SectionActions& m_actions;
    PasswordBox* m_old;
    PasswordBox* m_new;
    PasswordBox* m_confirmation;
    PictureButton* m_ok;
    PictureButton* m_cancel;
    // Shown, but nothing reads or writes them yet.
    QLineEdit* m_question;
    QLineEdit* m_answer;
};

} // namespace tavrin
