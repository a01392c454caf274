#include "ReadAheadFile.h"

#include "base/LargePages.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tavrin {

namespace {

// Windows start on this boundary, so the header bytes read at the start of each transaction
// and the first page share one window.
constexpr sqlite3_int64 Alignment = 4096;
// The first window of a transaction is this large and each further one twice the last, up to
// the window size: a transaction that looks up a few pages should not read a whole window.
constexpr int FirstFill = 16 * 1024;
// A table scan reads its leaf pages in file order, but now and then an interior page stored
// a little further on. Such a page is read alone, keeping the window the scan still needs;
// this many times a window at most, so that a scan that has moved on gets a window soon.
constexpr int MaxSkipsAhead = 8;

struct Handle
{
    sqlite3_file header; // first, as the engine sees it
    sqlite3_file* base; // the base file system's file, placed right after this struct
    unsigned char* window;
    sqlite3_int64 windowStart;
    int windowLength; // 0 while there is no window
    sqlite3_int64 fileSize; // -1 until a window is read under the current lock
    int windowSize;
    int nextFill;
    int skipsAhead; // reads near ahead of the window served without replacing it
    int lockLevel;
    bool buffering;
};

constexpr int BaseOffset = static_cast<int>((sizeof(Handle) + alignof(std::max_align_t) - 1)
                                            / alignof(std::max_align_t) * alignof(std::max_align_t));

Handle* handleOf(sqlite3_file* file)
{
    return reinterpret_cast<Handle*>(file);
}

sqlite3_file* baseOf(sqlite3_file* file)
{
    return handleOf(file)->base;
}

void dropWindow(Handle* handle)
{
    handle->windowLength = 0;
    handle->fileSize = -1;
    handle->nextFill = std::min(FirstFill, handle->windowSize);
}

// Reads the window that holds [offset, offset + amount) in one call; false when that would
// take the read past the end of the file or the read failed.
bool fillWindow(Handle* handle, int amount, sqlite3_int64 offset)
{
    handle->windowLength = 0;
    sqlite3_file* base = handle->base;
    // The size cannot shrink while the window may be kept: only this handle's own truncation
    // could, and that drops it. A size grown since only sends more reads to the base.
    if (handle->fileSize < 0 && base->pMethods->xFileSize(base, &handle->fileSize) != SQLITE_OK) {
        handle->fileSize = -1;
        return false;
    }
    const sqlite3_int64 start = offset - offset % Alignment;
    const sqlite3_int64 wanted = std::max<sqlite3_int64>(handle->nextFill, offset - start + amount);
    const sqlite3_int64 length = std::min<sqlite3_int64>({wanted, handle->windowSize, handle->fileSize - start});
    // What reaches past the end of the file is left to the base, which answers it its own way
    // (zero-filled, with a short-read code).
    if (offset + amount > start + length) {
        return false;
    }
    if (!handle->window) {
        handle->window = static_cast<unsigned char*>(sqlite3_malloc(handle->windowSize));
        if (!handle->window) {
            return false;
        }
        // New memory, all of which a file this large fills as it is read.
        PrefaultPages(handle->window, static_cast<size_t>(std::min<sqlite3_int64>(handle->windowSize, handle->fileSize)));
    }
    if (base->pMethods->xRead(base, handle->window, static_cast<int>(length), start) != SQLITE_OK) {
        return false;
    }
    handle->windowStart = start;
    handle->windowLength = static_cast<int>(length);
    handle->skipsAhead = 0;
    handle->nextFill = std::min(handle->nextFill * 2, handle->windowSize);
    return true;
}

int readFile(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset)
{
    Handle* handle = handleOf(file);
    // Only while this handle holds a shared lock can no other process change the file, so
    // the window never outlives one. Reads as large as a window gain nothing from it.
    const bool buffered = handle->buffering && handle->lockLevel >= SQLITE_LOCK_SHARED && offset >= 0
        && amount > 0 && amount < handle->windowSize;
    if (buffered) {
        const sqlite3_int64 windowEnd = handle->windowStart + handle->windowLength;
        const bool inWindow = handle->windowLength > 0 && offset >= handle->windowStart && offset + amount <= windowEnd;
        const bool skipAhead = !inWindow && handle->windowLength > 0 && handle->skipsAhead < MaxSkipsAhead
            && offset >= windowEnd + Alignment && offset < windowEnd + handle->windowSize;
        if (skipAhead) {
            ++handle->skipsAhead;
        } else if (inWindow || fillWindow(handle, amount, offset)) {
            std::memcpy(out, handle->window + (offset - handle->windowStart), static_cast<size_t>(amount));
            return SQLITE_OK;
        }
    }
    return handle->base->pMethods->xRead(handle->base, out, amount, offset);
}

int closeFile(sqlite3_file* file)
{
    Handle* handle = handleOf(file);
    const int rc = handle->base->pMethods->xClose(handle->base);
    sqlite3_free(handle->window);
    handle->window = nullptr;
    return rc;
}

// Writes and truncation by this handle change what the window holds.
int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    dropWindow(handleOf(file));
    return baseOf(file)->pMethods->xWrite(baseOf(file), data, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    dropWindow(handleOf(file));
    return baseOf(file)->pMethods->xTruncate(baseOf(file), size);
}

// Every lock change ends the window: between transactions another process (the command-line
// tool, a backup) may write the file.
int lockFile(sqlite3_file* file, int level)
{
    Handle* handle = handleOf(file);
    dropWindow(handle);
    const int rc = handle->base->pMethods->xLock(handle->base, level);
    if (rc == SQLITE_OK) {
        handle->lockLevel = level;
    }
    return rc;
}

int unlockFile(sqlite3_file* file, int level)
{
    Handle* handle = handleOf(file);
    dropWindow(handle);
    const int rc = handle->base->pMethods->xUnlock(handle->base, level);
    // After a failed unlock the lock held is unknown: read straight through until the next lock.
    handle->lockLevel = rc == SQLITE_OK ? level : SQLITE_LOCK_NONE;
    return rc;
}

// With a write-ahead log, other connections move pages into the file while this one holds
// its shared lock, so such a file is never read ahead.
int shmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** mapped)
{
    Handle* handle = handleOf(file);
    handle->buffering = false;
    dropWindow(handle);
    return handle->base->pMethods->xShmMap(handle->base, region, regionSize, extend, mapped);
}

