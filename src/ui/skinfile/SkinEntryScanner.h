#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tavrin {

// Splits a skin file's deciphered bytes into its entries as they come, a block at a time, so
// that a file of megabytes is never held whole. Entries are separated by the entry separator;
// an entry's name ends at its first name separator and everything after it is data, so data
// holding that separator survives whole. Data up to the limit is kept; of longer data only
// where it lies.
class SkinEntryScanner
{
public:
    struct Entry
    {
        QString name;
        qint64 dataStart = 0; // in the file
        qint64 dataLength = 0;
        bool held = true; // data holds the bytes; otherwise they are left where they lie
        QByteArray data;
    };

    explicit SkinEntryScanner(qint64 dataLimit);

    // The next bytes of the deciphered file.
    void Feed(QByteArrayView bytes);
    // The file has ended, and with it the last entry.
    void Finish();
    const QList<Entry>& Entries() const { return m_entries; }

private:
    void appendToEntry(QByteArrayView bytes);
    void endEntry(qint64 end);

    const qint64 m_dataLimit;
    const QByteArray m_entrySeparator;
    const QByteArray m_nameSeparator;
    // Bytes not yet given to an entry: the block being searched, after the end of the block
    // before it that could begin a separator.
    QByteArray m_window;
    qint64 m_windowStart = 0;
    // The entry being read: its bytes so far, or only its name once its data went over the limit.
    qint64 m_entryStart = 0;
    QByteArray m_entry;
    qsizetype m_nameSearched = 0;
    qsizetype m_nameEnd = -1;
    bool m_held = true;
    QList<Entry> m_entries;
};

} // namespace tavrin
