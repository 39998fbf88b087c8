#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "rt/EventDispatcher.h"
#include "rt/Point.h"
#include "rt/Sprite.h"

// A button controller over an art clip that reports its input as events of its own instead of
// through OnPress. The clip's frames are its children named "out", "over", "down" and "disable":
// showing a frame shows that child and hides the other three. Its child "iHit" becomes its hit area.
//
// While enabled, click, press-down, release, roll-out and roll-over set the states CLICK, DOWN, UP,
// OUT and OVER. A state that is not new does nothing; each new one shows its frame and sends its
// event (UP and CLICK keep the frame). After UP and CLICK, and on enabling, the button checks the
// pointer: lying on the clip's drawn shape, it turns OVER. The pointer is where the clip's last
// pointer event, enabled or not, saw it.
class OBaseButton : public rt::EventDispatcher {
public:
    static constexpr std::string_view ON_CLICK = "on_click";
    static constexpr std::string_view ON_MOUSE_DOWN = "on_mouse_down";
    static constexpr std::string_view ON_MOUSE_UP = "on_mouse_up";
    static constexpr std::string_view ON_ROLL_OUT = "on_roll_out";
    static constexpr std::string_view ON_ROLL_OVER = "on_roll_over";

    static constexpr int OUT = 0;
    static constexpr int OVER = 1;
    static constexpr int DOWN = 2;
    static constexpr int UP = 3;
    static constexpr int CLICK = 4;
    static constexpr int DISABLE = 5;

    explicit OBaseButton(std::shared_ptr<rt::Sprite> clip);
    ~OBaseButton() override;

    bool Enable() const { return iEnable; }
    void Enable(bool enable);
    bool Visible() const { return iView && iView->visible(); }
    void Visible(bool visible);
    int State() const { return iState; }
    // Detaches the handlers and drops the clip.
    virtual void Free();

protected:
    std::shared_ptr<rt::Sprite> iView;

private:
    void SetState(int state);
    void ShowFrame(std::string_view label);
    void CheckPointer();
    void Send(std::string_view type);

    bool iEnable = true;
    int iState = -1;
    std::optional<rt::Point> pointer_;
    std::vector<rt::EventDispatcher::ListenerId> listeners_;
};
