#include "engine/resources/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/SvgBands.h"

namespace Vexo::Engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture2D::Texture2D(Key, SDL_Surface* surface, std::string name)
    : surface_(surface),
      width_(surface->w),
      height_(surface->h),
      name_(std::move(name)),
      id_(nextTextureId++) {}

Texture2D::~Texture2D() {
    SDL_FreeSurface(surface_);
}

bool Texture2D::IsOpaque() const {
    if (opaqueVersion_ == version_) return opaque_;
    opaque_ = true;
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_ && opaque_; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                          y * surface_->pitch);
        for (int x = 0; x < width_; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque_ = false;
                break;
            }
    }
    SDL_UnlockSurface(surface_);
    opaqueVersion_ = version_;
    return opaque_;
}

DecodedPixels::~DecodedPixels() {
    SDL_FreeSurface(surface_);
}

int DecodedPixels::Width() const {
    return surface_->w;
}

int DecodedPixels::Height() const {
    return surface_->h;
}

SDL_Surface* Texture2D::ToTextureLayout(SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) return nullptr;
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) return nullptr;
    surface = ToTextureLayout(surface);
    if (surface == nullptr) {
        Log::Write(LogLevel::Error,
                   std::string("[Texture2D] cannot convert ") + name + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture2D>(Key{}, surface, std::move(name));
}

namespace {

// The whole of an open file that IMG_Load would hand to its SVG loader: one whose first byte no
// other format starts with, and that the loader takes for SVG. Empty for any other file, which
// is left at its start for the usual loader.
std::string SvgText(SDL_RWops* file) {
    char first = 0;
    const bool svg = SDL_RWread(file, &first, 1, 1) == 1 && first == '<' &&
                     SDL_RWseek(file, 0, RW_SEEK_SET) == 0 && IMG_isSVG(file);
    std::string text;
    const Sint64 size = svg ? SDL_RWsize(file) : 0;
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(file, text.data(), 1, text.size()) != text.size()) text.clear();
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return text;
}

}  // namespace

// SDL_image's SVG loader parses and rasterises with state of its own call only, and SDL keeps
// its error text per thread and its pixel formats under a lock; IMG_Load itself is not safe off
// the main thread (other loaders initialise shared state), so the SVG loader is called directly.
std::unique_ptr<DecodedPixels> Texture2D::RasteriseSvg(const std::string& path) {
    ReleaseSdlThreadStorageAtExit();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    const std::string text = SvgText(file);
    SDL_RWclose(file);
    SDL_Surface* surface = text.empty() ? nullptr : RasteriseSvgText(text);
    if (surface == nullptr) return nullptr;
    return std::make_unique<DecodedPixels>(DecodedPixels::Key{}, surface);
}

// SDL keeps a thread's error text in storage that it frees only for the threads it started
// itself: a thread that rasterises here frees it as it ends.
void Texture2D::ReleaseSdlThreadStorageAtExit() {
    struct SdlThreadStorage {
        ~SdlThreadStorage() { SDL_TLSCleanup(); }
    };
    thread_local SdlThreadStorage storage;
}

namespace {

// SDL_image's own picture of an SVG document, in its pixel layout.
SDL_Surface* DrawSvg(std::string_view text) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (memory == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSVG_RW(memory);
    SDL_RWclose(memory);
    return surface;
}

}  // namespace

SDL_Surface* Texture2D::RasteriseSvgText(std::string_view text) {
    const auto canvas = SvgBands::ReadCanvas(text);
    const int count = canvas ? SvgBands::BandCount(*canvas) : 1;
    std::vector<SvgBands::Band> bands;
    std::vector<std::string> documents;
    for (int i = 0; i < count && count > 1; ++i) {
        bands.push_back(SvgBands::BandAt(*canvas, i, count));
        auto document = SvgBands::BandDocument(text, *canvas, bands.back());
        if (!document) break;
        documents.push_back(std::move(*document));
    }
    if (count == 1 || static_cast<int>(documents.size()) != count) {
        SDL_Surface* whole = DrawSvg(text);
        return whole != nullptr ? ToTextureLayout(whole) : nullptr;
    }

    std::vector<SDL_Surface*> parts(static_cast<std::size_t>(count), nullptr);
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto draw = [&parts, &documents, i] {
                ReleaseSdlThreadStorageAtExit();
                parts[i] = DrawSvg(documents[i]);
            };
            try {
                helpers.emplace_back(draw);
            } catch (const std::system_error&) {
                draw();  // no thread to be had: this one draws the band as well
            }
        }
        parts[0] = DrawSvg(documents[0]);
    }
    // Each band's own rows go straight into the picture's layout.
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormat(0, canvas->width, canvas->height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool joined = whole != nullptr;
    for (std::size_t i = 0; i < parts.size() && joined; ++i) {
        const SDL_Surface* part = parts[i];
        const SvgBands::Band& band = bands[i];
        joined =
            part != nullptr && part->w == canvas->width && part->h == band.rows &&
            SDL_ConvertPixels(canvas->width, band.keptRows, part->format->format,
                              static_cast<const Uint8*>(part->pixels) +
                                  static_cast<std::ptrdiff_t>(band.keptFrom) * part->pitch,
                              part->pitch, SDL_PIXELFORMAT_ARGB8888,
                              static_cast<Uint8*>(whole->pixels) +
                                  static_cast<std::ptrdiff_t>(band.firstRow + band.keptFrom) * whole->pitch,
                              whole->pitch) == 0;
    }
    for (SDL_Surface* part : parts) SDL_FreeSurface(part);
    if (!joined) {
        // Bands that did not come out as planned: the picture is drawn whole instead.
        SDL_FreeSurface(whole);
        SDL_Surface* drawn = DrawSvg(text);
        return drawn != nullptr ? ToTextureLayout(drawn) : nullptr;
    }
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_BLEND);
    return whole;
}

std::shared_ptr<Texture2D> Texture2D::FromDecoded(std::unique_ptr<DecodedPixels> pixels, std::string name) {
    if (!pixels) return nullptr;
    SDL_Surface* surface = std::exchange(pixels->surface_, nullptr);
    return std::make_shared<Texture2D>(Key{}, surface, std::move(name));
}

Texture2D::Rgba Texture2D::GetPixel(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_LockSurface(surface_);
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_UnlockSurface(surface_);
    return {static_cast<std::uint8_t>((argb >> 16) & 0xff), static_cast<std::uint8_t>((argb >> 8) & 0xff),
            static_cast<std::uint8_t>(argb & 0xff), static_cast<std::uint8_t>((argb >> 24) & 0xff)};
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    // The file is opened once: an SVG is drawn as on every other thread (in bands when it is
    // large), anything else, or an SVG that does not draw, goes to IMG_Load's own loaders with
    // the name's extension as the type hint, as IMG_Load itself does.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = nullptr;
    if (file != nullptr) {
        const std::string text = SvgText(file);
        surface = text.empty() ? nullptr : RasteriseSvgText(text);
        if (surface != nullptr) {
            SDL_RWclose(file);
            return std::make_shared<Texture2D>(Key{}, surface, path);
        }
        const auto dot = path.find_last_of('.');
        surface = IMG_LoadTyped_RW(file, 1, dot == std::string::npos ? nullptr : path.c_str() + dot + 1);
    }
    if (surface == nullptr) {
        Log::Write(LogLevel::Error, "[Texture2D] cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    return FromSurface(surface, std::move(name));
}

}  // namespace Vexo::Engine
