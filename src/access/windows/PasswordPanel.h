#pragma once

#include "PasswordFiles.h"

#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"

namespace tavrin {

class PasswordBox;
class PictureButton;
class SectionActions;
class TransparentLabel;

// The password panel "密码验证" shown in place of a protected panel: the password box, the
// tick "只需输入一次密码" and OK. A right password verifies the pending section (and logs in
// with the tick) and carries the section out; the box is emptied after every try.
class PasswordPanel final : public SkinnedPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"密码验证";
    static constexpr const char16_t* WrongPassword = u"密码错误，请重新输入！初始密码：580417";

    PasswordPanel(const WindowServices& services, PasswordFiles files, SectionActions& actions, PanelArea* area);

    // OK: the button, Return or Enter in the box.
    void Confirm();
    void ToggleOnlyOnce();

    PasswordBox* Box() const { return m_box; }
    PictureButton* OnlyOnceBox() const { return m_onlyOnce; }
    PictureButton* OkButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;
    void OnPainted() override;

private:
    void carryOut(const QString& section);

    WindowServices m_services;
    PasswordFiles m_files;
    SectionActions& m_actions;
    PasswordBox* m_box;
    PictureButton* m_onlyOnce;
    PictureButton* m_ok;
};

} // namespace tavrin
