/*
 * Draws a message, its title and its buttons as elements on the background box and runs them as a
 * modal question. Open stores the texts and draws the face, and Exec then shows the window and
 * waits in a local event loop. Every way out ends in closeEvent, which emits finished and so ends
 * that loop. Open has to come first, because it sets the m_open flag on which Exec's wait depends.
 * Derived windows change the buttons, the note, the meaning of acceptance and the answer through
 * the virtual hooks.
 */
#include "MessageWindow.h"

#include "TextWrap.h"

#include "ui/ProgramFont.h"
#include "ui/skinfile/SkinItemNames.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace tavrin {

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);
constexpr int MessageSize = 11;
constexpr int TitleSize = 10;
const QPoint MessageStart(30, 80);
const QPoint TitleAt(28, 8);
// Presses left of this and above the panel area drag the window.
constexpr int DragAreaWidth = 400;

} // namespace

MessageWindow::MessageWindow(SkinSession& session, QWidget* parent)
    : SkinnedWindow(session, parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("信息提示窗口"));
    setWindowModality(Qt::ApplicationModal);
    // No control of its own takes the keys: the window answers Return and Escape itself.
    setFocusPolicy(Qt::StrongFocus);
    resize(Width, Height);
    m_elements.BindCanvas(BackgroundBox());
    AnimationBox* box = BackgroundBox();
    // The box reports the mouse by object id and the element set turns that into hover and click
    // states. Ids of 0 or less stand for no element and are skipped.
    connect(box, &AnimationBox::objectEntered, this, [this](int id) {
        if (id > 0)
            m_elements.OnElementEnter(id);
    });
    connect(box, &AnimationBox::objectLeft, this, [this](int id) {
        if (id > 0)
            m_elements.OnElementLeave(id);
    });
    connect(box, &AnimationBox::objectPressed, this, [this](int id, Qt::MouseButton button) {
        if (id > 0 && button == Qt::LeftButton)
            m_elements.OnElementPress(id);
    });
    connect(box, &AnimationBox::objectReleased, this, [this](int id, Qt::MouseButton button) {
        if (id > 0 && button == Qt::LeftButton)
            m_elements.OnElementRelease(id);
    });
}

MessageWindow::~MessageWindow() = default;

QFont MessageWindow::MessageFont() const
{
    return ProgramFont::Make(SongTi, MessageSize);
}

void MessageWindow::Open(const QString& text, const QString& title, const QString& note)
{
    m_text = text;
    m_title = title;
    m_note = note;
    // Reset here so that a window used again does not return the previous answer.
    m_answer = 0;
    m_open = true;
    // The texts are drawn, so a screen reader learns them from the window itself.
    setAccessibleDescription(note.isEmpty() ? text : text + QLatin1Char('\n') + note);
    drawFace();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool MessageWindow::Exec()
{
    QEventLoop loop;
    // Connected before show, so a close that happens while the window is being shown is not
    // missed.
    connect(this, &MessageWindow::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    // If the window has already closed, finished has been emitted and will not come again;
    // entering the loop then would wait forever.
    if (m_open)
        loop.exec(QEventLoop::DialogExec);
    return m_answer == 1;
}

// The tag picks three skin pictures, for the normal, hovered and pressed state. They are fetched
// when the button is added, so a new skin needs the face drawn again.
int MessageWindow::AddButton(const QString& name, const QString& tag, QPoint at, QSize size,
                             DrawnElement::Routine click)
{
    return m_elements.AddElement(name, at.x(), at.y(), size.width(), size.height(), 1,
                                 Skin().GetSkinItem(SkinItemNames::Normal(tag)),
                                 Skin().GetSkinItem(SkinItemNames::Hover(tag)),
                                 Skin().GetSkinItem(SkinItemNames::Pressed(tag)), std::move(click), {}, 1);
}

// Added without size or picture; drawFace reads the size only after SetElementText has filled the
// element.
int MessageWindow::AddText(const QString& name)
{
    return m_elements.AddElement(name, 0, 0, 0, 0, 1, {});
}

void MessageWindow::AddButtons()
{
    // Centred across the window: (460 - 68) / 2 = 196.
    AddButton(QStringLiteral("确定按钮"), QStringLiteral("确定"), {196, 196}, {68, 24}, [this] { Accept(); });
}

void MessageWindow::Accept()
{
    close();
}

void MessageWindow::AddNote(int /*messageTop*/, int /*messageHeight*/)
{
}

// Runs on each close, before Exec reads the answer. A derived window that sets 1 in Accept must
// therefore override this, or its answer is put back to 0.
void MessageWindow::Closing()
{
    m_answer = 0;
}

void MessageWindow::drawFace()
{
    // The painter clears the whole box when it paints again, so the elements go with it.
    m_elements.ClearCanvas();
    PaintSkin();
    AddButton(QStringLiteral("关闭按钮"), QStringLiteral("关闭"), {427, 3}, {30, 18}, [this] { close(); });
    AddButtons();

    const int message = AddText(QStringLiteral("提示内容"));
    // MessageStart is only provisional: the text must be set before its size can be measured, and
    // the element is then moved to its place.
    m_elements.SetElementText(message, MessageStart.x(), MessageStart.y(),
                              TextWrap::Wrapped(m_text, MessageFont(), WrapWidth), SongTi, MessageSize, Qt::black);
    const int width = m_elements.ElementWidth(message);
    const int height = m_elements.ElementHeight(message);
    // For a text 40 high this gives (260 - 40 - 74) / 2 + 50 - 30 = 93. A taller text starts
    // higher, so it grows both ways from the same middle.
    const int top = (Height - height - 74) / 2 + 50 - 30;
    m_elements.MoveElement(message, (Width - width) / 2, top);

    const QFont titleFont = ProgramFont::Make(SongTi, TitleSize, true);
    // The title has room for one line, so a longer one is cut to its first wrapped line. The same
    // line becomes the window title.
    const QString titleLine = m_title.isEmpty() ? QString::fromUtf16(EmptyTitle)
                                                : TextWrap::Lines(m_title, titleFont, WrapWidth).value(0);
    const int title = AddText(QStringLiteral("提示标题"));
    m_elements.SetElementText(title, TitleAt.x(), TitleAt.y(), titleLine, SongTi, TitleSize, Qt::white, true);

    // Called once the message has its final place, since a note is laid out from that top and
    // height.
    AddNote(top, height);
    setWindowTitle(titleLine);
}

void MessageWindow::OnSkinApplied()
{
    // After closing, the texts are empty and there is no face to renew.
    if (m_open)
        drawFace();
}

bool MessageWindow::IsDragPoint(QPoint boxPosition) const
{
    // The limit of 400 keeps the close button, which starts at x = 427, out of the drag area.
    return boxPosition.x() < DragAreaWidth && boxPosition.y() < DragBandHeight;
}

void MessageWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Once the window is closed, a late Return must not run Accept again.
        if (m_open)
            Accept();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        SkinnedWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    if (m_open) {
        // Cleared first, so a further close event finds it false and finished is emitted once per
        // Open.
        m_open = false;
        // Runs while the texts are still set, so an override can read them; they are emptied right
        // after.
        Closing();
        m_elements.ClearCanvas();
        m_text.clear();
        m_title.clear();
        m_note.clear();
        setAccessibleDescription({});
        emit finished();
    }
    event->accept();
}

} // namespace tavrin
