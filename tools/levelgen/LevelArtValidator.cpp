/*
 * Holds the item rows, the mask shapes, the record of drawn numbers and the pixels of one picture
 * against each other. validateLevelArt reads the files and passes their contents to the checks,
 * which collect sentences instead of stopping, so one run reports on all of them. The instance
 * name ties a row to its shape and its ink entry, and the drawn text ties the ink back to the
 * row's number. A shape missing for an ink entry is reported by checkInk, and checkContrast then
 * passes over it.
 */
#include "LevelArtValidator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace {

void add(Problems& into, const Problems& more) { into.insert(into.end(), more.begin(), more.end()); }

std::map<std::string, int> countById(const std::vector<MaskShape>& shapes) {
    std::map<std::string, int> counts;
    for (const MaskShape& shape : shapes) ++counts[shape.id];
    return counts;
}

// Gives the first shape with that id, or null. The pointer leads into mask.shapes and holds only
// while that vector is unchanged.
const MaskShape* shapeNamed(const MaskFile& mask, const std::string& id) {
    for (const MaskShape& shape : mask.shapes) {
        if (shape.id == id) return &shape;
    }
    return nullptr;
}

}  // namespace

// Compares each row with the one before it, which is enough because order and twins both concern
// neighbours. The rows n4, n5, n5a, n6 pass; a second n5a fails, as the row before it is n5a and
// not n5.
Problems checkItemRows(const std::vector<LevelItemRow>& rows) {
    Problems problems;
    if (rows.size() > maximumItemRows) {
        problems.push_back(std::to_string(rows.size()) + " rows, more than " + std::to_string(maximumItemRows));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelItemRow& row = rows[i];
        const std::string base = "n" + std::to_string(row.number);
        const std::string where = "row " + std::to_string(i) + " (" + row.instanceName + ")";
        const LevelItemRow* previous = i > 0 ? &rows[i - 1] : nullptr;
        if (row.number < 1 || row.number > 50) problems.push_back(where + ": number out of 1 to 50");
        // Equal numbers pass here, since a twin shares its base row's number; the name tests below
        // judge repeats.
        if (previous && row.number < previous->number) problems.push_back(where + ": numbers not ascending");
        if (row.instanceName == base + "a") {
            if (!previous || previous->number != row.number || previous->instanceName != base) {
                problems.push_back(where + ": twin not directly after its base row");
            }
        } else if (row.instanceName != base) {
            problems.push_back(where + ": name does not match number " + std::to_string(row.number));
        } else if (previous && previous->number == row.number) {
            // Both n5, n5 and n5, n5a, n5 end here, which holds a number to two rows.
            problems.push_back(where + ": number repeated without a twin name");
        }
    }
    return problems;
}

Problems checkMaskShapes(const std::vector<LevelItemRow>& rows, const MaskFile& mask, PictureSize picture) {
    // Starts with the reader's own problems, so that they are not lost when the shapes it could
    // read pass.
    Problems problems = mask.problems;
    if (mask.width != picture.width || mask.height != picture.height) {
        problems.push_back("mask size differs from the picture's");
    }
    const std::map<std::string, int> counts = countById(mask.shapes);
    for (const LevelItemRow& row : rows) {
        const auto found = counts.find(row.instanceName);
        const int count = found == counts.end() ? 0 : found->second;
        if (count != 1) problems.push_back(row.instanceName + ": " + std::to_string(count) + " shapes, not one");
    }
    for (const auto& [id, count] : counts) {
        const bool asked =
            std::any_of(rows.begin(), rows.end(), [&id = id](const LevelItemRow& r) { return r.instanceName == id; });
        if (!asked) problems.push_back(id + ": shape for no item");
    }
    for (std::size_t i = 0; i < mask.shapes.size(); ++i) {
        const MaskShape& shape = mask.shapes[i];
        const Box box = bounds(shape.outline);
        // Touching the border is allowed: in a picture 800 px wide, a right edge at 800 passes. A
        // picture without a readable size counts as 0 by 0, so its shapes are reported here too.
        if (box.left < 0 || box.top < 0 || box.right > picture.width || box.bottom > picture.height) {
            problems.push_back(shape.id + ": reaches outside the picture");
        }
        if (box.width() < minimumShapeSide || box.height() < minimumShapeSide) {
            problems.push_back(shape.id + ": smaller than " + std::to_string(int(minimumShapeSide)) + " px");
        }
        for (std::size_t j = i + 1; j < mask.shapes.size(); ++j) {
            if (overlap(shape.outline, mask.shapes[j].outline)) {
                problems.push_back(shape.id + " overlaps " + mask.shapes[j].id);
            }
        }
    }
    return problems;
}

// Counts by drawn text first, which catches surplus: rows n7 and n7a ask for 7 twice, so a third 7
// is reported as drawn 3 times for 2 rows. A number never drawn is absent from that count and is
// found by the pass over the rows.
Problems checkInk(const std::vector<LevelItemRow>& rows, const std::vector<InkEntry>& ink, const MaskFile& mask) {
    Problems problems;
    std::map<std::string, int> rowsByText, drawnByText;
    for (const LevelItemRow& row : rows) ++rowsByText[std::to_string(row.number)];
    for (const InkEntry& entry : ink) ++drawnByText[entry.text];
    for (const auto& [text, drawn] : drawnByText) {
        const int wanted = rowsByText.count(text) ? rowsByText.at(text) : 0;
        if (drawn != wanted) {
            problems.push_back(text + " drawn " + std::to_string(drawn) + " times for " + std::to_string(wanted) + " rows");
        }
    }
    for (const LevelItemRow& row : rows) {
        const std::string text = std::to_string(row.number);
        const auto entry = std::find_if(ink.begin(), ink.end(),
                                        [&](const InkEntry& e) { return e.instanceName == row.instanceName; });
        // An empty hull has to be caught here, because all_of is true for no points and would call
        // it covered.
        if (entry == ink.end() || entry->text != text || entry->inkHull.empty()) {
            problems.push_back(row.instanceName + ": its number " + text + " is not drawn for it");
            continue;
        }
        const MaskShape* shape = shapeNamed(mask, row.instanceName);
        const bool covered = shape && std::all_of(entry->inkHull.begin(), entry->inkHull.end(),
                                                  [&](Point p) { return contains(shape->outline, p); });
        if (!covered) problems.push_back(row.instanceName + ": shape does not cover its number");
    }
    for (const InkEntry& entry : ink) {
        const bool asked = std::any_of(rows.begin(), rows.end(), [&](const LevelItemRow& r) { return r.instanceName == entry.instanceName; });
        if (!asked) problems.push_back(entry.instanceName + ": drawn for no item");
    }
    return problems;
}

