/*
 * Holds a parsed SVG document as a tree of nodes and builds display objects from it. parse() and
 * load() both end in makeArt(), which makes the tree constant; instantiate() walks it afresh each
 * time, turning groups into Sprites and other nodes into Shapes.
 */
#include "rt/SvgArt.h"

#include <string>

#include "art/SvgNode.h"
#include "art/SvgReader.h"
#include "files/WholeFile.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Trace.h"

namespace rt {
namespace {

void applyLook(DisplayObject& object, const svg::Node& node) {
    object.setName(node.name);
    object.setMatrix(node.matrix);
    object.setAlpha(node.alpha);
    object.setVisible(node.visible);
}

std::shared_ptr<DisplayObject> build(const svg::Node& node) {
    if (!node.group) {
        auto shape = std::make_shared<Shape>();
        shape->graphics() = node.graphics;
        applyLook(*shape, node);
        return shape;
    }
    auto sprite = std::make_shared<Sprite>();
    applyLook(*sprite, node);
    for (const auto& child : node.children) sprite->addChild(build(child));
    return sprite;
}

std::shared_ptr<const SvgArt> makeArt(svg::Node root) {
    return std::make_shared<const SvgArt>(std::make_shared<const svg::Node>(std::move(root)));
}

}  // namespace

std::shared_ptr<const SvgArt> SvgArt::parse(std::string_view xml, std::string_view documentName) {
    return makeArt(svg::readSvg(xml, documentName));
}

std::shared_ptr<const SvgArt> SvgArt::load(const std::filesystem::path& file) {
    constexpr std::size_t maxBytes = 16u << 20;
    auto read = readWholeFile(file, maxBytes);
    if (!read.bytes) {
        // A failed read yields an empty group rather than null, so callers can still instantiate
        // the result.
        trace("SvgArt: " + read.error);
        return makeArt(svg::Node{.group = true});
    }
    return parse(std::string(read.bytes->begin(), read.bytes->end()), file.string());
}

std::shared_ptr<Sprite> SvgArt::instantiate() const {
    // The cast relies on the root being a group, because build() returns a Shape for any other
    // node.
    return std::static_pointer_cast<Sprite>(build(*root_));
}

bool SvgArt::empty() const { return root_->children.empty(); }

}  // namespace rt
