#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Vexo::Engine {

class SceneManager;
class SceneObject;
class Texture2D;

// Draws the loaded scenes: first what the camera sees (sprite renderers and particles by
// sorting order), then every root canvas by sorting order. It draws into a window, or into an
// off-screen surface with SDL's software renderer, which needs no display (tests, screenshots,
// benches). Creating one sets the Screen size.
//
// A frame first lists its draws, then paints them. Off-screen, the surface keeps the last
// frame: only the boxes whose draws changed since (moved, tinted, re-texted, shown, hidden) are
// painted again, every draw that touches them clipped to them; above a share of the screen the
// frame is painted whole. Either way the pixels are the same. A draw hidden under an opaque one
// drawn later is not drawn at all. VEXO_FULL_REDRAW=1 in the environment (or SetFullRedraw)
// paints every frame whole.
class Renderer {
public:
    // Off-screen at `width` x `height` pixels. None (logged) when SDL cannot make it.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    // A window of `width` x `height` pixels.
    static std::unique_ptr<Renderer> CreateWindow(const std::string& title, int width, int height);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    // Draws one frame of every loaded scene.
    void Render(SceneManager& scenes);
    // Shows the frame in the window (nothing off-screen).
    void Present();
    // Renders and presents at the frame loop's RenderOrder until detached or destroyed.
    void AttachToFrameLoop(FrameLoop& loop = FrameLoop::Main());
    void DetachFromFrameLoop();

    // Every frame painted whole, whatever changed.
    void SetFullRedraw(bool full);
    bool FullRedraw() const { return fullRedraw_; }
    // Off-screen, see-through fills and copies are blended by our own code where it gives
    // SDL's pixels on this machine (SoftwareBlend); off, SDL blends them all (the yardstick).
    void SetOwnBlends(bool on) { ownBlends_ = on; }
    // How many pixels the last frame painted (the whole screen when painted whole).
    std::int64_t RepaintedPixels() const { return repaintedPixels_; }
    // How many times a layer of unchanged first draws was kept (each costs one whole frame).
    std::uint64_t LayersMade() const { return layersMade_; }

    // The last frame's pixel at (x, y), counted from the top-left corner of the image.
    Color ReadPixel(int x, int y) const;
    // Writes the last frame as a PNG; false (logged) on failure.
    bool SavePng(const std::string& path) const;

    // Window resized: the frame and the Screen follow.
    void Resize(int width, int height);

    SDL_Renderer* Native() const { return renderer_; }
    // Textures uploaded to this renderer now (a cache check).
    std::size_t UploadedTextures() const { return textures_.size() + baked_.size(); }

