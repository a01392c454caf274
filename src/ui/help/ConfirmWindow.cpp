/*
 * Adds two buttons and a note line to the message window and turns the user's choice into an
 * answer, 1 or 0. Both paths set the answer before they call close(), and Closing leaves it as it
 * is.
 */
#include "ConfirmWindow.h"

#include "TextWrap.h"

#include "ui/ProgramFont.h"

namespace tavrin {

namespace {

const QColor NoteColour(Qt::red);

} // namespace

ConfirmWindow::ConfirmWindow(SkinSession& session, QWidget* parent)
    : MessageWindow(session, parent)
{
    setObjectName(QStringLiteral("确认提示窗口"));
}

void ConfirmWindow::AddButtons()
{
    AddButton(QStringLiteral("确定按钮"), QStringLiteral("确定"), {151, 196}, {68, 24}, [this] { Accept(); });
    AddButton(QStringLiteral("取消按钮"), QStringLiteral("取消"), {241, 196}, {68, 24}, [this] {
        SetAnswer(0);
        close();
    });
}

void ConfirmWindow::AddNote(int messageTop, int messageHeight)
{
    DrawnElementSet& set = ElementSet();
    const int note = AddText(QStringLiteral("提示内容1"));
    set.SetElementVisible(note, false);
    if (Note().isEmpty())
        return;
    // Only the first wrapped line is shown; text beyond WrapWidth is dropped.
    const QString line = TextWrap::Lines(Note(), MessageFont(), WrapWidth).value(0);
    set.SetElementText(note, 0, 0, line, QString::fromUtf16(ProgramFont::SongTi), MessageFont().pointSize(),
                       NoteColour);
    // The text has to be set before this, because centring needs the element's width with that
    // text.
    set.MoveElement(note, (Width - set.ElementWidth(note)) / 2, messageTop + messageHeight + NoteGap);
    set.SetElementVisible(note, true);
}

void ConfirmWindow::Accept()
{
    SetAnswer(1);
    close();
}

void ConfirmWindow::Closing()
{
    // The answer stays as the buttons left it; the close button leaves the no of opening.
}

} // namespace tavrin
