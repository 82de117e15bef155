#include "engine/resources/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/log/Log.h"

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

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            Log::Write(LogLevel::Error,
                       std::string("[Texture2D] cannot convert ") + name + ": " + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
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
    SDL_Surface* surface = IMG_Load(path.c_str());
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
