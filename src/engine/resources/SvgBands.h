#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vexo::Engine {

// SDL_image rasterises an SVG on one thread, at a cost that grows with its pixels: a full-screen
// backdrop takes tens of milliseconds, which the first screen of a launch waits for. A large
// picture is therefore cut into horizontal bands, each rasterised on a thread of its own from the
// same document with its root's height and view box narrowed to the band, then joined.
//
// The cut depends on the picture alone, never on the machine, so a picture is the same wherever
// and however it is loaded. Each band is drawn with a margin above and below: the rasteriser
// colours a transparent pixel after its neighbours (so that filtering at an edge does not darken
// it), and a band's first and last rows must see the neighbours they would have in the whole.
class SvgBands {
public:
    // The root element's canvas, when it can be cut: whole-number width and height in pixels, a
    // view box, the same scale on both axes and no other alignment than the default.
    struct Canvas {
        int width = 0;
        int height = 0;
        double viewX = 0.0, viewY = 0.0, viewWidth = 0.0, viewHeight = 0.0;
        // Where the root's height and view box values stand in the document.
        std::size_t heightAt = 0, heightLength = 0;
        std::size_t viewBoxAt = 0, viewBoxLength = 0;
    };
    static std::optional<Canvas> ReadCanvas(std::string_view svg);

    // How many bands a canvas of that size is cut into (1: drawn whole).
    static int BandCount(const Canvas& canvas);

    // One band's rows, [firstRow, firstRow + rows), with the margins the rasteriser needs.
    struct Band {
        int firstRow = 0;  // first row drawn, margin included
        int rows = 0;      // rows drawn, margins included
        int keptFrom = 0;  // first row of the band itself, in the drawn rows
        int keptRows = 0;  // rows of the band itself
    };
    static Band BandAt(const Canvas& canvas, int index, int count);

    // The document with its root narrowed to `band`'s drawn rows; none when the band's view box
    // cannot be written exactly (the picture is then drawn whole).
    static std::optional<std::string> BandDocument(std::string_view svg, const Canvas& canvas,
                                                   const Band& band);
};

}  // namespace Vexo::Engine
