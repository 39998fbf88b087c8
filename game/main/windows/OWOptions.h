#pragma once
// The options dialog: sound and music volumes in steps of a tenth, stored only by Accept or by the
// Language button, which then opens the language window. The window-size and full-screen sliders are
// built and filled but stay hidden; what Accept stores of them nothing reads back.
#include <memory>
#include <vector>

#include "engine/interface/ODialog.h"

class OButton;
class OListBox;

class OWOptions : public ODialog {
public:
    struct WindowSize {
        int width;
        int height;
        bool operator==(const WindowSize&) const = default;
    };
    // The height of the frame and the top of Accept and Cancel written into the normal table.
    static constexpr double FRAME_HEIGHT = 420;
    static constexpr double BUTTONS_Y = 260;

    OWOptions();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    // The sizes offered for a screen: the usual ones and the screen's own, each kept when it fits the
    // screen.
    static std::vector<WindowSize> SizesFor(WindowSize screen);
    // The index of the size nearest to the stage (the least sum of the differences of width and
    // height, the first on a tie); 0 when none is nearer than 10000.
    static int NearestSize(const std::vector<WindowSize>& sizes, WindowSize stage);
    // The slider index of a stored volume: tenths, as exact as the stored value allows.
    static int VolumeIndex(double volume);

    const std::vector<WindowSize>& Sizes() const { return iSizes; }

    std::shared_ptr<OListBox> iSound, iMusic, iResolution, iFullScreen;
    std::shared_ptr<OButton> iAccept, iCancel, iLanguageChange;
    std::shared_ptr<rt::DisplayObject> iPoweredBy;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void PatchTable();
    void OfferSizes();
    void Store();

    std::vector<WindowSize> iSizes;
};
