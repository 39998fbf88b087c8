#pragma once
// The instructions window: "How to Play", a caption and a scripted demonstration below it, alternating
// between two pages (finding numbers; zooming, dragging and finding) for as long as it is open, and
// the application's version at the bottom. A plain window: it shows and hides at once, centred in the
// design area.
//
// The demonstration player (OWDemo) shows its 300 x 300 field at (200, 97) in the window, between the
// title and the caption; a page lasts until its program has ended.
#include <memory>

#include "engine/interface/OWindow.h"

class OButton;
class OWDemo;

class OWInstruction : public OWindow {
public:
    static constexpr int stNone = 0;
    static constexpr int stPlay = 1;
    static constexpr int PAGES = 2;

    // The demonstration programs of the two pages: rows of a step code and its arguments.
    static const rt::Value& Program(int page);

    OWInstruction();

    // Has the looks of the window (its frame, title, button, version line and both pages' captions)
    // filtered ahead on worker threads, so that the frame in which a first level opens the window does
    // not filter them.
    static void PrepareArt();

    void Init() override;
    using OWindow::State;
    void State(int state) override;
    void OnEnterFrame(rt::Event& event) override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    // The page shown.
    int prPage() const { return iShownPage; }

    std::shared_ptr<OIObject> iInfoText;
    std::shared_ptr<OButton> iClose;
    std::shared_ptr<OWDemo> iDemo;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    static rt::Value VersionLine();
    static rt::Value PageCaption(int page);
    void ShowPage();
    void AddVersionLine();
    bool DemoEnded() const;

    int iPage = 0;
    int iShownPage = 0;
};
