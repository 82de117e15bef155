/*
 * Compares the draws of two successive frames and reports which pixel boxes have to be painted
 * again. Update strips the common start and end, matches the middle by hash in order, and hands
 * the bounds of each unmatched draw of either frame to Mark, which merges overlapping boxes. The
 * frame's signatures and size are then stored as the base of the next comparison.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>
#include <unordered_map>

namespace Vexo::Engine {

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// An empty box is left out rather than merged, so a default box at (0, 0) can start a running
// union without pulling it to the corner.
PixelBox PixelBox::Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void DirtyRegion::Mark(PixelBox box, std::vector<PixelBox>& boxes) const {
    box = box.Intersect({0, 0, width_, height_});
    if (box.Empty()) return;
    // Overlapping boxes become one, so that no pixel is painted twice.
    for (std::size_t i = 0; i < boxes.size();) {
        if (boxes[i].Intersects(box)) {
            box = box.Union(boxes[i]);
            boxes[i] = boxes.back();
            boxes.pop_back();
            // The merged box has grown and may now touch boxes already passed, so the scan starts
            // over. Each merge removes one box, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    boxes.push_back(box);
    // Many scattered changes (particles, a whole list moving): one box around them all, so
    // that marking stays cheap.
    if (boxes.size() > 4 * MaxBoxes) {
        PixelBox around;
        for (const auto& b : boxes) around = around.Union(b);
        boxes.assign(1, around);
    }
}

DirtyRegion::Repaint DirtyRegion::Update(std::vector<DrawSignature> frame, int width, int height) {
    Repaint out;
    const std::int64_t screen = std::int64_t{width} * height;
    out.pixels = screen;
    // Tested against the old size, before the new one is stored; Mark then clips to the new one.
    const bool comparable = valid_ && width == width_ && height == height_;
    width_ = width;
    height_ = height;
    if (comparable) {
        const std::vector<DrawSignature>& last = last_;
        const auto same = [](const DrawSignature& a, const DrawSignature& b) {
            return a.hash == b.hash && a.bounds == b.bounds;
        };
        // The common start and end are kept as they are; in between, draws of this frame are
        // matched, in order, to draws of the last one with the same signature.
        std::size_t begin = 0;
        while (begin < last.size() && begin < frame.size() && same(last[begin], frame[begin])) ++begin;
        out.kept = begin;
        std::size_t lastEnd = last.size(), frameEnd = frame.size();
        while (lastEnd > begin && frameEnd > begin && same(last[lastEnd - 1], frame[frameEnd - 1])) {
            --lastEnd;
            --frameEnd;
        }
        std::vector<PixelBox> boxes;
        if (begin < lastEnd || begin < frameEnd) {
            std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
            for (std::size_t i = begin; i < lastEnd; ++i) byHash[last[i].hash].push_back(i);
            std::unordered_map<std::uint64_t, std::size_t> cursor;
            std::vector<bool> kept(lastEnd - begin, false);
            std::size_t next = begin;  // the first draw of the last frame still free to match
            // Matches may only move forward in the last frame. If A B became B A, B matches the
            // last frame's second draw and next passes the end, so A finds no candidate and is
            // marked in both frames.
            for (std::size_t j = begin; j < frameEnd; ++j) {
                const auto found = byHash.find(frame[j].hash);
                bool matched = false;
                if (found != byHash.end()) {
                    const auto& candidates = found->second;
                    std::size_t& c = cursor[frame[j].hash];
                    while (c < candidates.size() && candidates[c] < next) ++c;
                    if (c < candidates.size() && same(last[candidates[c]], frame[j])) {
                        kept[candidates[c] - begin] = true;
                        next = candidates[c] + 1;
                        ++c;
                        matched = true;
                    }
                }
                if (!matched) Mark(frame[j].bounds, boxes);
            }
            for (std::size_t i = begin; i < lastEnd; ++i)
                if (!kept[i - begin]) Mark(last[i].bounds, boxes);
        }
        if (boxes.size() > MaxBoxes) {
            PixelBox around;
            for (const auto& b : boxes) around = around.Union(b);
            boxes.assign(1, around);
        }
        std::int64_t pixels = 0;
        for (const auto& b : boxes) pixels += b.Area();
        // At 800 by 600 the screen is 480000 pixels, so more than 240000 marked ones leave
        // out.full at true. With no change there are no boxes, and the repaint is partial with
        // nothing to paint.
        if (static_cast<double>(pixels) <= FullShare * static_cast<double>(screen)) {
            out.full = false;
            out.boxes = std::move(boxes);
            out.pixels = pixels;
        }
    }
    last_ = std::move(frame);
    valid_ = true;
    return out;
}

}  // namespace Vexo::Engine
