/*
 * Asks for a password on top of its parent and records the result in the program state. A click on
 * the confirm label and Enter in the box both end in Confirm, which empties the box, asks the
 * m_check callback and then either signals wrongPassword and stays, or stores the unlock, hides
 * and signals unlocked. The check box only displays the option held in the state.
 */
#include "PopupPasswordPanel.h"

#include "state/ProgramState.h"
#include "ui/ProgramFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace tavrin {

namespace {

// "确认" is a label that acts when clicked.
class ClickableLabel final : public QLabel
{
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The release counts only while the pointer is still over the label, so dragging off it before
    // letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

PopupPasswordPanel::PopupPasswordPanel(ProgramState& state, Check check, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_check(std::move(check))
    , m_password(new QLineEdit(this))
    , m_onlyOnce(new QCheckBox(QStringLiteral("只需输入一次密码"), this))
{
    setObjectName(QStringLiteral("密码验证画板"));
    const QFont font = ProgramFont::Make({}, 10);
    auto* prompt = new QLabel(QStringLiteral("请输入密码："), this);
    prompt->setFont(font);
    prompt->move(60, 100);
    prompt->adjustSize();
    m_password->setObjectName(QStringLiteral("密码验证框"));
    m_password->setEchoMode(QLineEdit::Password);
    // The box starts where the prompt ends, so adjustSize must come first: a prompt 80 wide gives
    // x = 60 + 80 + 6 = 146.
    m_password->setGeometry(60 + prompt->width() + 6, 96, 180, 24);
    auto* confirm = new ClickableLabel(QStringLiteral("确认"), this, [this] { Confirm(); });
    confirm->setObjectName(QStringLiteral("确认"));
    confirm->setFont(font);
    confirm->move(m_password->geometry().right() + 10, 100);
    confirm->adjustSize();
    m_onlyOnce->setObjectName(QStringLiteral("一次输入密码选择框"));
    m_onlyOnce->setFont(ProgramFont::Make({}, 9));
    m_onlyOnce->move(m_password->x(), 130);
    m_onlyOnce->adjustSize();
    m_onlyOnce->setEnabled(false);
    connect(m_password, &QLineEdit::returnPressed, this, &PopupPasswordPanel::Confirm);
    setAttribute(Qt::WA_StyledBackground);
}

void PopupPasswordPanel::Confirm()
{
    // Take the text before clearing; after clear() there would be nothing left to check.
    const QString typed = m_password->text();
    m_password->clear();
    if (!m_check(typed)) {
        emit wrongPassword();
        return;
    }
    if (m_state.Login().onlyOnce)
        m_state.SetLoggedIn(true);
    else
        m_state.Login().sectionVerified = true;
    // The state is stored and the panel hidden before the signal, so slots of unlocked already
    // find both done.
    hide();
    emit unlocked();
}

void PopupPasswordPanel::showEvent(QShowEvent* event)
{
    // The option may have changed while the panel was hidden, so it is read again at each showing.
    m_onlyOnce->setChecked(m_state.Login().onlyOnce);
    QWidget::showEvent(event);
}

void PopupPasswordPanel::paintEvent(QPaintEvent* /*event*/)
{
    // Opaque: nothing of the reminder shows through.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(241, 245, 249));
    painter.setPen(QColor(197, 208, 223));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the -1
    // the right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tavrin
