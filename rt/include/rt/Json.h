#pragma once
// JSON text (RFC 8259) of a Value, on nlohmann-json. Objects keep their member order.
//
// As JSON.stringify does: values with no JSON form (undefined, functions, byte arrays, display objects,
// art classes) are left out of objects and written as null in arrays; numbers that are not finite are
// null; an array is its dense items (named members are left out). Whole numbers are written without a
// fraction. Text that is not valid UTF-8 has the bad bytes replaced by U+FFFD. A value that contains
// itself is refused with an error.
#include <string>

#include "rt/Result.h"
#include "rt/Value.h"

namespace rt::json {

Result<std::string> write(const Value& value);

}  // namespace rt::json
