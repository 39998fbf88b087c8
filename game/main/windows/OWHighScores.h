#pragma once
// The high-scores dialog: two pages of five lines. Page 0 shows the global top five from the rating
// server when the client holds one, else this device's local table; page 1 the current player's
// personal table. With a global top that does not list the player among its five, the fifth line
// shows the player and the running score instead. The texts are taken once, when the dialog is made.
//
// Clear (only without a global top) asks to empty the table of the page shown; a page whose table
// has been emptied is blank once the dialog is active again.
// Any other press opens the coming-soon alert above it.
#include <memory>

#include "engine/interface/ODialog.h"

class OButton;
class OListBox;
class OTab;

class OWHighScores : public ODialog {
public:
    static constexpr int LINES = 5;

    OWHighScores();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    using ODialog::prActive;
    void prActive(bool active) override;
    void Free() override;

    // The page shown, 0 the global or local table.
    int prPage() const;
    bool HasGlobalTop() const { return iGlobalTop; }

    std::shared_ptr<rt::DisplayObject> iFrame;
    std::shared_ptr<OListBox> iType;
    std::shared_ptr<OTab> iTable;
    std::shared_ptr<OButton> iClear, iClose;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void WriteGlobalTop(const rt::Value& top);
    void WriteLocalTable();
    void WritePersonalTable();
    void CentreUnderFrame(OIObject& button, std::size_t row);
    void BlankPage(int page);

    bool iGlobalTop = false;
};
