/*
 * Shows one number in two widgets at the same spot: a label for reading and a framed edit box for
 * typing. The box holds the value that Text() answers, while the label is a copy refreshed by
 * SetText() and Commit(). BeginEditing() and Commit() swap which of the two is visible.
 */
#include "TimeField.h"

#include "ui/TransparentLabel.h"

#include <QFrame>
#include <QLineEdit>

namespace tavrin {
namespace {

// The label fits a gap of the text around it; the box may cover the text while it is edited.
constexpr QSize LabelSize{14, 18};
constexpr QSize FieldSize{30, 20};

} // namespace

TimeField::TimeField(QWidget* parent, const QString& labelName, const QString& boxName, const QString& frameName,
                     QPoint position)
    : QObject(parent)
    , m_label(new TransparentLabel(QStringLiteral("0"), parent))
    , m_frame(new QFrame(parent))
    , m_box(new QLineEdit(QStringLiteral("0"), m_frame))
{
    m_label->setObjectName(labelName);
    m_label->setGeometry(QRect(position, LabelSize));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_frame->setObjectName(frameName);
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setGeometry(QRect(position, FieldSize));
    m_box->setObjectName(boxName);
    m_box->setGeometry(1, 1, FieldSize.width() - 2, FieldSize.height() - 2);
    m_box->setFrame(false);
    m_box->setAlignment(Qt::AlignCenter);
    // Nine digits reach at most 999999999, which still fits a signed 32-bit number (up to
    // 2147483647).
    m_box->setMaxLength(9);
    m_frame->hide();
}

QString TimeField::Text() const
{
    return m_box->text();
}

void TimeField::SetText(const QString& text)
{
    m_box->setText(text);
    m_label->setText(text);
}

void TimeField::BeginEditing()
{
    m_label->hide();
    m_frame->show();
    m_frame->raise();
    m_box->setFocus();
    m_box->selectAll();
}

void TimeField::Commit()
{
    m_frame->hide();
    m_label->setText(m_box->text());
    m_label->show();
}

bool TimeField::IsEditing() const
{
    // isHidden() looks at the frame's own hide flag, so the answer holds even while the parent
    // panel is not on screen.
    return !m_frame->isHidden();
}

void TimeField::SetEnabled(bool enabled)
{
    m_box->setEnabled(enabled);
}

} // namespace tavrin
