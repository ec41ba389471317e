#pragma once
// Reading a whole file that someone else may have put there: only a regular file is read (a
// folder, a FIFO or a device named like the file is refused without blocking), up to a size
// limit, and the answer says why not. Used by Resources, the save file, the preferences, the
// localization tables and the script reader. Safe on any thread (it neither logs nor keeps state).
#include <cstddef>
#include <optional>
#include <string>

class RegularFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };

    // Larger than any file the game reads or writes (the biggest level file is a few kB).
    static constexpr size_t kDefaultLimit = 16u << 20;

    struct Contents {
        Status status = Status::Missing;
        std::string text;    // the whole file when Ok
        std::string reason;  // why not, in words ("not a regular file", "Permission denied", ...)
        bool ok() const { return status == Status::Ok; }
    };

    static Contents Read(const std::string& path, size_t limit = kDefaultLimit);
    // The text, or nothing with the reason in `error` (when given).
    static std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr,
                                               size_t limit = kDefaultLimit);
};
