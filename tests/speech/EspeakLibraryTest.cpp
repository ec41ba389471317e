// The speech library is loaded at run time: the installed one binds, and a missing or wrong
// one is told apart in the reason the log gives.
#include <gtest/gtest.h>

#include "platform/EspeakLibrary.h"

TEST(EspeakLibraryTest, TheInstalledLibraryBindsAndAMissingOrWrongOneSaysWhy) {
    espeak_library::Functions f{};
    std::string error;
    EXPECT_TRUE(espeak_library::LoadFrom(espeak_library::kFile, f, error)) << error;
    EXPECT_NE(f.Initialize, nullptr);
    EXPECT_NE(f.Synth, nullptr);

    error.clear();
    EXPECT_FALSE(espeak_library::LoadFrom("libespeak-ng.so.99", f, error));
    EXPECT_EQ(error.rfind("cannot load libespeak-ng.so.99", 0), 0u) << error;

    error.clear();
    EXPECT_FALSE(espeak_library::LoadFrom("libm.so.6", f, error)) << "the maths library speaks no words";
    EXPECT_EQ(error, "libm.so.6 has no espeak_ng_InitializePath");
}
