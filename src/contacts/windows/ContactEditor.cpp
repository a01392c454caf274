/*
 * Builds and runs the form for one contact. The Fields table drives it: the constructor creates a
 * label, a frame and a line edit per entry, and EmptyForm, showRecord and readForm walk the same
 * entries, finding each box by its object name. Birthday and remarks have widgets of their own and
 * are handled beside those loops. Load fills m_record and the boxes; Save copies the boxes back,
 * writes the record through ContactTable and passes it to the panel. An m_record.id of 0 means
 * adding, any other id changing.
 */
#include "ContactEditor.h"

#include "ContactsPanel.h"

#include "base/Clock.h"
#include "contacts/ContactTable.h"
#include "store/DbLink.h"
#include "ui/DateBoxGroup.h"
#include "ui/PictureButton.h"
#include "ui/ShapeBox.h"
#include "ui/TransparentLabel.h"
#include "ui/help/ProgramMessages.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace tavrin {

namespace {

// One line edit of the form and the record member it edits. The text in box becomes the widget's
// object name, by which Box finds it again, so it must be unique among the window's line edits.
struct Field
{
    const char16_t* label;
    const char16_t* box;
    QRect frame;
    // A pointer to member lets the loops reach the field as m_record.*field.value, so a further
    // text field needs just one more entry in Fields.
    QString ContactRecord::*value;
    int length; // the column's length in characters
};

// In the order Enter walks through them; the birthday boxes come after the gender.
const Field Fields[] = {
    {u"姓名：", u"姓名框", {105, 74, 187, 22}, &ContactRecord::xm, 20},
    {u"分组：", u"分组框", {406, 74, 187, 22}, &ContactRecord::fz, 20},
    {u"性别：", u"性别框", {689, 74, 62, 22}, &ContactRecord::xb, 2},
    {u"QQ：", u"QQ框", {406, 107, 187, 22}, &ContactRecord::QQ, 30},
    {u"MSN：", u"MSN框", {689, 107, 187, 22}, &ContactRecord::MSN, 30},
    {u"电话：", u"电话框", {105, 139, 187, 22}, &ContactRecord::dh, 30},
    {u"手机：", u"手机框", {406, 139, 187, 22}, &ContactRecord::sj, 30},
    {u"传真：", u"传真框", {690, 139, 187, 22}, &ContactRecord::cz, 30},
    {u"电子邮箱：", u"电子邮箱框", {106, 173, 187, 22}, &ContactRecord::yx, 60},
    {u"银行账号：", u"账号框", {406, 175, 187, 22}, &ContactRecord::yhzh, 50},
    {u"开户名：", u"开户名框", {690, 175, 187, 22}, &ContactRecord::khm, 60},
    {u"开户银行：", u"开户银行框", {104, 207, 489, 22}, &ContactRecord::khyh, 60},
    {u"邮编：", u"邮编框", {689, 206, 187, 22}, &ContactRecord::yb, 30},
    {u"家庭地址：", u"家庭地址框", {104, 242, 773, 22}, &ContactRecord::dz, 60},
    {u"公司名称：", u"公司名称框", {104, 275, 488, 22}, &ContactRecord::gsmc, 60},
    {u"部门名称：", u"部门名称框", {690, 275, 187, 22}, &ContactRecord::bm, 50},
    {u"职务名称：", u"职务名称框", {104, 308, 187, 22}, &ContactRecord::zw, 50},
    {u"公司电话：", u"公司电话框", {406, 309, 187, 22}, &ContactRecord::gsdh, 30},
    {u"公司传真：", u"公司传真框", {690, 308, 187, 22}, &ContactRecord::gscz, 30},
    {u"公司地址：", u"公司地址框", {105, 342, 773, 22}, &ContactRecord::gsdz, 60},
};
// The constructor inserts the birthday boxes before the entry with this index, that is after
// entries 0 to 2. An entry added ahead of the gender moves the birthday in the focus order unless
// this number grows with it.
constexpr int FieldsBeforeBirthday = 3;
const QRect BirthdayFrame(105, 106, 187, 22);
const QRect RemarksFrame(105, 376, 773, 80);

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TransparentLabel* AddLabel(const QString& text, const QRect& frame, QWidget* parent)
{
    auto* label = new TransparentLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Placed from the frame of its box: 84 pixels wide and ending 2 pixels before it. A frame at x
    // 105 puts the label on pixels 19 to 102.
    label->setGeometry(frame.left() - 86, frame.top(), 84, frame.height());
    return label;
}

ShapeBox* AddFrame(const QString& boxName, const QRect& place, QWidget* parent)
{
    auto* frame = new ShapeBox(parent);
    // The suffix keeps the frame's object name apart from that of the box inside it, which bears
    // the plain name.
    frame->setObjectName(boxName + QStringLiteral("外形框"));
    frame->setGeometry(place);
    return frame;
}

} // namespace

