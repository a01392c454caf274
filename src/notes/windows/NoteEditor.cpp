/*
 * Builds the note form and carries one NoteRecord between its boxes, the notes table and the
 * panel's list. Load sets the titles and, for a stored note, fills the boxes; Exec then runs the
 * window. Save goes by m_record.id: with 0 it inserts the note, appends it to the panel and
 * empties the form for the next one, otherwise it updates the row, replaces the panel's entry and
 * closes. The table is written first, and the panel hears of a note only when that succeeded.
 */
#include "NoteEditor.h"

#include "NotesPanel.h"

#include "base/ByteText.h"
#include "base/Clock.h"
#include "notes/NoteTable.h"
#include "store/DbLink.h"
#include "ui/DateBoxGroup.h"
#include "ui/PictureButton.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace tavrin {

namespace {

// These are the sizes that NoteTableColumns.h gives for bt and lx; change them together.
constexpr int TitleLength = 255;
constexpr int TypeLength = 50;

void AddLabel(const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new TransparentLabel(text, parent);
    label->setGeometry(QRect(at, QSize(70, 24)));
}

ShapeBox* AddFrame(const QString& name, const QRect& place, QWidget* parent)
{
    auto* frame = new ShapeBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

QLineEdit* AddBox(const QString& name, ShapeBox* frame, int width, int maxLength)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setFrame(false);
    // The box is a child of its frame, so the place is relative to it: a frame 22 high gets a box
    // 20 high, with one pixel free above and below.
    box->setGeometry(3, 1, width, frame->height() - 2);
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

NoteEditor::NoteEditor(const WindowServices& services, DbLink& notes, NotesPanel& panel, QWidget* owner)
    : FormWindow(services.skin, owner)
    , m_services(services)
    , m_link(notes)
    , m_panel(panel)
    , m_title(new TransparentLabel(this))
    , m_save(new PictureButton(QStringLiteral("保存"), this))
    , m_cancel(new PictureButton(QStringLiteral("取消"), this))
    , m_close(new PictureButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("NoteEditor"));
    resize(Width, Height);
    m_title->setObjectName(QStringLiteral("标题标签"));
    m_title->setGeometry(30, 5, 300, 20);

    // Read from the table once; Save adds new types to this list, so the menu keeps up without
    // another query.
    m_types = NoteTable::Types(m_link);
    // EmptyForm takes the first entry as the default type. With an empty list the type box would
    // stay blank, and Save refuses a blank type.
    if (m_types.isEmpty())
        m_types << QString::fromUtf16(NotesPanel::DefaultType);

    AddLabel(QStringLiteral("日期："), {25, 88}, this);
    ShapeBox* dateFrame = AddFrame(QStringLiteral("结束日期外形框"), {97, 90, 160, 22}, this);
    m_date = new DateBoxGroup(services.clock,
                              {QStringLiteral("记事年框"), QStringLiteral("记事月框"), QStringLiteral("记事日框"), 3, 58,
                               97, QStringLiteral("月历下拉按钮1"), QRect(142, 4, 15, 15)},
                              dateFrame);
    // The editor opens no calendar itself. It sends the present date and a position, and the
    // receiver can hand the chosen day back through PickCalendarDate.
    connect(m_date, &DateBoxGroup::calendarRequested, this,
            [this] { emit calendarRequested(m_date->NormalisedDate(), CalendarPosition); });

    AddLabel(QStringLiteral("标题："), {24, 136}, this);
    m_titleBox = AddBox(QStringLiteral("标题框"), AddFrame(QStringLiteral("标题外形框"), {98, 137, 434, 22}, this),
                        428, TitleLength);
    AddLabel(QStringLiteral("类型："), {568, 136}, this);
    ShapeBox* typeFrame = AddFrame(QStringLiteral("记事本类型外形框"), {640, 137, 160, 22}, this);
    m_typeBox = AddBox(QStringLiteral("记事本类型框"), typeFrame, 134, TypeLength);
    auto* typeButton = new PictureButton(QStringLiteral("下拉"), typeFrame);
    typeButton->setObjectName(QStringLiteral("记事本类型下拉按钮"));
    typeButton->setGeometry(142, 3, 15, 15);
    // The menu is built anew on each click, so it includes types that Save has added since the
    // window was made.
    connect(typeButton, &PictureButton::clicked, this, [this, typeButton] {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("记事本类型组合框"));
        for (const QString& type : m_types)
            menu.addAction(type, this, [this, type] { m_typeBox->setText(type); });
        // The button sits at (142, 3) in its frame, so the offset (-140, 19) is the frame's point
        // (2, 22), directly under its 22 pixels of height.
        menu.exec(typeButton->mapToGlobal(QPoint(-140, typeButton->height() + 4)));
    });

