// Opening a link starts the system's opener once per second at most (a double tap opens one
// browser window) and the opener is reaped when it ends, so no zombie stays while the game runs.
// A stand-in xdg-open on the PATH records each start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"

using namespace std::chrono_literals;

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}
// 'Z' for a zombie, '\0' once the process is gone (reaped).
char StateOf(const std::string& pid) {
    const std::string stat = TempFolder::ReadAll("/proc/" + pid + "/stat");
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '\0' : stat[close + 2];
}
}  // namespace

TEST(OpenLinkTest, OneOpenerASecondAndEachIsReaped) {
    TempFolder bin;
    bin.Write("xdg-open", "#!/bin/sh\necho \"$$ $1\" >> " + bin.File("opened.txt") + "\n");
    std::filesystem::permissions(bin.File("xdg-open"), std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.Path() + ":" + oldPath).c_str(), 1);
    Log::SetQuiet(true);
    Device::SetHeadless(false);

    std::this_thread::sleep_for(1100ms);  // clear of any earlier link
    EXPECT_TRUE(Device::OpenURL("https://example.org/a"));
    EXPECT_FALSE(Device::OpenURL("https://example.org/a")) << "a double tap";
    std::this_thread::sleep_for(1100ms);
    EXPECT_TRUE(Device::OpenURL("https://example.org/b"));

    std::vector<std::string> opened;
    for (int i = 0; i < 300 && opened.size() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
        opened = Lines(TempFolder::ReadAll(bin.File("opened.txt")));
    }
    ::setenv("PATH", oldPath.c_str(), 1);
    Device::SetHeadless(false);
    Log::SetQuiet(false);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find(" https://example.org/a"), std::string::npos);
    EXPECT_NE(opened[1].find(" https://example.org/b"), std::string::npos);
    for (const auto& line : opened) {
        const std::string pid = line.substr(0, line.find(' '));
        char state = StateOf(pid);
        for (int i = 0; i < 200 && state != '\0'; ++i) {
            std::this_thread::sleep_for(10ms);
            state = StateOf(pid);
        }
        EXPECT_EQ(state, '\0') << "the opener " << pid << " is still there (state " << state << ")";
    }
}
