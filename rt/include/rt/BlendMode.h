#pragma once
// How a display object's pixels combine with what lies below.
//
// Normal paints over. Layer composites the object and its children as one unit first. Multiply,
// Screen and Add combine colours. Alpha and Erase act on the layer of the nearest ancestor that
// blends as Layer (or the frame when there is none): Alpha keeps the layer's pixels where the object
// is opaque, Erase clears them where it is opaque.
#include <string_view>

namespace rt {

enum class BlendMode { Normal, Layer, Multiply, Screen, Add, Alpha, Erase };

// "normal", "layer", ...; unknown names give Normal and a trace line.
BlendMode blendModeFromName(std::string_view name);
std::string_view blendModeName(BlendMode mode);

}  // namespace rt
