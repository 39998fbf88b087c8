/*
 * Builds a mode's zeroed progress and creates its extension on demand, storing it in the field, so
 * later calls return the same object.
 */
#include "engine/game/OGameParams.h"

#include "rt/Trace.h"

OGameParams::OGameParams() : SavedObject(kTraits, {0, 0, 0, 0, 0, nullptr, nullptr}) {}

rt::Value OGameParams::Extended() {
    const rt::Value& extended = field("iExtended");
    if (extended.isObject()) return extended;
    if (!extended.isNullish()) rt::trace("[OGameParams] iExtended holds " + extended.describe() + "; replaced by an empty object");
    rt::Value made = rt::Value::object();
    field("iExtended", made);
    return made;
}
