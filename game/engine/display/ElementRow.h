#pragma once

#include <functional>
#include <memory>

#include "rt/Value.h"

namespace rt {
class DisplayObject;
}

// Screens are data: element rows and specs are rt::Value arrays, shared by reference.
//
// A spec is [maker, argument 1, ..., argument k]; a row is a spec followed by three cells: the name
// of the owner's field that receives the built object (null or "" for none), the index used when that
// field is a list, and the initial visibility. The maker is a function value that is called with the
// whole row (or spec) as its one argument, reads its own cells by position and returns the display
// object it built, so the same maker serves in a row and in a spec. Rows are program data: a row that
// breaks these rules is a defect of the tables and throws std::logic_error.
struct ElementRow {
    using MakerFunction = std::function<std::shared_ptr<rt::DisplayObject>(const rt::Value& row)>;

    // A function value for the first cell of rows and specs.
    static rt::Value Maker(MakerFunction make);

    // Calls the row's or spec's own maker with it.
    static std::shared_ptr<rt::DisplayObject> Build(const rt::Value& rowOrSpec);

    // The three trailing cells of a row.
    static const rt::Value& Name(const rt::Value& row);
    static int Index(const rt::Value& row);
    static bool Visible(const rt::Value& row);
};
