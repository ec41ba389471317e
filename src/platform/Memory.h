#pragma once
// Giving memory back to the system. With glibc, blocks freed in the middle of the heap stay
// with the process; over a long session of scene after scene the resident size crept up by
// megabytes that nothing used. The world calls this after a scene is torn down and at the end
// of every frame (for requests made earlier); main() fixes the allocator's threshold for
// giving big blocks their own mapping (texture pixels).
namespace Memory {
// Whole free pages go back to the system. Costs about a millisecond; not for every frame.
void ReturnFreedMemory();
// The same, once `frames` more frames have ended: after a burst of work whose buffers are
// freed over the next frames (a finished level's picture laid out and drawn).
void ReturnFreedMemoryAfter(int frames);
// Called by the world when a frame ends; runs a request that has come due.
void FrameEnded();
}  // namespace Memory
