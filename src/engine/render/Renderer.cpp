#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderable2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

namespace {

constexpr std::uint64_t TextureIdleFrames = 120;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsEmpty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    auto r = std::make_unique<Renderer>(Key{});
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->target_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot make the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
    if (r->renderer_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->width_ = width;
    r->height_ = height;
    Screen::SetSize(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot start the video: ") + SDL_GetError());
        return nullptr;
    }
    auto r = std::make_unique<Renderer>(Key{});
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (r->window_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->renderer_ == nullptr) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (r->renderer_ == nullptr) {
        Log::Write(LogLevel::Error, std::string("[Renderer] cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    Screen::SetSize(r->width_, r->height_);
    return r;
}

Renderer::~Renderer() {
    DetachFromFrameLoop();
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    textures_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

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

void Renderer::Resize(int width, int height) {
    if (target_ != nullptr) {
        // Off-screen: a new surface means a new software renderer, and new uploads.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) return;
        for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
        textures_.clear();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        target_ = surface;
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        width_ = target_->w;
        height_ = target_->h;
    } else if (renderer_ != nullptr) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    Screen::SetSize(width_, height_);
}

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
    up.lastUsed = frame_;
    return up.texture;
}

void Renderer::PruneTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed + TextureIdleFrames < frame_) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::Render(SceneManager& scenes) {
    if (renderer_ == nullptr) return;
    ++frame_;
    Screen::SetSize(width_, height_);
    Camera* camera = Camera::Main();
    const Color clear = camera != nullptr ? camera->BackgroundColor() : clearColor_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
    if (camera != nullptr) DrawWorld(scenes);

    std::vector<Canvas*> canvases;
    for (Scene* scene : scenes.LoadedScenes())
        for (const auto& root : scene->Roots())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : canvases) DrawTree(canvas->Owner(), 1.0f, {});
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    if (frame_ % 60 == 0) PruneTextures();
}

void Renderer::Present() {
    if (window_ != nullptr && renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

void Renderer::DrawWorld(SceneManager& scenes) {
    std::vector<Renderable2D*> items;
    for (Scene* scene : scenes.LoadedScenes())
        for (const auto& root : scene->Roots())
            for (Renderable2D* r : root->GetComponentsInChildren<Renderable2D>())
                if (r->IsActiveAndEnabled() && r->Owner().GetComponentInParent<Canvas>(true) == nullptr)
                    items.push_back(r);
    std::stable_sort(items.begin(), items.end(),
                     [](const Renderable2D* a, const Renderable2D* b) { return a->SortingOrder() < b->SortingOrder(); });
    const Affine2D toScreen = Camera::Main()->WorldToScreenMatrix();
    ApplyClip({});
    for (Renderable2D* r : items) {
        scratch_.Clear();
        r->Populate(scratch_);
        for (auto& item : scratch_.Items()) {
            item.toWorld = toScreen * item.toWorld;
            for (auto& v : item.triangles) v.position = toScreen.Apply(v.position);
            DrawItem(item);
        }
    }
}

void Renderer::DrawTree(SceneObject& object, float alpha, const std::vector<Clip>& clips) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const Mask* mask = nullptr;
    bool clipsChildren = false;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) {
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas != nullptr && !c->IsDestroyed()) return;
            continue;
        }
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        else if (auto* m = dynamic_cast<const Mask*>(c.get()))
            mask = m, clipsChildren = true;
        else if (dynamic_cast<const RectMask2D*>(c.get()) != nullptr)
            clipsChildren = true;
    }
    if (alpha <= 0.001f) return;

    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
            if (mask != nullptr && !mask->ShowMaskGraphic()) continue;
            scratch_.Clear();
            graphic->Populate(scratch_, alpha);
            const auto material = graphic->MaterialForRendering();
            DrawItems(scratch_, clips, material ? material->GetFloat(Material::StencilComp, 0.0f) : 0.0f);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c.get())) {
            scratch_.Clear();
            particles->Populate(scratch_);
            for (auto& item : scratch_.Items()) item.color.a *= alpha;
            DrawItems(scratch_, clips, 0.0f);
        }
    }

    if (object.ChildCount() == 0) return;
    if (!clipsChildren) {
        for (const auto& child : object.Children()) DrawTree(*child, alpha, clips);
        return;
    }
    std::vector<Clip> inner = clips;
    Clip clip;
    clip.active = true;
    const RectTransform* rect = object.GetRectTransform();
    const Rect own = rect != nullptr ? rect->WorldRect() : Rect{};
    clip.rect = clips.empty() || !clips.back().active ? own : Intersect(own, clips.back().rect);
    clip.own = own;
    inner.push_back(clip);
    // A snapshot: drawing never changes the tree, but stay safe against it anyway.
    const auto children = object.Children();
    for (const auto& child : children) DrawTree(*child, alpha, inner);
}

