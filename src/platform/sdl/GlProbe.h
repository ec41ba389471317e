#pragma once
// Asks what OpenGL the display offers without loading the GL driver into the game: a short-
// lived child process opens a hidden GL window and reports the GL_RENDERER string. A software
// GL (Mesa's llvmpipe) maps tens of megabytes of compiler code, which would otherwise stay in
// the game's resident size even when it then draws with SDL's software renderer.
// Used by WindowLoop::Open before SDL's video starts in this process.
#include <optional>
#include <string>

namespace GlProbe {
// Whether the machine has a GPU device node at all (/dev/dri/render*, /dev/nvidia*). Without
// one, Mesa's OpenGL can only be a software rasterizer, and the probe (a fifth of a second
// of the GL driver starting up) is not needed.
bool GpuDevicePresent();
// The GL_RENDERER string, or nothing when the child could not make a GL context in time.
std::optional<std::string> RendererString();
}  // namespace GlProbe
