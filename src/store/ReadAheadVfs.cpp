/*
 * Registers with SQLite a file system that opens files through ReadAheadFile and forwards the
 * other calls to the default file system. The base's pointer travels in pAppData, where the
 * forwarding functions find it again. ReadAheadVfs::name() triggers the registration and hands out
 * the name that selects this file system when a database is opened.
 */
#include "ReadAheadVfs.h"

#include "ReadAheadFile.h"

#include <sqlite3.h>

namespace tavrin {

namespace {

sqlite3_vfs* baseOf(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    return ReadAheadFile::open(baseOf(vfs), ReadAheadVfs::WindowSize, name, file, flags, outFlags);
}

// Everything but opening a file is the base file system's own.
int deleteFile(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    // The base gets its own pointer, not vfs: its functions may read their own pAppData, which in
    // vfs holds the base instead. The forwarders below follow the same rule.
    return baseOf(vfs)->xDelete(baseOf(vfs), name, syncDir);
}

int checkAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    return baseOf(vfs)->xAccess(baseOf(vfs), name, flags, result);
}

int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return baseOf(vfs)->xFullPathname(baseOf(vfs), name, size, out);
}

void* dlOpen(sqlite3_vfs* vfs, const char* name)
{
    return baseOf(vfs)->xDlOpen(baseOf(vfs), name);
}

void dlError(sqlite3_vfs* vfs, int size, char* message)
{
    baseOf(vfs)->xDlError(baseOf(vfs), size, message);
}

using Symbol = void (*)();
Symbol dlSym(sqlite3_vfs* vfs, void* library, const char* name)
{
    return baseOf(vfs)->xDlSym(baseOf(vfs), library, name);
}

void dlClose(sqlite3_vfs* vfs, void* library)
{
    baseOf(vfs)->xDlClose(baseOf(vfs), library);
}

int randomness(sqlite3_vfs* vfs, int size, char* out)
{
    return baseOf(vfs)->xRandomness(baseOf(vfs), size, out);
}

int sleepFor(sqlite3_vfs* vfs, int microseconds)
{
    return baseOf(vfs)->xSleep(baseOf(vfs), microseconds);
}

int currentTime(sqlite3_vfs* vfs, double* now)
{
    return baseOf(vfs)->xCurrentTime(baseOf(vfs), now);
}

int lastError(sqlite3_vfs* vfs, int size, char* message)
{
    return baseOf(vfs)->xGetLastError(baseOf(vfs), size, message);
}

int currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now)
{
    return baseOf(vfs)->xCurrentTimeInt64(baseOf(vfs), now);
}

int setSystemCall(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call)
{
    return baseOf(vfs)->xSetSystemCall(baseOf(vfs), name, call);
}

sqlite3_syscall_ptr getSystemCall(sqlite3_vfs* vfs, const char* name)
{
    return baseOf(vfs)->xGetSystemCall(baseOf(vfs), name);
}

const char* nextSystemCall(sqlite3_vfs* vfs, const char* name)
{
    return baseOf(vfs)->xNextSystemCall(baseOf(vfs), name);
}

const char* registerOverDefault()
{
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    if (!base) {
        return nullptr;
    }
    // Lives as long as the engine may use it: to the end of the program.
    static sqlite3_vfs vfs{};
    vfs.iVersion = base->iVersion;
    // SQLite allocates this many bytes before it calls xOpen, so the base's own szOsFile would not
    // do for a file opened by openFile.
    vfs.szOsFile = ReadAheadFile::allocationSize(base);
    vfs.mxPathname = base->mxPathname;
    vfs.zName = "tavrin-read-ahead";
    vfs.pAppData = base;
    vfs.xOpen = &openFile;
    vfs.xDelete = &deleteFile;
    vfs.xAccess = &checkAccess;
    vfs.xFullPathname = &fullPathname;
    // A method the base lacks stays null here too, so SQLite sees that it is absent instead of
    // reaching a forwarder that would call a null pointer.
    vfs.xDlOpen = base->xDlOpen ? &dlOpen : nullptr;
    vfs.xDlError = base->xDlError ? &dlError : nullptr;
    vfs.xDlSym = base->xDlSym ? &dlSym : nullptr;
    vfs.xDlClose = base->xDlClose ? &dlClose : nullptr;
    vfs.xRandomness = &randomness;
    vfs.xSleep = &sleepFor;
    vfs.xCurrentTime = &currentTime;
    vfs.xGetLastError = base->xGetLastError ? &lastError : nullptr;
    // A base of an older version may have a structure that ends before these fields, so they are
    // read only after the version check. With a version 2 base, the three system call pointers
    // below stay null from the zero initialization.
    if (base->iVersion >= 2) {
        vfs.xCurrentTimeInt64 = base->xCurrentTimeInt64 ? &currentTimeInt64 : nullptr;
    }
    if (base->iVersion >= 3) {
        vfs.xSetSystemCall = base->xSetSystemCall ? &setSystemCall : nullptr;
        vfs.xGetSystemCall = base->xGetSystemCall ? &getSystemCall : nullptr;
        vfs.xNextSystemCall = base->xNextSystemCall ? &nextSystemCall : nullptr;
    }
    // The 0 registers without making this the default, so databases opened without a name keep
    // using the base.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
}

} // namespace

const char* ReadAheadVfs::name()
{
    // Initialized once even if several threads arrive together. A failure is kept as well: after a
    // nullptr, later calls do not try again.
    static const char* const registered = registerOverDefault();
    return registered;
}

} // namespace tavrin
