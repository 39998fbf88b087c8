/*
 * Keeps the installed message box service, with a stand-by that only traces the title and answers
 * -1, and a fake that records requests and gives a preset answer.
 */
#include "rt/MessageBox.h"

#include "Installed.h"
#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// Posting the answer keeps it from running inside show(), before the caller has control back; an
// empty answer is dropped.
void answerOnNextPass(MessageBox::Answer answer, int button) {
    if (answer) MainLoop::instance().post([answer = std::move(answer), button] { answer(button); });
}

class NoMessageBox final : public MessageBox {
public:
    void show(MessageBoxRequest request, Answer answer) override {
        trace("[MessageBox] no message box installed: \"" + request.title + "\" is not shown");
        answerOnNextPass(std::move(answer), -1);
    }
};

std::unique_ptr<MessageBox> makeNoMessageBox() { return std::make_unique<NoMessageBox>(); }

Installed<MessageBox> installed(makeNoMessageBox);

}  // namespace

MessageBox& MessageBox::instance() { return installed.get(); }

void MessageBox::install(std::unique_ptr<MessageBox> messageBox) { installed.install(std::move(messageBox)); }

void FakeMessageBox::show(MessageBoxRequest request, Answer answer) {
    shown.push_back(std::move(request));
    answerOnNextPass(std::move(answer), nextAnswer);
}

}  // namespace rt
