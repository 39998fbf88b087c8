/*
 * Supplies the row maker for plain groups and the default animator sets. The maker and the three
 * default sets are function-local statics: the first call builds them, and later calls return the
 * same value by const reference. The sets start from FadeAnimators, which turns a step count into
 * four alpha presets.
 */
#include "engine/interface/OInterface.h"

#include "engine/display/ElementRow.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OA_Scale.h"
#include "engine/interface/animators/OAnimatorManager.h"

const rt::Value& OInterface::OIObjectMake() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        auto group = New<OIObject>(row[1], row[2]);
        group->Pos(row[3].toNumber(), row[4].toNumber());
        return group;
    });
    return maker;
}

rt::Value OInterface::FadeAnimators(int steps) {
    using M = OAnimatorManager;
    return M::Set({{M::anShow, OA_Alpha::Preset(0, 1, steps)},
                   {M::anHide, OA_Alpha::Preset(-1, 0, steps)},
                   {M::anActivate, OA_Alpha::Preset(-1, 1, steps)},
                   {M::anDeactivate, OA_Alpha::Preset(-1, 0.2, steps)}});
}

const rt::Value& OInterface::iDefAnimators() {
    static const rt::Value set = FadeAnimators(1);
    return set;
}

const rt::Value& OInterface::iDefSlowAnimators() {
    static const rt::Value set = FadeAnimators(1);
    return set;
}

const rt::Value& OInterface::iDefLBButtonAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        // Fills the four fade slots first; the roll and press slots are then added through
        // `items`, which must be a reference, since a copy would leave the returned `slots`
        // without them.
        rt::Value slots = FadeAnimators(6);
        auto& items = slots.asArray();
        items.set(M::anRoolOver, OA_Alpha::Preset(-1, 0.6, 4));
        items.set(M::anRoolOut, OA_Alpha::Preset(-1, 1, 4));
        items.set(M::anPress, OA_Scale::Preset(1, 0.8, 4));
        items.set(M::anUnpress, OA_Scale::Preset(0.8, 1, 4));
        return slots;
    }();
    return set;
}