ContactEditor::ContactEditor(const WindowServices& services, DbLink& contacts, ContactsPanel& panel, QWidget* owner)
    : FormWindow(services.skin, owner)
    , m_services(services)
    , m_link(contacts)
    , m_panel(panel)
    , m_genders{QStringLiteral("男"), QStringLiteral("女")}
    , m_title(new TransparentLabel(this))
    , m_save(new PictureButton(QStringLiteral("保存"), this))
    , m_cancel(new PictureButton(QStringLiteral("取消"), this))
    , m_close(new PictureButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("ContactEditor"));
    resize(Width, Height);
    m_title->setObjectName(QStringLiteral("标题标签"));
    m_title->setGeometry(30, 5, 300, 20);

    // Must be filled before EmptyForm runs, which takes the first entry as the preset group. With
    // no groups in the table the default group stands in, so the drop-down is not empty.
    m_groups = ContactTable::Groups(m_link);
    if (m_groups.isEmpty())
        m_groups << Text(DefaultGroup);

    QList<QWidget*> order;
    int index = 0;
    for (const Field& field : Fields) {
        if (index++ == FieldsBeforeBirthday) {
            AddLabel(QStringLiteral("生日："), BirthdayFrame, this);
            ShapeBox* frame = AddFrame(QStringLiteral("生日"), BirthdayFrame, this);
            m_birthday = new DateBoxGroup(services.clock,
                                          {QStringLiteral("生日_年框"), QStringLiteral("生日_月框"),
                                           QStringLiteral("生日_日框"), 3, 70, 120, {}, {}},
                                          frame);
            order << m_birthday->YearBox() << m_birthday->MonthBox() << m_birthday->DayBox();
        }
        order << addBox(Text(field.label), Text(field.box), field.frame, field.length);
    }
    // Comes after the loop because Box finds only widgets that already exist. The lists are passed
    // by address and are members, so they live as long as the buttons that use them.
    addDropDown(Box(QStringLiteral("分组框")), QStringLiteral("下拉按钮1"), &m_groups);
    addDropDown(Box(QStringLiteral("性别框")), QStringLiteral("下拉按钮2"), &m_genders);

    // AddLabel uses only the position and height of the rectangle, so the width of 1 has no
    // effect. The height of 22 keeps the label beside the first line instead of halfway down the
    // 80 pixel box.
    AddLabel(QStringLiteral("备注："), QRect(RemarksFrame.topLeft(), QSize(1, 22)), this);
    ShapeBox* remarksFrame = AddFrame(QStringLiteral("备注框"), RemarksFrame, this);
    m_remarks = new QTextEdit(remarksFrame);
    m_remarks->setObjectName(QStringLiteral("备注框"));
    // Pasted text loses its formatting at once, which suits readForm: it stores plain text only.
    m_remarks->setAcceptRichText(false);
    m_remarks->setFrameShape(QFrame::NoFrame);
    m_remarks->setGeometry(2, 2, RemarksFrame.width() - 4, RemarksFrame.height() - 4);
    order << m_remarks;
    SetFocusOrder(order);

    m_save->setObjectName(QStringLiteral("保存按钮"));
    m_save->setGeometry(386, 470, 68, 24);
    m_cancel->setObjectName(QStringLiteral("图形按钮2"));
    m_cancel->setGeometry(483, 470, 68, 24);
    m_close->setObjectName(QStringLiteral("关闭按钮"));
    m_close->setGeometry(QRect(CloseButtonPosition(QSize(30, 18)), QSize(30, 18)));
    connect(m_save, &PictureButton::clicked, this, &ContactEditor::Save);
    connect(m_cancel, &PictureButton::clicked, this, &QWidget::close);
    connect(m_close, &PictureButton::clicked, this, &QWidget::close);

    PaintSkin(QRect(0, 50, Width, Height - 74));
    // Stays last, since it reaches for the line edits, the birthday group and the remarks, and all
    // of them must exist by then.
    EmptyForm();
}

