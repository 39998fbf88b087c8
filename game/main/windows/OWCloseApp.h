#pragma once
// The exit countdown that a long press of Back opens: a frame, the warning text and a two-digit
// counter of the seconds left before the application quits. It counts down once a second from 9 and
// never counts up; the root quits on the first Back key-down more than iDelay after it opened.
#include <cstdint>
#include <memory>

#include "engine/interface/OWindow.h"

class OCounter;

class OWCloseApp : public OWindow {
public:
    static constexpr int stNone = 0;
    static constexpr int stCount = 1;
    static constexpr int iDelay = 9000;
    static constexpr int iDelayBeforeShow = 3000;

    OWCloseApp();

    void Init() override;
    void OnEnterFrame(rt::Event& event) override;
    void Free() override;

    // The seconds shown.
    int prShown() const { return iShown; }

    std::shared_ptr<OCounter> iCount;
    std::int64_t iTimer = 0;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void Show(int seconds);

    int iShown = 0;
};
