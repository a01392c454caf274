/*
 * Holds the contacts in memory and shows them as rows of a drawn list. LoadRecords replaces
 * m_contacts from the table, and RowTexts and FillRow turn one contact into cells by the cell
 * table for the current style. The editor that OpenEditor shows writes the table itself and
 * reports back through AppendContact or ReplaceContact, while DeleteRecord removes the contact
 * from both table and list, so these changes need no new query.
 */
#include "ContactsPanel.h"

#include "ContactEditor.h"

#include "base/ByteText.h"
#include "contacts/ContactTable.h"
#include "store/DbLink.h"
#include "ui/ProgramFont.h"
#include "ui/help/ProgramMessages.h"

#include <QPainter>

#include <algorithm>

namespace tavrin {

namespace {

// The contact icon: a head and shoulders on a round badge, drawn at double density.
QImage ContactIcon()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(13, 148, 136));
    painter.drawEllipse(QRectF(8, 8, 80, 80));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(34, 22, 28, 28));
    // Angles count in sixteenths of a degree, so 180 * 16 is half a turn from the right over the
    // top: the upper half of the ellipse, which forms the shoulders.
    painter.drawChord(QRectF(22, 54, 52, 44), 0, 180 * 16);
    painter.end();
    // Set after painting, so that the coordinates above count in the 96 pixel raster; the finished
    // icon measures 48 by 48 in logical units.
    image.setDevicePixelRatio(2.0);
    return image;
}

struct Cell
{
    int column;
    const char16_t* prefix;
    QString ContactRecord::*field;
    // Limits the field's own text; Texts adds the prefix after the cut, so it does not count.
    int bytes;
    bool blue;
};

const Cell SingleLineCells[] = {
    {2, u"", &ContactRecord::xm, 14, false}, {3, u"", &ContactRecord::fz, 16, false},
    {4, u"", &ContactRecord::sj, 26, false}, {5, u"", &ContactRecord::dh, 26, false},
    {6, u"", &ContactRecord::cz, 26, false},
};

const Cell MultiLineCells[] = {
    {2, u"姓名：", &ContactRecord::xm, 20, true}, {3, u"手机：", &ContactRecord::sj, 26, true},
    {4, u"电话：", &ContactRecord::dh, 26, true}, {5, u"传真：", &ContactRecord::cz, 26, true},
    {6, u"分组：", &ContactRecord::fz, 12, false}, {7, u"邮箱：", &ContactRecord::yx, 28, false},
    {8, u"地址：", &ContactRecord::dz, 60, false},
};

// Taking the array by reference lets N follow from the argument, so one function serves both
// tables, with their 5 and 7 cells. The texts come out in table order, which FillRow relies on.
template<size_t N>
QStringList Texts(const Cell (&cells)[N], const ContactRecord& contact)
{
    QStringList texts;
    for (const Cell& cell : cells)
        texts << QString::fromUtf16(cell.prefix) + CutToBytes(contact.*cell.field, cell.bytes);
    return texts;
}

ListPanel::BarNames ContactsBar()
{
    ListPanel::BarNames names;
    names.bar = QStringLiteral("界面功能框_通讯");
    names.barBox = QStringLiteral("界面功能动画框_通讯");
    names.searchFrame = QStringLiteral("通讯录查询内容框");
    names.searchText = QStringLiteral("通讯录查询内容");
    names.smallButtons = QStringLiteral("通讯录刷新按钮");
    names.searchButton = QStringLiteral("通讯录查询按钮");
    names.addButton = QStringLiteral("添加通讯管理按钮");
    names.changeButton = QStringLiteral("修改通讯管理按钮");
    names.deleteButton = QStringLiteral("删除通讯管理按钮");
    names.refreshButton = QStringLiteral("通讯录查询刷新按钮");
    names.clearButton = QStringLiteral("通讯录查询清除按钮");
    names.label = QString::fromUtf16(ContactsPanel::NameLabel);
    return names;
}

} // namespace

ContactsPanel::ContactsPanel(const WindowServices& services, DbLink& contacts, PanelArea* area)
    : ListPanel(services, area, QString::fromUtf16(Name), ContactsBar())
    , m_link(contacts)
    , m_icon(ContactIcon())
{
    // Called in the body, where m_link and m_icon are already set and virtual calls reach this
    // class's own methods.
    Open();
}

DrawnListLayout ContactsPanel::LayoutOf(DrawnListLayout::Style style) const
{
    return DrawnListLayout::Contacts(style);
}

