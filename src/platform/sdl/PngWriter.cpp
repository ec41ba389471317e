/*
 * Encodes a surface into a string of bytes, then writes that string out with POSIX calls. Save
 * picks the encoder by the path's ending and opens the file only after encoding succeeded, so a
 * failed encode leaves an existing file untouched. Each failure stores its reason through `error`,
 * which must not be null.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// SDL counts written objects, not bytes, hence `count` as the result.
size_t Append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
int Close(SDL_RWops* rw) {
    // Frees only the stream; the string behind it belongs to the caller.
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

namespace {
// SDL writes a BMP's header last, seeking back, so it goes into a buffer of its final size.
bool EncodeBmp(SDL_Surface* surface, std::string& bytes, std::string* error) {
    // Four bytes a pixel plus room for headers: 100 x 50 gives 21024.
    bytes.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4 + 1024);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open, since its position is still needed to trim the buffer.
    if (!rw || SDL_SaveBMP_RW(surface, rw, 0) != 0) {
        *error = SDL_GetError();
        if (rw) SDL_RWclose(rw);
        return false;
    }
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return true;
}

bool EncodePng(SDL_Surface* surface, std::string& bytes, std::string* error) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        *error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->write = Append;
    rw->close = Close;
    rw->hidden.unknown.data1 = &bytes;
    // The 1 makes the call close the stream, so it is not closed again here.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        *error = SDL_GetError();
        return false;
    }
    return true;
}
}  // namespace

bool PngWriter::Save(SDL_Surface* surface, const std::string& path, std::string* error) {
    std::string bytes;
    // BMP is written as it is, without compression: timing scripts take it so that encoding
    // the picture does not count as drawing it.
    const bool bmp = path.size() >= 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    // The ending is matched exactly, so ".BMP" still gets a PNG.
    if (!(bmp ? EncodeBmp(surface, bytes, error) : EncodePng(surface, bytes, error))) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes; `done` marks where the next one resumes.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *error = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}
