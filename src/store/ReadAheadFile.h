#pragma once

struct sqlite3_file;
struct sqlite3_vfs;

namespace tavrin {

// A file of the database engine opened over another engine file system. A main database file
// serves small reads from a window of the file read in one piece: the engine reads a page per
// call (an encrypted file cannot be memory-mapped), and a whole-table read would otherwise
// cost a system call for every page. Everything else is handed to the base file unchanged.
class ReadAheadFile
{
public:
    // The bytes the engine must set aside for one file opened over base.
    static int allocationSize(const sqlite3_vfs* base);

    // Opens name through base into file (allocationSize bytes), as the engine's xOpen does.
    // Reads smaller than windowSize may be served from the window.
    static int open(sqlite3_vfs* base, int windowSize, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);
};

} // namespace tavrin
