#include "art/SvgReader.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "art/SvgGradient.h"
#include "art/SvgPathData.h"
#include "art/SvgValues.h"
#include "rt/Trace.h"

namespace rt::svg {
namespace {

struct Paint {
    enum class Kind { None, Color, Gradient };
    Kind kind = Kind::None;
    std::uint32_t rgb = 0;
    const Gradient* gradient = nullptr;
};

// The inherited properties.
struct Style {
    Paint fill{Paint::Kind::Color, 0, nullptr};
    double fillOpacity = 1;
    bool evenOdd = false;
    Paint stroke;
    double strokeWidth = 1;
    double strokeOpacity = 1;
};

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
        auto end = std::min(style.find(';'), style.size());
        auto declaration = style.substr(0, end);
        auto colon = declaration.find(':');
        if (colon != std::string_view::npos) visit(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
        style.remove_prefix(std::min(end + 1, style.size()));
    }
}

double clampedOpacity(double value) { return std::clamp(value, 0.0, 1.0); }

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
        collectGradients(svg);
        readChildren(svg, Style{}, root);
        Matrix viewBox = viewBoxMatrix(svg);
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
        auto attribute = element.attribute(name);
        if (!attribute) return fallback;
        auto value = parseLength(attribute.value());
        if (!value) report(element, std::string("has an unreadable ") + name + " \"" + attribute.value() + "\", skipped");
        return value.value_or(fallback);
    }

    std::optional<Paint> paint(const pugi::xml_node& element, std::string_view value) const {
        if (value == "none") return Paint{};
        if (value == "inherit" || value == "currentColor") return std::nullopt;
        if (value.starts_with("url(#") && value.ends_with(')')) {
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
        for (std::string_view unsupported : {"clip-path", "mask", "filter", "stroke-dasharray", "marker-start",
                                             "marker-mid", "marker-end"}) {
            if (name == unsupported) return true;
        }
        return false;
    }

    // --- gradients ---------------------------------------------------------------------------------

    void collectGradients(const pugi::xml_node& svg) {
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
        if (href.starts_with('#') && depth < 8) {
            auto referenced = element.root().find_node([id = href.substr(1)](const pugi::xml_node& node) {
                return node.attribute("id").value() == id;
            });
            if (referenced) gradient = readGradient(referenced, depth + 1);
        }
        gradient.kind = std::string_view(element.name()) == "radialGradient" ? Gradient::Kind::Radial : Gradient::Kind::Linear;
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
            if (element.type() != pugi::node_element) continue;
            if (auto node = readElement(element, style)) into.children.push_back(std::move(*node));
        }
    }

    std::optional<Node> readElement(const pugi::xml_node& element, const Style& inherited) const {
        std::string_view tag = element.name();
        if (tag == "defs" || tag == "title" || tag == "desc" || tag == "metadata") return std::nullopt;
        std::optional<Graphics::Path> geometry;
        bool fillable = true;
        if (tag != "g") {
            geometry = shapeGeometry(element, tag, fillable);
            if (!geometry) return std::nullopt;
        }
        Style style = inherited;
        Own own;
        readProperties(element, style, own);
        if (!own.displayed) return std::nullopt;

        Node node;
        node.name = element.attribute("id").value();
        node.matrix = own.transform.value_or(Matrix{});
        node.alpha = own.opacity;
        node.visible = own.visible;
        if (geometry) {
            draw(node.graphics, *geometry, style, fillable);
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
            fillable = false;
            Graphics::Subpath line{{length(element, "x1", 0), length(element, "y1", 0)}, {}};
            line.segments.push_back({{}, {}, {length(element, "x2", 0), length(element, "y2", 0)}, false});
            return Graphics::Path{line};
        }
        if (tag == "polyline" || tag == "polygon") return polyline(element, tag == "polygon");
        report(element, "is not supported; skipped");
        return std::nullopt;
    }

    Graphics::Path rectangle(const pugi::xml_node& element) const {
        double x = length(element, "x", 0), y = length(element, "y", 0);
        double w = length(element, "width", 0), h = length(element, "height", 0);
        if (!(w > 0 && h > 0)) return {};
        double rx = length(element, "rx", -1), ry = length(element, "ry", -1);
        if (rx < 0) rx = std::max(ry, 0.0);
        if (ry < 0) ry = rx;
        rx = std::min(rx, w / 2);
        ry = std::min(ry, h / 2);
        Graphics::Subpath outline{{x + rx, y}, {}};
        auto lineTo = [&outline](double px, double py) { outline.segments.push_back({{}, {}, {px, py}, false}); };
        auto corner = [&](Point from, double px, double py) {
            if (rx > 0 && ry > 0) appendArc(outline, from, rx, ry, 0, false, true, {px, py});
            else lineTo(px, py);
        };
        lineTo(x + w - rx, y);
        corner({x + w - rx, y}, x + w, y + ry);
        lineTo(x + w, y + h - ry);
        corner({x + w, y + h - ry}, x + w - rx, y + h);
        lineTo(x + rx, y + h);
        corner({x + rx, y + h}, x, y + h - ry);
        lineTo(x, y + ry);
        corner({x, y + ry}, x + rx, y);
        return {outline};
    }

    static Graphics::Path ellipse(double cx, double cy, double rx, double ry) {
        if (!(rx > 0 && ry > 0)) return {};
        Graphics::Subpath outline{{cx + rx, cy}, {}};
        const Point quarters[] = {{cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}};
        Point from = outline.start;
        for (Point to : quarters) {
            appendArc(outline, from, rx, ry, 0, false, true, to);
            from = to;
        }
        return {outline};
    }

    Graphics::Path polyline(const pugi::xml_node& element, bool closed) const {
        auto numbers = parseNumberList(element.attribute("points").value());
        if (numbers.size() % 2 != 0) {
            report(element, "has an odd number of coordinates; the last one is skipped");
            numbers.pop_back();
        }
        if (numbers.size() < 4) return {};
        Graphics::Subpath outline{{numbers[0], numbers[1]}, {}};
        for (std::size_t i = 2; i < numbers.size(); i += 2) outline.segments.push_back({{}, {}, {numbers[i], numbers[i + 1]}, false});
        if (closed) outline.segments.push_back({{}, {}, outline.start, false});
        return {outline};
    }

    // --- drawing -----------------------------------------------------------------------------------

    static void drawSubpath(Graphics& graphics, const Graphics::Subpath& subpath) {
        graphics.moveTo(subpath.start.x, subpath.start.y);
        for (const auto& s : subpath.segments) {
            if (s.curve) graphics.cubicCurveTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
            else graphics.lineTo(s.to.x, s.to.y);
        }
    }

    // Twice the signed area enclosed by the subpath's points; its sign tells the direction.
    static double signedArea(const Graphics::Subpath& subpath) {
        double area = 0;
        Point previous = subpath.start;
        for (const auto& s : subpath.segments) {
            area += previous.x * s.to.y - s.to.x * previous.y;
            previous = s.to;
        }
        return area + previous.x * subpath.start.y - subpath.start.x * previous.y;
    }

    static bool allRunOneWay(const Graphics::Path& path) {
        bool anyPositive = false, anyNegative = false;
        for (const auto& subpath : path) {
            double area = signedArea(subpath);
            anyPositive |= area > 0;
            anyNegative |= area < 0;
        }
        return !(anyPositive && anyNegative);
    }

    // The control points' bounds, which hold the curve.
    static Rectangle controlBounds(const Graphics::Path& path) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        auto add = [&](Point p) {
            left = std::min(left, p.x), top = std::min(top, p.y);
            right = std::max(right, p.x), bottom = std::max(bottom, p.y);
        };
        for (const auto& subpath : path) {
            add(subpath.start);
            for (const auto& s : subpath.segments) {
                add(s.to);
                if (s.curve) add(s.c1), add(s.c2);
            }
        }
        return path.empty() ? Rectangle{} : Rectangle::fromEdges(left, top, right, bottom);
    }

    static std::optional<Graphics::Fill> fillOf(const Paint& paint, double opacity, const Graphics::Path& path) {
        switch (paint.kind) {
            case Paint::Kind::Color: return Graphics::SolidFill{paint.rgb, opacity};
            case Paint::Kind::Gradient: return gradientFill(*paint.gradient, controlBounds(path), opacity);
            default: return std::nullopt;
        }
    }

    static void beginFill(Graphics& graphics, const Graphics::Fill& fill) {
        if (auto* solid = std::get_if<Graphics::SolidFill>(&fill)) {
            graphics.beginFill(solid->color, solid->alpha);
        } else {
            const auto& pattern = std::get<Graphics::BitmapFill>(fill);
            graphics.beginBitmapFill(pattern.bitmap, pattern.matrix, pattern.repeat, pattern.smooth);
        }
    }

    static void draw(Graphics& graphics, const Graphics::Path& path, const Style& style, bool fillable) {
        if (path.empty()) return;
        auto fill = fillable ? fillOf(style.fill, style.fillOpacity, path) : std::nullopt;
        if (fill) {
            bool separately = !style.evenOdd && path.size() > 1 && allRunOneWay(path);
            if (separately) {
                for (const auto& subpath : path) {
                    beginFill(graphics, *fill);
                    drawSubpath(graphics, subpath);
                    graphics.endFill();
                }
            } else {
                beginFill(graphics, *fill);
                for (const auto& subpath : path) drawSubpath(graphics, subpath);
                graphics.endFill();
            }
        }
        if (style.stroke.kind != Paint::Kind::None && style.strokeWidth > 0) {
            std::uint32_t rgb = style.stroke.kind == Paint::Kind::Color ? style.stroke.rgb
                                : style.stroke.gradient->stops.empty() ? 0
                                                                       : style.stroke.gradient->stops.front().rgb;
            graphics.lineStyle(style.strokeWidth, rgb, style.strokeOpacity);
            for (const auto& subpath : path) drawSubpath(graphics, subpath);
            graphics.lineStyle();
        }
    }

    // --- the document's viewport -------------------------------------------------------------------

    Matrix viewBoxMatrix(const pugi::xml_node& svg) const {
        auto box = parseNumberList(svg.attribute("viewBox").value());
        if (!svg.attribute("viewBox")) return {};
        if (box.size() != 4 || !(box[2] > 0 && box[3] > 0)) {
            report(svg, "has an unreadable viewBox, skipped");
            return {};
        }
        double width = length(svg, "width", box[2]);
        double height = length(svg, "height", box[3]);
        double scaleX = width / box[2], scaleY = height / box[3];
        bool stretch = std::string_view(svg.attribute("preserveAspectRatio").value()) == "none";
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
