#pragma once
// Vector art read from an SVG document, from which any number of display trees are made.
//
// The document is read once (the subset and its rules: art/SvgReader.h); instantiate() then builds a
// fresh tree each time: a Sprite whose children are the document's top-level elements, groups as
// Sprites and every drawn element (path, rect, circle, ellipse, line, polyline, polygon) as a Shape,
// so hit tests and silhouettes follow the exact outlines. Each element with an id becomes a child of
// that name (getChildByName). Bounds are those of the drawing, as for any symbol.
//
// A document that cannot be read (not XML, no <svg> root, a missing file) gives art with nothing in
// it, and a trace line; parts outside the subset are skipped with a trace line naming the document
// and the element.
#include <filesystem>
#include <memory>
#include <string_view>

namespace rt {

class Sprite;
namespace svg {
struct Node;
}

class SvgArt {
public:
    // `documentName` names the document in trace lines.
    static std::shared_ptr<const SvgArt> parse(std::string_view xml, std::string_view documentName);
    static std::shared_ptr<const SvgArt> load(const std::filesystem::path& file);

    std::shared_ptr<Sprite> instantiate() const;
    bool empty() const;

    explicit SvgArt(std::shared_ptr<const svg::Node> root) : root_(std::move(root)) {}

private:
    std::shared_ptr<const svg::Node> root_;
};

}  // namespace rt