    AddLabel(QStringLiteral("内容："), {25, 183}, this);
    ShapeBox* contentFrame = AddFrame(QStringLiteral("记事外形框"), {97, 187, 704, 170}, this);
    m_content = new QTextEdit(contentFrame);
    m_content->setObjectName(QStringLiteral("记事框"));
    // Formatting in pasted text is dropped, in keeping with Save, which stores only plain text.
    m_content->setAcceptRichText(false);
    m_content->setFrameShape(QFrame::NoFrame);
    m_content->setGeometry(2, 2, 700, 166);
    m_content->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_content, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { openContentMenu(m_content->mapToGlobal(at)); });

    SetFocusOrder({m_date->YearBox(), m_date->MonthBox(), m_date->DayBox(), m_titleBox, m_typeBox, m_content});

    m_save->setObjectName(QStringLiteral("图形按钮4"));
    m_save->setGeometry(368, 400, 68, 24);
    m_cancel->setObjectName(QStringLiteral("图形按钮5"));
    m_cancel->setGeometry(472, 400, 68, 24);
    m_close->setObjectName(QStringLiteral("关闭按钮"));
    m_close->setGeometry(QRect(CloseButtonPosition(QSize(30, 18)), QSize(30, 18)));
    connect(m_save, &PictureButton::clicked, this, &NoteEditor::Save);
    // Cancel throws away the typed texts and the loaded record before closing; the close button
    // below only asks the window to close.
    connect(m_cancel, &PictureButton::clicked, this, [this] {
        EmptyForm();
        close();
    });
    connect(m_close, &PictureButton::clicked, this, &QWidget::close);

    PaintSkin(QRect(0, 50, Width, Height - 74));
    // Has to come after all boxes and m_types are set up, since it uses them.
    EmptyForm();
}

NoteEditor::~NoteEditor() = default;

QLineEdit* NoteEditor::Box(const QString& name) const
{
    // The object names given in the constructor serve as lookup keys here; a name that no line
    // edit carries gives nullptr.
    return findChild<QLineEdit*>(name);
}

PictureButton* NoteEditor::CalendarButton() const
{
    return m_date->CalendarButton();
}

QString NoteEditor::Title() const
{
    return m_title->text();
}

void NoteEditor::openContentMenu(QPoint globalPosition)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("菜单"));
    QAction* copy = menu.addAction(QStringLiteral("复制"), m_content, &QTextEdit::copy);
    // Without a selection there is nothing to copy, so the entry is greyed out.
    copy->setEnabled(m_content->textCursor().hasSelection());
    menu.addAction(QStringLiteral("粘贴"), m_content, &QTextEdit::paste);
    menu.exec(globalPosition);
}

// Makes the form ready for a new note: the fresh record has id 0, which makes the next Save an
// insert, and the date goes back to today. A type already in the box is kept, so several notes of
// one type can be entered in a row.
void NoteEditor::EmptyForm()
{
    m_record = NoteRecord{};
    m_date->SetDate(m_services.clock.now());
    m_date->Normalise();
    if (m_typeBox->text().isEmpty())
        m_typeBox->setText(m_types.value(0));
    m_titleBox->clear();
    m_content->clear();
    m_content->setFocus();
}

void NoteEditor::PickCalendarDate(DateTime date)
{
    m_date->SetDate(date);
    m_date->Normalise();
}

// Answers false, after a message, when the note cannot be read; the boxes and m_record are then
// unchanged, though the titles are already set. With id 0 only the titles change.
bool NoteEditor::Load(int id)
{
    const QString title = QString::fromUtf16(id == 0 ? AddTitle : ChangeTitle);
    m_title->setText(title);
    setWindowTitle(title);
    if (id == 0)
        return true;
    const std::optional<NoteRecord> note = NoteTable::ReadById(m_link, id);
    if (!note) {
        m_services.messages.ShowMessage(QStringLiteral("读取记事本数据失败，可能该记录已删除！"));
        return false;
    }
    // The whole record is kept because its id, which no box shows, tells Save which row to update.
    m_record = *note;
    m_date->SetDate(note->jsdate);
    m_date->Normalise();
    m_typeBox->setText(note->lx);
    m_titleBox->setText(note->bt);
    m_content->setPlainText(note->nr);
    return true;
}

// Checks content and type first and returns with a message if either is empty, before m_record or
// the table is touched. An empty title is no error, as it can be made from the content.
void NoteEditor::Save()
{
    const QString content = m_content->toPlainText();
    if (content.isEmpty()) {
        m_services.messages.ShowMessage(QStringLiteral("请输入内容!"));
        return;
    }
    if (m_typeBox->text().isEmpty()) {
        m_services.messages.ShowMessage(QStringLiteral("请输入记事类型！"));
        return;
    }
    // The default title goes through the box, so the user sees it and the box's length limit
    // applies to it as well.
    if (m_titleBox->text().isEmpty())
        m_titleBox->setText(CutToBytes(content, DefaultTitleBytes));
    m_record.bt = m_titleBox->text();
    m_record.nr = content;
    m_record.lx = m_typeBox->text();
    m_record.jsdate = m_date->NormalisedDate();
    // Keeps each type once in the list behind the drop-down menu.
    if (!m_types.contains(m_record.lx))
        m_types << m_record.lx;

    const DateTime now = m_services.clock.now();
    if (m_record.id == 0) {
        const int32_t id = NoteTable::Insert(m_link, m_record, now);
        // On failure the id stays 0 and the form keeps its texts, so pressing save again tries
        // another insert.
        if (id == 0) {
            m_services.messages.ShowMessage(QStringLiteral("添加记事失败！"));
            return;
        }
        // The id must be in the record before the panel gets it, or the list entry would look like
        // a note not yet stored. EmptyForm then starts a new record, and the window stays open.
        m_record.id = id;
        m_panel.AppendNote(m_record);
        EmptyForm();
        return;
    }
    // An update that changed no row lost the note; the typed texts stay.
    if (NoteTable::Update(m_link, m_record, now) == 0) {
        m_services.messages.ShowMessage(QStringLiteral("修改记事失败！"));
        return;
    }
    // Reached only when a row was changed, so the list never shows an edit that the table did not
    // take.
    m_panel.ReplaceNote(m_record);
    close();
}

void NoteEditor::Exec()
{
    // Typing can begin in the content box at once, the one text that Save cannot fill in by
    // itself.
    ExecWithFocusIn(m_content);
}

} // namespace tavrin
