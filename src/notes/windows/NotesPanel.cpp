/*
 * Holds the notes last loaded in m_notes and feeds them to the base list panel, which asks for
 * rows, searches and messages through the overrides here. LoadRecords replaces the list, and
 * RowTexts and FillRow read it by record number counted from 1, so its order is the display order.
 * Adding and changing both run through OpenEditor; deleting is done here, first in the table and
 * then in m_notes. AppendNote and ReplaceNote only touch the held list and expect the note to be
 * stored already.
 */
#include "NotesPanel.h"

#include "NoteEditor.h"

#include "base/ByteText.h"
#include "base/FormatDateTime.h"
#include "notes/NoteListText.h"
#include "notes/NoteTable.h"
#include "store/DbLink.h"
#include "ui/PictureButton.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace tavrin {

namespace {

// The note icon: a page with lines and a folded corner, drawn at double density.
QImage NoteIcon()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(217, 119, 6));
    painter.drawRoundedRect(QRectF(18, 10, 60, 76), 8, 8);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    for (int y : {32, 48, 64})
        painter.drawLine(QPointF(30, y), QPointF(66, y));
    // Painting ends before the ratio is set, so the coordinates above count raw pixels: the 96 by
    // 96 image shows as 48 by 48, and its 60 by 76 page as 30 by 38.
    painter.end();
    image.setDevicePixelRatio(2.0);
    return image;
}

ListPanel::BarNames NotesBar()
{
    ListPanel::BarNames names;
    names.bar = QStringLiteral("界面功能框_记事本");
    names.barBox = QStringLiteral("界面功能动画框_记事本");
    names.searchFrame = QStringLiteral("记事本查询内容框");
    names.searchText = QStringLiteral("记事本查询内容");
    names.smallButtons = QStringLiteral("记事本刷新按钮");
    names.searchButton = QStringLiteral("记事本查询按钮");
    names.addButton = QStringLiteral("添加记事管理按钮");
    names.changeButton = QStringLiteral("修改记事管理按钮");
    names.deleteButton = QStringLiteral("删除记事管理按钮");
    names.refreshButton = QStringLiteral("记事本查询刷新按钮");
    names.clearButton = QStringLiteral("记事本查询清除按钮");
    names.label = QStringLiteral("标题：");
    return names;
}

} // namespace

NotesPanel::NotesPanel(const WindowServices& services, DbLink& notes, PanelArea* area)
    : ListPanel(services, area, QString::fromUtf16(Name), NotesBar())
    , m_link(notes)
    , m_icon(NoteIcon())
{
    auto* dropDown = new PictureButton(QStringLiteral("下拉"), Bar());
    dropDown->setObjectName(QStringLiteral("记事管理下拉按钮1"));
    dropDown->setGeometry(92, 7, 15, 15);
    connect(dropDown, &PictureButton::clicked, this, &NotesPanel::OpenFieldList);
    // The label is not a button, so its clicks are caught in eventFilter and open the same list as
    // the drop-down button.
    FieldLabel()->installEventFilter(this);
    // Runs last, when the link, the icon and the drop-down button are all in place.
    Open();
}

bool NotesPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FieldLabel() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenFieldList();
        // Only a left press stops here; other events, and those of other objects, go on to the
        // base class.
        return true;
    }
    return ListPanel::eventFilter(watched, event);
}

void NotesPanel::OpenFieldList()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("查询项目类型组合框"));
    for (const char16_t* field : {u"标题", u"内容", u"类型"}) {
        const QString text = QString::fromUtf16(field);
        // The text is captured by value, because the loop's copy is gone by the time an entry is
        // chosen.
        menu.addAction(text, this, [this, text] { ChooseField(text); });
    }
    // The label's height as y puts the menu's top left corner right under the label. The call
    // returns once the menu has closed, so the menu can live on the stack.
    menu.exec(FieldLabel()->mapToGlobal(QPoint(0, FieldLabel()->height())));
}

void NotesPanel::ChooseField(const QString& field)
{
    // The full-width colon belongs to the label by which the search finds its field: "内容" becomes
    // "内容：".
    SetFieldLabel(field + QStringLiteral("："));
}

DrawnListLayout NotesPanel::LayoutOf(DrawnListLayout::Style style) const
{
    return DrawnListLayout::Notes(style);
}

QImage NotesPanel::RowIcon() const
{
    return m_icon;
}

