// The save, the preferences and the analytics probe write through temporary files created new:
// a link planted where an older build put its temporary file (the save's name with the
// process id, the preferences' ".tmp", the probe's name with the process id) or anywhere else
// is never written through, and the written files are the game's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "model/SaveFile.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Device.h"
#include "platform/LocalAnalytics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace fs = std::filesystem;

TEST(SafeWriteTest, NoWriteGoesThroughALinkPlantedInTheDataFolder) {
    TempFolder data, elsewhere;
    elsewhere.Write("victim.txt", "precious");
    const std::string victim = elsewhere.File("victim.txt");
    const std::string pid = std::to_string(::getpid());
    for (const std::string& name : {"saveload_1.json.tmp" + pid, std::string("preferences.json.tmp"),
                                    ".analytics-check-" + pid, std::string("saveload_1.json.tmp")})
        fs::create_symlink(victim, data.File(name));

    Log::SetQuiet(true);
    Device::SetPersistentDataPath(data.Path());
    StateManager* state = StateManager::GetInstance();
    *state = StateManager{};
    state->jsonSavePath = StateManager::SaveFilePath();
    EXPECT_TRUE(state->Save());
    Preferences::Reload();
    Preferences::SetString("was_onboarding_showing_0", "onBoarding_was_show");
    EXPECT_EQ(LocalAnalytics::CheckFolder(data.Path()), DependencyStatus::Available);

    EXPECT_EQ(TempFolder::ReadAll(victim), "precious") << "a write went through a planted link";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.File("saveload_1.json"))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.File("preferences.json"))));
    EXPECT_NE(TempFolder::ReadAll(data.File("saveload_1.json")).find("\"version\""), std::string::npos);

    // Two temporary files of the same target never share a name, and neither replaces a file.
    std::string first, second, error;
    const int a = AtomicFile::CreateTemporary(data.File("x.json"), &first, &error);
    const int b = AtomicFile::CreateTemporary(data.File("x.json"), &second, &error);
    ASSERT_GE(a, 0) << error;
    ASSERT_GE(b, 0) << error;
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(data.File("x.json.tmp") + pid + ".", 0), 0u) << first;
    ::close(a);
    ::close(b);

    *state = StateManager{};
    Device::SetPersistentDataPath("");
    Preferences::Reload();
    Log::SetQuiet(false);
}
