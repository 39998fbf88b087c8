#pragma once
// The loading note of the in-game screen: the title "strLoadingLevel" over a two-digit counter of the
// percentage loaded, built from UI::OWLoadProgress without animators.
#include <memory>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OCounter.h"

class OWLoadProgress : public OIObject {
public:
    OWLoadProgress();

    // Filled by its row: the percentage, which its owner sets (a finished load shows 99).
    std::shared_ptr<OCounter> iProgress;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;
};
