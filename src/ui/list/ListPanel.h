#pragma once

#include "DrawnList.h"
#include "DrawnListLayout.h"
#include "DrawnListRows.h"

#include "ui/DrawnElementSet.h"
#include "ui/SkinnedPanel.h"
#include "ui/WindowServices.h"

#include <QImage>
#include <QString>

#include <memory>

class QLineEdit;

namespace tavrin {

class AnimationBox;
class DrawnListDriver;
class PictureButton;
class ShapeBox;
class TransparentLabel;

// What the contacts and notes panels share: a drawn list over the panel down to the function
// bar, and on the bar the search field label, the search box in its frame (shown only while
// typing; otherwise a drawn frame shows the text), the small drawn refresh and clear buttons
// and the search, add, change and delete buttons. A panel adds its records, its rows, its
// messages and what its buttons do.
class ListPanel : public SkinnedPanel, public DrawnListRows
{
    Q_OBJECT

public:
    // The names a panel gives its bar and its drawn search elements.
    struct BarNames
    {
        QString bar;          // the function bar
        QString barBox;       // its animation box
        QString searchFrame;  // the drawn frame
        QString searchText;   // the drawn text
        QString smallButtons; // both drawn small buttons
        QString searchButton;
        QString addButton;
        QString changeButton;
        QString deleteButton;
        QString refreshButton; // the form's own small buttons in the frame
        QString clearButton;
        QString label; // the search field label's first text
    };

    static constexpr int BarHeight = 30;
    static constexpr int BarBottomSpace = 8;

    ListPanel(const WindowServices& services, PanelArea* area, const QString& name, BarNames names);
    ~ListPanel() override;

    // The panel's first fill; called by the panel once it can answer for its rows.
    void Open();

    // The page starting at record `first`, kept within 1 … the last first row.
    void ShowPage(int first);
    int FirstRow() const;
    int LastFirstRow() const;
    int RowsPerPage() const { return m_list.RowsPerPage(); }
    // The selected record id; 0 when none.
    int SelectedId() const;

    // After the panel appended one record: a user on the last page follows the new last page.
    void FollowAppended(int oldFirst, int oldLast);
    // After the panel removed the selected record: selection cleared, page kept where possible.
    void AfterRemoved();

    // Search, clear and refresh as the bar's controls run them.
    void Search();
    void ClearSearch();
    void RefreshSearch();
    // The frame with its box, while the user types in it.
    void OpenSearchBox();
    void CloseSearchBox();

    // The search field label, which also names the search box for a screen reader.
    void SetFieldLabel(const QString& text);
    QLineEdit* SearchBox() const { return m_searchBox; }
    TransparentLabel* FieldLabel() const { return m_label; }
    PictureButton* SearchButton() const { return m_search; }
    PictureButton* AddButton() const { return m_add; }
    PictureButton* ChangeButton() const { return m_change; }
    PictureButton* DeleteButton() const { return m_delete; }
    PictureButton* RefreshButton() const { return m_refresh; }
    PictureButton* ClearButton() const { return m_clear; }
    QWidget* Bar() const { return m_bar; }
    AnimationBox* ListBox() const { return m_box; }
    AnimationBox* BarBox() const { return m_barBox; }
    DrawnList& List() { return m_list; }
    const DrawnList& List() const { return m_list; }
    DrawnListDriver& Driver() { return *m_driver; }
    DrawnListLayout::Style Style() const;
    int FontSize() const;
    QString DrawnSearchText() const;
    bool IsRefreshShown() const;
    bool IsClearShown() const;

protected:
    virtual DrawnListLayout LayoutOf(DrawnListLayout::Style style) const = 0;
    virtual QImage RowIcon() const = 0;
    // Replaces the records: all of them for an empty label or text.
    virtual void LoadRecords(const QString& label, const QString& text) = 0;
    virtual QString EmptySearchMessage() const = 0;
    virtual void Tell(const QString& message) = 0;
    virtual void AddRecord() = 0;
    virtual void ChangeRecord(int id) = 0;
    virtual void DeleteRecord(int id) = 0;
    virtual QString NoChangeSelectionMessage() const = 0;

    // Loads and shows the first page with nothing selected.
    void Reload(const QString& label, const QString& text);

    void OnPainted() override;
    void resizeEvent(QResizeEvent* event) override;

    const WindowServices m_services;

private:
    void change();
    void remove();
    void buildList();
    void placeBar();
    void createSearchElements();
    void showSmallButtons();
    void onBarReleased(int element, Qt::MouseButton button);
    void onListReleased(Qt::MouseButton button, QPoint position);

    BarNames m_names;
    AnimationBox* m_box;
    QWidget* m_bar;
    AnimationBox* m_barBox;
    TransparentLabel* m_label;
    ShapeBox* m_frame;
    QLineEdit* m_searchBox;
    PictureButton* m_search;
    PictureButton* m_add;
    PictureButton* m_change;
    PictureButton* m_delete;
    PictureButton* m_refresh;
    PictureButton* m_clear;
    DrawnList m_list;
    DrawnElementSet m_barElements;
    std::unique_ptr<DrawnListDriver> m_driver;
    int m_frameElement = 0;
    int m_textElement = 0;
    int m_refreshElement = 0;
    int m_clearElement = 0;
    bool m_refreshShown = false;
    bool m_opened = false;
};

} // namespace tavrin