ContactEditor::~ContactEditor() = default;

QLineEdit* ContactEditor::addBox(const QString& label, const QString& name, const QRect& frame, int maxLength)
{
    AddLabel(label, frame, this);
    ShapeBox* shape = AddFrame(name, frame, this);
    auto* box = new QLineEdit(shape);
    box->setObjectName(name);
    box->setFrame(false);
    // The coordinates are relative to the shape, which is the box's parent, so only the size of
    // the frame matters here.
    box->setGeometry(3, 1, frame.width() - 6, frame.height() - 2);
    // Longer texts would not fit the column; the box takes no more than it holds.
    box->setMaxLength(maxLength);
    return box;
}

// Puts a button at the right end of the box's frame that offers the items as a menu. The click
// handler keeps the pointer to items, so the list must outlive the button; it is read at each
// click, so later additions show up.
void ContactEditor::addDropDown(QLineEdit* box, const QString& buttonName, const QStringList* items)
{
    auto* button = new PictureButton(QStringLiteral("下拉"), box->parentWidget());
    button->setObjectName(buttonName);
    const int width = box->parentWidget()->width();
    button->setGeometry(width - 18, 3, 15, 15);
    // Leaves room for the button: in a frame 187 wide the box covers x 3 to 165 and the button
    // starts at 169.
    box->resize(width - 24, box->height());
    connect(button, &PictureButton::clicked, this, [this, box, button, items] {
        QMenu menu(this);
        for (const QString& item : *items)
            menu.addAction(item, this, [box, item] { box->setText(item); });
        // The offset leads back to the frame's lower left corner. In a frame 187 wide the button
        // is at x 169 and the box is 163 wide, so -163 - 6 gives x 0; vertically 3 + 15 + 4 gives
        // 22, the height of the frame.
        menu.exec(button->mapToGlobal(QPoint(-box->width() - 6, button->height() + 4)));
    });
}

