#pragma once
// Message boxes: the host has none of its own, and the program installs the one it draws.
//
// show() returns at once and never blocks the main loop. The answer, the index of the pressed button in
// the order given (or of backButton for the Back key), or -1 when the box could not be shown or was
// closed without a button, reaches the callback after show() has returned, never inside it. A request
// without buttons gets one "OK" button. Until a box is installed, every request answers -1 on the next
// loop pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct MessageBoxRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    // The answer of the Back key: -1 closes the box without a button.
    int backButton = -1;
};

class MessageBox {
public:
    using Answer = std::function<void(int button)>;

    virtual ~MessageBox() = default;
    virtual void show(MessageBoxRequest request, Answer answer) = 0;

    // The installed box; installing none brings back the default, which shows nothing.
    static MessageBox& instance();
    static void install(std::unique_ptr<MessageBox> messageBox);
};

// Records every box and answers each, on the next loop pass, with `nextAnswer`.
class FakeMessageBox final : public MessageBox {
public:
    std::vector<MessageBoxRequest> shown;
    int nextAnswer = 0;

    void show(MessageBoxRequest request, Answer answer) override;
};

}  // namespace rt
