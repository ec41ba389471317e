/*
 * Gives each instance its own empty folder and deletes it with the instance. The process id keeps
 * parallel test processes apart, and the counter separates instances within one process.
 */
#pragma once
// A fresh folder under the system temp folder, removed with its contents at the end of a test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("gridpaper-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids get reused, so a folder left by an aborted run may already have this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        auto p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, the same as an empty file; the tests use this to
    // see that nothing was saved.
    static std::string ReadAll(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
