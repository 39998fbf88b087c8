#include "rt/MessageBox.h"

#include <SDL2/SDL_messagebox.h>
#include <SDL2/SDL_thread.h>

#include <thread>

#include "Installed.h"
#include "rt/MainLoop.h"

namespace rt {
namespace {

Installed<MessageBox> installed(makeDesktopMessageBox);

void answerOnNextPass(MessageBox::Answer answer, int button) {
    if (answer) MainLoop::instance().post([answer = std::move(answer), button] { answer(button); });
}

int showWithSdl(const MessageBoxRequest& request) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        buttons.push_back({0, static_cast<int>(i), request.buttons[i].c_str()});
    }
    // Return takes the first button, Escape the first as well: it is the close button.
    buttons.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, nullptr,
                            request.title.c_str(), request.message.c_str(), static_cast<int>(buttons.size()),
                            buttons.data(), nullptr};
    int pressed = -1;
    return SDL_ShowMessageBox(&data, &pressed) == 0 ? pressed : -1;
}

class DesktopMessageBox final : public MessageBox {
public:
    void show(MessageBoxRequest request, Answer answer) override {
        if (request.buttons.empty()) request.buttons.push_back("OK");
        // SDL's box is modal: it waits on its own thread, and only the answer comes back to the loop.
        std::thread([request = std::move(request), answer = std::move(answer)]() mutable {
            int button = showWithSdl(request);
            SDL_TLSCleanup();  // SDL's per-thread state (its error text) for a thread it did not start
            answerOnNextPass(std::move(answer), button);
        }).detach();
    }
};

}  // namespace

MessageBox& MessageBox::instance() { return installed.get(); }

void MessageBox::install(std::unique_ptr<MessageBox> messageBox) { installed.install(std::move(messageBox)); }

std::unique_ptr<MessageBox> makeDesktopMessageBox() { return std::make_unique<DesktopMessageBox>(); }

void FakeMessageBox::show(MessageBoxRequest request, Answer answer) {
    shown.push_back(std::move(request));
    answerOnNextPass(std::move(answer), nextAnswer);
}

}  // namespace rt
