#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/ImageHeader.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/TextWrap.h"
#include "platform/sdl/Mesh2D.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SurfaceBlend.h"

namespace {
// fontconfig reads its configuration once; every renderer shares the answer.
const std::optional<FontFiles>& LocatedFonts() {
    static const std::optional<FontFiles> fonts = FontLocator::Find();
    return fonts;
}

size_t ScreenBytes(Vector2 size, float screens) {
    return static_cast<size_t>(std::max(1.0f, size.x) * std::max(1.0f, size.y) * 4 * screens);
}
size_t TextureBytes(int w, int h) { return static_cast<size_t>(std::max(1, w)) * static_cast<size_t>(std::max(1, h)) * 4; }

SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void RenderMesh(SDL_Renderer* r, const Mesh2D& mesh, Color c, float outputHeight) {
    if (mesh.indices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.vertices.size());
    SDL_Color col{c.r, c.g, c.b, c.a};
    for (const auto& p : mesh.vertices) v.push_back({{p.x, outputHeight - p.y}, col, {0, 0}});
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}
}  // namespace

void SdlRenderer::CachedTexture::Release() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
    for (SDL_Surface* band : bands) SDL_FreeSurface(band);
    surface_blend::Release(scaled);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Vector2 size, std::function<void()> present)
    : renderer_(renderer),
      size_(size),
      present_(std::move(present)),
      fontCache_(kFontCacheSize, [](TTF_Font*& f) { if (f) TTF_CloseFont(f); }),
      sprites_(ScreenBytes(size, kSpriteCacheScreens), [](CachedTexture& t) { t.Release(); }),
      texts_(ScreenBytes(size, kTextCacheScreens), [](CachedTexture& t) { t.Release(); }) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Cannot start the text renderer: ") + TTF_GetError());
    fonts_ = LocatedFonts();
}

SdlRenderer::~SdlRenderer() {
    // Textures and fonts go before the renderer and TTF that made them.
    sprites_.Clear();
    texts_.Clear();
    fontCache_.Clear();
    if (ttfReady_) TTF_Quit();
}

void SdlRenderer::SetOutputSize(Vector2 size) {
    size_ = size;
    sprites_.SetCapacity(ScreenBytes(size, kSpriteCacheScreens));
    texts_.SetCapacity(ScreenBytes(size, kTextCacheScreens));
}

void SdlRenderer::WarnOnce(const std::string& line) {
    if (warned_.insert(line).second) Log::Warning(line);
}

// Whether any of the box (pixels, origin bottom-left) can show: inside the output and the clip.
// Off-screen work is skipped before any geometry is built (the collection draws thousands of
// lines, most of them scrolled out of sight).
bool SdlRenderer::Visible(float x0, float y0, float x1, float y1) const {
    const RectF v = VisibleArea();
    return x1 >= v.x && x0 <= v.x + v.w && y1 >= v.y && y0 <= v.y + v.h;
}

// The output within the clip (pixels, origin bottom-left).
RectF SdlRenderer::VisibleArea() const {
    if (!clip_) return {0, 0, size_.x, size_.y};
    return {static_cast<float>(clip_->x), size_.y - static_cast<float>(clip_->y + clip_->h), static_cast<float>(clip_->w),
            static_cast<float>(clip_->h)};
}

void SdlRenderer::Clear(Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    clipApplied_ = true;
    pendingClear_ = c;
}

void SdlRenderer::FlushClear() {
    if (!pendingClear_) return;
    const Color c = *pendingClear_;
    pendingClear_.reset();
    if (c.a == 255 && surface_blend::Supports(direct_)) {
        SDL_RenderFlush(renderer_);
        surface_blend::FillOpaque(direct_, {0, 0, direct_->w, direct_->h}, c, nullptr);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);  // the whole output, whatever the clip
}

