#pragma once

#include "reminders/engine/ReminderChanges.h"
#include "reminders/engine/ReminderRecord.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "state/Permission.h"
#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"
#include "ui/list/DrawnList.h"
#include "ui/list/DrawnListRows.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tavrin {

class AnimationBox;
class DrawnListDriver;
class PictureButton;
class ReminderListLinks;
class ReminderManager;
class TransparentLabel;

// The reminder page of the main window: every reminder in a drawn list, the search bar,
// add, change and delete, and the row menu (pause, resume, copy, move to the notebook).
// It follows every change of the reminders through the manager's announcements.
class ReminderListPanel final : public SkinnedPanel, private DrawnListRows, public ReminderListPanelHook
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"定时提醒";
    static constexpr const char16_t* Fields[] = { u"提醒标题", u"提醒内容", u"提醒类型", u"提醒方式" };

    ReminderListPanel(
        const WindowServices& services, ReminderManager& reminders, ReminderListLinks& links, PanelArea* area);
    ~ReminderListPanel() override;

    // The list query for the field label ("提醒标题：" … or empty for all) and the word.
    void Load(const QString& label, const QString& word);
    // The page from first row t, kept within the list.
    void DrawPage(int first);

    void ChooseField(const QString& field);
    void Search();
    void ClearSearch();
    void Refresh();

    // The commands, also as the password panel carries them out.
    void Add();
    void Change();
    void Copy();
    void Delete();
    void SetActive();
    void SetPaused();
    // Asks, then asks for the password unless logged in, then moves.
    void MoveToNotes();
    // The move itself, once the password was given.
    void CarryOutMove();

    // The hook the editor and the firing keep the list current through.
    bool mainWindowExists() const override { return true; }
    void replaceListedReminder(const ReminderRecord& reminder) override;
    void redrawCurrentPage() override;
    void appendListedReminder(const ReminderRecord& reminder) override;
    int listedCount() const override { return static_cast<int>(m_listed.size()); }

    const ReminderList& Listed() const { return m_listed; }
    int FirstRow() const { return m_first; }
    // 0 when no row is selected.
    int32_t SelectedId() const;
    DrawnList& List() { return m_list; }
    AnimationBox* ListBox() const { return m_box; }
    DrawnListDriver& Driver() { return *m_driver; }
    QLineEdit* SearchBox() const { return m_searchBox; }
    TransparentLabel* FieldLabel() const { return m_fieldLabel; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QPushButton* ClearButton() const { return m_clear; }
    QMenu* RowMenu() const { return m_menu; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int RecordCount() const override { return static_cast<int>(m_listed.size()); }
    void FillRow(DrawnList& list, int row, int record) override;

    void buildList();
    void layOutBar();
    void onChange(const ReminderChange& change);
    // The function needs the password for the section: the section is noted and true.
    bool asksPassword(bool flagSet, const QString& section);
    void changeFromButton();
    void setStatus(int32_t mode);
    void removeListed(int32_t id);

    WindowServices m_services;
    ReminderManager& m_reminders;
    ReminderListLinks& m_links;
    int m_changesTicket = 0;

    ReminderList m_listed;
    int m_first = 1;
    QString m_label;
    QString m_word;
    // Set by "复制并新增提醒" for the change that follows (also after the password).
    bool m_copyPending = false;

    AnimationBox* m_box;
    DrawnList m_list;
    std::unique_ptr<DrawnListDriver> m_driver;
    QWidget* m_bar;
    TransparentLabel* m_fieldLabel;
    QComboBox* m_fields;
    QLineEdit* m_searchBox;
    QPushButton* m_refresh;
    QPushButton* m_clear;
    PictureButton* m_searchButton;
    PictureButton* m_addButton;
    PictureButton* m_changeButton;
    PictureButton* m_deleteButton;
    QMenu* m_menu;
};

} // namespace tavrin
