/*
 * Decides whether an SVG can be drawn as horizontal bands and writes the narrowed document for
 * each one. ReadCanvas reads only the root's start tag; the sizes and text offsets it gathers feed
 * BandCount, BandAt and BandDocument in that order. BandDocument writes at those offsets, so it
 * must get the very text that ReadCanvas read. Whatever does not fit the expected form answers
 * none, which tells the caller to draw the picture whole. Nothing is kept between calls.
 */
#include "engine/resources/SvgBands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

namespace Vexo::Engine {

namespace {

// Pixels per band below which a thread of its own costs more than it saves.
constexpr long PixelsPerBand = 32'768;
constexpr int MaxBands = 8;
constexpr int MinRowsPerBand = 64;

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the root element's start tag begins, after the prolog, comments and a doctype.
std::optional<std::size_t> RootStart(std::string_view svg) {
    std::size_t at = 0;
    while (true) {
        at = svg.find('<', at);
        if (at == std::string_view::npos || at + 1 >= svg.size()) return std::nullopt;
        const std::string_view rest = svg.substr(at);
        std::string_view closing;
        if (rest.starts_with("<?")) {
            closing = "?>";
        } else if (rest.starts_with("<!--")) {
            closing = "-->";
        } else if (rest.starts_with("<!")) {
            closing = ">";
        } else {
            // A space must follow the name, so "<svgx" is turned down, and so is a bare "<svg>",
            // which has no attributes to cut by.
            if (rest.starts_with("<svg") && rest.size() > 4 && IsSpace(rest[4])) return at;
            return std::nullopt;
        }
        // A doctype that holds declarations ends here at its first '>'; the declarations after it
        // start with "<!" too and are skipped in the same way.
        const std::size_t end = svg.find(closing, at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        at = end + closing.size();
    }
}

// Both views point into the document passed to ReadAttributes and last only as long as it does.
// valueAt is the offset just past the opening quote, where a new value can be written.
struct Attribute {
    std::string_view name;
    std::size_t valueAt = 0;
    std::string_view value;
};

// The start tag's attributes, or none when the tag does not read as one.
std::optional<std::vector<Attribute>> ReadAttributes(std::string_view svg, std::size_t at) {
    std::vector<Attribute> attributes;
    at += 4;  // "<svg"
    while (true) {
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (at >= svg.size()) return std::nullopt;
        if (svg[at] == '>' || svg[at] == '/') return attributes;
        const std::size_t nameAt = at;
        while (at < svg.size() && !IsSpace(svg[at]) && svg[at] != '=' && svg[at] != '>' && svg[at] != '/')
            ++at;
        const std::string_view name = svg.substr(nameAt, at - nameAt);
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (name.empty() || at >= svg.size() || svg[at] != '=') return std::nullopt;
        ++at;
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return std::nullopt;
        const char quote = svg[at++];
        const std::size_t end = svg.find(quote, at);
        if (end == std::string_view::npos) return std::nullopt;
        // The value is kept raw, with entities left undecoded, so its length matches the text to
        // be replaced.
        attributes.push_back({name, at, svg.substr(at, end - at)});
        at = end + 1;
    }
}

// The number must fill the whole text: "640" reads as 640, while "640px", "100%", " 640" and
// "12.5" answer none, as do zero, negative and overflowing values.
std::optional<int> WholePixels(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<std::array<double, 4>> ViewBox(std::string_view text) {
    std::array<double, 4> values{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (double& value : values) {
        while (at < end && (IsSpace(*at) || *at == ',')) ++at;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{}) return std::nullopt;
        at = next;
    }
    while (at < end && IsSpace(*at)) ++at;
    // Sizes above zero keep the divisions in SameScale meaningful; leftover text, such as a fifth
    // number, also refuses the box.
    if (at != end || values[2] <= 0.0 || values[3] <= 0.0) return std::nullopt;
    return values;
}

// The rasteriser scales the view box into the canvas in single precision and keeps the smaller
// scale: a band must come out with the same one as the whole.
bool SameScale(int width, double viewWidth, int rows, double viewHeight) {
    return static_cast<float>(width) / static_cast<float>(viewWidth) ==
           static_cast<float>(rows) / static_cast<float>(viewHeight);
}

// to_chars gives the shortest text that reads back as the same double, and it ignores the locale,
// so the decimal mark is always a point.
std::string Number(double value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? std::string(text.data(), end) : std::string("0");
}

}  // namespace

std::optional<SvgBands::Canvas> SvgBands::ReadCanvas(std::string_view svg) {
    const auto root = RootStart(svg);
    if (!root) return std::nullopt;
    const auto attributes = ReadAttributes(svg, *root);
    if (!attributes) return std::nullopt;
    Canvas canvas;
    const Attribute* width = nullptr;
    const Attribute* height = nullptr;
    const Attribute* viewBox = nullptr;
    for (const auto& attribute : *attributes) {
        if (attribute.name == "width") width = &attribute;
        if (attribute.name == "height") height = &attribute;
        if (attribute.name == "viewBox") viewBox = &attribute;
        // Refused whatever its value, even when it only spells out the default.
        if (attribute.name == "preserveAspectRatio") return std::nullopt;
    }
    if (width == nullptr || height == nullptr || viewBox == nullptr) return std::nullopt;
    const auto w = WholePixels(width->value);
    const auto h = WholePixels(height->value);
    const auto box = ViewBox(viewBox->value);
    // 200 x 100 pixels over a box of 100 x 50 units scale by 2 on both axes and pass; over 100 x
    // 100 units they scale by 2 and 1, and the picture stays whole.
    if (!w || !h || !box || !SameScale(*w, (*box)[2], *h, (*box)[3])) return std::nullopt;
    canvas.width = *w;
    canvas.height = *h;
    canvas.viewX = (*box)[0];
    canvas.viewY = (*box)[1];
    canvas.viewWidth = (*box)[2];
    canvas.viewHeight = (*box)[3];
    canvas.heightAt = height->valueAt;
    canvas.heightLength = height->value.size();
    canvas.viewBoxAt = viewBox->valueAt;
    canvas.viewBoxLength = viewBox->value.size();
    return canvas;
}

int SvgBands::BandCount(const Canvas& canvas) {
    const long pixels = static_cast<long>(canvas.width) * canvas.height;
    // 1920 x 1080 is 63 times PixelsPerBand, capped to 8, and its height would allow 16, so 8
    // bands. 2000 x 100 has pixels for 6, but 100 / 64 leaves 1: drawn whole.
    const long byPixels = std::clamp(pixels / PixelsPerBand, 1L, static_cast<long>(MaxBands));
    return static_cast<int>(
        std::max(1L, std::min(byPixels, static_cast<long>(canvas.height / MinRowsPerBand))));
}

SvgBands::Band SvgBands::BandAt(const Canvas& canvas, int index, int count) {
    // One band's end is computed just as the next one's start, so the kept rows meet without gap
    // or overlap even when the height does not divide evenly. Band 1 of 8 in 1080 rows keeps 135
    // to 269 and draws 133 to 270: firstRow 133, rows 138, keptFrom 2, keptRows 135.
    const int from = canvas.height * index / count;
    const int to = canvas.height * (index + 1) / count;
    // Two rows above: the rasteriser's colouring of transparent pixels skips the row above for
    // the second row of a picture. One row below.
    const int first = std::max(0, from - 2);
    const int last = std::min(canvas.height, to + 1);
    return {first, last - first, from - first, to - from};
}

std::optional<std::string> SvgBands::BandDocument(std::string_view svg, const Canvas& canvas,
                                                  const Band& band) {
    const double unitsPerRow = canvas.viewHeight / canvas.height;
    const double viewY = canvas.viewY + band.firstRow * unitsPerRow;
    const double viewHeight = band.rows * unitsPerRow;
    // Rounding to float can shift a band's scale slightly away from the picture's, and its rows
    // would then not line up with the others.
    if (!SameScale(canvas.width, canvas.viewWidth, band.rows, viewHeight)) return std::nullopt;
    const std::string box = Number(canvas.viewX) + " " + Number(viewY) + " " + Number(canvas.viewWidth) +
                            " " + Number(viewHeight);
    // The two values are replaced back to front, so that the first one's place still holds.
    std::string document(svg);
    const bool heightFirst = canvas.heightAt < canvas.viewBoxAt;
    const auto replaceHeight = [&] {
        document.replace(canvas.heightAt, canvas.heightLength, std::to_string(band.rows));
    };
    const auto replaceBox = [&] { document.replace(canvas.viewBoxAt, canvas.viewBoxLength, box); };
    if (heightFirst) {
        replaceBox();
        replaceHeight();
    } else {
        replaceHeight();
        replaceBox();
    }
    return document;
}

}  // namespace Vexo::Engine