void NotesPanel::LoadNotes(const QString& label, const QString& text)
{
    Reload(label, text);
}

void NotesPanel::LoadRecords(const QString& label, const QString& text)
{
    // An empty text gives no field, whatever the label says, and without a field the text is
    // dropped as well, so all notes are loaded.
    const std::optional<NoteTable::SearchField> field
        = text.isEmpty() ? std::nullopt : NoteTable::SearchFieldOfLabel(label);
    m_notes = NoteTable::Load(m_link, field, field ? text : QString());
}

// Record 1 is m_notes.at(0), so the number must lie between 1 and RecordCount(). The order of the
// texts is the order of the cells and depends on the style: the date leads on a single line, the
// title otherwise.
QStringList NotesPanel::RowTexts(int record) const
{
    const NoteRecord& note = m_notes.at(record - 1);
    const QString date = FormatDateTime(note.jsdate, 1);
    if (Style() == DrawnListLayout::Style::SingleLine)
        return {date, FitNoteText(note.lx, 16), FitNoteText(note.bt, 92)};
    return {FitNoteText(note.bt, 118), date, FitNoteText(note.lx, 30)};
}

void NotesPanel::FillRow(DrawnList& list, int row, int record)
{
    const QString face = QString::fromUtf16(ProgramFont::SongTi);
    const bool single = Style() == DrawnListLayout::Style::SingleLine;
    const QStringList texts = RowTexts(record);
    for (int i = 0; i < texts.size(); ++i) {
        // Index 0 is the title only outside the single-line style, so a single-line row, which
        // starts with its date, stays black throughout.
        const bool blue = !single && i == 0;
        // The texts start at cell 2, so the three of them fill cells 2, 3 and 4.
        list.SetCellText(row, i + 2, texts.at(i), face, FontSize(), false, blue ? QColor(Qt::blue) : QColor(Qt::black),
                         false, single, false);
    }
    // The row carries the note's table id, because record numbers shift when a note is removed.
    list.SetRowId(row, m_notes.at(record - 1).id);
}

QString NotesPanel::EmptySearchMessage() const
{
    return QStringLiteral("请输入要查询的记事内容！");
}

QString NotesPanel::NoChangeSelectionMessage() const
{
    return QStringLiteral("请选择要修改的记事！");
}

void NotesPanel::Tell(const QString& message)
{
    m_services.messages.ShowMessage(message);
}

void NotesPanel::AddRecord()
{
    OpenEditor(0);
}

void NotesPanel::ChangeRecord(int id)
{
    OpenEditor(id);
}

// Id 0 opens an empty form for a new note. The signal goes out after the form is filled and before
// it runs; its pointer is valid only until this method returns, as the editor lives on the stack.
void NotesPanel::OpenEditor(int id)
{
    NoteEditor editor(m_services, m_link, *this, window());
    if (!editor.Load(id))
        return;
    emit editorOpened(&editor);
    editor.Exec();
}

void NotesPanel::DeleteRecord(int id)
{
    // The title for the question is read from the table, not from m_notes; if the note cannot be
    // read, the question is asked with an empty title.
    const std::optional<NoteRecord> note = NoteTable::ReadById(m_link, id);
    const QString title = note ? CutToBytes(note->bt, 30) : QString();
    if (!m_services.messages.AskConfirm(QStringLiteral("是否真的要删除选中的记事？"), QString(), title))
        return;
    // The table goes first: on failure m_notes is left as it was and the note stays in the list.
    if (NoteTable::Delete(m_link, id) == 0) {
        Tell(QStringLiteral("删除记事失败！"));
        return;
    }
    m_notes.removeIf([id](const NoteRecord& n) { return n.id == id; });
    // Must follow the removal, since RecordCount() is the size of m_notes.
    AfterRemoved();
}

void NotesPanel::AppendNote(const NoteRecord& note)
{
    // Both positions are taken before the append, which raises RecordCount(); afterwards they
    // would no longer tell whether the user was on the last page.
    const int oldFirst = FirstRow();
    const int oldLast = LastFirstRow();
    m_notes.append(note);
    FollowAppended(oldFirst, oldLast);
}

void NotesPanel::ReplaceNote(const NoteRecord& note)
{
    // An id that is not held changes nothing. A changed date does not move the note, which keeps
    // its place until the next load.
    for (NoteRecord& held : m_notes) {
        if (held.id == note.id)
            held = note;
    }
    ShowPage(FirstRow());
}

} // namespace tavrin
