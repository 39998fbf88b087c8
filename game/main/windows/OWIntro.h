#pragma once
// The intro: the maker's site caption, the line "presents" and the game's title fade in one after
// another, the title letter by letter, hold and fade out together; then the window hides itself and
// the root opens what follows it. A press ends it at once, except during the first pause and the
// caption's fade-in. One step per displayed frame (no catch-up). Nothing opens it in normal use.
#include <memory>
#include <vector>

#include "engine/interface/OWindow.h"

class OWIntro : public OWindow {
public:
    static constexpr int stBeforeShow = 0;
    static constexpr int stShowHeader = 1;
    static constexpr int stShowFooter = 2;
    static constexpr int stShowName = 3;
    static constexpr int stNormal = 4;
    static constexpr int stHide = 5;
    static constexpr int stInvisible = 6;

    static constexpr int PAUSE_BEFORE = 21;
    static constexpr int PAUSE_SHOWN = 181;
    static constexpr int LETTER_DELAY = 12;
    static constexpr double FADE_IN = 0.025;
    static constexpr double FADE_OUT = 0.05;

    OWIntro();

    void Init() override;
    void OnEnterFrame(rt::Event& event) override;
    void OnMouseDown(rt::Event& event) override;
    void Free() override;

    std::shared_ptr<rt::DisplayObject> iHit;
    std::shared_ptr<rt::DisplayObject> iHeader;
    std::shared_ptr<rt::DisplayObject> iFooter;
    std::shared_ptr<rt::DisplayObject> iGameName;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // The faded parts: the caption, the line and each letter of the title.
    std::vector<rt::DisplayObject*> Letters() const;
    // Raises the part's alpha by the step; true once it is fully shown.
    static bool FadeIn(rt::DisplayObject* part);
    bool FadeInTitle();
    // Lowers every part's alpha; true once all are gone.
    bool FadeOut();
    void Next(int state);
    void Step();
    void Hide();

    int iFrames = 0;
};
