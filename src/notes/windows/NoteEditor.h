#pragma once

#include "notes/NoteRecord.h"
#include "ui/FormWindow.h"
#include "ui/WindowServices.h"

#include <QPoint>
#include <QStringList>

class QLineEdit;
class QTextEdit;

namespace tavrin {

class DateBoxGroup;
class NotesPanel;
class PictureButton;
class TransparentLabel;
struct DbLink;

// The window that adds a note ("添加记事", staying open and empty for the next one) or
// changes one ("修改记事", closing after the save). It writes table jsbsj and keeps the
// notes panel's list in step.
class NoteEditor final : public FormWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 856;
    static constexpr int Height = 486;
    static constexpr const char16_t* AddTitle = u"添加记事";
    static constexpr const char16_t* ChangeTitle = u"修改记事";
    // An empty title becomes the content's first bytes.
    static constexpr int DefaultTitleBytes = 120;
    // Where the calendar drops down, in window pixels.
    static constexpr QPoint CalendarPosition{31, 113};

    NoteEditor(const WindowServices& services, DbLink& notes, NotesPanel& panel, QWidget* owner);
    ~NoteEditor() override;

    // Empties the form, then for an id other than 0 reads that note into it. False, after
    // telling the user, when the note cannot be read.
    bool Load(int id);
    void Exec();

    void Save();
    void EmptyForm();
    // A day picked in the calendar goes into the date boxes.
    void PickCalendarDate(DateTime date);

    QLineEdit* Box(const QString& name) const;
    QTextEdit* Content() const { return m_content; }
    DateBoxGroup& Date() const { return *m_date; }
    PictureButton* SaveButton() const { return m_save; }
    PictureButton* CalendarButton() const;
    QString Title() const;
    const QStringList& Types() const { return m_types; }

signals:
    // The calendar button was pressed: the date picker opens at `position` (window pixels)
    // on the month of the normalised boxes, and a picked day comes back through
    // PickCalendarDate.
    void calendarRequested(tavrin::DateTime shown, QPoint position);

private:
    void openContentMenu(QPoint globalPosition);

    WindowServices m_services;
    DbLink& m_link;
    NotesPanel& m_panel;
    NoteRecord m_record;
    QStringList m_types;
    TransparentLabel* m_title;
    DateBoxGroup* m_date = nullptr;
    QLineEdit* m_titleBox = nullptr;
    QLineEdit* m_typeBox = nullptr;
    QTextEdit* m_content = nullptr;
    PictureButton* m_save;
    PictureButton* m_cancel;
    PictureButton* m_close;
};

} // namespace tavrin
