#pragma once

#include <QString>

namespace tavrin {

// The texts of the help window's text topics.
class HelpTopics
{
public:
    static QString Welcome();
    static QString LicenceAgreement();
    // Newest version first.
    static QString UpdateNotes();

    // A topic text as the help window shows it: the first line as its title, lines starting
    // "  ● " as list items, lines starting with four blanks as indented paragraphs, other
    // lines as headings and empty lines as gaps.
    static QString Html(const QString& text);
};

} // namespace tavrin
