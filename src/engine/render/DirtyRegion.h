#pragma once

#include <cstdint>
#include <vector>

namespace Vexo::Engine {

// A box of whole pixels, y down from the top-left corner, from (x0, y0) up to but not
// including (x1, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t Area() const { return Empty() ? 0 : std::int64_t{x1 - x0} * (y1 - y0); }
    bool Intersects(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox Intersect(const PixelBox& o) const;
    PixelBox Union(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// One draw of a frame as the comparison sees it: everything that decides its pixels, folded
// into a hash, and the pixels it may touch.
struct DrawSignature {
    std::uint64_t hash = 0;
    PixelBox bounds;
};

// What changed on the screen since the last frame, found by comparing the frames' draws in
// painter's order. A draw kept from the last frame (same signature, same order relative to the
// other kept ones) draws the same pixels; every other draw, of either frame, marks its bounds.
// A pixel outside the marked boxes is therefore covered by the same draws in the same order
// as before and keeps its value.
class DirtyRegion {
public:
    struct Repaint {
        bool full = true;             // the whole screen
        std::vector<PixelBox> boxes;  // otherwise these, disjoint enough to paint one by one
        std::int64_t pixels = 0;      // how many pixels the boxes hold (the screen when full)
        std::size_t kept = 0;         // how many draws at the start are the last frame's own
    };

    // Above this share of the screen a whole repaint costs less than pieces.
    static constexpr double FullShare = 0.5;
    // More separate boxes than this are painted as the one box around them.
    static constexpr std::size_t MaxBoxes = 8;

    // Compares this frame with the last one and keeps this frame for the next comparison.
    Repaint Update(std::vector<DrawSignature> frame, int width, int height);
    // The next frame is painted whole (a first frame, a new size, another background).
    void Invalidate() { valid_ = false; }

private:
    void Mark(PixelBox box, std::vector<PixelBox>& boxes) const;

    std::vector<DrawSignature> last_;
    bool valid_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace Vexo::Engine