void SdlRenderer::FillRect(const RectF& px, Color c, float cornerRadiusPx) {
    if (px.w <= 0 || px.h <= 0 || c.a == 0 || !Visible(px.x, px.y, px.x + px.w, px.y + px.h)) return;
    const bool opaque = c.a == 255;
    if (pendingClear_) {
        const bool coversAll = opaque && cornerRadiusPx <= 0.5f && !clip_ && px.x <= 0 && px.y <= 0 &&
                               px.x + px.w >= size_.x && px.y + px.h >= size_.y;
        if (coversAll) pendingClear_.reset();
        else FlushClear();
    }
    if (cornerRadiusPx > 0.5f) {
        FillRoundedRect(ToSdl(px), cornerRadiusPx, c);
    } else if (!opaque && surface_blend::Supports(direct_)) {
        const SDL_FRect f = ToSdl(px);
        // The pixels SDL's software renderer fills for this rectangle.
        FillSpans({{static_cast<int>(f.x), static_cast<int>(f.y), std::max(1, static_cast<int>(f.w)),
                    std::max(1, static_cast<int>(f.h))}},
                  c);
    } else if (opaque && direct_) {
        // Straight into the frame, as the software renderer would fill it, without queueing
        // a colour, a blend mode and a clip for each of the many thin fills of a redraw.
        const SDL_FRect f = ToSdl(px);
        const SDL_Rect r{static_cast<int>(f.x), static_cast<int>(f.y), std::max(1, static_cast<int>(f.w)),
                         std::max(1, static_cast<int>(f.h))};
        SDL_RenderFlush(renderer_);  // what was drawn before goes first
        if (surface_blend::Supports(direct_)) {
            surface_blend::FillOpaque(direct_, r, c, clip_ ? &*clip_ : nullptr);
        } else {
            SDL_SetClipRect(direct_, clip_ ? &*clip_ : nullptr);
            SDL_FillRect(direct_, &r, SDL_MapRGBA(direct_->format, c.r, c.g, c.b, c.a));
            SDL_SetClipRect(direct_, nullptr);
        }
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_FRect r = ToSdl(px);
        ApplyClip();
        SDL_RenderFillRectF(renderer_, &r);
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

// An opaque fill needs no blending; the software renderer then writes whole rows at once,
// many times faster than its blended path. A translucent one on the software frame is
// blended by pixman, which is faster still than SDL's pixel-by-pixel blend.
void SdlRenderer::FillSpans(const std::vector<SDL_Rect>& spans, Color c) {
    if (spans.empty()) return;
    if (c.a != 255 && surface_blend::Supports(direct_)) {
        SDL_RenderFlush(renderer_);  // what was drawn before goes first
        surface_blend::FillRects(direct_, spans.data(), static_cast<int>(spans.size()), c, clip_ ? &*clip_ : nullptr);
        return;
    }
    const bool opaque = c.a == 255;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    ApplyClip();
    SDL_RenderFillRects(renderer_, spans.data(), static_cast<int>(spans.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// One span per pixel row in the corner bands and a single rectangle between them: the
// software renderer fills rectangles far faster than it rasterises triangles (a big panel as
// a triangle fan took milliseconds). Spans never overlap, so a translucent colour blends once.
void SdlRenderer::FillRoundedRect(const SDL_FRect& box, float radius, Color c) {
    radius = std::min({radius, box.w / 2, box.h / 2});
    const int top = static_cast<int>(std::lround(box.y));
    const int bottom = static_cast<int>(std::lround(box.y + box.h));
    const float bandTop = box.y + radius, bandBottom = box.y + box.h - radius;
    std::vector<SDL_Rect> spans;
    spans.reserve(static_cast<size_t>(2 * radius + 3));
    int fullFrom = -1;  // first row of the current run of full-width rows
    auto flushFull = [&](int row) {
        if (fullFrom < 0) return;
        const int l = static_cast<int>(std::lround(box.x)), r = static_cast<int>(std::lround(box.x + box.w));
        spans.push_back({l, fullFrom, r - l, row - fullFrom});
        fullFrom = -1;
    };
    for (int row = top; row < bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5f;  // pixel centre
        float dy = 0;
        if (y < bandTop) dy = bandTop - y;
        else if (y > bandBottom) dy = y - bandBottom;
        if (dy <= 0) {
            if (fullFrom < 0) fullFrom = row;
            continue;
        }
        flushFull(row);
        if (dy >= radius) continue;
        const float inset = radius - std::sqrt(radius * radius - dy * dy);
        const int l = static_cast<int>(std::lround(box.x + inset));
        const int r = static_cast<int>(std::lround(box.x + box.w - inset));
        if (r > l) spans.push_back({l, row, r - l, 1});
    }
    flushFull(bottom);
    FillSpans(spans, c);
}

// ---------------------------------------------------------------- sprites
std::optional<SdlRenderer::SpriteFile> SdlRenderer::ReadSprite(const std::string& sprite) {
    // Only a regular file, and only once its declared size is sane: a folder named like a
    // sprite, or an SVG declaring 30000 x 30000, would bring the image loader down.
    std::error_code ec;
    SpriteFile f;
    f.svg = std::filesystem::symlink_status(Resources::FullPath(sprite + ".svg"), ec).type() !=
            std::filesystem::file_type::not_found;
    const std::string path = Resources::FullPath(sprite + (f.svg ? ".svg" : ".png"));
    RegularFile::Contents file = RegularFile::Read(path, 8u << 20);
    if (file.status == RegularFile::Status::Missing) return std::nullopt;
    std::optional<std::string> refusal;
    if (!file.ok()) {
        refusal = file.reason;
    } else {
        f.size = f.svg ? ImageHeader::Svg(file.text) : ImageHeader::Png(file.text);
        refusal = ImageHeader::Refusal(f.size);
    }
    if (refusal) {
        WarnOnce("Sprite " + path + " left out: " + *refusal);
        return std::nullopt;
    }
    f.bytes = std::move(file.text);
    return f;
}

SDL_Surface* SdlRenderer::LoadSpriteSurface(const std::string& sprite, int w, int h) {
    auto file = ReadSprite(sprite);
    if (!file) return nullptr;
    w = std::min(w, static_cast<int>(ImageHeader::kMaxSide));
    h = std::min(h, static_cast<int>(ImageHeader::kMaxSide));
    SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    if (!rw) return nullptr;
    // Raster art (banners) is scaled by the renderer.
    SDL_Surface* s = file->svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return s;
}

std::optional<float> SdlRenderer::SpriteAspect(const std::string& sprite) {
    if (auto it = aspects_.find(sprite); it != aspects_.end()) return it->second;
    std::optional<float> aspect;
    // The header gives the shape the rasterizer would; rasterizing the whole picture just to
    // learn it took most of the first frame.
    if (auto file = ReadSprite(sprite); file && file->size) {
        const auto w = file->svg ? ImageHeader::SvgPixels(file->size->width) : file->size->width;
        const auto h = file->svg ? ImageHeader::SvgPixels(file->size->height) : file->size->height;
        if (h > 0) aspect = static_cast<float>(w) / static_cast<float>(h);
    } else if (SDL_Surface* s = file ? LoadSpriteSurface(sprite, 0, 0) : nullptr) {
        if (s->h > 0) aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
        SDL_FreeSurface(s);
    }
    aspects_[sprite] = aspect;
    return aspect;
}

const SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const std::string& sprite, int w, int h, std::string& key) {
    key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto* t = sprites_.Find(key)) return t;
    SDL_Surface* s = LoadSpriteSurface(sprite, w, h);
    if (!s) {
        WarnOnce("Sprite not found or unreadable: " + sprite + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    CachedTexture t = MakeImage(s, w, h, true);
    if (!t.texture && !t.surface) return nullptr;
    return &sprites_.Put(key, t, TextureBytes(w, h) * (t.bands.empty() ? 1 : 2));  // bands: a plain copy too
}

void SdlRenderer::DrawSprite(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) {
    if (sprite.empty() || px.w < 1 || px.h < 1 || tint.a == 0 || !Visible(px.x, px.y, px.x + px.w, px.y + px.h)) return;
    RectF r = px;
    if (preserveAspect) {
        auto aspect = SpriteAspect(sprite);
        if (!aspect) {
            WarnOnce("Sprite not found or unreadable: " + sprite);
            return;
        }
        // Fit inside the rectangle, centred.
        if (r.w / r.h > *aspect) {
            float w = r.h * *aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            float h = r.w / *aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    // Rasterized at the size laid out; a passing tween scale stretches that picture.
    int w = std::max(1, static_cast<int>(std::lround(r.w / transient_)));
    int h = std::max(1, static_cast<int>(std::lround(r.h / transient_)));
    std::string key;
    const CachedTexture* t = SpriteTexture(sprite, w, h, key);
    if (!t) return;
    if (size_t more = Copy(*t, ToSdl(r), tint)) sprites_.AddWeight(key, more);
}

SdlRenderer::CachedTexture SdlRenderer::MakeImage(SDL_Surface* s, int w, int h, bool banded) {
    if (!s) return {};
    if (!direct_) return {MakeTexture(renderer_, s), nullptr, w, h, nullptr, {}, {}};
    // In the frame's own format and run-length encoded, a blit copies opaque runs and skips
    // clear ones instead of blending pixel by pixel.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(s, direct_->format->format, 0);
    SDL_FreeSurface(s);
    if (!image) return {};
    // The SVG loader keeps the picture's aspect and raster art comes at its own size: stretched
    // once here, the picture is then copied as it is on every frame instead of scaled.
    if ((image->w != w || image->h != h) && surface_blend::Supports(direct_)) {
        if (SDL_Surface* sized = surface_blend::Resample(image, w, h)) {
            SDL_FreeSurface(image);
            image = sized;
        }
    }
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    CachedTexture t{nullptr, image, w, h, nullptr, {}, {}};
    if (banded && image->h > 2 * kBandRows) t.bands = Bands(image);
    if (t.bands.empty()) SDL_SetSurfaceRLE(image, 1);
    return t;
}

std::vector<SDL_Surface*> SdlRenderer::Bands(SDL_Surface* image) {
    std::vector<SDL_Surface*> bands;
    const size_t rowBytes = static_cast<size_t>(image->w) * image->format->BytesPerPixel;
    for (int y = 0; y < image->h; y += kBandRows) {
        const int rows = std::min(kBandRows, image->h - y);
        SDL_Surface* band = SDL_CreateRGBSurfaceWithFormat(0, image->w, rows, image->format->BitsPerPixel, image->format->format);
        if (!band) {
            for (SDL_Surface* b : bands) SDL_FreeSurface(b);
            return {};  // the whole picture is blitted instead
        }
        for (int r = 0; r < rows; ++r)
            std::memcpy(static_cast<char*>(band->pixels) + static_cast<size_t>(r) * band->pitch,
                        static_cast<const char*>(image->pixels) + static_cast<size_t>(y + r) * image->pitch, rowBytes);
        SDL_SetSurfaceBlendMode(band, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(band, 1);
        bands.push_back(band);
    }
    return bands;
}

size_t SdlRenderer::Copy(const CachedTexture& t, const SDL_FRect& dst, Color mod) {
    if (warming_) return 0;
    FlushClear();
    if (t.texture) {
        SDL_SetTextureColorMod(t.texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(t.texture, mod.a);
        ApplyClip();
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        return 0;
    }
    size_t made = 0;
    SDL_RenderFlush(renderer_);  // what was drawn before goes first
    SDL_SetSurfaceColorMod(t.surface, mod.r, mod.g, mod.b);
    SDL_SetSurfaceAlphaMod(t.surface, mod.a);
    SDL_SetClipRect(direct_, clip_ ? &*clip_ : nullptr);
    SDL_Rect to{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    // The SVG loader keeps the picture's own aspect, so the surface may differ from the size
    // asked for: stretch it to the rectangle as the window's textures are.
    if (to.w == t.surface->w && to.h == t.surface->h) {
        if (t.bands.empty()) SDL_BlitSurface(t.surface, nullptr, direct_, &to);
        for (size_t i = 0; i < t.bands.size(); ++i) {
            SDL_Surface* band = t.bands[i];
            SDL_SetSurfaceColorMod(band, mod.r, mod.g, mod.b);
            SDL_SetSurfaceAlphaMod(band, mod.a);
            // Bands wholly outside the clip are turned away before any row is walked.
            SDL_Rect at{to.x, to.y + static_cast<int>(i) * kBandRows, band->w, band->h};
            SDL_BlitSurface(band, nullptr, direct_, &at);
        }
    } else if (surface_blend::Supports(direct_)) {
        const Color tint{mod.r, mod.g, mod.b, 255};
        const bool counted = t.scaled != nullptr;  // a copy in another tint weighs the same
        if (t.scaled && !(t.scaledTint == tint)) {
            surface_blend::Release(t.scaled);
            t.scaled = nullptr;
        }
        if (!t.scaled) {
            t.scaled = surface_blend::MakeSource(t.surface, tint), t.scaledTint = tint;
            if (t.scaled && !counted) made = TextureBytes(t.surface->w, t.surface->h);
        }
        surface_blend::Composite(direct_, t.scaled, to, mod.a, clip_ ? &*clip_ : nullptr);
    } else {
        SDL_BlitScaled(t.surface, nullptr, direct_, &to);
    }
    SDL_SetClipRect(direct_, nullptr);
    return made;
}

// Drawn as usual with the copy left out; the clip goes for the while, as the picture is
// wanted wherever it will show.
void SdlRenderer::WarmSprite(const std::string& sprite, const RectF& px, bool preserveAspect) {
    const auto clip = std::exchange(clip_, std::nullopt);
    warming_ = true;
    DrawSprite(sprite, px, {255, 255, 255, 255}, preserveAspect);
    warming_ = false;
    clip_ = clip;
    clipApplied_ = false;
}

void SdlRenderer::WarmText(const TextDraw& t) {
    const auto clip = std::exchange(clip_, std::nullopt);
    warming_ = true;
    DrawText(t);
    warming_ = false;
    clip_ = clip;
    clipApplied_ = false;
}

// ---------------------------------------------------------------- text
TTF_Font* SdlRenderer::Font(int sizePx, bool bold) {
    if (!fonts_ || !ttfReady_) return nullptr;
    sizePx = std::clamp(sizePx, 1, 1000);
    int key = sizePx * 2 + (bold ? 1 : 0);
    if (auto* f = fontCache_.Find(key)) return *f;
    bool ownBold = bold && !fonts_->bold.empty();
    const std::string& file = ownBold ? fonts_->bold : fonts_->regular;
    std::string& data = fontData_[ownBold ? 1 : 0];
    if (data.empty()) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            Sint64 n = SDL_RWsize(rw);
            if (n > 0) {
                data.resize(static_cast<size_t>(n));
                if (SDL_RWread(rw, data.data(), 1, data.size()) != data.size()) data.clear();
            }
            SDL_RWclose(rw);
        }
        ++work_.fileReads;
    }
    TTF_Font* font = data.empty() ? nullptr : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, sizePx);
    ++work_.fontOpens;
    if (!font) {
        WarnOnce("Cannot open the font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return fontCache_.Put(key, font);
}

int SdlRenderer::LineWidth(TTF_Font* font, const std::string& line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> SdlRenderer::LayoutLines(const std::string& text, TTF_Font* font, float maxWidth, bool wrap) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!wrap) {
            lines.push_back(para);
        } else {
            // Greedy word wrap; a word wider than the line stands alone (shrinking may follow).
            const size_t first = lines.size();
            std::string line;
            size_t pos = 0;
            bool any = false;
            while (pos <= para.size()) {
                size_t sp = para.find(' ', pos);
                std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
                pos = sp == std::string::npos ? para.size() + 1 : sp + 1;
                if (word.empty()) continue;
                std::string candidate = line.empty() ? word : line + ' ' + word;
                if (!line.empty() && static_cast<float>(LineWidth(font, candidate)) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
            }
            if (any || para.empty()) lines.push_back(line);
            AvoidLoneShortLastWord(lines, first, [&](const std::string& l) {
                return static_cast<float>(LineWidth(font, l)) <= maxWidth;
            });
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const std::string& line, int sizePx, Color c, bool bold,
                                                           std::string& key) {
    key = std::to_string(sizePx) + (bold ? "b" : "r") + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
                      std::to_string(c.b) + '|' + line;
    if (auto* t = texts_.Find(key)) return t;
    TTF_Font* font = Font(sizePx, bold);
    if (!font) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    ++work_.rasterized;
    if (!s) {
        WarnOnce(std::string("Cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    int w = s->w, h = s->h;
    CachedTexture t = MakeImage(s, w, h);
    if (!t.texture && !t.surface) return nullptr;
    return &texts_.Put(key, t, TextureBytes(w, h));
}

Vector2 SdlRenderer::MeasureText(const std::string& text, float sizePx, bool bold) {
    int size = std::max(1, static_cast<int>(std::lround(sizePx)));
    TTF_Font* font = Font(size, bold);
    if (!font) return {static_cast<float>(text.size()) * sizePx * 0.5f, sizePx};
    return {static_cast<float>(LineWidth(font, text)), static_cast<float>(TTF_FontHeight(font))};
}

const SdlRenderer::TextLayout* SdlRenderer::Layout(const TextDraw& t) {
    int size = std::max(1, static_cast<int>(std::lround(t.sizePx)));
    std::string key = std::to_string(size) + '|' + std::to_string(std::lround(t.rect.w * 4)) + '|' +
                      std::to_string(std::lround(t.rect.h * 4)) + (t.bold ? 'b' : 'r') + (t.wrap ? 'w' : 'n') +
                      (t.shrinkToFit ? 's' : 'k') + '|' + t.text;
    if (auto it = layouts_.find(key); it != layouts_.end()) return &it->second;
    TTF_Font* font = Font(size, t.bold);
    if (!font) return nullptr;
    ++work_.layouts;
    std::vector<std::string> lines = LayoutLines(t.text, font, t.rect.w, t.wrap);
    auto widest = [&] {
        int w = 0;
        for (auto& l : lines) w = std::max(w, LineWidth(font, l));
        return w;
    };
    if (t.shrinkToFit) {
        // Smaller type rather than a scaled texture: it stays crisp.
        for (int guard = 0; guard < 40 && size > 4; ++guard) {
            int w = widest();
            float height = static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size());
            bool tooWide = static_cast<float>(w) > t.rect.w + 0.5f;
            bool tooTall = t.wrap && height > t.rect.h + 0.5f;
            if (!tooWide && !tooTall) break;
            int next = tooWide && !t.wrap ? static_cast<int>(static_cast<float>(size) * t.rect.w / static_cast<float>(w))
                                          : static_cast<int>(static_cast<float>(size) * 0.92f);
            size = std::clamp(next, 4, size - 1);
            font = Font(size, t.bold);
            if (!font) return nullptr;
            lines = LayoutLines(t.text, font, t.rect.w, t.wrap);
        }
    }
    // Bounded without bookkeeping: labels are few, and a full table is simply started again.
    if (layouts_.size() >= kLayoutCacheSize) layouts_.clear();
    TextLayout& l = layouts_[key];
    l.size = size;
    l.lines = std::move(lines);
    for (auto& line : l.lines) l.widths.push_back(LineWidth(font, line));
    l.skip = static_cast<float>(TTF_FontLineSkip(font));
    l.lineHeight = static_cast<float>(TTF_FontHeight(font));
    return &l;
}

template <class Fn>
void SdlRenderer::ForEachLine(const TextDraw& t, const TextLayout& l, float scale, Fn&& fn) {
    // Laid out in the box the text has at rest, then shown scaled about the box's corner.
    const RectF rest{t.rect.x, t.rect.y, t.rect.w / scale, t.rect.h / scale};
    const SDL_FRect box = ToSdl(rest), shown = ToSdl(t.rect);
    const float block = l.skip * static_cast<float>(l.lines.size() - 1) + l.lineHeight;
    float top = box.y;  // SDL's y grows downwards
    if (t.valign == TextVAlign::Middle) top = box.y + (box.h - block) / 2;
    else if (t.valign == TextVAlign::Bottom) top = box.y + box.h - block;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (l.lines[i].empty()) continue;
        const float w = static_cast<float>(l.widths[i]);
        float x = box.x;
        if (t.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
        else if (t.align == TextAlign::Right) x = box.x + box.w - w;
        SDL_FRect dst{std::round(x), std::round(top + l.skip * static_cast<float>(i)), w, l.lineHeight};
        if (scale != 1) {
            dst = {shown.x + (dst.x - box.x) * scale, shown.y + (dst.y - box.y) * scale, dst.w * scale, dst.h * scale};
        }
        fn(i, dst);
    }
}

RectF SdlRenderer::TextBounds(const TextDraw& t) {
    TextDraw rest = t;
    rest.sizePx = t.sizePx / transient_;
    rest.rect.w = t.rect.w / transient_, rest.rect.h = t.rect.h / transient_;
    const TextLayout* l = fonts_ ? Layout(rest) : nullptr;
    if (!l || l->lines.empty()) return {t.rect.x, t.rect.y, 0, 0};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    ForEachLine(t, *l, transient_, [&](size_t, const SDL_FRect& d) {
        x0 = std::min(x0, d.x), y0 = std::min(y0, d.y);
        x1 = std::max(x1, d.x + d.w), y1 = std::max(y1, d.y + d.h);
    });
    if (x1 < x0) return {t.rect.x, t.rect.y, 0, 0};
    return {x0, size_.y - y1, x1 - x0, y1 - y0};  // back to origin bottom-left
}

void SdlRenderer::DrawText(const TextDraw& t) {
    if (t.text.empty() || t.color.a == 0) return;
    // Text is laid out inside its rectangle (shrunk to fit) or wraps within its width.
    if (t.shrinkToFit && !Visible(t.rect.x, t.rect.y, t.rect.x + t.rect.w, t.rect.y + t.rect.h)) return;
    if (!fonts_) {
        WarnOnce(FontLocator::MissingMessage());
        return;
    }
    // Laid out and rasterized at the size at rest; a passing tween scale stretches the lines.
    TextDraw rest = t;
    rest.sizePx = t.sizePx / transient_;
    rest.rect.w = t.rect.w / transient_, rest.rect.h = t.rect.h / transient_;
    const TextLayout* l = Layout(rest);
    if (!l) return;
    ForEachLine(t, *l, transient_, [&](size_t i, const SDL_FRect& dst) {
        std::string key;
        const CachedTexture* tex = TextTexture(l->lines[i], l->size, t.color, t.bold, key);
        if (!tex) return;
        SDL_FRect d = dst;
        if (transient_ == 1) d.w = static_cast<float>(tex->w), d.h = static_cast<float>(tex->h);
        else d.w = static_cast<float>(tex->w) * transient_, d.h = static_cast<float>(tex->h) * transient_;
        if (size_t more = Copy(*tex, d, {255, 255, 255, t.color.a})) texts_.AddWeight(key, more);
    });
}

// ---------------------------------------------------------------- lines, clip, output
void SdlRenderer::DrawPolyline(const std::vector<Vector2>& px, float widthPx, Color c, float dashPx, bool roundCaps) {
    if (px.size() < 2 || c.a == 0) return;
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const Vector2& p : px) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float reach = widthPx;  // half the width, and as much again for square ends
    if (!Visible(x0 - reach, y0 - reach, x1 + reach, y1 + reach)) return;
    const RectF visible = VisibleArea();
    FlushClear();
    if (dashPx <= 0 && px.size() == 2 && DrawStraightSegment(px[0], px[1], widthPx, c, roundCaps)) return;
    Mesh2D mesh;
    mesh.AddPolyline(px, widthPx, dashPx, roundCaps, &visible);
    ApplyClip();
    RenderMesh(renderer_, mesh, c, size_.y);
}

// A horizontal or vertical segment (the grid's rulings, most drawn lines) as one filled
// rectangle covering the same pixels as its two triangles, with round caps as rows of pixels:
// the software renderer fills rectangles many times faster than it rasterises triangles.
bool SdlRenderer::DrawStraightSegment(Vector2 a, Vector2 b, float widthPx, Color c, bool roundCaps) {
    const float hw = widthPx / 2;
    const bool horizontal = std::fabs(a.y - b.y) < 1e-3f, vertical = std::fabs(a.x - b.x) < 1e-3f;
    if (horizontal == vertical || hw <= 0) return false;  // slanted, or a single point
    const float reach = roundCaps ? 0 : hw;               // square ends reach past the points
    float x0, x1, y0, y1;
    if (horizontal) {
        x0 = std::min(a.x, b.x) - reach, x1 = std::max(a.x, b.x) + reach, y0 = a.y - hw, y1 = a.y + hw;
    } else {
        y0 = std::min(a.y, b.y) - reach, y1 = std::max(a.y, b.y) + reach, x0 = a.x - hw, x1 = a.x + hw;
    }
    // The pixels whose centres lie inside, as the triangle rasteriser picks them.
    const int l = static_cast<int>(std::ceil(x0 - 0.5f)), r = static_cast<int>(std::ceil(x1 - 0.5f));
    const int t = static_cast<int>(std::ceil(size_.y - y1 - 0.5f)), btm = static_cast<int>(std::ceil(size_.y - y0 - 0.5f));
    std::vector<SDL_Rect> spans;
    if (r > l && btm > t) spans.push_back({l, t, r - l, btm - t});
    if (roundCaps) {
        AddDiscSpans(a, hw, spans);
        AddDiscSpans(b, hw, spans);
    }
    FillSpans(spans, c);
    return true;
}

// The rows of a disc (centre in pixels, origin bottom-left), one span per pixel row.
void SdlRenderer::AddDiscSpans(Vector2 centre, float radius, std::vector<SDL_Rect>& spans) const {
    const float cy = size_.y - centre.y;
    const int top = static_cast<int>(std::ceil(cy - radius - 0.5f)), bottom = static_cast<int>(std::ceil(cy + radius - 0.5f));
    for (int row = top; row < bottom; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - cy;
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const int l = static_cast<int>(std::ceil(centre.x - half - 0.5f)), r = static_cast<int>(std::ceil(centre.x + half - 0.5f));
        if (r > l) spans.push_back({l, row, r - l, 1});
    }
}

// The renderer is told only before it draws something itself: a redraw sets a clip for every
// command of every damaged piece, and most go straight into the frame.
void SdlRenderer::ApplyClip() {
    if (clipApplied_) return;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    clipApplied_ = true;
}

void SdlRenderer::SetClip(const RectF* px) {
    if (!px) {
        if (clip_) clip_.reset(), clipApplied_ = false;
        return;
    }
    SDL_FRect f = ToSdl(*px);
    int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    // An empty clip rectangle switches clipping off in SDL; clip to a spot off the target instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    if (clip_ && SDL_RectEquals(&*clip_, &r)) return;
    clip_ = r;
    clipApplied_ = false;
}

void SdlRenderer::DamageDrawn(const RectF& px) {
    SDL_FRect f = ToSdl(px);
    SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(f.x + f.w)) - r.x;
    r.h = static_cast<int>(std::ceil(f.y + f.h)) - r.y;
    const SDL_Rect all{0, 0, static_cast<int>(size_.x), static_cast<int>(size_.y)};
    if (!SDL_IntersectRect(&r, &all, &r)) return;
    if (presentDamage_) SDL_UnionRect(&*presentDamage_, &r, &r);
    presentDamage_ = r;
}

namespace {
bool AllOpaque(SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
            Uint8 cr, cg, cb, ca;
            SDL_GetRGBA(pixel, s->format, &cr, &cg, &cb, &ca);
            if (ca != 255) return false;
        }
    }
    return true;
}
// The middle of the picture that is fully opaque: the opaque run through its centre across
// and down, cut in from all sides until every pixel inside is opaque (a rounded frame loses
// its corners); empty when even the centre is not.
SDL_Rect OpaqueMiddle(SDL_Surface* s) {
    if (!s || !s->format->Amask) return {};
    // A run-length encoded picture is decoded while locked.
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {};
    const int cx = s->w / 2, cy = s->h / 2;
    auto opaque = [&](int x, int y) { return AllOpaque(s, {x, y, 1, 1}); };
    SDL_Rect r{};
    if (opaque(cx, cy)) {
        int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
        while (x0 > 0 && opaque(x0 - 1, cy)) --x0;
        while (x1 + 1 < s->w && opaque(x1 + 1, cy)) ++x1;
        while (y0 > 0 && opaque(cx, y0 - 1)) --y0;
        while (y1 + 1 < s->h && opaque(cx, y1 + 1)) ++y1;
        const int step = std::max(1, std::min(s->w, s->h) / 128);
        while (x0 <= x1 && y0 <= y1 && !AllOpaque(s, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}))
            x0 += step, x1 -= step, y0 += step, y1 -= step;
        if (x0 <= x1 && y0 <= y1) r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return r;
}
}  // namespace

RectF SdlRenderer::OpaqueInside(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) {
    if (!direct_ || sprite.empty() || preserveAspect || tint.a != 255 || transient_ != 1) return {};
    const int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    if (w < 1 || h < 1) return {};
    std::string key;
    const CachedTexture* t = SpriteTexture(sprite, w, h, key);
    // Only a picture blitted at its own size is known pixel for pixel.
    if (!t || !t->surface || t->surface->w != w || t->surface->h != h) return {};
    auto found = opaque_.find(key);
    if (found == opaque_.end()) found = opaque_.emplace(key, OpaqueMiddle(t->surface)).first;
    const SDL_Rect& middle = found->second;
    if (middle.w <= 0 || middle.h <= 0) return {};
    const SDL_FRect f = ToSdl(px);
    const float x = static_cast<float>(std::lround(f.x) + middle.x), y = static_cast<float>(std::lround(f.y) + middle.y);
    return {x, size_.y - (y + static_cast<float>(middle.h)), static_cast<float>(middle.w), static_cast<float>(middle.h)};
}

void SdlRenderer::MovePixels(const RectF& px, float dy) {
    if (!direct_) return;
    FlushClear();
    SDL_RenderFlush(renderer_);  // what was drawn before goes first
    const SDL_FRect f = ToSdl(px);
    SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(f.x + f.w)) - r.x;
    r.h = static_cast<int>(std::ceil(f.y + f.h)) - r.y;
    const SDL_Rect all{0, 0, direct_->w, direct_->h};
    const int down = -static_cast<int>(std::lround(dy));  // SDL's rows run downwards
    if (!SDL_IntersectRect(&r, &all, &r) || down == 0 || std::abs(down) >= r.h) return;
    if (SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) != 0) return;
    auto* pixels = static_cast<unsigned char*>(direct_->pixels);
    const size_t bytes = static_cast<size_t>(r.w) * direct_->format->BytesPerPixel;
    const size_t column = static_cast<size_t>(r.x) * direct_->format->BytesPerPixel;
    auto row = [&](int y) { return pixels + static_cast<size_t>(y) * static_cast<size_t>(direct_->pitch) + column; };
    // Rows are copied in the order that never reads a row already written.
    if (down > 0)
        for (int y = r.y + r.h - 1; y >= r.y + down; --y) std::memcpy(row(y), row(y - down), bytes);
    else
        for (int y = r.y; y < r.y + r.h + down; ++y) std::memcpy(row(y), row(y - down), bytes);
    if (SDL_MUSTLOCK(direct_)) SDL_UnlockSurface(direct_);
    DamageDrawn(px);
}

void SdlRenderer::Present() {
    FlushClear();  // a frame that drew nothing over it
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    clipApplied_ = true;
    if (present_) present_();
}

bool SdlRenderer::SavePng(const std::string& path) {
    FlushClear();
    int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    std::string error = "reading the pixels failed";
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              PngWriter::Save(shot, path, &error);
    if (!ok) Log::Warning("Cannot write the screenshot " + path + ": " + error);
    SDL_FreeSurface(shot);
    return ok;
}
