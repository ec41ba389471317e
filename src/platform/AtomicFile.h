#pragma once
// Writing a file whole or not at all, for the save file, the preferences and the analytics
// probe. The temporary file is always created new (never opened through a symlink or over an
// existing file someone placed there), under a name no other process can guess ahead.
#include <sys/types.h>

#include <cstddef>
#include <string>

class AtomicFile {
public:
    // Creates `path` + ".tmp<pid>.<random>" for writing (O_CREAT | O_EXCL | O_NOFOLLOW, mode
    // 0644 before the umask). The process id lets a later start tell the temporaries of ended
    // processes from those of a live one. Returns the descriptor and sets `tmpPath`, or -1 and
    // `error`.
    static int CreateTemporary(const std::string& path, std::string* tmpPath, std::string* error);

    // Writes `text` to a new temporary file beside `path`, flushes it to disk and renames it over
    // `path`, so a crash or a full disk leaves either the old file or the new one. On failure the
    // old file is untouched, the temporary file is removed and `error` says why. The folder is
    // made again when it has gone.
    static bool Write(const std::string& path, const std::string& text, std::string* error);

    // Writes completed by this process (a completed picture is one write, not two).
    static long CompletedWrites();

    // The call that puts bytes into the temporary file, ::write's contract (a short count or -1
    // and errno). Tests put a full disk here. Returns the one it replaces.
    using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
    static WriteCall SetWriteCall(WriteCall call);
};