void Renderer::ApplyClip(const Clip& clip) {
    if (!clip.active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip.rect.x));
    const int x1 = static_cast<int>(std::ceil(clip.rect.x + clip.rect.width));
    const int top = static_cast<int>(std::floor(static_cast<float>(height_) - (clip.rect.y + clip.rect.height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip.rect.y));
    const SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::DrawItems(const DrawList& list, const std::vector<Clip>& clips, float stencilComp) {
    if (list.Items().empty()) return;
    const int comp = static_cast<int>(stencilComp);
    const Clip none{};
    const Clip& innermost = clips.empty() ? none : clips.back();
    if (comp == Material::Always || (comp == Material::NotEqual && !innermost.active)) {
        ApplyClip(none);
        for (const auto& item : list.Items()) DrawItem(item);
        return;
    }
    if (comp != Material::NotEqual) {
        if (innermost.active && IsEmpty(innermost.rect)) return;
        ApplyClip(innermost);
        for (const auto& item : list.Items()) DrawItem(item);
        return;
    }
    // Outside the innermost mask, inside the ones around it: four bands around the hole.
    const Rect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect base = clips.size() >= 2 && clips[clips.size() - 2].active ? clips[clips.size() - 2].rect : screen;
    const Rect hole = innermost.own;
    const Rect bands[4] = {
        {base.x, base.y, hole.x - base.x, base.height},                                        // left
        {hole.x + hole.width, base.y, base.x + base.width - (hole.x + hole.width), base.height},  // right
        {hole.x, base.y, hole.width, hole.y - base.y},                                        // below
        {hole.x, hole.y + hole.height, hole.width, base.y + base.height - (hole.y + hole.height)},  // above
    };
    for (const Rect& band : bands) {
        const Rect r = Intersect(band, base);
        if (IsEmpty(r)) continue;
        Clip clip;
        clip.active = true;
        clip.rect = r;
        ApplyClip(clip);
        for (const auto& item : list.Items()) DrawItem(item);
    }
}

void Renderer::DrawItem(const struct DrawItem& item) {
    const float b = item.brightness;
    const float base = std::min(1.0f, std::max(0.0f, b));
    const Color c = item.color;
    SDL_Texture* texture = item.texture != nullptr ? TextureFor(*item.texture) : nullptr;
    if (item.texture != nullptr && texture == nullptr) return;
    const float H = static_cast<float>(height_);

    for (int pass = 0; pass < (b > 1.0f ? 2 : 1); ++pass) {
        const float k = pass == 0 ? base : b - 1.0f;
        const SDL_BlendMode blend = pass == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
        const Uint8 r = ToByte(c.r * k), g = ToByte(c.g * k), bl = ToByte(c.b * k), a = ToByte(c.a);
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, r, g, bl);
            SDL_SetTextureAlphaMod(texture, a);
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_SetRenderDrawColor(renderer_, r, g, bl, a);
        }
        if (!item.triangles.empty()) {
            std::vector<SDL_Vertex> vertices;
            vertices.reserve(item.triangles.size());
            const float tw = item.texture != nullptr ? static_cast<float>(item.texture->Width()) : 1.0f;
            const float th = item.texture != nullptr ? static_cast<float>(item.texture->Height()) : 1.0f;
            for (const auto& v : item.triangles)
                vertices.push_back({{v.position.x, H - v.position.y},
                                    {ToByte(v.color.r * k), ToByte(v.color.g * k), ToByte(v.color.b * k), ToByte(v.color.a)},
                                    {v.uv.x / tw, v.uv.y / th}});
            if (texture != nullptr) SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
            continue;
        }
        const Affine2D& m = item.toWorld;
        const Rect& l = item.local;
        const SDL_Rect src{static_cast<int>(std::lround(item.source.x)), static_cast<int>(std::lround(item.source.y)),
                           static_cast<int>(std::lround(item.source.width)),
                           static_cast<int>(std::lround(item.source.height))};
        if (m.IsAxisAligned()) {
            const Vector2 p0 = m.Apply(l.Min()), p1 = m.Apply(l.Max());
            const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
            const float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
            const SDL_FRect dst{x0, H - y1, x1 - x0, y1 - y0};
            if (texture == nullptr) {
                SDL_RenderFillRectF(renderer_, &dst);
                continue;
            }
            const bool fx = item.flipX != (m.a < 0.0f), fy = item.flipY != (m.d < 0.0f);
            if (!fx && !fy) {
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            } else {
                const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
            continue;
        }
        if (texture == nullptr) {
            const Vector2 corners[4] = {m.Apply(l.Min()), m.Apply({l.x, l.y + l.height}), m.Apply(l.Max()),
                                        m.Apply({l.x + l.width, l.y})};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, H - corners[i].y}, {r, g, bl, a}, {0, 0}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
            continue;
        }
        // Turned: SDL turns the destination about its centre, clockwise on screen.
        const Vector2 scale = m.LossyScale();
        const float det = m.a * m.d - m.b * m.c;
        const Vector2 centre = m.Apply(l.Center());
        const float w = l.width * scale.x, h = l.height * scale.y;
        const SDL_FRect dst{centre.x - w * 0.5f, H - centre.y - h * 0.5f, w, h};
        const bool fy = item.flipY != (det < 0.0f);
        const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, -m.RotationDegrees(), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

Color Renderer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    Uint32 pixel = 0;
    if (target_ != nullptr) {
        pixel = static_cast<const Uint32*>(target_->pixels)[static_cast<std::size_t>(y) * (target_->pitch / 4) + x];
    } else {
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    return Color::FromBytes((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, (pixel >> 24) & 0xFF);
}

bool Renderer::SavePng(const std::string& path) const {
    SDL_Surface* surface = target_;
    SDL_Surface* copy = nullptr;
    if (surface == nullptr) {
        copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (copy == nullptr ||
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
            Log::Write(LogLevel::Error, std::string("[Renderer] cannot read the frame: ") + SDL_GetError());
            SDL_FreeSurface(copy);
            return false;
        }
        surface = copy;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Write(LogLevel::Error, "[Renderer] cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(copy);
    return ok;
}

}  // namespace Vexo::Engine
