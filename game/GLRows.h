#pragma once
// What the skin's makers share: the look's name, reading cells, building the engine's rows they
// are made of, placing on whole pixels and hit areas.
#include <initializer_list>
#include <limits>
#include <memory>

#include "engine/display/ElementRow.h"
#include "rt/Value.h"

class IDisplayObject;

namespace gl {

inline constexpr const char* GEL = "GEL";
inline constexpr const char* RING_FILTER = "border";
inline constexpr const char* FILL_FILTER = "spanel ns";
// The filter of the arrows and of the gel image buttons.
inline constexpr const char* ART_FILTER = "text 60";
// Bounds of the text filter for makers that set none.
inline constexpr int NO_LOW = std::numeric_limits<int>::min();
inline constexpr int NO_HIGH = std::numeric_limits<int>::max();

// A row maker of the skin: the look's presets are registered before the first element is made.
rt::Value Maker(ElementRow::MakerFunction make);

inline double Number(const rt::Value& row, int cell) { return row[cell].toNumber(); }

// A row of the cells, followed by the name, index 0 and the visibility.
rt::Value Row(std::initializer_list<rt::Value> cells, rt::Value name = nullptr, bool visible = true);
// An unnamed visible row of the cells, written in groups (one per part of a long row).
rt::Value GroupedRow(std::initializer_list<std::initializer_list<rt::Value>> groups);
// Builds an unnamed visible row of the cells.
std::shared_ptr<rt::DisplayObject> Build(std::initializer_list<rt::Value> cells);

// The design value snapped down to a whole pixel.
double Snap(const rt::Value& value);
// Places the element at the snapped (x, y) and hands it back.
std::shared_ptr<rt::DisplayObject> PlaceSnapped(std::shared_ptr<rt::DisplayObject> element, const rt::Value& x,
                                                const rt::Value& y);

// The hidden hit-area row "iHit": a container holding a w x h rectangle, or a rounded one with that
// corner, in pixels of the current scale.
rt::Value HitRect(double w, double h);
rt::Value HitRoundRect(double w, double h, double corner);

}  // namespace gl
