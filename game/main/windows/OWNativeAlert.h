#pragma once
// The game's own message box, drawn in its skin from the layout table UI.OWNativeAlert: a frame with
// the title, the message and one to three buttons stacked under it, the first being the close button.
//
// Install makes these boxes the runtime's message box. A box lies above everything on the stage, the
// global lock's overlay included (which it leaves as it is), on a backdrop that takes every pointer
// input, and it claims the Back key, which answers the request's backButton and reaches nothing else.
// A press or Back hides the box; once it has faded out it is freed and its answer given. Boxes asked
// for while one shows wait their turn; without a stage a box answers -1 on the next loop pass.
#include <memory>
#include <vector>

#include "engine/interface/ODialog.h"
#include "rt/MessageBox.h"

class OWNativeAlert : public ODialog {
public:
    // The longest line of the message, in characters, before it wraps at a blank.
    static constexpr int LINE_CHARACTERS = 44;

    explicit OWNativeAlert(rt::MessageBoxRequest request);

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    const rt::MessageBoxRequest& prRequest() const { return iRequest; }
    bool prClosed() const { return iClosed; }
    // The button pressed (or Back's answer), once the box was closed.
    int prAnswer() const { return iAnswer; }
    // Closes the box with that answer; later closes change nothing.
    void Close(int answer);

    static void Install();
    // The box on the stage now, if any.
    static std::shared_ptr<OWNativeAlert> Current();

    std::shared_ptr<rt::DisplayObject> iTitle;
    std::shared_ptr<rt::DisplayObject> iMessage;
    std::vector<std::shared_ptr<rt::DisplayObject>> iButtons;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // The table with this box's texts, only its buttons kept and the frame cut to them.
    static rt::Value Table(const rt::MessageBoxRequest& request);

    rt::MessageBoxRequest iRequest;
    int iAnswer = -1;
    bool iClosed = false;
};
