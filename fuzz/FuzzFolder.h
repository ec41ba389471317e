#pragma once
// A private resource root for the table fuzzers, which read their input the way the game does:
// from files under the resources. $GRIDPAPER_FUZZ_TMP when set (fuzz/run.sh removes it
// afterwards: libFuzzer's timed exit skips static destructors), else a folder in /dev/shm.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        if (const char* dir = std::getenv("GRIDPAPER_FUZZ_TMP")) return std::filesystem::path(dir);
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return base / ("gridpaper-fuzz-" + std::to_string(::getpid()));
    }();
    static const bool made = [] {
        std::error_code ec;
        return std::filesystem::create_directories(root / "PointSourceJsons", ec);  // marks a resource root
    }();
    (void)made;
    return root;
}

inline void WriteFuzzFile(const std::string& relative, const char* data, size_t size) {
    auto p = FuzzFolder() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

// Removes the folder when the fuzzer exits normally.
struct FuzzFolderCleanup {
    ~FuzzFolderCleanup() {
        std::error_code ec;
        std::filesystem::remove_all(FuzzFolder(), ec);
    }
};
