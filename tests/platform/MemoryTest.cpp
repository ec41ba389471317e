#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "platform/Memory.h"

namespace {
// Resident pages of this process, from /proc.
long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * 4;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif
}  // namespace

// Freed blocks in the middle of the heap (a later block still in use keeps the heap from
// shrinking) go back to the system: 32 MB of them, now and after a requested number of frames.
TEST(Memory, FreedBlocksInTheMiddleOfTheHeapGoBack) {
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
    for (int delay : {0, 3}) {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 8192; ++i) {  // 4 KB each: below the threshold for own mappings
            blocks.emplace_back(new char[4000]);
            std::fill_n(blocks.back().get(), 4000, static_cast<char>(i));
        }
        auto keep = std::make_unique<char[]>(4000);
        blocks.clear();
        const long before = ResidentKb();
        if (delay == 0) {
            Memory::ReturnFreedMemory();
        } else {
            Memory::ReturnFreedMemoryAfter(delay);
            for (int f = 0; f < delay - 1; ++f) Memory::FrameEnded();
            EXPECT_GT(ResidentKb(), before - 8 * 1024) << "returned before its frame";
            Memory::FrameEnded();
        }
        EXPECT_LT(ResidentKb(), before - 16 * 1024) << "delay " << delay;
    }
}
