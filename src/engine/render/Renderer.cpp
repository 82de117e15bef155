/*
 * Turns the loaded scenes into pixels through SDL in two stages: a walk over the objects records
 * draws as ops with bounds, clip, cover and hash, then Paint runs the ops in recorded order.
 * DirtyRegion compares the ops' signatures with the last frame's, so the off-screen target
 * repaints only the changed boxes, skips draws hidden under a later opaque one, and can restore an
 * unchanged run of first draws from a saved layer. Ops refer to items_ by index, and covers_ and
 * signatures_ are filled along with ops_, so these lists must be cleared and rebuilt together each
 * frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/ParticleSystem.h"
#include "engine/world2d/Renderable2D.h"

namespace Vexo::Engine {

namespace {

// How many frames an upload or a baked copy may go undrawn before PruneTextures frees it.
constexpr std::uint64_t TextureIdleFrames = 120;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Rectangles that do not meet give a width or height of zero, not a negative one, and IsEmpty
// picks that up.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsEmpty(const Rect& r) {
    return r.width <= 0.0f || r.height <= 0.0f;
}

// Draws whose cover is smaller than this are not worth looking for what they hide.
constexpr std::int64_t MinCoverPixels = 64 * 64;

// Folds the values that decide a draw's pixels into one hash.
class Hasher {
public:
    // Each value is mixed into the running state, so the order of the calls counts. The
    // multiplication carries bits only upwards; the shifted term brings high bits back down.
    void Add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ull + (h_ >> 29); }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different. That costs at most a needless
    // repaint.
    void Add(float v) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(v)}); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(bool v) { Add(std::uint64_t{v ? 1u : 2u}); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Everything the painting of an item reads has to be folded in here. A value left out could change
// without changing the signature, and DirtyRegion would then keep the old pixels on the screen.
std::uint64_t HashOf(const DrawItem& item) {
    Hasher h;
    if (item.texture != nullptr) {
        h.Add(item.texture->Id());
        // The id alone would miss a texture whose pixels were changed in place.
        h.Add(item.texture->Version());
    } else {
        h.Add(std::uint64_t{0});
    }
    h.Add(item.source);
    h.Add(item.local);
    const Affine2D& m = item.toWorld;
    h.Add(m.a), h.Add(m.b), h.Add(m.c), h.Add(m.d), h.Add(m.tx), h.Add(m.ty);
    h.Add(item.color);
    h.Add(item.flipX), h.Add(item.flipY);
    h.Add(item.brightness);
    h.Add(item.sliced);
    // The margins have no effect on an unsliced item, so a change in them must not cause a
    // repaint.
    if (item.sliced) {
        for (float v : item.slice) h.Add(v);
        h.Add(item.sliceScale);
    }
    h.Add(static_cast<int>(item.triangles.size()));
    for (const auto& v : item.triangles) {
        h.Add(v.position.x), h.Add(v.position.y), h.Add(v.uv.x), h.Add(v.uv.y);
        h.Add(v.color);
    }
    return h.Value();
}

SDL_Rect ToSdl(const PixelBox& b) {
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

// Past this many pieces, the background is cleared under the whole box.
constexpr std::size_t MaxBackgroundPieces = 16;

// Appends what is left of `box` once `cut` is taken out: up to four boxes.
void CutOut(const PixelBox& box, const PixelBox& cut, std::vector<PixelBox>& out) {
    if (!box.Intersects(cut)) {
        out.push_back(box);
        return;
    }
    const PixelBox in = box.Intersect(cut);
    // Strips above and below take the full width, the side pieces only the height of the cut, so
    // no pixel falls into two pieces. Cutting (4, 4)-(6, 6) out of a 10 by 10 box leaves 40 + 40 +
    // 8 + 8 = 96 pixels.
    if (box.y0 < in.y0) out.push_back({box.x0, box.y0, box.x1, in.y0});
    if (in.y1 < box.y1) out.push_back({box.x0, in.y1, box.x1, box.y1});
    if (box.x0 < in.x0) out.push_back({box.x0, in.y0, in.x0, in.y1});
    if (in.x1 < box.x1) out.push_back({in.x1, in.y0, box.x1, in.y1});
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Owned from here on, so the early returns below free whatever was already made through the
    // destructor.
    auto r = std::make_unique<Renderer>(Key{});
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->target_ == nullptr) {
        Log::Write(LogLevel::Error,
                   std::string("[Renderer] cannot make the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
    if (r->renderer_ == nullptr) {
        Log::Write(LogLevel::Error,
                   std::string("[Renderer] cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->width_ = width;
    r->height_ = height;
    const char* full = std::getenv("VEXO_FULL_REDRAW");
    // Unset, empty or starting with '0' means off; any other value turns full redraws on.
    r->fullRedraw_ = full != nullptr && full[0] != '\0' && full[0] != '0';
    Screen::SetSize(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot start the video: ") + SDL_GetError());
        return nullptr;
    }
    auto r = std::make_unique<Renderer>(Key{});
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (r->window_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    // An accelerated renderer in step with the display is tried first, and the software one is the
    // fallback.
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->renderer_ == nullptr) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (r->renderer_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The output can differ in size from the window that was asked for, so recording and clipping
    // use the size SDL reports.
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    Screen::SetSize(r->width_, r->height_);
    return r;
}

// The order matters: the hook goes first because it captures this, textures go before the renderer
// they belong to, and the renderer goes before the surface or window it draws on. This also has to
// cope with a half-built object, since the create functions drop one when a step fails.
Renderer::~Renderer() {
    DetachFromFrameLoop();
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    textures_.clear();
    for (auto& [key, baked] : baked_) Release(baked);
    baked_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(layer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// Detaching first keeps a single hook at a time. The loop is held as a plain pointer and the hook
// holds this, so the loop has to outlive the attachment.
void Renderer::AttachToFrameLoop(FrameLoop& loop) {
    DetachFromFrameLoop();
    loop_ = &loop;
    hook_ = loop.Add(FrameLoop::RenderOrder, [this] {
        Render(SceneManager::Main());
        Present();
    });
}

void Renderer::DetachFromFrameLoop() {
    if (loop_ != nullptr) loop_->Remove(hook_);
    loop_ = nullptr;
}

// Off-screen, everything tied to the old software renderer is rebuilt; for a window only the size
// is read again and the textures stay. Screen is told the new size at the end in both cases.
void Renderer::Resize(int width, int height) {
    if (target_ != nullptr) {
        // Off-screen: a new surface means a new software renderer, and new uploads.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        // The new surface is made before anything old is freed, so a failure here leaves the
        // renderer working at its old size.
        if (surface == nullptr) return;
        for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
        textures_.clear();
        for (auto& [key, baked] : baked_) Release(baked);
        baked_.clear();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        target_ = surface;
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        width_ = target_->w;
        height_ = target_->h;
        dirty_.Invalidate();
        // The saved layer has the old size and content. Zero marks it as unusable, and PaintWhole
        // replaces the surface when it next builds a layer.
        layerOps_ = 0;
    } else if (renderer_ != nullptr) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    Screen::SetSize(width_, height_);
}

// Uploads a texture on first use and again when its version changes. A failed upload leaves a null
// entry, so the next call tries again and the caller has to handle null.
SDL_Texture* Renderer::TextureFor(const Texture2D& texture) {
    auto& up = textures_[texture.Id()];
    if (up.texture == nullptr || up.version != texture.Version()) {
        if (up.texture != nullptr) SDL_DestroyTexture(up.texture);
        up.texture = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
        up.version = texture.Version();
        if (up.texture != nullptr) {
            SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        }
    }
    // Touched on every use, because PruneTextures goes by this frame number.
    up.lastUsed = frame_;
    return up.texture;
}

// Frees cached copies that have not been drawn lately. Nothing is lost but time: TextureFor and
// BakedFor build an entry again when a draw asks for it.
void Renderer::PruneTextures() {
    // Baked pieces churn while things fade or resize: keep only the recent ones.
    const std::uint64_t bakedIdle = baked_.size() > 1024 ? 2 : TextureIdleFrames;
    for (auto it = baked_.begin(); it != baked_.end();) {
        // A piece last used in frame 100 goes at frame 221 normally, but already at frame 103
        // while more than 1024 pieces are held.
        if (it->second.lastUsed + bakedIdle < frame_) {
            Release(it->second);
            it = baked_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed + TextureIdleFrames < frame_) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
// What one frame draws, found in one walk over the active objects.
struct FrameContents {
    Camera* camera = nullptr;
    std::vector<Canvas*> canvases;     // root canvases, in hierarchy order
    std::vector<Renderable2D*> world;  // outside every canvas, in hierarchy order
};

// Walks depth first, so the lists come out in hierarchy order. An inactive or destroyed object
// cuts off its whole subtree.
void Collect(SceneObject& object, bool underCanvas, FrameContents& out) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    bool canvasHere = false;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (c->Is(Component::KindCanvas)) {
            // Set for a disabled canvas too: what lies below it belongs to that canvas and must
            // not turn up among the world's draws.
            canvasHere = true;
            if (!underCanvas && c->Enabled()) out.canvases.push_back(static_cast<Canvas*>(c.get()));
        } else if (!underCanvas && c->Enabled() && c->Is(Component::KindRenderable2D)) {
            out.world.push_back(static_cast<Renderable2D*>(c.get()));
        } else if (out.camera == nullptr && c->Enabled() && c->Is(Component::KindCamera)) {
            // The first enabled camera in hierarchy order wins, and later ones are ignored.
            out.camera = static_cast<Camera*>(c.get());
        }
    }
    // Below a canvas only cameras still matter; the canvas draws its own subtree.
    underCanvas = underCanvas || canvasHere;
    if (underCanvas && out.camera != nullptr) return;
    for (const auto& child : object.Children()) Collect(*child, underCanvas, out);
}
}  // namespace

void Renderer::SetFullRedraw(bool full) {
    fullRedraw_ = full;
}

// Our own blending writes straight into the target's memory, so it needs the off-screen surface.
// Callers must flush SDL's queue first, or draws queued earlier would land on top of the new
// pixels.
bool Renderer::OwnBlends() const {
    return ownBlends_ && target_ != nullptr && SoftwareBlend::UsableHere();
}

// Runs one frame: collect, record, compare, paint. Recording has to be complete before painting
// starts, because whether a draw is hidden and where the background shows depend on draws recorded
// after it.
void Renderer::Render(SceneManager& scenes) {
    if (renderer_ == nullptr) return;
    ++frame_;
    Screen::SetSize(width_, height_);
    FrameContents contents;
    for (Scene* scene : scenes.LoadedScenes())
        for (const auto& root : scene->Roots()) Collect(*root, false, contents);
    Camera* camera = contents.camera;
    const Color clear = camera != nullptr ? camera->BackgroundColor() : clearColor_;

    items_.clear();
    ops_.clear();
    signatures_.clear();
    covers_.clear();
    // The world is recorded before the canvases and so lies under them. Without a camera no world
    // object is drawn, but the canvases still are.
    if (camera != nullptr) RecordWorld(*camera, contents.world);
    // A stable sort keeps canvases of equal order in hierarchy order. An unstable one could swap
    // them between frames and cause repaints.
    std::stable_sort(contents.canvases.begin(), contents.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : contents.canvases) DrawTree(canvas->Owner(), 1.0f, {});

    // Only an off-screen surface surely keeps the last frame's pixels.
    if (target_ == nullptr || fullRedraw_ || !(clear == lastClear_)) dirty_.Invalidate();
    // Remembered for the next frame's test. The signatures describe draws only, so a new
    // background colour would otherwise go unnoticed wherever no draw changed.
    lastClear_ = clear;
    const DirtyRegion::Repaint repaint = dirty_.Update(std::move(signatures_), width_, height_);
    signatures_ = {};
    repaintedPixels_ = Paint(repaint, clear);
    // The clip is lifted for whoever draws next, and the flush makes SDL carry out its queued
    // commands, so that ReadPixel and SavePng find the finished frame in the surface.
    SetClip(nullptr);
    SDL_RenderFlush(renderer_);
    if (frame_ % 60 == 0 || baked_.size() > 1024) PruneTextures();
}

// Chooses the cheapest way to bring the target up to date: paint everything and save a layer on
// the way, paint everything, or paint box by box, starting from the layer when there is one.
// Returns how many pixels were repainted.
std::int64_t Renderer::Paint(const DirtyRegion::Repaint& repaint, Color clear) {
    // One entry per op: -1 for not worked out yet, otherwise the answer Hidden found.
    hidden_.assign(ops_.size(), -1);
    // The layer holds the pixels of the frame's first draws, and stays good while they do.
    if (repaint.kept < layerOps_) layerOps_ = 0;
    // The same number of kept draws twice running suggests that the start of the frame has
    // settled, so a layer made of it is likely to last.
    const bool steady = repaint.kept == lastKept_;
    lastKept_ = repaint.kept;
    ++framesSinceLayer_;
    const std::int64_t screen = std::int64_t{width_} * height_;
    // A layer is worth making only if at least a quarter of the draws are kept and some are not.
    // With 100 draws, 30 kept pass (120 >= 100) and 20 do not; with all 100 kept there is nothing
    // to paint above it. The frame counter spaces the rebuilds out.
    if (layerOps_ == 0 && steady && repaint.kept < ops_.size() && repaint.kept * 4 >= ops_.size() &&
        framesSinceLayer_ >= LayerRebuildFrames && target_ != nullptr) {
        PaintWhole(clear, repaint.kept);
        return screen;
    }
    if (repaint.full && layerOps_ == 0) {
        PaintWhole(clear, 0);
        return screen;
    }
    // Most of the screen changed above a layer that still holds (a large popup sliding in over
    // a still screen): the whole screen is one box that starts from the layer.
    const std::vector<PixelBox> whole{{0, 0, width_, height_}};
    for (const PixelBox& box : repaint.full ? whole : repaint.boxes) {
        SetClip(&box);
        std::size_t first = 0;
        if (layerOps_ > 0) {
            // The first draws come back from the layer as they were.
            // The renderer sets its clip again for the draws after a flush.
            SDL_RenderFlush(renderer_);
            // SDL_BlitSurface obeys the clip rectangle of its destination, and the draws just
            // flushed may have left a smaller one there.
            SDL_SetClipRect(target_, nullptr);
            SDL_Rect r = ToSdl(box);
            SDL_BlitSurface(layer_, &r, target_, &r);
            first = layerOps_;
        } else {
            PaintBackground(clear, box, ops_.size());
        }
        // Draws that do not touch the box are skipped. The others are clipped to it, so pixels
        // outside keep their value even under see-through draws that would otherwise blend twice.
        for (std::size_t i = first; i < ops_.size(); ++i)
            if (ops_[i].bounds.Intersects(box)) PaintOp(i, &box, ops_.size());
    }
    // With a full repaint through the layer the boxes list is not used, so the count is the whole
    // screen.
    return repaint.full ? screen : repaint.pixels;
}

// Paints every op over the whole screen. With layerOps above zero it stops after that many ops,
// copies the target into layer_, and then paints the rest on top.
void Renderer::PaintWhole(Color clear, std::size_t layerOps) {
    const PixelBox screen{0, 0, width_, height_};
    SetClip(nullptr);
    // What goes into the layer may not count on draws after it to hide anything.
    const std::size_t below = layerOps > 0 ? layerOps : ops_.size();
    PaintBackground(clear, screen, below);
    // Hidden is asked about the layer's own ops only. A popup above the layer may cover a draw now
    // and be gone next frame, and the layer must then still hold that draw.
    for (std::size_t i = 0; i < layerOps; ++i) PaintOp(i, nullptr, layerOps);
    if (layerOps > 0) {
        // The copy reads the target's memory directly, so the queued draws have to be in it first.
        SDL_RenderFlush(renderer_);
        if (layer_ == nullptr || layer_->w != width_ || layer_->h != height_) {
            SDL_FreeSurface(layer_);
            layer_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
            if (layer_ != nullptr) SDL_SetSurfaceBlendMode(layer_, SDL_BLENDMODE_NONE);
        }
        // A copy, not a blend of the frame over whatever the layer held.
        SDL_BlendMode targetBlend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(target_, &targetBlend);
        SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
        const bool copied = layer_ != nullptr && SDL_BlitSurface(target_, nullptr, layer_, nullptr) == 0;
        SDL_SetSurfaceBlendMode(target_, targetBlend);
        // If the copy failed, layerOps_ stays 0 and the layer is simply not used; the frame itself
        // is still painted correctly on the target.
        if (copied) {
            layerOps_ = layerOps;
            framesSinceLayer_ = 0;
            ++layersMade_;
        }
    }
    for (std::size_t i = layerOps; i < ops_.size(); ++i) PaintOp(i, nullptr, ops_.size());
}

// Fills box with the clear colour except where a listed cover will be painted over it. Only ops
// before below count, so a background meant for the layer does not rely on draws that are not part
// of it.
void Renderer::PaintBackground(Color clear, const PixelBox& box, std::size_t below) {
    // Not where opaque draws paint over it anyway (tiles of a map cover the screen together):
    // what is left of the box once their covers are cut out, or the box when that gets many.
    std::vector<PixelBox> left{box}, next;
    // covers_ holds op indices in rising order, as AddOp appends them, so the first one at or past
    // below ends the search.
    for (std::uint32_t i : covers_) {
        if (i >= below) break;
        const PixelBox& cover = ops_[i].cover;
        next.clear();
        for (const PixelBox& piece : left) CutOut(piece, cover, next);
        left.swap(next);
        if (left.empty()) return;
        if (left.size() > MaxBackgroundPieces) {
            left.assign(1, box);
            break;
        }
    }
    SetClip(&box);
    // Without blending the clear colour replaces the old pixels, alpha included, instead of mixing
    // with the last frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    for (const PixelBox& piece : left) {
        const SDL_Rect r = ToSdl(piece);
        SDL_RenderFillRect(renderer_, &r);
    }
}

// Paints one op unless a later cover hides it. within narrows the op's own clip to the box under
// repaint; null means the whole screen.
void Renderer::PaintOp(std::size_t index, const PixelBox* within, std::size_t below) {
    if (Hidden(index, below)) return;
    const Op& op = ops_[index];
    if (within != nullptr) {
        const PixelBox clip = op.clipped ? op.clip.Intersect(*within) : *within;
        if (clip.Empty()) return;
        SetClip(&clip);
    } else {
        SetClip(op.clipped ? &op.clip : nullptr);
    }
    // Goes through op.item and not the op's own index: items that fell outside the screen have no
    // op, and one item can have several.
    DrawItem(items_[op.item]);
}

// True when a single opaque cover, drawn later but before below, contains the whole op. Two covers
// that hide it only together do not count.
bool Renderer::Hidden(std::size_t index, std::size_t below) {
    const bool all = below >= ops_.size();
    // Only the answer for the full list is cached. A shorter list has fewer covers and may give
    // another answer, so that one is worked out each time.
    if (all && hidden_[index] >= 0) return hidden_[index] != 0;
    const PixelBox& bounds = ops_[index].bounds;
    bool hidden = false;
    for (auto it = std::upper_bound(covers_.begin(), covers_.end(), static_cast<std::uint32_t>(index));
         it != covers_.end() && *it < below && !hidden; ++it)
        hidden = ops_[*it].cover.Contains(bounds);
    if (all) hidden_[index] = hidden ? 1 : 0;
    return hidden;
}

// Sets the clip in two places: in SDL for its own draws, and in clip_ for the SoftwareBlend calls,
// which do not go through SDL's renderer.
void Renderer::SetClip(const PixelBox* box) {
    if (box == nullptr) {
        clip_ = {0, 0, width_, height_};
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    clip_ = *box;
    const SDL_Rect r = ToSdl(*box);
    SDL_RenderSetClipRect(renderer_, &r);
}

// Turns a clip from y up to pixels with y down, rounded outwards and at least one pixel in each
// direction. On a screen 600 high, y = 100 with height 50 becomes rows 450 to 500; x = 10.2 with
// width 5.5 becomes columns 10 to 16.
PixelBox Renderer::ClipBox(const Clip& clip) const {
    const int x0 = static_cast<int>(std::floor(clip.rect.x));
    const int x1 = static_cast<int>(std::ceil(clip.rect.x + clip.rect.width));
    const int top =
        static_cast<int>(std::floor(static_cast<float>(height_) - (clip.rect.y + clip.rect.height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip.rect.y));
    return {x0, top, x0 + std::max(1, x1 - x0), top + std::max(1, bottom - top)};
}

// Gives a box that must not be too small: a pixel the draw touches outside it would be missed by
// the comparison and by the test against the repainted box. Too large only costs time.
PixelBox Renderer::BoundsOf(const struct DrawItem& item) const {
    const float H = static_cast<float>(height_);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    const auto add = [&](Vector2 p) {
        const float x = p.x, y = H - p.y;
        if (first) {
            x0 = x1 = x, y0 = y1 = y;
            first = false;
        } else {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    };
    // Triangles are already in screen space here, as RecordWorld moves them, while a quad still
    // needs its matrix. All four corners are taken because any of them can be the outermost once
    // the quad is turned.
    if (!item.triangles.empty()) {
        for (const auto& v : item.triangles) add(v.position);
    } else {
        const Affine2D& m = item.toWorld;
        const Rect& l = item.local;
        add(m.Apply(l.Min()));
        add(m.Apply({l.x, l.y + l.height}));
        add(m.Apply(l.Max()));
        add(m.Apply({l.x + l.width, l.y}));
    }
    const PixelBox screen{0, 0, width_, height_};
    const float limit = 1e6f;
    // The limit keeps the casts to int below in range. The test is negated so that an edge that is
    // NaN fails it too.
    if (!(std::fabs(x0) < limit && std::fabs(x1) < limit && std::fabs(y0) < limit && std::fabs(y1) < limit))
        return screen;  // a runaway or broken placement: anywhere
    // Two pixels of margin for rounding, filtering and the turn of a rotated copy.
    const PixelBox box{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                       static_cast<int>(std::ceil(x1)) + 2, static_cast<int>(std::ceil(y1)) + 2};
    return box.Intersect(screen);
}

// Gives the box this item is sure to fill with opaque pixels, or an empty one. It errs the other
// way from BoundsOf: a cover too large would hide draws or background that still show.
PixelBox Renderer::CoverOf(const struct DrawItem& item) const {
    // Only what DrawItem paints without blending: an axis-aligned opaque fill, or an opaque
    // texture at full alpha, on screen.
    if (!item.triangles.empty() || !item.toWorld.IsAxisAligned() || ToByte(item.color.a) != 255) return {};
    if (item.brightness <= 0.0f) return {};
    if (item.texture != nullptr && (item.texture->Surface() == nullptr || !item.texture->IsOpaque()))
        return {};
    const float H = static_cast<float>(height_);
    const Vector2 p0 = item.toWorld.Apply(item.local.Min()), p1 = item.toWorld.Apply(item.local.Max());
    const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    const float top = H - std::max(p0.y, p1.y), bottom = H - std::min(p0.y, p1.y);
    if (!(x1 - x0 < 16384.0f && bottom - top < 16384.0f && std::fabs(x0) < 1e6f && std::fabs(top) < 1e6f))
        return {};
    // Whole pixels land exactly; otherwise one pixel inside each edge, whatever the rounding of
    // the fill or the copy.
    const auto whole = [](float v) { return v == std::floor(v); };
    // With edges 10 and 20 the cover is 10 to 20; with 10.5 and 20.5 it is 11 + 1 = 12 to 20 - 1 =
    // 19. A very thin item ends up with an empty box, which hides nothing.
    const bool exact = whole(x0) && whole(x1) && whole(top) && whole(bottom);
    const int shrink = exact ? 0 : 1;
    const PixelBox inside{static_cast<int>(std::ceil(x0)) + shrink, static_cast<int>(std::ceil(top)) + shrink,
                          static_cast<int>(std::floor(x1)) - shrink,
                          static_cast<int>(std::floor(bottom)) - shrink};
    return inside.Intersect({0, 0, width_, height_});
}

// Stores one item with one op. Items that would draw nothing are dropped here, so they cost no
// signature and no comparison.
void Renderer::Record(struct DrawItem&& item, const PixelBox* clip) {
    if (ToByte(item.color.a) == 0) return;  // draws nothing
    if (item.texture != nullptr && item.texture->Surface() == nullptr) return;
    const auto index = static_cast<std::uint32_t>(items_.size());
    // Taken before the move, which may leave the item without its triangles.
    const std::uint64_t hash = HashOf(item);
    items_.push_back(std::move(item));
    AddOp(index, hash, clip);
}

// Adds one op for an item already in items_. ops_ and signatures_ grow together, so a count of
// kept signatures from DirtyRegion is also a count of ops, which Paint relies on.
void Renderer::AddOp(std::uint32_t item, std::uint64_t hash, const PixelBox* clip) {
    Op op;
    op.item = item;
    op.bounds = BoundsOf(items_[item]);
    Hasher h;
    h.Add(hash);
    if (clip != nullptr) {
        op.clipped = true;
        op.clip = *clip;
        op.bounds = op.bounds.Intersect(*clip);
        // The clip is part of the signature: an unchanged item under a moving mask shows other
        // pixels.
        h.Add(clip->x0), h.Add(clip->y0), h.Add(clip->x1), h.Add(clip->y1);
    }
    if (op.bounds.Empty()) return;  // nothing of it lands on the screen
    op.cover = CoverOf(items_[item]);
    if (clip != nullptr) op.cover = op.cover.Intersect(*clip);
    // The index is that of the op pushed next. Covers under 64 * 64 = 4096 pixels stay out of the
    // list, which keeps the searches in Hidden and PaintBackground short.
    if (op.cover.Area() >= MinCoverPixels) covers_.push_back(static_cast<std::uint32_t>(ops_.size()));
    ops_.push_back(op);
    signatures_.push_back({h.Value(), op.bounds});
}

void Renderer::Present() {
    if (window_ != nullptr && renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

// Records the world's items in sorting order, with hierarchy order between equals, all without a
// clip.
void Renderer::RecordWorld(const Camera& camera, std::vector<Renderable2D*>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Renderable2D* a, const Renderable2D* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    const Affine2D toScreen = camera.WorldToScreenMatrix();
    for (Renderable2D* r : items) {
        scratch_.Clear();
        r->Populate(scratch_);
        for (auto& item : scratch_.Items()) {
            // The item's own transform applies first and the camera's second. From here on toWorld
            // leads to screen space, as it does for canvas items.
            item.toWorld = toScreen * item.toWorld;
            // Vertex positions do not go through toWorld when drawn, so the camera has to be
            // applied to each of them.
            for (auto& v : item.triangles) v.position = toScreen.Apply(v.position);
            Record(std::move(item), nullptr);
        }
    }
}

// Records an object and then its children, so children lie over their parent. alpha and clips come
// from above and are passed down, changed only for this subtree.
void Renderer::DrawTree(SceneObject& object, float alpha, const std::vector<Clip>& clips) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const Mask* mask = nullptr;
    bool clipsChildren = false;
    bool drawsHere = false;
    // The first pass only gathers alpha and masks, so a group or mask takes effect even if it
    // comes after the graphic in the component list.
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (!c->Enabled()) {
            if (c->Is(Component::KindCanvas)) return;  // a switched-off canvas hides its subtree
            continue;
        }
        if (c->Is(Component::KindCanvasGroup)) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            // With 0.5 from above and 0.4 here the result is 0.2, or 0.4 if parent groups are
            // ignored. Several groups on one object apply in turn.
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        } else if (c->Is(Component::KindMask)) {
            mask = static_cast<const Mask*>(c.get());
            clipsChildren = true;
        } else if (c->Is(Component::KindRectMask)) {
            clipsChildren = true;
        } else if (c->Is(Component::KindGraphic) || c->Is(Component::KindParticles)) {
            drawsHere = true;
        }
    }
    if (alpha <= 0.001f) return;

    for (const auto& c : object.Components()) {
        if (!drawsHere) break;
        if (c->IsDestroyed() || !c->Enabled()) continue;
        if (c->Is(Component::KindGraphic)) {
            auto* graphic = static_cast<Graphic*>(c.get());
            // A mask can hide its own object's graphics and still clip the children, as
            // clipsChildren is already set.
            if (mask != nullptr && !mask->ShowMaskGraphic()) continue;
            scratch_.Clear();
            graphic->Populate(scratch_, alpha);
            const auto material = graphic->MaterialForRendering();
            RecordItems(scratch_, clips, material ? material->GetFloat(Material::StencilComp, 0.0f) : 0.0f);
        } else if (c->Is(Component::KindParticles)) {
            auto* particles = static_cast<ParticleSystem*>(c.get());
            scratch_.Clear();
            particles->Populate(scratch_);
            for (auto& item : scratch_.Items()) item.color.a *= alpha;
            RecordItems(scratch_, clips, 0.0f);
        }
    }

    if (object.ChildCount() == 0) return;
    if (!clipsChildren) {
        for (const auto& child : object.Children()) DrawTree(*child, alpha, clips);
        return;
    }
    // Copied, so that the clip added here ends with this subtree and does not reach siblings.
    std::vector<Clip> inner = clips;
    Clip clip;
    clip.active = true;
    const RectTransform* rect = object.GetRectTransform();
    const Rect own = rect != nullptr ? rect->WorldRect() : Rect{};
    // Each clip already includes the ones around it, so the last entry is enough to clip by. The
    // object's full rectangle is kept in own as well, for the items that draw outside the mask.
    clip.rect = clips.empty() || !clips.back().active ? own : Intersect(own, clips.back().rect);
    clip.own = own;
    inner.push_back(clip);
    // A snapshot: drawing never changes the tree, but stay safe against it anyway.
    const auto children = object.Children();
    for (const auto& child : children) DrawTree(*child, alpha, inner);
}

// Turns a material's stencil comparison into plain clip boxes. Always ignores the masks, NotEqual
// draws outside the innermost one, and any other value draws inside it. Items are moved out of the
// list, so the caller must not use them afterwards.
void Renderer::RecordItems(DrawList& list, const std::vector<Clip>& clips, float stencilComp) {
    if (list.Items().empty()) return;
    const int comp = static_cast<int>(stencilComp);
    const Clip none{};
    const Clip& innermost = clips.empty() ? none : clips.back();
    if (comp == Material::Always || (comp == Material::NotEqual && !innermost.active)) {
        for (auto& item : list.Items()) Record(std::move(item), nullptr);
        return;
    }
    if (comp != Material::NotEqual) {
        // The test comes before ClipBox, which makes even an empty rectangle one pixel large.
        if (innermost.active && IsEmpty(innermost.rect)) return;
        const PixelBox clip = ClipBox(innermost);
        for (auto& item : list.Items()) Record(std::move(item), innermost.active ? &clip : nullptr);
        return;
    }
    // Outside the innermost mask, inside the ones around it: four bands around the hole.
    const Rect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect base =
        clips.size() >= 2 && clips[clips.size() - 2].active ? clips[clips.size() - 2].rect : screen;
    const Rect hole = innermost.own;
    // Left and right take the full height, below and above only the width of the hole. In a base
    // of 100 by 100 with a 20 by 20 hole at (40, 40) the bands hold 4000 + 4000 + 800 + 800 =
    // 9600, the base less the hole.
    const Rect bands[4] = {
        {base.x, base.y, hole.x - base.x, base.height},                                             // left
        {hole.x + hole.width, base.y, base.x + base.width - (hole.x + hole.width), base.height},    // right
        {hole.x, base.y, hole.width, hole.y - base.y},                                              // below
        {hole.x, hole.y + hole.height, hole.width, base.y + base.height - (hole.y + hole.height)},  // above
    };
    PixelBox boxes[4];
    int count = 0;
    for (const Rect& band : bands) {
        // A hole that reaches past the base gives bands of negative size or bands outside the
        // base. Cutting them to the base makes those empty, and they are dropped.
        const Rect r = Intersect(band, base);
        if (IsEmpty(r)) continue;
        Clip clip;
        clip.active = true;
        clip.rect = r;
        boxes[count++] = ClipBox(clip);
    }
    // Band by band, each item in turn, as the bands were drawn one after the other.
    const auto first = static_cast<std::uint32_t>(items_.size());
    std::vector<std::uint64_t> hashes;
    for (auto& item : list.Items()) {
        if (ToByte(item.color.a) == 0 || (item.texture != nullptr && item.texture->Surface() == nullptr))
            continue;
        // hashes runs parallel to the items added from first on, so each item is stored and hashed
        // once however many bands it is drawn in.
        hashes.push_back(HashOf(item));
        items_.push_back(std::move(item));
    }
    for (int b = 0; b < count; ++b)
        for (std::uint32_t i = 0; i < hashes.size(); ++i) AddOp(first + i, hashes[i], &boxes[b]);
}

// Equal keys give equal hashes, as the map needs. Different keys may collide, which costs a
// comparison and no wrong picture.
std::size_t Renderer::BakeHash::operator()(const BakeKey& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.texture * 1000003u + k.version);
    const int values[] = {k.sx,
                          k.sy,
                          k.sw,
                          k.sh,
                          k.dw,
                          k.dh,
                          static_cast<int>(k.rgb),
                          k.flags,
                          k.slice[0],
                          k.slice[1],
                          k.slice[2],
                          k.slice[3],
                          k.srcSlice[0],
                          k.srcSlice[1],
                          k.srcSlice[2],
                          k.srcSlice[3]};
    // The sum is unsigned, so it may wrap, and negative values convert in a defined way.
    for (int v : values) h = h * 31u + static_cast<std::size_t>(v);
    return h;
}

// Returns the finished copy for a key, making it on first use: scaled, then tinted, then mirrored.
// Null means that it could not be made; nothing is cached then, so the next draw tries again. The
// pointer leads into baked_ and is good only until the entry is released.
Renderer::Baked* Renderer::BakedFor(const BakeKey& key, const Texture2D& texture) {
    if (auto it = baked_.find(key); it != baked_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    SDL_Surface* source = texture.Surface();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, key.dw, key.dh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr || source == nullptr) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    // Scale (nine pieces when sliced: the margins keep their size, shrunk together when the
    // destination is too small for them).
    const auto stretch = [&](int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
        // A missing margin gives a piece of zero width or height, which is skipped.
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
        SDL_Rect sr{sx, sy, sw, sh}, dr{dx, dy, dw, dh};
        SDL_SoftStretchLinear(source, &sr, out, &dr);
    };
    if ((key.flags & 4) != 0) {
        const int l = key.slice[0], b = key.slice[1], r = key.slice[2], t = key.slice[3];
        // Margins of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 and 20, leaving no middle.
        // The lower limit of 1 avoids a division by zero when both margins are 0.
        const float shrinkX =
            std::min(1.0f, static_cast<float>(key.dw) / static_cast<float>(std::max(1, l + r)));
        const float shrinkY =
            std::min(1.0f, static_cast<float>(key.dh) / static_cast<float>(std::max(1, b + t)));
        const int dl = static_cast<int>(std::lround(static_cast<float>(l) * shrinkX));
        const int dr = static_cast<int>(std::lround(static_cast<float>(r) * shrinkX));
        const int dt = static_cast<int>(std::lround(static_cast<float>(t) * shrinkY));
        const int db = static_cast<int>(std::lround(static_cast<float>(b) * shrinkY));
        // Texture rows run downwards: the top margin comes first.
        const int sxs[4] = {key.sx, key.sx + key.srcSlice[0], key.sx + key.sw - key.srcSlice[2],
                            key.sx + key.sw};
        const int sys[4] = {key.sy, key.sy + key.srcSlice[3], key.sy + key.sh - key.srcSlice[1],
                            key.sy + key.sh};
        const int dxs[4] = {0, dl, key.dw - dr, key.dw};
        const int dys[4] = {0, dt, key.dh - db, key.dh};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                stretch(sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j], dxs[i], dys[j],
                        dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]);
    } else {
        stretch(key.sx, key.sy, key.sw, key.sh, 0, 0, key.dw, key.dh);
    }
    // Tint and mirror in place.
    const Uint32 mr = (key.rgb >> 16) & 0xFF, mg = (key.rgb >> 8) & 0xFF, mb = key.rgb & 0xFF;
    // The flag bits are those BakeKeyFor sets: 1 mirrors left to right, 2 top to bottom, 4 means
    // sliced.
    const bool tint = (key.rgb & 0xFFFFFF) != 0xFFFFFF, fx = (key.flags & 1) != 0, fy = (key.flags & 2) != 0;
    if (tint || fx || fy) {
        SDL_LockSurface(out);
        auto row = [&](int y) {
            return reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        };
        if (tint)
            for (int y = 0; y < out->h; ++y) {
                Uint32* p = row(y);
                for (int x = 0; x < out->w; ++x) {
                    const Uint32 v = p[x];
                    // Each colour channel is scaled and alpha is kept: 200 under a tint of 128
                    // gives 200 * 128 / 255 = 100.
                    p[x] = (v & 0xFF000000u) | ((((v >> 16) & 0xFF) * mr / 255) << 16) |
                           ((((v >> 8) & 0xFF) * mg / 255) << 8) | ((v & 0xFF) * mb / 255);
                }
            }
        if (fx)
            for (int y = 0; y < out->h; ++y) std::reverse(row(y), row(y) + out->w);
        // Half the rows are enough, as each swap settles two. With an odd height the middle row
        // stays where it is.
        if (fy)
            for (int y = 0; y < out->h / 2; ++y)
                std::swap_ranges(row(y), row(y) + out->w, row(out->h - 1 - y));
        SDL_UnlockSurface(out);
    }
    Baked baked;
    // The tint keeps alpha and mirroring only moves pixels, so an opaque texture gives an opaque
    // copy.
    baked.opaque = texture.IsOpaque();
    baked.lastUsed = frame_;
    // The pixels are kept when our own blending can read them, and TextureOf uploads them later if
    // SDL has to draw the piece after all. Otherwise only the upload is kept and the surface is
    // freed.
    if (target_ != nullptr && SoftwareBlend::UsableHere()) {
        baked.pixels = out;
        if (!baked.opaque) baked.runs = SoftwareBlend::Runs::Of(*out);
    } else {
        baked.texture = SDL_CreateTextureFromSurface(renderer_, out);
        SDL_FreeSurface(out);
        if (baked.texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(baked.texture, SDL_BLENDMODE_BLEND);
    }
    return &(baked_[key] = baked);
}

// Uploads a baked piece at the first draw that SDL has to do, such as one that is faded, turned or
// additive. Pieces that SoftwareBlend alone draws do not need an upload.
SDL_Texture* Renderer::TextureOf(Baked& baked) {
    if (baked.texture == nullptr && baked.pixels != nullptr) {
        baked.texture = SDL_CreateTextureFromSurface(renderer_, baked.pixels);
        if (baked.texture != nullptr) SDL_SetTextureBlendMode(baked.texture, SDL_BLENDMODE_BLEND);
    }
    return baked.texture;
}

// Frees what the entry holds and resets it, so a second call finds null pointers. The entry itself
// stays in the map until the caller erases it.
void Renderer::Release(Baked& baked) {
    if (baked.texture != nullptr) SDL_DestroyTexture(baked.texture);
    SDL_FreeSurface(baked.pixels);
    baked = {};
}

// One pass of an item. The first blends the colour (brightness up to 1); a brightness above 1
// adds a second, additive pass of the colour times the excess.
struct Renderer::DrawPass {
    bool first;
    float k;  // the factor on the colour
    SDL_BlendMode blend;
    // The colour is already multiplied by k, so the quad methods use it as it is. Alpha is the
    // same in both passes.
    Uint8 r, g, b, a;
};

// A textured quad as it lands on the screen: its pixel rectangle (y down), its turn, the
// mirroring it needs and the part of the texture it shows.
struct Renderer::PlacedQuad {
    Vector2 scale;
    bool aligned;
    bool fx, fy;
    SDL_FRect dst;
    SDL_Rect src;
};

// Paints one item with the clip that PaintOp has set. Triangles take precedence over a quad, and a
// quad without a texture is a plain fill.
void Renderer::DrawItem(const struct DrawItem& item) {
    const float b = item.brightness;
    const float base = std::min(1.0f, std::max(0.0f, b));
    const Color c = item.color;
    if (item.texture != nullptr && item.texture->Surface() == nullptr) return;
    const Uint8 a = ToByte(c.a);
    if (a == 0) return;

    for (int pass = 0; pass < (b > 1.0f ? 2 : 1); ++pass) {
        DrawPass p;
        p.first = pass == 0;
        // A channel of 0.4 at brightness 1.5 is drawn as 102 in the first pass and 51 in the
        // second, together 153, which is 0.6 of 255.
        p.k = pass == 0 ? base : b - 1.0f;
        p.blend = pass == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
        p.r = ToByte(c.r * p.k), p.g = ToByte(c.g * p.k), p.b = ToByte(c.b * p.k);
        p.a = a;
        if (!item.triangles.empty())
            DrawTriangles(item, p);
        else if (item.texture == nullptr)
            DrawPlainQuad(item, p);
        else
            DrawTexturedQuad(item, p);
    }
}

// Uses the colour of each vertex, scaled by the pass's factor, and not the colour of the item.
void Renderer::DrawTriangles(const struct DrawItem& item, const DrawPass& p) {
    const float H = static_cast<float>(height_);
    const float k = p.k;
    SDL_Texture* texture = item.texture != nullptr ? TextureFor(*item.texture) : nullptr;
    if (texture != nullptr) {
        // These settings stay on the texture between draws, and an earlier quad may have left a
        // tint or a fade. The vertices carry the colour here, so the texture's own has to be
        // neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, p.blend);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(item.triangles.size());
    const float tw = item.texture != nullptr ? static_cast<float>(item.texture->Width()) : 1.0f;
    const float th = item.texture != nullptr ? static_cast<float>(item.texture->Height()) : 1.0f;
    for (const auto& v : item.triangles)
        vertices.push_back(
            {{v.position.x, H - v.position.y},
             {ToByte(v.color.r * k), ToByte(v.color.g * k), ToByte(v.color.b * k), ToByte(v.color.a)},
             {v.uv.x / tw, v.uv.y / th}});
    // On the off-screen surface our own triangles sample smoothly where SDL's would take the
    // nearest texel; a window's renderer samples its linear textures smoothly itself.
    if (texture != nullptr && OwnBlends()) {
        // Earlier draws still queued in SDL must reach the surface before our triangles are
        // written into it. If Triangles answers false, the same vertices go to SDL below.
        SDL_RenderFlush(renderer_);
        if (SoftwareBlend::Triangles(*target_, *item.texture->Surface(), vertices.data(),
                                     static_cast<int>(vertices.size()), ToSdl(clip_),
                                     p.blend == SDL_BLENDMODE_ADD))
            return;
    }
    // Without an index list each group of three vertices is one triangle.
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Fills a rectangle with the pass's colour: upright ones as a rectangle, turned ones as two
// triangles.
void Renderer::DrawPlainQuad(const struct DrawItem& item, const DrawPass& p) {
    const float H = static_cast<float>(height_);
    const Affine2D& m = item.toWorld;
    const Rect& l = item.local;
    // Opaque fills skip blending, which costs ten times more in software.
    SDL_SetRenderDrawBlendMode(renderer_, p.first && p.a == 255 ? SDL_BLENDMODE_NONE : p.blend);
    SDL_SetRenderDrawColor(renderer_, p.r, p.g, p.b, p.a);
    if (m.IsAxisAligned()) {
        const Vector2 p0 = m.Apply(l.Min()), p1 = m.Apply(l.Max());
        // Clipped to the screen first, so that a runaway size stays a sane rectangle.
        const float W = static_cast<float>(width_);
        // The limits lie one pixel outside the screen, so a cut edge is not visible. A size of a
        // million pixels on a screen 800 wide ends at 801.
        const float x0 = std::clamp(std::min(p0.x, p1.x), -1.0f, W + 1.0f);
        const float x1 = std::clamp(std::max(p0.x, p1.x), -1.0f, W + 1.0f);
        const float top = std::clamp(H - std::max(p0.y, p1.y), -1.0f, H + 1.0f);
        const float bottom = std::clamp(H - std::min(p0.y, p1.y), -1.0f, H + 1.0f);
        if (!(x1 > x0 && bottom > top)) return;
        const SDL_FRect dst{x0, top, x1 - x0, bottom - top};
        // Additive passes go on to SDL, because Fill is given no blend mode.
        if (p.first && p.a < 255 && OwnBlends()) {
            // Blended by our own fill, which gives SDL's pixels far faster.
            SDL_RenderFlush(renderer_);
            SoftwareBlend::Fill(*target_, SoftwareBlend::FillRectOf(dst), ToSdl(clip_), p.r, p.g, p.b, p.a);
            return;
        }
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // Set again because an opaque colour switched blending off above; turned quads use the pass's
    // own mode.
    SDL_SetRenderDrawBlendMode(renderer_, p.blend);
    const Vector2 corners[4] = {m.Apply(l.Min()), m.Apply({l.x, l.y + l.height}), m.Apply(l.Max()),
                                m.Apply({l.x + l.width, l.y})};
    bool sane = true;
    for (const auto& c : corners) sane = sane && std::fabs(c.x) < 1e6f && std::fabs(c.y) < 1e6f;
    if (!sane) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, H - corners[i].y}, {p.r, p.g, p.b, p.a}, {0, 0}};
    // Corners run around the quad, so the two triangles share the diagonal from 0 to 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// Works out where a textured quad lands, in whole-pixel sizes, and which mirroring is left once
// the signs of the matrix are taken into account.
Renderer::PlacedQuad Renderer::PlaceTexturedQuad(const struct DrawItem& item) const {
    const float H = static_cast<float>(height_);
    const Affine2D& m = item.toWorld;
    const Rect& l = item.local;
    PlacedQuad q;
    q.scale = m.LossyScale();
    const float det = m.a * m.d - m.b * m.c;
    q.aligned = m.IsAxisAligned();
    q.fx = item.flipX, q.fy = item.flipY;
    if (q.aligned) {
        // A negative scale mirrors as a flip does, so the two cancel out when both are present.
        q.fx = q.fx != (m.a < 0.0f);
        q.fy = q.fy != (m.d < 0.0f);
    } else {
        // With a turn the signs of single entries say nothing, but a negative determinant still
        // means mirrored. One vertical flip together with the rotation expresses it.
        q.fy = q.fy != (det < 0.0f);
    }
    if (q.aligned) {
        const Vector2 p0 = m.Apply(l.Min()), p1 = m.Apply(l.Max());
        // The edges are rounded and not the width, so neighbours that meet at 10.4 both use 10,
        // with no gap or overlap between them.
        const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
        const float top = std::round(H - std::max(p0.y, p1.y)), bottom = std::round(H - std::min(p0.y, p1.y));
        q.dst = {x0, top, x1 - x0, bottom - top};
    } else {
        // The rectangle is placed unturned around the centre, because SDL later turns it about its
        // own middle.
        const Vector2 centre = m.Apply(l.Center());
        const float w = std::round(l.width * q.scale.x), h = std::round(l.height * q.scale.y);
        q.dst = {centre.x - w * 0.5f, H - centre.y - h * 0.5f, w, h};
    }
    q.src = {static_cast<int>(std::lround(item.source.x)), static_cast<int>(std::lround(item.source.y)),
             static_cast<int>(std::lround(item.source.width)),
             static_cast<int>(std::lround(item.source.height))};
    return q;
}

// Collects all that decides a baked copy's pixels. Alpha and position are left out on purpose of
// reuse: a piece that fades or moves keeps its copy, while a new size, tint or texture version
// needs another.
Renderer::BakeKey Renderer::BakeKeyFor(const struct DrawItem& item, const PlacedQuad& q, int dw, int dh,
                                       std::uint32_t rgb) const {
    BakeKey key;
    key.texture = item.texture->Id();
    key.version = item.texture->Version();
    key.sx = q.src.x, key.sy = q.src.y, key.sw = q.src.w, key.sh = q.src.h, key.dw = dw, key.dh = dh;
    key.rgb = rgb;
    key.flags = (q.fx ? 1 : 0) | (q.fy ? 2 : 0) | (item.sliced ? 4 : 0);
    if (item.sliced) {
        // Margins on screen: left, bottom, right, top of the sprite times the world scale.
        const float sx = q.scale.x * item.sliceScale, sy = q.scale.y * item.sliceScale;
        key.slice[0] = static_cast<int>(std::lround(item.slice[0] * sx));
        key.slice[1] = static_cast<int>(std::lround(item.slice[1] * sy));
        key.slice[2] = static_cast<int>(std::lround(item.slice[2] * sx));
        key.slice[3] = static_cast<int>(std::lround(item.slice[3] * sy));
        for (int i = 0; i < 4; ++i) key.srcSlice[i] = static_cast<int>(std::lround(item.slice[i]));
    }
    return key;
}

// Tries the cheapest way first: SoftwareBlend straight onto the surface, then SDL with the texture
// or baked copy, and for huge sizes only the part on screen.
void Renderer::DrawTexturedQuad(const struct DrawItem& item, const DrawPass& p) {
    const PlacedQuad q = PlaceTexturedQuad(item);
    const SDL_FRect& dst = q.dst;
    const SDL_Rect& src = q.src;
    if (!(dst.w >= 1.0f && dst.h >= 1.0f)) return;  // also NaN
    // Far larger than any screen (a runaway scale): not worth keeping as pixels, and too big
    // for the integer sizes below. Drawn clipped to the screen instead.
    const bool huge =
        !(dst.w < 16384.0f && dst.h < 16384.0f) || !(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f);
    if (src.w <= 0 || src.h <= 0) return;
    const int dw = huge ? 0 : static_cast<int>(dst.w), dh = huge ? 0 : static_cast<int>(dst.h);
    const std::uint32_t rgb = (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    // True when the texture can be used as it is. Huge quads count as direct whatever their tint
    // or flip, so no copy of that size is ever baked.
    const bool direct =
        huge || (!item.sliced && dw == src.w && dh == src.h && rgb == 0xFFFFFF && !q.fx && !q.fy);

    // Drawn as it is, or from a copy scaled, sliced, tinted and mirrored once.
    Baked* baked = nullptr;
    SDL_Rect from = src;
    bool opaque = false;
    bool fx = q.fx, fy = q.fy;
    if (direct) {
        opaque = item.texture->IsOpaque();
    } else {
        baked = BakedFor(BakeKeyFor(item, q, dw, dh, rgb), *item.texture);
        if (baked == nullptr) return;
        opaque = baked->opaque;
        // The copy is already cut out, scaled and mirrored, so its whole area is drawn and the
        // flips must not be applied twice.
        from = {0, 0, dw, dh};
        fx = fy = false;
    }
    // A copy pixel for pixel onto the off-screen surface: blended by our own copy, which gives
    // SDL's pixels far faster and skips the clear runs of baked art, or put as it is when
    // opaque, through the cache (SDL's copy streams past it, and the see-through art drawn
    // over the ground reads those pixels next).
    const SDL_Surface* pixels = direct ? item.texture->Surface() : baked->pixels;
    // Every condition has to hold: Put and Copy get no alpha, flip, turn or blend mode, and the
    // source rectangle must lie within the pixels they read.
    if (OwnBlends() && pixels != nullptr && !SDL_MUSTLOCK(pixels) && from.x >= 0 && from.y >= 0 &&
        from.x + from.w <= pixels->w && from.y + from.h <= pixels->h && !huge && q.aligned && !fx && !fy &&
        p.first && p.a == 255) {
        SDL_RenderFlush(renderer_);
        // An upright quad has rounded edges, so these casts lose nothing.
        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
        if (opaque)
            SoftwareBlend::Put(*target_, *pixels, from, x, y, ToSdl(clip_));
        else
            SoftwareBlend::Copy(*target_, *pixels, from, x, y, ToSdl(clip_), direct ? nullptr : &baked->runs);
        return;
    }
    SDL_Texture* texture = direct ? TextureFor(*item.texture) : TextureOf(*baked);
    if (texture == nullptr) return;
    if (huge) {
        DrawOnScreenPart(texture, q, p);
        return;
    }
    // The tint is already in the baked pixels, and a direct draw that is not huge has none, so
    // only alpha is left to apply.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, p.a);
    SDL_SetTextureBlendMode(texture, p.first && opaque && p.a == 255 ? SDL_BLENDMODE_NONE : p.blend);
    if (q.aligned && !fx && !fy) {
        SDL_RenderCopyF(renderer_, texture, &from, &dst);
    } else {
        const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        // SDL turns clockwise for positive angles on its y-down screen, hence the minus sign. The
        // null centre means the middle of dst.
        SDL_RenderCopyExF(renderer_, texture, &from, &dst, q.aligned ? 0.0 : -item.toWorld.RotationDegrees(),
                          nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// Draws the visible part of an upright quad too large to bake. A turned one, or one with an
// infinite or NaN edge, is not drawn.
void Renderer::DrawOnScreenPart(SDL_Texture* texture, const PlacedQuad& q, const DrawPass& p) {
    const float H = static_cast<float>(height_);
    const SDL_FRect& dst = q.dst;
    const SDL_Rect& src = q.src;
    const bool fx = q.fx, fy = q.fy;
    // Only the part on screen, with the matching part of the source.
    if (!q.aligned || !std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) ||
        !std::isfinite(dst.h))
        return;
    const float vx0 = std::max(dst.x, 0.0f), vy0 = std::max(dst.y, 0.0f);
    const float vx1 = std::min(dst.x + dst.w, static_cast<float>(width_));
    const float vy1 = std::min(dst.y + dst.h, H);
    if (vx1 <= vx0 || vy1 <= vy0) return;
    // Texture pixels per screen pixel. A quad at x = -1000, 20000 wide, showing 100 texels gives
    // 0.005; on a screen 800 wide the part starts at 1000 * 0.005 = 5 and is 4 texels wide.
    const float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;
    // When mirrored, the source starts at the far edge, so the hidden stretch is measured from
    // there: in the same example 19000 - 800 = 18200 pixels, or texel 91.
    const float fx0 = fx ? dst.x + dst.w - vx1 : vx0 - dst.x, fy0 = fy ? dst.y + dst.h - vy1 : vy0 - dst.y;
    SDL_Rect part{src.x + static_cast<int>(fx0 * kx), src.y + static_cast<int>(fy0 * ky),
                  std::max(1, static_cast<int>((vx1 - vx0) * kx)),
                  std::max(1, static_cast<int>((vy1 - vy0) * ky))};
    const SDL_FRect visible{vx0, vy0, vx1 - vx0, vy1 - vy0};
    // No baked copy is involved here, so the tint has to come from the colour modulation.
    SDL_SetTextureColorMod(texture, p.r, p.g, p.b);
    SDL_SetTextureAlphaMod(texture, p.a);
    SDL_SetTextureBlendMode(texture, p.blend);
    const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &part, &visible, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Takes pixel coordinates with y down from the top. A point outside the frame answers
// Color::Clear().
Color Renderer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    Uint32 pixel = 0;
    if (target_ != nullptr) {
        // The pitch is in bytes and a row may be longer than the width, so it is divided by the
        // four bytes of a pixel.
        pixel = static_cast<const Uint32*>(
            target_->pixels)[static_cast<std::size_t>(y) * (target_->pitch / 4) + x];
    } else {
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    return Color::FromBytes((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, (pixel >> 24) & 0xFF);
}

// Writes the target surface directly when there is one; a window's frame is first read back into a
// temporary surface. Failures are logged and answered with false.
bool Renderer::SavePng(const std::string& path) const {
    SDL_Surface* surface = target_;
    SDL_Surface* copy = nullptr;
    if (surface == nullptr) {
        copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (copy == nullptr || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                    copy->pixels, copy->pitch) != 0) {
            Log::Write(LogLevel::Error, std::string("[Renderer] cannot read the frame: ") + SDL_GetError());
            SDL_FreeSurface(copy);
            return false;
        }
        surface = copy;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Write(LogLevel::Error, "[Renderer] cannot write " + path + ": " + IMG_GetError());
    // Frees only the temporary surface. Off-screen, copy is null, so target_ is left alone.
    SDL_FreeSurface(copy);
    return ok;
}

}  // namespace Vexo::Engine
