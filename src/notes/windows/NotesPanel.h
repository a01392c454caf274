#pragma once

#include "notes/NoteRecord.h"
#include "ui/list/ListPanel.h"

class QMenu;

namespace tavrin {

class NoteEditor;
struct DbLink;

// The main window's "记事管理": every note in date order in a drawn list, a search by title,
// content or type, and add, change and delete. The editor and the reminder list's move to
// the notebook hand their notes in through AppendNote.
class NotesPanel final : public ListPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"记事管理";
    static constexpr const char16_t* DefaultType = u"普通记事";

    NotesPanel(const WindowServices& services, DbLink& notes, PanelArea* area);

    // All notes, or with the label "标题：", "内容：" or "类型：" those whose field contains
    // the text; any other label lists all.
    void LoadNotes(const QString& label, const QString& text);
    const NoteList& Notes() const { return m_notes; }

    // A note already stored (by the editor or the reminder list's move): shown at the end
    // until the next load sorts again; a user on the last page follows to the new last page.
    void AppendNote(const NoteRecord& note);
    // A note the editor changed; the page stays.
    void ReplaceNote(const NoteRecord& note);

    // The search field as its list sets it: "标题", "内容" or "类型".
    void ChooseField(const QString& field);
    void OpenFieldList();

    void OpenEditor(int id);
    QStringList RowTexts(int record) const;

signals:
    void editorOpened(tavrin::NoteEditor* editor);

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
    bool eventFilter(QObject* watched, QEvent* event) override;

    int RecordCount() const override { return static_cast<int>(m_notes.size()); }
    void FillRow(DrawnList& list, int row, int record) override;

private:
    DbLink& m_link;
    NoteList m_notes;
    QImage m_icon;
};

} // namespace tavrin
