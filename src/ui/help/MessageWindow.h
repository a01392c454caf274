#pragma once

#include "ui/AnimationBox.h"
#include "ui/DrawnElementSet.h"
#include "ui/SkinnedWindow.h"

#include <QString>

namespace tavrin {

// The program's message window (460 × 260): a title, a word-wrapped message centred in the
// window and a "确定" button, all drawn on the background box. ShowMessage opens it
// modally; it is used for every refusal, result and question instead of a system box.
// Return or Enter answers as "确定" does; Escape closes the window.
class MessageWindow : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 460;
    static constexpr int Height = 260;
    // The message is wrapped as an edit box of this width would wrap it.
    static constexpr int WrapWidth = 452;
    static constexpr const char16_t* EmptyTitle = u"提示：";

    explicit MessageWindow(SkinSession& session, QWidget* parent = nullptr);
    ~MessageWindow() override;

    // Takes the texts and draws the window's face for them.
    void Open(const QString& text, const QString& title, const QString& note = {});
    // Shows the window modally; returns when it has closed, true for the answer yes.
    bool Exec();

    // 1 after "确定" of the confirmation window, else 0.
    int Answer() const { return m_answer; }
    const QString& Text() const { return m_text; }
    const QString& Title() const { return m_title; }
    const QString& Note() const { return m_note; }
    const DrawnElementSet& Elements() const { return m_elements; }
    // The element of that name (0 when there is none).
    int Element(const QString& name) const { return m_elements.FindElement(name); }

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnSkinApplied() override;
    bool IsDragPoint(QPoint boxPosition) const override;

    // The buttons of this kind of window; the message window has "确定" in the middle.
    virtual void AddButtons();
    // Called when the face is drawn; the confirmation window adds its note here.
    virtual void AddNote(int messageTop, int messageHeight);
    // Called when the window closes, before the texts are emptied.
    virtual void Closing();
    // What "确定" does: the message window closes.
    virtual void Accept();

    int AddButton(const QString& name, const QString& tag, QPoint at, QSize size, DrawnElement::Routine click);
    int AddText(const QString& name);
    void SetAnswer(int answer) { m_answer = answer; }
    DrawnElementSet& ElementSet() { return m_elements; }
    QFont MessageFont() const;

private:
    void drawFace();

    DrawnElementSet m_elements;
    QString m_text;
    QString m_title;
    QString m_note;
    int m_answer = 0;
    bool m_open = false;
};

} // namespace tavrin
