/*
 * Parses the XML, collects the gradients, then walks the elements depth first and builds a Node
 * for each group or shape it can draw. On the way down a Style is copied from parent to child,
 * while an Own holds what stays with one element. Outlines come from the path and shape functions,
 * and drawShape() takes outline and style to fill the node's graphics. The gradients must be in
 * the map before the walk, since paints point into it. An unreadable colour, length or transform
 * leaves a trace line and the walk goes on without it.
 */
#include "art/SvgReader.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "art/SvgDrawing.h"
#include "art/SvgGradient.h"
#include "art/SvgPathData.h"
#include "art/SvgShapes.h"
#include "art/SvgValues.h"
#include "rt/Trace.h"

namespace rt::svg {
namespace {

// The properties that belong to one element only.
struct Own {
    std::optional<Matrix> transform;
    double opacity = 1;
    bool displayed = true;
    bool visible = true;
};

using PropertyVisitor = std::function<void(std::string_view name, std::string_view value)>;

// Presentation attributes first, then the style attribute's declarations, which win.
void forEachProperty(const pugi::xml_node& element, const PropertyVisitor& visit) {
    for (const auto& attribute : element.attributes()) {
        std::string_view name = attribute.name();
        if (name != "style") visit(name, attribute.value());
    }
    std::string_view style = element.attribute("style").value();
    while (!style.empty()) {
        // Without a semicolon find() gives npos, and min() makes the rest of the text the last
        // declaration: "fill:red;opacity:.5" gives two visits.
        auto end = std::min(style.find(';'), style.size());
        auto declaration = style.substr(0, end);
        auto colon = declaration.find(':');
        if (colon != std::string_view::npos) visit(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
        // The last declaration may have no semicolon to step over; without min() the removal could
        // run past the end, which is undefined.
        style.remove_prefix(std::min(end + 1, style.size()));
    }
}

// parseFraction() passes values outside the range: "150%" arrives as 1.5 and becomes 1.
double clampedOpacity(double value) { return std::clamp(value, 0.0, 1.0); }

// Reads one document. Paints hold pointers into gradients_, so they are valid only while the
// Reader lives and the map stays as collectGradients() filled it.
class Reader {
public:
    explicit Reader(std::string_view documentName) : documentName_(documentName) {}

    Node read(std::string_view xml) {
        Node root;
        root.group = true;
        pugi::xml_document document;
        auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            trace("SvgArt: " + documentName_ + ": not readable XML (" + parsed.description() + " at byte " +
                  std::to_string(parsed.offset) + ")");
            return root;
        }
        auto svg = document.document_element();
        if (std::string_view(svg.name()) != "svg") {
            trace("SvgArt: " + documentName_ + ": the root element is <" + svg.name() + ">, not <svg>");
            return root;
        }
        // Comes before the walk, because a shape may refer to a gradient that is defined further
        // down the document.
        collectGradients(svg);
        readChildren(svg, Style{}, root);
        Matrix viewBox = viewBoxMatrix(svg);
        // Concatenated after the child's own matrix, so the element's transform acts in viewBox
        // units and the scaling comes last.
        for (auto& child : root.children) child.matrix.concat(viewBox);
        return root;
    }

private:
    // --- reporting -------------------------------------------------------------------------------

    static std::string describe(const pugi::xml_node& element) {
        std::string text = std::string("<") + element.name();
        if (auto id = element.attribute("id")) text += std::string(" id=\"") + id.value() + "\"";
        return text + ">";
    }

    void report(const pugi::xml_node& element, const std::string& problem) const {
        trace("SvgArt: " + documentName_ + ": " + describe(element) + " " + problem);
    }

    // --- values ------------------------------------------------------------------------------------

    double length(const pugi::xml_node& element, const char* name, double fallback) const {
        // A missing attribute is normal and takes the fallback silently; only one that cannot be
        // read is reported.
        auto attribute = element.attribute(name);
        if (!attribute) return fallback;
        auto value = parseLength(attribute.value());
        if (!value) report(element, std::string("has an unreadable ") + name + " \"" + attribute.value() + "\", skipped");
        return value.value_or(fallback);
    }

    // An empty result leaves the inherited paint as it is, while a default Paint replaces it with
    // no paint. That is why an unknown gradient id returns Paint{} and an unreadable colour
    // returns nothing.
    std::optional<Paint> paint(const pugi::xml_node& element, std::string_view value) const {
        if (value == "none") return Paint{};
        if (value == "inherit" || value == "currentColor") return std::nullopt;
        if (value.starts_with("url(#") && value.ends_with(')')) {
            // Drops the five characters "url(#" and the closing bracket: "url(#a)" has 7, so one
            // character is kept.
            auto id = std::string(value.substr(5, value.size() - 6));
            auto found = gradients_.find(id);
            if (found != gradients_.end()) return Paint{Paint::Kind::Gradient, 0, &found->second};
            report(element, "refers to an unknown paint \"" + id + "\", drawn without it");
            return Paint{};
        }
        if (auto color = parseColor(value)) return Paint{Paint::Kind::Color, color->rgb, nullptr};
        report(element, "has an unreadable colour \"" + std::string(value) + "\", skipped");
        return std::nullopt;
    }

    std::optional<double> number(const pugi::xml_node& element, std::string_view name, std::string_view value) const {
        auto parsed = parseFraction(value);
        if (!parsed) report(element, "has an unreadable " + std::string(name) + " \"" + std::string(value) + "\", skipped");
        return parsed;
    }

    // Reads the element's properties over the inherited style.
    void readProperties(const pugi::xml_node& element, Style& style, Own& own) const {
        // Visits come in the order of forEachProperty(), and a later one overwrites an earlier
        // one, which is how the style attribute wins. An unreadable stroke-width keeps the width
        // set before it, at first the inherited one.
        forEachProperty(element, [&](std::string_view name, std::string_view value) {
            if (name == "fill") {
                if (auto p = paint(element, value)) style.fill = *p;
            } else if (name == "stroke") {
                if (auto p = paint(element, value)) style.stroke = *p;
            } else if (name == "fill-rule") {
                style.evenOdd = value == "evenodd";
            } else if (name == "fill-opacity") {
                if (auto v = number(element, name, value)) style.fillOpacity = clampedOpacity(*v);
            } else if (name == "stroke-opacity") {
                if (auto v = number(element, name, value)) style.strokeOpacity = clampedOpacity(*v);
            } else if (name == "opacity") {
                // Goes to Own, not Style: the node's alpha already covers its children, and
                // inheriting it would apply 0.5 twice, giving 0.25.
                if (auto v = number(element, name, value)) own.opacity = clampedOpacity(*v);
            } else if (name == "stroke-width") {
                if (auto v = parseLength(value)) style.strokeWidth = *v;
                else report(element, "has an unreadable stroke-width \"" + std::string(value) + "\", skipped");
            } else if (name == "transform") {
                own.transform = parseTransform(value);
                if (!own.transform) report(element, "has an unreadable transform \"" + std::string(value) + "\", skipped");
            } else if (name == "display") {
                own.displayed = value != "none";
            } else if (name == "visibility") {
                own.visible = value != "hidden" && value != "collapse";
            } else if (isUnsupportedProperty(name)) {
                report(element, "uses " + std::string(name) + ", which is not supported; ignored");
            }
        });
    }

    static bool isUnsupportedProperty(std::string_view name) {
        // Geometry attributes such as d or cx come through the same visitor, so names outside this
        // list and the branches above pass without a trace.
        for (std::string_view unsupported : {"clip-path", "mask", "filter", "stroke-dasharray", "marker-start",
                                             "marker-mid", "marker-end"}) {
            if (name == unsupported) return true;
        }
        return false;
    }

    // --- gradients ---------------------------------------------------------------------------------

    void collectGradients(const pugi::xml_node& svg) {
        // The XPath searches the whole document, so gradients outside defs are found too.
        for (auto element : svg.select_nodes("//linearGradient | //radialGradient")) {
            auto node = element.node();
            if (auto id = node.attribute("id")) gradients_[id.value()] = readGradient(node, 0);
        }
    }

    // A gradient's attributes and stops, those it does not set taken from the one it refers to.
    Gradient readGradient(const pugi::xml_node& element, int depth) const {
        Gradient gradient;
        std::string_view href = element.attribute("href").value();
        if (href.empty()) href = element.attribute("xlink:href").value();
        // Limits a chain to eight references, which also ends one that comes back to itself, such
        // as a to b to a.
        if (href.starts_with('#') && depth < 8) {
            auto referenced = element.root().find_node([id = href.substr(1)](const pugi::xml_node& node) {
                return node.attribute("id").value() == id;
            });
            // Starts from a full copy of the referenced gradient, itself resolved the same way;
            // the attributes read below are then laid over it.
            if (referenced) gradient = readGradient(referenced, depth + 1);
        }
        // Taken from this element's own tag, so a radial gradient may borrow the stops of a linear
        // one.
        gradient.kind = std::string_view(element.name()) == "radialGradient" ? Gradient::Kind::Radial : Gradient::Kind::Linear;
        // A missing or unreadable attribute leaves the field at the value it has by then, such as
        // the default or the referenced gradient's.
        auto fraction = [&](const char* name, double& field) {
            if (auto attribute = element.attribute(name)) {
                if (auto value = number(element, name, attribute.value())) field = *value;
            }
        };
        fraction("x1", gradient.x1);
        fraction("y1", gradient.y1);
        fraction("x2", gradient.x2);
        fraction("y2", gradient.y2);
        fraction("cx", gradient.cx);
        fraction("cy", gradient.cy);
        fraction("r", gradient.r);
        // The focus falls back to the centre, so cx and cy must be read before this and fx and fy
        // after it: cx 0.3 without fx gives a focus at 0.3.
        gradient.fx = element.attribute("fx") ? gradient.fx : gradient.cx;
        gradient.fy = element.attribute("fy") ? gradient.fy : gradient.cy;
        fraction("fx", gradient.fx);
        fraction("fy", gradient.fy);
        if (auto units = element.attribute("gradientUnits")) gradient.userSpace = std::string_view(units.value()) == "userSpaceOnUse";
        if (auto spread = element.attribute("spreadMethod")) {
            std::string_view value = spread.value();
            gradient.spread = value == "reflect" ? Gradient::Spread::Reflect
                              : value == "repeat" ? Gradient::Spread::Repeat
                                                  : Gradient::Spread::Pad;
        }
        if (auto transform = element.attribute("gradientTransform")) {
            auto matrix = parseTransform(transform.value());
            if (matrix) gradient.transform = *matrix;
            else report(element, "has an unreadable gradientTransform, skipped");
        }
        std::vector<GradientStop> stops;
        for (auto stop : element.children("stop")) stops.push_back(readStop(stop));
        // Stops are replaced as a whole, never merged: an element with one stop of its own drops
        // all the referenced ones.
        if (!stops.empty()) gradient.stops = std::move(stops);
        return gradient;
    }

    GradientStop readStop(const pugi::xml_node& element) const {
        GradientStop stop;
        stop.offset = parseFraction(element.attribute("offset").value()).value_or(0);
        forEachProperty(element, [&](std::string_view name, std::string_view value) {
            if (name == "stop-color") {
                if (auto color = parseColor(value)) stop.rgb = color->rgb;
                else report(element, "has an unreadable stop-color \"" + std::string(value) + "\", skipped");
            } else if (name == "stop-opacity") {
                if (auto v = number(element, name, value)) stop.opacity = clampedOpacity(*v);
            }
        });
        return stop;
    }

    // --- structure ---------------------------------------------------------------------------------

    void readChildren(const pugi::xml_node& parent, const Style& style, Node& into) const {
        for (auto element : parent.children()) {
            // Text between the tags is a node in pugixml as well and would otherwise reach
            // readElement().
            if (element.type() != pugi::node_element) continue;
            if (auto node = readElement(element, style)) into.children.push_back(std::move(*node));
        }
    }

    std::optional<Node> readElement(const pugi::xml_node& element, const Style& inherited) const {
        std::string_view tag = element.name();
        // The gradients in defs were collected before the walk, and defs itself draws nothing.
        if (tag == "defs" || tag == "title" || tag == "desc" || tag == "metadata") return std::nullopt;
        std::optional<Graphics::Path> geometry;
        bool fillable = true;
        if (tag != "g") {
            // Comes before the properties, so an unsupported element leaves one trace line and
            // none about its properties.
            geometry = shapeGeometry(element, tag, fillable);
            if (!geometry) return std::nullopt;
        }
        // A copy, so what this element sets reaches its children but not its siblings.
        Style style = inherited;
        Own own;
        readProperties(element, style, own);
        // Returns before the children are read, so the whole subtree is left out; visibility, in
        // contrast, keeps the node and only marks it.
        if (!own.displayed) return std::nullopt;

        Node node;
        node.name = element.attribute("id").value();
        node.matrix = own.transform.value_or(Matrix{});
        node.alpha = own.opacity;
        node.visible = own.visible;
        if (geometry) {
            drawShape(node.graphics, *geometry, style, fillable);
        } else {
            node.group = true;
            readChildren(element, style, node);
        }
        return node;
    }

    // The outline of a basic shape or path; nothing (and a trace line) for an element outside the subset.
    std::optional<Graphics::Path> shapeGeometry(const pugi::xml_node& element, std::string_view tag, bool& fillable) const {
        if (tag == "path") {
            auto data = parsePathData(element.attribute("d").value());
            if (data.error) report(element, "has path data with an error (" + *data.error + "); drawn up to it");
            // The explicit move is needed because a member of a local is not moved automatically
            // on return.
            return std::move(data.path);
        }
        if (tag == "rect") return rectangle(element);
        if (tag == "circle") {
            double r = length(element, "r", 0);
            return ellipse(length(element, "cx", 0), length(element, "cy", 0), r, r);
        }
        if (tag == "ellipse") {
            return ellipse(length(element, "cx", 0), length(element, "cy", 0), length(element, "rx", 0),
                           length(element, "ry", 0));
        }
        if (tag == "line") {
            // A line has no area to fill; the flag reaches drawShape() through the caller, which
            // starts it as true.
            fillable = false;
            return line({length(element, "x1", 0), length(element, "y1", 0)},
                        {length(element, "x2", 0), length(element, "y2", 0)});
        }
        if (tag == "polyline" || tag == "polygon") return polyline(element, tag == "polygon");
        report(element, "is not supported; skipped");
        return std::nullopt;
    }

    Graphics::Path rectangle(const pugi::xml_node& element) const {
        // The -1 marks a missing radius, which roundedRectangle() replaces with the other one: rx
        // 4 alone gives 4 x 4, and neither gives square corners.
        return roundedRectangle(length(element, "x", 0), length(element, "y", 0), length(element, "width", 0),
                                length(element, "height", 0), length(element, "rx", -1), length(element, "ry", -1));
    }

    Graphics::Path polyline(const pugi::xml_node& element, bool closed) const {
        auto numbers = parseNumberList(element.attribute("points").value());
        if (numbers.size() % 2 != 0) {
            report(element, "has an odd number of coordinates; the last one is skipped");
            numbers.pop_back();
        }
        // Qualified because this member hides the free function of the same name.
        return svg::polyline(numbers, closed);
    }

    // --- the document's viewport -------------------------------------------------------------------

    Matrix viewBoxMatrix(const pugi::xml_node& svg) const {
        auto box = parseNumberList(svg.attribute("viewBox").value());
        if (!svg.attribute("viewBox")) return {};
        // Both sizes are divisors below, so 0 and negative sizes are refused.
        if (box.size() != 4 || !(box[2] > 0 && box[3] > 0)) {
            report(svg, "has an unreadable viewBox, skipped");
            return {};
        }
        // Without width and height the viewBox's own size is used, which gives a scale of 1.
        double width = length(svg, "width", box[2]);
        double height = length(svg, "height", box[3]);
        double scaleX = width / box[2], scaleY = height / box[3];
        bool stretch = std::string_view(svg.attribute("preserveAspectRatio").value()) == "none";
        // The smaller scale lets the whole box fit: a 100 x 50 box at the origin in 200 x 200 has
        // scales 2 and 4, takes 2, and is then centred with ty 50.
        if (!stretch) scaleX = scaleY = std::min(scaleX, scaleY);
        // Centred in the viewport (xMidYMid meet, the default).
        double tx = (width - box[2] * scaleX) / 2 - box[0] * scaleX;
        double ty = (height - box[3] * scaleY) / 2 - box[1] * scaleY;
        return {scaleX, 0, 0, scaleY, tx, ty};
    }

    std::string documentName_;
    std::map<std::string, Gradient, std::less<>> gradients_;
};

}  // namespace

Node readSvg(std::string_view xml, std::string_view documentName) { return Reader(documentName).read(xml); }

}  // namespace rt::svg
