#include "SkinEntryScanner.h"

#include "SkinFile.h"

#include "base/ByteText.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

namespace {

// Where what first occurs in text at or after from, or -1. The C library's search finds a
// four-byte separator in megabytes of picture bytes several times faster than a Boyer-Moore
// matcher can skip through them.
qsizetype Find(QByteArrayView text, QByteArrayView what, qsizetype from)
{
    if (from > text.size())
        return -1;
    const void* at = memmem(text.data() + from, static_cast<size_t>(text.size() - from), what.data(),
                            static_cast<size_t>(what.size()));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

} // namespace

SkinEntryScanner::SkinEntryScanner(qint64 dataLimit)
    : m_dataLimit(dataLimit)
    , m_entrySeparator(SkinFile::EntrySeparator())
    , m_nameSeparator(SkinFile::NameSeparator())
{
}

void SkinEntryScanner::Feed(QByteArrayView bytes)
{
    m_window.append(bytes);
    const QByteArrayView window(m_window);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Find(window, m_entrySeparator, from);
        if (at < 0)
            break;
        appendToEntry(window.sliced(from, at - from));
        endEntry(m_windowStart + at);
        from = at + m_entrySeparator.size();
        m_entryStart = m_windowStart + from;
    }
    // A separator may be cut by the block's end: its first bytes wait for the next block.
    const qsizetype kept = std::min(m_entrySeparator.size() - 1, window.size() - from);
    const qsizetype given = window.size() - kept;
    appendToEntry(window.sliced(from, given - from));
    m_window.remove(0, given);
    m_windowStart += given;
}

void SkinEntryScanner::Finish()
{
    appendToEntry(m_window);
    m_windowStart += m_window.size();
    m_window.clear();
    endEntry(m_windowStart);
}

void SkinEntryScanner::appendToEntry(QByteArrayView bytes)
{
    if (bytes.isEmpty() || !m_held)
        return;
    m_entry.append(bytes);
    if (m_nameEnd < 0) {
        // Only the new bytes, with those before them that a separator could begin in.
        const qsizetype from = std::max<qsizetype>(0, m_nameSearched - (m_nameSeparator.size() - 1));
        m_nameEnd = Find(m_entry, m_nameSeparator, from);
        m_nameSearched = m_entry.size();
        if (m_nameEnd < 0)
            return;
    }
    if (m_entry.size() - m_nameEnd - m_nameSeparator.size() > m_dataLimit) {
        m_held = false;
        m_entry.truncate(m_nameEnd);
    }
}

void SkinEntryScanner::endEntry(qint64 end)
{
    Entry entry;
    if (m_nameEnd < 0) {
        // No name separator: all of it is the name, and there is no data.
        entry.name = FromGb18030(m_entry);
        entry.dataStart = end;
    } else {
        entry.name = FromGb18030(m_entry.first(m_nameEnd));
        entry.dataStart = m_entryStart + m_nameEnd + m_nameSeparator.size();
        entry.dataLength = end - entry.dataStart;
        entry.held = m_held;
        if (m_held)
            entry.data = m_entry.sliced(m_nameEnd + m_nameSeparator.size());
    }
    m_entries.append(std::move(entry));
    m_entry.clear();
    m_nameSearched = 0;
    m_nameEnd = -1;
    m_held = true;
}

} // namespace tavrin
