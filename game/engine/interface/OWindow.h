#pragma once

#include "engine/interface/OIObject.h"

// A screen or dialog. Being a window matters where interface objects lock and unlock the windows
// inside them, and the application root keeps the screens it opens, all windows, in its window layer.
class OWindow : public OIObject {
public:
    using OIObject::OIObject;
};
