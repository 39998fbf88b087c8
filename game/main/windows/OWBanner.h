#pragma once
// The full-screen cover shown while a banner advert has loaded (which the banner stubs never report):
// opaque black over the whole stage, a close cross at the top right and, after 2000 ms, a continue
// button in the middle. Either closes every window and opens a new game screen.
#include <memory>

#include "engine/interface/OAlert.h"
#include "rt/Point.h"
#include "rt/Timeout.h"

class OWBanner : public OAlert {
public:
    static constexpr int CONTINUE_DELAY = 2000;
    // True from construction until Free.
    static inline bool showed = false;

    OWBanner();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    std::shared_ptr<rt::DisplayObject> iClose;
    // The continue button, once its delay has passed.
    const std::shared_ptr<rt::Sprite>& ContinueButton() const { return iContinue; }

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void DrawCover();
    rt::Point FromStage(rt::Point point) const;
    void PlaceClose();
    void DrawCross();
    void AddContinueButton();
    void PlayOn();

    std::shared_ptr<rt::Sprite> iContinue;
    rt::TimeoutId iContinueTimeout = 0;
};
