#pragma once
// Giving memory back to the system. With glibc, blocks freed in the middle of the heap stay
// with the process; over a long session of scene after scene the resident size crept up by
// megabytes that nothing used. The world calls this after a scene is torn down; main() fixes
// the allocator's threshold for giving big blocks their own mapping (texture pixels).
namespace Memory {
// Whole free pages go back to the system. Costs about a millisecond; not for every frame.
void ReturnFreedMemory();
}  // namespace Memory
