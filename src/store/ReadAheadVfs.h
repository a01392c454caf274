#pragma once

namespace tavrin {

// An engine file system over the default one whose main database files read ahead (see
// ReadAheadFile). Registered on first use, never as the default.
class ReadAheadVfs
{
public:
    // The name to open databases with; nullptr if the engine would not take it, which leaves
    // the default file system in use.
    static const char* name();

    // How much of the file one read fetches at most: a few hundred pages, so a scan makes a
    // system call per few hundred pages, while the window still sits in the processor cache.
    static constexpr int WindowSize = 256 * 1024;
};

} // namespace tavrin
