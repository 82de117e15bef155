#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace Vexo::Engine {

// Pixels decoded from a file away from the main thread, already in the textures' layout, that
// have not become a texture yet (see Texture2D::RasteriseSvg).
class DecodedPixels {
public:
    ~DecodedPixels();
    DecodedPixels(const DecodedPixels&) = delete;
    DecodedPixels& operator=(const DecodedPixels&) = delete;

    int Width() const;
    int Height() const;

    class Key {
        friend class Texture2D;
        Key() = default;
    };
    DecodedPixels(Key, SDL_Surface* surface) : surface_(surface) {}

private:
    friend class Texture2D;
    SDL_Surface* surface_;
};

// Pixels in memory (an SDL surface in 32-bit ARGB) that sprites and texts draw from. Each
// renderer uploads a texture to the video side on first use and again after MarkChanged.
class Texture2D {
public:
    // Takes ownership of `surface` (converted to ARGB when needed); none or a failed conversion
    // answers none.
    static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface, std::string name = {});
    // Loads an image file through SDL_image; logs and answers none when it cannot.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // The pixels Load gives for an SVG file, made without touching anything shared between
    // threads, so that any thread may call it. None when the file does not plainly hold SVG
    // (its first byte is not '<') or cannot be rasterised: Load is then the way, and says why.
    static std::unique_ptr<DecodedPixels> RasteriseSvg(const std::string& path);
    // The texture Load would have answered for the file that gave `pixels`.
    static std::shared_ptr<Texture2D> FromDecoded(std::unique_ptr<DecodedPixels> pixels, std::string name);
    // A transparent texture of the given size.
    static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {});

    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    SDL_Surface* Surface() const { return surface_; }
    // Identity and content version, for the renderers' upload caches.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }
    // The pixel at column x, row y counted from the top; transparent black outside the texture.
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Rgba GetPixel(int x, int y) const;
    // Whether every pixel is fully opaque (worked out once per version).
    bool IsOpaque() const;

    class Key {
        friend class Texture2D;
        Key() = default;
    };
    Texture2D(Key, SDL_Surface* surface, std::string name);

private:
    // `surface` in 32-bit ARGB with blending on (its owner changes when it is converted); none,
    // with `surface` freed, when the conversion fails.
    static SDL_Surface* ToTextureLayout(SDL_Surface* surface);
    // An SVG document's pixels in the textures' layout, in bands side by side when it is large
    // (see SvgBands); none when it cannot be rasterised.
    static SDL_Surface* RasteriseSvgText(std::string_view text);
    static void ReleaseSdlThreadStorageAtExit();

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

}  // namespace Vexo::Engine
