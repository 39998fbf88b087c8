#pragma once

#include <memory>
#include <optional>

#include "engine/display/OBitmap.h"
#include "engine/interface/OIObject.h"

// A bar that shows a percentage: the left part of the full-bar image joined with the right part of
// the background, redrawn into the background bitmap ("iProgressBG") from the full bar ("iProgress",
// of the same pixel size) and a copy of the background taken once built. Without an animator set it
// has no animator queue.
class OProgress : public OIObject {
public:
    explicit OProgress(rt::Value param, rt::Value aParams = nullptr);

    void Init() override;
    void Free() override;
    // The percentage shown; unset until the first value.
    std::optional<double> prValue() const { return iValue; }
    // Clamps to 0..100 and redraws when the value differs from the one shown.
    void prValue(double percent);

    std::shared_ptr<OBitmap> iProgressBG;
    std::shared_ptr<OBitmap> iProgress;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    std::shared_ptr<OBitmap> iPBG;
    std::optional<double> iValue;
};
