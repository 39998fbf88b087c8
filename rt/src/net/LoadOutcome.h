#pragma once
// How one load ended: the server's status (0 when none answered), the body, or why it failed.
#include <string>

#include "rt/Value.h"

namespace rt {

struct LoadOutcome {
    int status = 0;
    Bytes body;
    std::string failure;  // empty on success
};

}  // namespace rt
