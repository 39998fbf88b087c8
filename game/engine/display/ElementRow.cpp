/*
 * Wraps makers as function values, runs them and reads a row's trailing cells. Malformed rows and
 * failed builds throw, with the row described in the message.
 */
#include "engine/display/ElementRow.h"

#include <stdexcept>

#include "rt/DisplayObject.h"

namespace {

constexpr std::size_t TRAILING_CELLS = 3;

const rt::Value& trailingCell(const rt::Value& row, std::size_t fromEnd) {
    // A row needs at least four cells, the maker and the three trailing ones. In a row of six,
    // fromEnd 3, 2 and 1 select cells 3, 4 and 5.
    if (!row.isArray() || row.asArray().size() <= TRAILING_CELLS) {
        throw std::logic_error("element row " + row.describe() + " lacks its name, index and visibility cells");
    }
    return row[row.asArray().size() - fromEnd];
}

}  // namespace

rt::Value ElementRow::Maker(MakerFunction make) {
    return rt::Function([make = std::move(make)](std::span<const rt::Value> args) {
        // Only the first argument is used; a call without arguments passes an empty value.
        return rt::Value(make(args.empty() ? rt::Value() : args[0]));
    });
}

std::shared_ptr<rt::DisplayObject> ElementRow::Build(const rt::Value& rowOrSpec) {
    const rt::Value& maker = rowOrSpec[0];
    if (!maker.isFunction()) throw std::logic_error("element row " + rowOrSpec.describe() + " has no maker");
    rt::Value built = maker.call({rowOrSpec});
    // A display value may still hold a null pointer, so a maker that returns nullptr ends here
    // too.
    if (!built.isDisplay() || !built.asDisplay()) {
        throw std::logic_error("the maker of element row " + rowOrSpec.describe() + " built no display object");
    }
    return built.asDisplay();
}

const rt::Value& ElementRow::Name(const rt::Value& row) { return trailingCell(row, 3); }

int ElementRow::Index(const rt::Value& row) { return trailingCell(row, 2).toInt(); }

bool ElementRow::Visible(const rt::Value& row) { return trailingCell(row, 1).toBoolean(); }
