#pragma once
// How a display object's pixels combine with what lies below.
//
// Normal paints over. Layer composites the object and its children as one unit first. Multiply,
// Screen and Add combine colours. Alpha and Erase act on what the nearest enclosing group holds (an
// ancestor that blends other than Normal, usually Layer, or is masked or filtered; else the frame or
// the bitmap drawn into): Alpha keeps those pixels where the object is opaque, within the object's
// bounds; Erase clears them where it is opaque.
#include <string_view>

namespace rt {

enum class BlendMode { Normal, Layer, Multiply, Screen, Add, Alpha, Erase };

// "normal", "layer", ...; unknown names give Normal and a trace line.
BlendMode blendModeFromName(std::string_view name);
std::string_view blendModeName(BlendMode mode);

}  // namespace rt