// The bounds themselves are allowed: in the band from 3.5 to 8.5, a number at 3.5 at the largest
// zoom passes and one at 3.4 is too faint, while 8.6 at the default zoom shows too much.
Problems checkContrast(const MeasuredArt& art, VisibilityBand band, VisibilityFigures* figures) {
    const int width = cairo_image_surface_get_width(art.picture), height = cairo_image_surface_get_height(art.picture);
    // Nothing is measured unless all three sizes agree; on a mismatch `figures` is left untouched.
    if (art.coverage.width() != width || art.coverage.height() != height ||
        cairo_image_surface_get_width(art.bare) != width || cairo_image_surface_get_height(art.bare) != height) {
        return {"no ink coverage or bare picture of the picture's size"};
    }
    Problems problems;
    VisibilityFigures seen;
    for (const InkEntry& entry : art.ink) {
        const MaskShape* shape = shapeNamed(art.mask, entry.instanceName);
        if (!shape) continue;  // reported by checkInk
        const auto salience = [&](Viewing viewing) {
            return inkContrast(art.picture, art.bare, art.coverage, shape->outline, viewing).salience();
        };
        const double atDefault = salience(Viewing::defaultZoom), atLargest = salience(Viewing::largestZoom);
        // Widens the ranges to take in this number. The starting 1e9 and 0 give way to the first
        // one measured: a salience of 6.0 sets both least and most to 6.0.
        seen = {std::min(seen.leastAtDefaultZoom, atDefault), std::max(seen.mostAtDefaultZoom, atDefault),
                std::min(seen.leastAtLargestZoom, atLargest), std::max(seen.mostAtLargestZoom, atLargest)};
        char figuresText[96];
        std::snprintf(figuresText, sizeof figuresText, " (salience %.1f at the default zoom, %.1f at the largest)",
                      atDefault, atLargest);
        const std::string what = entry.instanceName + ": its number " + entry.text;
        if (atLargest < band.leastAtLargestZoom) problems.push_back(what + " is too faint to find" + figuresText);
        if (atDefault > band.mostAtDefaultZoom) problems.push_back(what + " shows at a glance" + figuresText);
    }
    if (figures) *figures = seen;
    return problems;
}

std::string describe(const VisibilityFigures& figures, VisibilityBand band) {
    char text[160];
    std::snprintf(text, sizeof text, "salience %.1f to %.1f at the default zoom (at most %g), %.1f to %.1f at the largest (at least %g)",
                  figures.leastAtDefaultZoom, figures.mostAtDefaultZoom, band.mostAtDefaultZoom,
                  figures.leastAtLargestZoom, figures.mostAtLargestZoom, band.leastAtLargestZoom);
    return text;
}

// Goes by the art's name and not by the list itself, so any list that shares the demo's art gets
// the demo's band.
VisibilityBand bandOf(const LevelItemList& list) {
    return list.artName == demoItemList().artName ? demoNumberBand : hiddenNumberBand;
}

// Reads the first 24 bytes without decoding the image: the signature takes 8, the start of the
// header chunk 8, then width and height 4 each.
PictureSize pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file that cannot be opened or is shorter than 24 bytes leaves the stream failed, and gives
    // 0 by 0 just as a wrong signature does.
    if (!in || !std::equal(std::begin(signature), std::end(signature), header)) return {};
    const auto bigEndian = [&](int at) {
        // Widening before the shift keeps a first byte of 128 or more from overflowing an int. The
        // bytes 0, 0, 4, 0 give 4 * 256 = 1024.
        return static_cast<int>(std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
                                std::uint32_t(header[at + 2]) << 8 | header[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

Problems validateLevelArt(const LevelItemList& list, const LevelArtFiles& files, VisibilityFigures* figures) {
    const std::vector<LevelItemRow> rows = list.rows();
    const MaskFile mask = readMaskSvg(files.masks);
    const PictureSize picture = pngSize(files.picture);
    Problems problems = checkItemRows(rows);
    if (picture.width == 0) problems.push_back("no picture at " + files.picture.string());
    add(problems, checkMaskShapes(rows, mask, picture));
    const std::vector<InkEntry> ink = readInkRecord(files.ink);
    add(problems, checkInk(rows, ink, mask));
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    // Cairo answers a failed load with a surface in an error state, not with null, so the status
    // below decides whether there are pixels to measure.
    const Surface pixels(cairo_image_surface_create_from_png(files.picture.c_str()), cairo_surface_destroy);
    const Surface bare(cairo_image_surface_create_from_png(files.bare.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(pixels.get()) == CAIRO_STATUS_SUCCESS) {
        const InkCoverage coverage = InkCoverage::read(files.coverage);
        add(problems, checkContrast({ink, mask, pixels.get(), bare.get(), coverage}, bandOf(list), figures));
    }
    return problems;
}
