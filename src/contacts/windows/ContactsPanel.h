#pragma once

#include "contacts/ContactRecord.h"
#include "ui/list/ListPanel.h"

namespace tavrin {

class ContactEditor;
struct DbLink;

// The main window's "通讯管理": every contact in name order in a drawn list, a name search,
// and add, change and delete. The editor writes its results back through AppendContact and
// ReplaceContact.
class ContactsPanel final : public ListPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"通讯管理";
    static constexpr const char16_t* NameLabel = u"姓名：";

    ContactsPanel(const WindowServices& services, DbLink& contacts, PanelArea* area);

    // All contacts, or those whose name contains the text when the label is the name's.
    void LoadContacts(const QString& label, const QString& text);
    const ContactList& Contacts() const { return m_contacts; }

    // A contact the editor added: at the end until the next load sorts again.
    void AppendContact(const ContactRecord& contact);
    // A contact the editor changed; the page stays.
    void ReplaceContact(const ContactRecord& contact);

    // The editor for a new contact (id 0) or for the contact with this id.
    void OpenEditor(int id);

    // The texts of record `record` (1-based) as its row shows them in the current style.
    QStringList RowTexts(int record) const;

signals:
    // The editor is made and about to run modally (tests answer it here).
    void editorOpened(tavrin::ContactEditor* editor);

protected:
    DrawnListLayout LayoutOf(DrawnListLayout::Style style) const override;
    QImage RowIcon() const override;
    void LoadRecords(const QString& label, const QString& text) override;
    QString EmptySearchMessage() const override;
    QString NoChangeSelectionMessage() const override;
    void Tell(const QString& message) override;
    void AddRecord() override;
    void ChangeRecord(int id) override;
    void DeleteRecord(int id) override;

    int RecordCount() const override { return static_cast<int>(m_contacts.size()); }
    void FillRow(DrawnList& list, int row, int record) override;

private:
    DbLink& m_link;
    ContactList m_contacts;
    QImage m_icon;
};

} // namespace tavrin