QImage ContactsPanel::RowIcon() const
{
    return m_icon;
}

void ContactsPanel::LoadContacts(const QString& label, const QString& text)
{
    Reload(label, text);
}

void ContactsPanel::LoadRecords(const QString& label, const QString& text)
{
    // The text narrows the query only under the name label; with another label, or with no text,
    // the whole table is loaded.
    const bool byName = label == QStringView(NameLabel) && !text.isEmpty();
    m_contacts = ContactTable::Load(m_link, byName ? text : QString());
}

QStringList ContactsPanel::RowTexts(int record) const
{
    // Records count from 1, so record 1 is index 0. The caller must stay within 1 and the number
    // of contacts, as at() does not accept an index outside the list.
    const ContactRecord& contact = m_contacts.at(record - 1);
    return Style() == DrawnListLayout::Style::SingleLine ? Texts(SingleLineCells, contact)
                                                         : Texts(MultiLineCells, contact);
}

void ContactsPanel::FillRow(DrawnList& list, int row, int record)
{
    const QString face = QString::fromUtf16(ProgramFont::SongTi);
    const bool single = Style() == DrawnListLayout::Style::SingleLine;
    const QStringList texts = RowTexts(record);
    // Generic because the two cell tables are arrays of different sizes and therefore different
    // types. The counter pairs each cell with its text, which works because RowTexts picks its
    // table by the same style.
    const auto put = [&](const auto& cells) {
        int i = 0;
        for (const Cell& cell : cells)
            list.SetCellText(row, cell.column, texts.at(i++), face, FontSize(), false,
                             cell.blue ? QColor(Qt::blue) : QColor(Qt::black), false, single, false);
    };
    if (single)
        put(SingleLineCells);
    else
        put(MultiLineCells);
    // The id stays with the contact, whereas its record number shifts when one before it is
    // removed.
    list.SetRowId(row, m_contacts.at(record - 1).id);
}

QString ContactsPanel::EmptySearchMessage() const
{
    return QStringLiteral("请输入要查询的联系人姓名！");
}

QString ContactsPanel::NoChangeSelectionMessage() const
{
    return QStringLiteral("请选择要修改的联系人！");
}

void ContactsPanel::Tell(const QString& message)
{
    m_services.messages.ShowMessage(message);
}

void ContactsPanel::AddRecord()
{
    OpenEditor(0);
}

void ContactsPanel::ChangeRecord(int id)
{
    OpenEditor(id);
}

void ContactsPanel::OpenEditor(int id)
{
    // The editor lives on the stack and Exec returns once it has closed, so a receiver of
    // editorOpened must not keep the pointer beyond that.
    ContactEditor editor(m_services, m_link, *this, window());
    if (!editor.Load(id))
        return;
    // Sent before Exec, which blocks until the window closes; by now the contact is loaded into
    // the form.
    emit editorOpened(&editor);
    editor.Exec();
}

void ContactsPanel::DeleteRecord(int id)
{
    const std::optional<ContactRecord> contact = ContactTable::ReadById(m_link, id);
    // A contact that can no longer be read is asked about without a name. Delete answers 1 for a
    // missing row too, so its entry still leaves the list.
    const QString name = contact ? contact->xm : QString();
    if (!m_services.messages.AskConfirm(QStringLiteral("是否真的要删除选中的联系人？"), QString(), name))
        return;
    if (ContactTable::Delete(m_link, id) == 0) {
        Tell(QStringLiteral("删除联系人失败！"));
        return;
    }
    // Reached only after the table gave up the row, so a failed delete leaves the contact in view.
    m_contacts.removeIf([id](const ContactRecord& c) { return c.id == id; });
    AfterRemoved();
}

void ContactsPanel::AppendContact(const ContactRecord& contact)
{
    // Both positions are taken before the append, so FollowAppended gets them as they were without
    // the new contact.
    const int oldFirst = FirstRow();
    const int oldLast = LastFirstRow();
    // The new contact goes to the end whatever its name; the next load brings the list back into
    // name order.
    m_contacts.append(contact);
    FollowAppended(oldFirst, oldLast);
}

void ContactsPanel::ReplaceContact(const ContactRecord& contact)
{
    // The contact keeps its place even if its name changed, and an id not in the list changes
    // nothing. Showing the page from the current first row again keeps the scroll position.
    for (ContactRecord& held : m_contacts) {
        if (held.id == contact.id)
            held = contact;
    }
    ShowPage(FirstRow());
}

} // namespace tavrin
