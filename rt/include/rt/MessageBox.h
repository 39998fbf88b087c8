#pragma once
// Native message boxes.
//
// show() returns at once and never blocks the main loop: the box stays up on its own while frames go
// on. The answer, the index of the pressed button in the order given, or -1 when the box could not be
// shown or was closed without a button, reaches the callback on a later loop pass, never inside show().
// A request without buttons gets one "OK" button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct MessageBoxRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class MessageBox {
public:
    using Answer = std::function<void(int button)>;

    virtual ~MessageBox() = default;
    virtual void show(MessageBoxRequest request, Answer answer) = 0;

    // The installed back end; the desktop's until one is installed.
    static MessageBox& instance();
    static void install(std::unique_ptr<MessageBox> messageBox);
};

// SDL_ShowMessageBox, run on a thread of its own.
std::unique_ptr<MessageBox> makeDesktopMessageBox();

// Records every box and answers each, on the next loop pass, with `nextAnswer`.
class FakeMessageBox final : public MessageBox {
public:
    std::vector<MessageBoxRequest> shown;
    int nextAnswer = 0;

    void show(MessageBoxRequest request, Answer answer) override;
};

}  // namespace rt