int syncFile(sqlite3_file* file, int flags)
{
    return baseOf(file)->pMethods->xSync(baseOf(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return baseOf(file)->pMethods->xFileSize(baseOf(file), size);
}

int checkReservedLock(sqlite3_file* file, int* result)
{
    return baseOf(file)->pMethods->xCheckReservedLock(baseOf(file), result);
}

int fileControl(sqlite3_file* file, int op, void* arg)
{
    return baseOf(file)->pMethods->xFileControl(baseOf(file), op, arg);
}

int sectorSize(sqlite3_file* file)
{
    return baseOf(file)->pMethods->xSectorSize(baseOf(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return baseOf(file)->pMethods->xDeviceCharacteristics(baseOf(file));
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return baseOf(file)->pMethods->xShmLock(baseOf(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    baseOf(file)->pMethods->xShmBarrier(baseOf(file));
}

int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return baseOf(file)->pMethods->xShmUnmap(baseOf(file), deleteFlag);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer)
{
    return baseOf(file)->pMethods->xFetch(baseOf(file), offset, amount, pointer);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    return baseOf(file)->pMethods->xUnfetch(baseOf(file), offset, pointer);
}

sqlite3_io_methods methodsOfVersion(int version)
{
    sqlite3_io_methods methods{};
    methods.iVersion = version;
    methods.xClose = &closeFile;
    methods.xRead = &readFile;
    methods.xWrite = &writeFile;
    methods.xTruncate = &truncateFile;
    methods.xSync = &syncFile;
    methods.xFileSize = &fileSize;
    methods.xLock = &lockFile;
    methods.xUnlock = &unlockFile;
    methods.xCheckReservedLock = &checkReservedLock;
    methods.xFileControl = &fileControl;
    methods.xSectorSize = &sectorSize;
    methods.xDeviceCharacteristics = &deviceCharacteristics;
    if (version >= 2) {
        methods.xShmMap = &shmMap;
        methods.xShmLock = &shmLock;
        methods.xShmBarrier = &shmBarrier;
        methods.xShmUnmap = &shmUnmap;
    }
    if (version >= 3) {
        methods.xFetch = &fetch;
        methods.xUnfetch = &unfetch;
    }
    return methods;
}

// The engine calls the methods its version says a file has, so a file offers exactly the
// ones of its base (up to the newest this build knows).
const sqlite3_io_methods* methodsFor(int baseVersion)
{
    static const sqlite3_io_methods versions[] = {methodsOfVersion(1), methodsOfVersion(2), methodsOfVersion(3)};
    return &versions[std::clamp(baseVersion, 1, 3) - 1];
}

} // namespace

int ReadAheadFile::allocationSize(const sqlite3_vfs* base)
{
    return BaseOffset + base->szOsFile;
}

int ReadAheadFile::open(sqlite3_vfs* base, int windowSize, const char* name, sqlite3_file* file, int flags,
                        int* outFlags)
{
    auto* handle = handleOf(file);
    handle->header.pMethods = nullptr;
    handle->base = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + BaseOffset);
    handle->base->pMethods = nullptr;
    handle->window = nullptr;
    handle->windowStart = 0;
    handle->windowSize = windowSize;
    handle->skipsAhead = 0;
    handle->lockLevel = SQLITE_LOCK_NONE;
    // Journals, temporary files and the rest are read as they are.
    handle->buffering = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    dropWindow(handle);

    const int rc = base->xOpen(base, name, handle->base, flags, outFlags);
    if (rc == SQLITE_OK && handle->base->pMethods) {
        handle->header.pMethods = methodsFor(handle->base->pMethods->iVersion);
        return rc;
    }
    // The engine closes only files it was handed methods for.
    if (handle->base->pMethods) {
        handle->base->pMethods->xClose(handle->base);
        handle->base->pMethods = nullptr;
    }
    return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
}

} // namespace tavrin
