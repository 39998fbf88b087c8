/*
 * Writes mask shapes as an SVG with one path each and reads such a file back into shapes. Writing
 * throws when the stream has failed; reading does not throw for a bad file but turns each thing it
 * refuses into a sentence in problems and goes on with the next element. A caller must therefore
 * look at problems as well as shapes, since a refused path is missing from the shapes.
 */
#include "MaskSvg.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Coordinates are rounded to a tenth of a pixel: points (10.04, 5) and (20, 5.26) start the path
// as "M 10.0 5.0 L 20.0 5.3 ". An outline read back can thus differ slightly from the one written.
std::string pathData(const Polygon& outline) {
    std::string d;
    char buffer[48];
    for (std::size_t i = 0; i < outline.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%.1f %.1f ", i == 0 ? "M " : "L ", outline[i].x, outline[i].y);
        d += buffer;
    }
    return d + "Z";
}

// Reads "M x y L x y ... Z"; returns false for anything else.
bool parsePathData(const std::string& d, Polygon& outline) {
    std::istringstream in(d);
    std::string command;
    bool closed = false;
    while (in >> command) {
        if (closed) return false;
        if (command == "Z") {
            closed = true;
            continue;
        }
        // The outline must come in empty, as its emptiness marks the first point: M is accepted
        // only there and L only afterwards, so a second subpath is refused. Words are split at
        // white space, so "M10 5" fails too.
        if (command != (outline.empty() ? "M" : "L")) return false;
        Point p;
        if (!(in >> p.x >> p.y)) return false;
        outline.push_back(p);
    }
    // Fewer than three points enclose no area.
    return closed && outline.size() >= 3;
}

}  // namespace

void writeMaskSvg(const std::filesystem::path& file, int width, int height, const std::vector<MaskShape>& shapes) {
    std::ofstream out(file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n";
    for (const MaskShape& shape : shapes) {
        out << "  <path id=\"" << shape.id << "\" fill=\"#000000\" d=\"" << pathData(shape.outline) << "\"/>\n";
    }
    out << "</svg>\n";
    // A failed open leaves the stream in its failed state through all the writes, so it still
    // shows here.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

MaskFile readMaskSvg(const std::filesystem::path& file) {
    MaskFile mask;
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        mask.problems.push_back("cannot read " + file.string());
        return mask;
    }
    const pugi::xml_node svg = document.child("svg");
    mask.width = svg.attribute("width").as_int();
    mask.height = svg.attribute("height").as_int();
    // Without an svg root the sizes read as 0 and the viewBox as empty text, which differs from "0
    // 0 0 0", so that case is reported here too.
    if (svg.attribute("viewBox").value() !=
        "0 0 " + std::to_string(mask.width) + ' ' + std::to_string(mask.height)) {
        mask.problems.push_back("viewBox differs from the picture size");
    }
    for (const pugi::xml_node& child : svg.children()) {
        const std::string id = child.attribute("id").value();
        if (std::string(child.name()) != "path") {
            mask.problems.push_back("element <" + std::string(child.name()) + "> is not a path");
        } else if (child.attribute("transform")) {
            mask.problems.push_back("path " + id + " has a transform");
        } else {
            MaskShape shape{id, {}};
            if (parsePathData(child.attribute("d").value(), shape.outline)) {
                mask.shapes.push_back(std::move(shape));
            } else {
                mask.problems.push_back("path " + id + " is not one closed M/L/Z polygon");
            }
        }
    }
    return mask;
}
