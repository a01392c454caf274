#pragma once

#include "contacts/ContactRecord.h"
#include "ui/FormWindow.h"
#include "ui/WindowServices.h"

#include <QStringList>

class QLineEdit;
class QTextEdit;

namespace tavrin {

class ContactsPanel;
class DateBoxGroup;
class PictureButton;
class TransparentLabel;
struct DbLink;

// The window that adds a contact ("添加联系人", staying open and empty for the next one) or
// changes one ("修改联系人", closing after the save). It writes table txlsj and keeps the
// contacts panel's list in step.
class ContactEditor final : public FormWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 900;
    static constexpr int Height = 546;
    static constexpr const char16_t* AddTitle = u"添加联系人";
    static constexpr const char16_t* ChangeTitle = u"修改联系人";
    static constexpr const char16_t* DefaultGroup = u"朋友";

    ContactEditor(const WindowServices& services, DbLink& contacts, ContactsPanel& panel, QWidget* owner);
    ~ContactEditor() override;

    // Empties the form, then for an id other than 0 reads that contact into it. False, after
    // telling the user, when the contact cannot be read.
    bool Load(int id);
    // Shows the window modally and returns when it has closed.
    void Exec();

    void Save();
    void EmptyForm();

    // A box by its name ("姓名框", "生日_年框", …; "备注框" is not among them).
    QLineEdit* Box(const QString& name) const;
    QTextEdit* Remarks() const { return m_remarks; }
    PictureButton* SaveButton() const { return m_save; }
    PictureButton* CancelButton() const { return m_cancel; }
    QString Title() const;
    const QStringList& Groups() const { return m_groups; }
    const ContactRecord& Record() const { return m_record; }
    // The boxes in the order Enter walks through them, the remarks last.

private:
    QLineEdit* addBox(const QString& label, const QString& name, const QRect& frame, int maxLength);
    void addDropDown(QLineEdit* box, const QString& buttonName, const QStringList* items);
    void readForm();
    void showRecord();

    WindowServices m_services;
    DbLink& m_link;
    ContactsPanel& m_panel;
    ContactRecord m_record;
    QString m_loadedName;
    QStringList m_groups;
    QStringList m_genders;
    TransparentLabel* m_title;
    QTextEdit* m_remarks = nullptr;
    DateBoxGroup* m_birthday = nullptr;
    PictureButton* m_save;
    PictureButton* m_cancel;
    PictureButton* m_close;
};

} // namespace tavrin
