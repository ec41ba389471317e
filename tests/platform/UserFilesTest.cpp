// Where the game puts the files people keep, how it names them, and which file:// links the
// link opener lets through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {
// Gives each test its own home folder under the temp directory. The environment is shared by the
// whole process, so the old values are kept and put back.
class UserFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart; a folder left by an earlier run
        // with the same id is removed first.
        root = fs::temp_directory_path() / ("gridpaper_userfiles_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "home/.config");
        // Has to come before the changes below. Variables that were not set are not recorded, so
        // TearDown leaves them unset.
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_PICTURES_DIR"})
            if (const char* old = std::getenv(v)) saved.emplace_back(v, old);
        setenv("HOME", (root / "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("XDG_PICTURES_DIR");
        Device::SetHeadless(true);
        Log::SetQuiet(true);
        Log::ClearRecent();
    }
    void TearDown() override {
        // Clears all four first, since `saved` cannot say which ones had no value before.
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_PICTURES_DIR"}) unsetenv(v);
        for (const auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
        Device::SetHeadless(false);
        Log::SetQuiet(false);
        fs::remove_all(root);
    }
    fs::path root;
    std::vector<std::pair<std::string, std::string>> saved;
};
}  // namespace

TEST_F(UserFilesTest, FoldersComeFromTheEnvironmentThenUserDirsThenHome) {
    const std::string home = (root / "home").string();
    EXPECT_EQ(UserFolders::Documents(), home) << "nothing configured";
    fs::create_directories(root / "home/Dokumente");
    fs::create_directories(root / "home/Bilder");
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the next lookup reads it.
    std::ofstream(root / "home/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                                           "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    EXPECT_EQ(UserFolders::Documents(), home + "/Dokumente");
    EXPECT_EQ(UserFolders::Pictures(), home + "/Bilder");
    // The variable wins over user-dirs.dirs even when its folder is missing: the answer falls back
    // to home, not to "Bilder".
    setenv("XDG_PICTURES_DIR", (root / "elsewhere").c_str(), 1);
    EXPECT_EQ(UserFolders::Pictures(), home) << "a folder that does not exist is not used";
    fs::create_directories(root / "elsewhere");
    EXPECT_EQ(UserFolders::Pictures(), (root / "elsewhere").string());
}

TEST_F(UserFilesTest, NewFilesNeverOverwriteOldOnes) {
    const std::string dir = root.string();
    std::ofstream(root / "Gridpaper - Tent.png") << "an older picture";
    // Nothing is written to the returned path here, yet the next call gives (3): claiming a name
    // is enough to take it.
    std::string second = UserFolders::ClaimNewFile(dir, "Gridpaper - Tent", ".png");
    EXPECT_EQ(second, (root / "Gridpaper - Tent (2).png").string());
    EXPECT_EQ(UserFolders::ClaimNewFile(dir, "Gridpaper - Tent", ".png"), (root / "Gridpaper - Tent (3).png").string());
    EXPECT_EQ(UserFolders::ClaimNewFile(dir, "Gridpaper - Cat", ".png"), (root / "Gridpaper - Cat.png").string());
    std::ifstream in(root / "Gridpaper - Tent.png");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "an older picture");
    // An empty string reports that no file could be claimed; the missing folder is not a reason to
    // pick another place.
    EXPECT_EQ(UserFolders::ClaimNewFile((root / "no-such-folder").string(), "x", ".png"), "");
    // The slash, the backslash and the newline each become "_", so a title cannot lead into
    // another folder. A name of dots alone, "..", is replaced as a whole.
    EXPECT_EQ(UserFolders::SafeStem("a/b\\c\n"), "a_b_c_");
    EXPECT_EQ(UserFolders::SafeStem(".."), "picture");
}

TEST_F(UserFilesTest, OnlyAFileTheGameWroteOpensAsAFileLink) {
    fs::path pdf = root / "Gridpaper - Tent & Sun.pdf";
    std::ofstream(pdf) << "%PDF";
    const std::string url = Device::FileUrl(pdf.string());
    // Spaces become %20 and "&" becomes %26, while the slashes between folders stay as they are.
    EXPECT_EQ(url, "file://" + root.string() + "/Gridpaper%20-%20Tent%20%26%20Sun.pdf");
    EXPECT_FALSE(Device::IsSafeUrl(url)) << "not announced yet";
    EXPECT_FALSE(Device::IsSafeUrl("file:///etc/passwd"));
    // This call is what announces the file: the same link was refused just before it and is let
    // through after.
    Device::OpenWrittenFile(pdf.string());
    EXPECT_TRUE(Log::Contains("Open link: " + url));
    EXPECT_TRUE(Device::IsSafeUrl(url));
    EXPECT_FALSE(Device::IsSafeUrl("file:///etc/passwd")) << "announcing one file lets no other through";
    EXPECT_FALSE(Device::OpenWrittenFile((root / "missing.pdf").string()));
    // The failed open above must not have announced the missing file.
    EXPECT_FALSE(Device::IsSafeUrl(Device::FileUrl((root / "missing.pdf").string())));
}