// Searches the whole child tree, because the boxes sit inside their frames. The answer is null for
// an unknown name, and the callers in this file use it unchecked, so the names they pass must
// match those given to addBox.
QLineEdit* ContactEditor::Box(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QString ContactEditor::Title() const
{
    return m_title->text();
}

void ContactEditor::EmptyForm()
{
    for (const Field& field : Fields) {
        // The group keeps its text, so several contacts can be added to one group in a row; only
        // an empty box gets the first known group, further down.
        if (field.value != &ContactRecord::fz)
            Box(Text(field.box))->clear();
    }
    m_remarks->clear();
    Box(QStringLiteral("性别框"))->setText(QStringLiteral("男"));
    m_birthday->SetDate(DateTime::fromParts(1990, 1, 1));
    m_birthday->Normalise();
    QLineEdit* group = Box(QStringLiteral("分组框"));
    if (group->text().isEmpty())
        group->setText(m_groups.value(0, Text(DefaultGroup)));
    // Sets the id back to 0 too, which makes the next Save an insert.
    m_record = ContactRecord{};
    // Only a starting value: readForm replaces it with the date in the birthday boxes before Save
    // writes the record.
    m_record.sr = m_services.clock.now();
    Box(QStringLiteral("姓名框"))->setFocus();
}

bool ContactEditor::Load(int id)
{
    const QString title = Text(id == 0 ? AddTitle : ChangeTitle);
    m_title->setText(title);
    setWindowTitle(title);
    // Nothing to read for a new contact: the form stands as EmptyForm left it at the end of the
    // constructor.
    if (id == 0)
        return true;
    const std::optional<ContactRecord> contact = ContactTable::ReadById(m_link, id);
    if (!contact) {
        m_services.messages.ShowMessage(QStringLiteral("读取联系人数据失败，可能该记录已删除！"));
        return false;
    }
    m_record = *contact;
    // Kept apart from m_record.xm, which readForm overwrites, so that Save can tell whether the
    // name was changed.
    m_loadedName = contact->xm;
    showRecord();
    return true;
}

void ContactEditor::showRecord()
{
    for (const Field& field : Fields)
        Box(Text(field.box))->setText(m_record.*field.value);
    m_remarks->setPlainText(m_record.bz);
    m_birthday->SetDate(m_record.sr);
    m_birthday->Normalise();
}

// Overwrites what the form shows and leaves id and xmdm as they were loaded; Update needs that id
// to find the row.
void ContactEditor::readForm()
{
    for (const Field& field : Fields)
        m_record.*field.value = Box(Text(field.box))->text();
    m_record.bz = m_remarks->toPlainText();
    m_record.sr = m_birthday->NormalisedDate();
}

void ContactEditor::Save()
{
    readForm();
    const QString& name = m_record.xm;
    if (name.isEmpty()) {
        m_services.messages.ShowMessage(QStringLiteral("请输入姓名!"));
        return;
    }
    const bool adding = m_record.id == 0;
    // A namesake only raises a question and does not forbid saving. When changing a contact whose
    // name stayed the same, the check is skipped, as the contact's own row would match.
    if ((adding || name != m_loadedName) && ContactTable::HasName(m_link, name)) {
        const QString question = adding ? QStringLiteral("已有相同名字的联系人，是否继续添加？")
                                        : QStringLiteral("已有相同名字的联系人，是否继续修改？");
        if (!m_services.messages.AskConfirm(question))
            return;
    }
    const DateTime now = m_services.clock.now();
    const int32_t newId = adding ? ContactTable::Insert(m_link, m_record, now) : 0;
    const int changed = adding ? 0 : ContactTable::Update(m_link, m_record, now);
    // Offers a newly typed group in the drop-down from the next click on, for as long as this
    // window lives.
    if (!m_record.fz.isEmpty() && !m_groups.contains(m_record.fz))
        m_groups << m_record.fz;

    if (adding) {
        if (newId == 0) {
            m_services.messages.ShowMessage(QStringLiteral("添加联系人信息失败！"));
            return;
        }
        // The panel needs the id in its copy: it labels rows with it, and ReplaceContact later
        // finds the contact by it.
        m_record.id = newId;
        m_panel.AppendContact(m_record);
        // Only after the panel has taken its copy, because this resets m_record.
        EmptyForm();
        return;
    }
    // An update that changed no row lost the contact; the typed texts stay.
    if (changed == 0) {
        m_services.messages.ShowMessage(QStringLiteral("修改联系人信息失败！"));
        return;
    }
    m_panel.ReplaceContact(m_record);
    // The stored name is now the new one, so it becomes the name to compare with.
    m_loadedName = m_record.xm;
    close();
}

void ContactEditor::Exec()
{
    ExecWithFocusIn(Box(QStringLiteral("姓名框")));
}

} // namespace tavrin