    // Only the factories above make renderers.
    class Key {
        friend class Renderer;
        Key() = default;
    };
    explicit Renderer(Key) {}

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    // A sprite region scaled, sliced, mirrored and tinted once into a texture of its on-screen
    // size, so that the frames after only copy it.
    struct BakeKey {
        std::uint64_t texture = 0, version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, dw = 0, dh = 0;
        std::uint32_t rgb = 0;
        int flags = 0;
        int slice[4] = {0, 0, 0, 0};     // margins on screen: left, bottom, right, top
        int srcSlice[4] = {0, 0, 0, 0};  // the same margins in the texture
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeHash {
        std::size_t operator()(const BakeKey& k) const;
    };
    // Off-screen, the pixels stay as a surface that our own blend copies from, and SDL gets
    // a texture of them only for a draw it must make itself.
    struct Baked {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        SoftwareBlend::Runs runs;  // of `pixels`, when see-through
        std::uint64_t lastUsed = 0;
        bool opaque = false;
    };
    Baked* BakedFor(const BakeKey& key, const Texture2D& texture);
    SDL_Texture* TextureOf(Baked& baked);
    static void Release(Baked& baked);
    struct Clip {
        bool active = false;
        Rect rect;  // screen pixels, y up, narrowed by the masks around
        Rect own;   // the mask's own rect
    };
    // One draw of the frame: an item, clipped or not, and the pixels it may touch.
    struct Op {
        std::uint32_t item = 0;
        bool clipped = false;
        PixelBox clip;
        PixelBox bounds;
        PixelBox cover;  // the pixels it paints over whatever lies under them (opaque draws)
    };
    SDL_Texture* TextureFor(const Texture2D& texture);
    void DrawTree(SceneObject& object, float alpha, const std::vector<Clip>& clips);
    // Lists the items of `list` (moved out of it) under the clip their stencil asks for.
    void RecordItems(DrawList& list, const std::vector<Clip>& clips, float stencilComp);
    void Record(struct DrawItem&& item, const PixelBox* clip);
    void AddOp(std::uint32_t item, std::uint64_t hash, const PixelBox* clip);
    PixelBox BoundsOf(const struct DrawItem& item) const;
    PixelBox CoverOf(const struct DrawItem& item) const;
    PixelBox ClipBox(const Clip& clip) const;
    // Answers how many pixels it painted.
    std::int64_t Paint(const DirtyRegion::Repaint& repaint, Color clear);
    // The whole screen; with `layerOps`, the pixels after that many draws are kept as the layer.
    void PaintWhole(Color clear, std::size_t layerOps);
    void PaintBackground(Color clear, const PixelBox& box, std::size_t below);
    // Draws op `index` unless an opaque one among the first `below` draws hides it.
    void PaintOp(std::size_t index, const PixelBox* within, std::size_t below);
    bool Hidden(std::size_t index, std::size_t below);
    void DrawItem(const struct DrawItem& item);
    // The steps of drawing one item, by its kind.
    struct DrawPass;
    struct PlacedQuad;
    void DrawTriangles(const struct DrawItem& item, const DrawPass& pass);
    void DrawPlainQuad(const struct DrawItem& item, const DrawPass& pass);
    void DrawTexturedQuad(const struct DrawItem& item, const DrawPass& pass);
    PlacedQuad PlaceTexturedQuad(const struct DrawItem& item) const;
    BakeKey BakeKeyFor(const struct DrawItem& item, const PlacedQuad& quad, int dw, int dh,
                       std::uint32_t rgb) const;
    // A quad far larger than the screen: only its part on the screen.
    void DrawOnScreenPart(SDL_Texture* texture, const PlacedQuad& quad, const DrawPass& pass);
    void SetClip(const PixelBox* box);
    void RecordWorld(const class Camera& camera, std::vector<class Renderable2D*>& items);
    void PruneTextures();

    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Color clearColor_ = Color::Black();
    PixelBox clip_;  // the clip of the draws, as SetClip left it
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    std::unordered_map<BakeKey, Baked, BakeHash> baked_;
    std::uint64_t frame_ = 0;
    FrameLoop* loop_ = nullptr;
    FrameLoop::HookId hook_ = 0;
    DrawList scratch_;

    // This frame's draws, and what is known of them.
    std::vector<struct DrawItem> items_;
    std::vector<Op> ops_;
    std::vector<DrawSignature> signatures_;
    std::vector<std::uint32_t> covers_;  // ops with a large cover, in order
    std::vector<std::int8_t> hidden_;    // per op: -1 not yet known, 0 drawn, 1 under a cover
    DirtyRegion dirty_;
    // The pixels of a frame after its first `layerOps_` draws (none when 0): while those draws
    // stay as they are, a repaint starts from them instead of drawing them again. Made when
    // the same first draws held for two frames, at most once every LayerRebuildFrames.
    static constexpr int LayerRebuildFrames = 30;
    SDL_Surface* layer_ = nullptr;
    std::size_t layerOps_ = 0;
    std::size_t lastKept_ = 0;
    int framesSinceLayer_ = LayerRebuildFrames;
    std::uint64_t layersMade_ = 0;
    Color lastClear_ = Color::Black();
    bool fullRedraw_ = false;
    bool ownBlends_ = true;
    bool OwnBlends() const;
    std::int64_t repaintedPixels_ = 0;
};

}  // namespace Vexo::Engine
