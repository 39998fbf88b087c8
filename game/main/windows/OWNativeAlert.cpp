/*
 * Draws the runtime's message boxes inside the game and passes the chosen button back to the
 * caller. GameMessageBox queues the requests and lays one box at a time over the stage, above a
 * dimming backdrop. OWNativeAlert builds the box from a copy of the layout table, and its Close
 * records the answer and starts the hiding. OnFrame waits until the box is no longer visible,
 * takes it down, calls the answer's callback and then shows the next request.
 */
#include "main/windows/OWNativeAlert.h"

#include <algorithm>
#include <deque>
#include <string>

#include "UI.h"
#include "UILayoutCells.h"
#include "engine/core/OGlobal.h"
#include "engine/interface/FieldTable.h"
#include "main/objects/utils/OLUtils.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/MainLoop.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace {

// The rows of UI.OWNativeAlert: the frame, the title, the message, then one row per button.
constexpr std::size_t FRAME_ROW = 0, TITLE_ROW = 1, MESSAGE_ROW = 2, FIRST_BUTTON_ROW = 3;
constexpr int BUTTON_TEXT_CELL = 6;
// The frame ends this far below the last button kept.
constexpr double FRAME_BELOW_BUTTONS = 22;
// The message's share of the box between the title and the buttons, and the width of both texts.
constexpr double MESSAGE_HEIGHT = 114, TEXT_WIDTH = 560;
// Backdrop of the whole stage: dims what lies below and takes its pointer input.
constexpr double BACKDROP_ALPHA = 0.3;
// Above every other listener of the stage's keys, so that Back reaches nothing below the box.
constexpr int BACK_KEY_PRIORITY = 1000;

// Counts characters, not bytes, by skipping the UTF-8 continuation bytes of the form 10xxxxxx: "é"
// takes two bytes and counts as 1.
std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// The text broken at blanks into lines of at most `limit` characters (a longer word keeps its line).
std::string Wrapped(const std::string& text, std::size_t limit) {
    // Words join the line while it stays within the limit, and a newline in the text ends it
    // early. With a limit of 10, "Delete this level" breaks after "Delete", since 6 + 1 + 4 is 11,
    // while "this level" has exactly 10 and stays together.
    std::string result, line;
    auto flush = [&] {
        if (!result.empty()) result += '\n';
        result += line;
        line.clear();
    };
    std::size_t start = 0;
    // The start may equal the size: an empty text, or one that ends in a blank or newline, still
    // gets its last, empty word and leaves through the break below.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && Utf8Length(line) + 1 + Utf8Length(word) > limit) flush();
        if (!line.empty()) line += ' ';
        line += word;
        if (end == std::string::npos) break;
        if (text[end] == '\n') flush();
        start = end + 1;
    }
    flush();
    return result;
}

// Shrinks the object about its centre until it fits width x height.
void Fit(rt::DisplayObject& object, double width, double height) {
    const rt::Rectangle box = object.getBounds(object.parent());
    if (box.width <= width && box.height <= height) return;
    // At least one side is too large here, so the factor is below 1. Both axes take the same one:
    // 700 x 100 into 560 x 114 gives 0.8, and so 560 x 80.
    const double factor = std::min(width / box.width, height / box.height);
    object.setScale(object.scaleX() * factor);
    // Scaling works from the object's origin, which need not be its centre. The bounds are
    // measured again, and the object is moved by the distance its centre has shifted.
    const rt::Rectangle after = object.getBounds(object.parent());
    object.setX(object.x() + (box.x + box.width / 2) - (after.x + after.width / 2));
    object.setY(object.y() + (box.y + box.height / 2) - (after.y + after.height / 2));
}

// The runtime's message box, drawn by the game: one box on the stage at a time, the others queued.
class GameMessageBox;
// The box made last, for OWNativeAlert::Current. It does not own the object; the owner is the one
// handed to rt::MessageBox::install.
GameMessageBox* installed = nullptr;

class GameMessageBox final : public rt::MessageBox {
public:
    GameMessageBox() { installed = this; }
    ~GameMessageBox() override {
        // When a new box replaces this one, the new one has already been constructed and has put
        // itself here, so the pointer is cleared only if it is still this one.
        if (installed == this) installed = nullptr;
        Remove();
    }

    // Returns without waiting for the answer, which comes later through the callback. While a box
    // is up, the request just stays in the queue.
    void show(rt::MessageBoxRequest request, Answer answer) override {
        queue_.push_back({std::move(request), std::move(answer)});
        if (!box_) ShowNext();
    }

    std::shared_ptr<OWNativeAlert> Current() const { return box_; }

private:
    struct Pending {
        rt::MessageBoxRequest request;
        Answer answer;
    };

    void ShowNext() {
        while (!box_ && !queue_.empty()) {
            Pending next = std::move(queue_.front());
            queue_.pop_front();
            auto stage = OGlobal::prStage();
            if (!stage) {
                rt::trace("[NativeAlert] no stage: \"" + next.request.title + "\" is not shown");
                // The answer -1 stands for no button. It is posted to the main loop, so the
                // callback does not run inside the caller's own show(). The loop then goes on to
                // the next request.
                if (next.answer) rt::MainLoop::instance().post([answer = next.answer] { answer(-1); });
                continue;
            }
            Show(stage, std::move(next));
        }
    }

    void Show(const std::shared_ptr<rt::Stage>& stage, Pending next) {
        // Copied out now, because the request is moved into the box below and the key listener
        // needs this value afterwards.
        const int backButton = next.request.backButton;
        rt::trace("[NativeAlert] shows \"" + next.request.title + "\"");
        answer_ = std::move(next.answer);
        layer_ = std::make_shared<rt::Sprite>();
        layer_->setName("nativeAlert");
        layer_->graphics().beginFill(0x000000, BACKDROP_ALPHA);
        layer_->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
        layer_->graphics().endFill();
        // Interface objects are built at the design scale; their origin is the design area's corner.
        auto design = std::make_shared<rt::Sprite>();
        design->setX(OGlobal::ViewporRect().x);
        design->setY(OGlobal::ViewporRect().y);
        box_ = New<OWNativeAlert>(std::move(next.request));
        design->addChild(box_);
        layer_->addChild(design);
        stage->addChild(layer_);
        stage_ = stage;
        frameListener_ = layer_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { OnFrame(); });
        keyListener_ = stage->addEventListener(
            rt::KeyboardEvent::KEY_DOWN,
            [this, backButton](rt::Event& event) {
                // Only Back is held here; other keys go on to the listeners below. The Back
                // button's index from the request becomes the answer, just as if that button had
                // been pressed.
                if (static_cast<rt::KeyboardEvent&>(event).keyCode() != rt::Keyboard::BACK) return;
                event.preventDefault();
                event.stopImmediatePropagation();
                if (box_) box_->Close(backButton);
            },
            false, BACK_KEY_PRIORITY);
    }

    void OnFrame() {
        auto stage = stage_.lock();
        if (!stage || !box_) return;
        // A lock set while the box shows lays its overlay on top: the box goes back above it.
        if (stage->getChildIndex(layer_.get()) != stage->numChildren() - 1)
            stage->setChildIndex(layer_.get(), stage->numChildren() - 1);
        if (!box_->prClosed() || box_->visible()) return;  // showing, or still fading out
        const int answer = box_->prAnswer();
        // The callback is taken out and the box removed before the call, because the callback may
        // itself call show(). That would start a new box and overwrite answer_; the ShowNext below
        // then finds a box up and does nothing.
        Answer callback = std::move(answer_);
        Remove();
        if (callback) callback(answer);
        ShowNext();
    }

    void Remove() {
        if (auto stage = stage_.lock()) {
            stage->removeEventListener(keyListener_);
            if (layer_) stage->removeChild(layer_.get());
        }
        if (layer_) layer_->removeEventListener(frameListener_);
        // box_ is already null while the box is being freed, so nothing that runs during Free can
        // reach it through this object.
        if (auto box = std::exchange(box_, nullptr)) box->Free();
        layer_.reset();
        keyListener_ = frameListener_ = 0;
    }

    std::deque<Pending> queue_;
    std::shared_ptr<OWNativeAlert> box_;
    Answer answer_;
    std::shared_ptr<rt::Sprite> layer_;
    std::weak_ptr<rt::Stage> stage_;
    rt::EventDispatcher::ListenerId frameListener_ = 0;
    rt::EventDispatcher::ListenerId keyListener_ = 0;
};

}  // namespace

// The base class is initialised before the member, so Table reads the request while it is still
// whole, and only then is it moved into iRequest.
OWNativeAlert::OWNativeAlert(rt::MessageBoxRequest request)
    : ODialog(Table(request)), iRequest(std::move(request)) {}

rt::Value OWNativeAlert::Table(const rt::MessageBoxRequest& request) {
    // A deep copy, since rows are cut off and texts replaced below; the layout in UI must keep all
    // its button rows for the next box.
    rt::Value table = OLUtils::CloneArray(UI::OWNativeAlert);
    auto& rows = table.asArray();
    std::vector<std::string> labels = request.buttons;
    // A request without buttons still gets one, so that the box can be closed by a press.
    if (labels.empty()) labels.push_back("OK");
    const std::size_t buttonRows = rows.size() - FIRST_BUTTON_ROW;
    if (labels.size() > buttonRows) {
        rt::trace("[NativeAlert] a box shows at most " + std::to_string(buttonRows) + " buttons");
        labels.resize(buttonRows);
    }
    auto& items = rows.items;
    // The labels were cut to the rows available, so this only drops rows, never adds empty ones.
    // With three button rows and two labels, five rows remain: frame, title, message and two
    // buttons.
    items.resize(FIRST_BUTTON_ROW + labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        items[FIRST_BUTTON_ROW + i].asArray().set(BUTTON_TEXT_CELL, labels[i]);
    const rt::Value& last = items.back();
    // The frame follows the last button kept: with that button at y 200 and 60 high, it becomes
    // 200 + 60 + 22 = 282 high.
    const double frameHeight =
        last[LayoutCells::TextButton::Y].toNumber() + last[LayoutCells::TextButton::H].toNumber() + FRAME_BELOW_BUTTONS;
    items[FRAME_ROW].asArray().set(LayoutCells::BigFrame::H, frameHeight);
    items[TITLE_ROW].asArray().set(LayoutCells::Header::TEXT, request.title);
    items[MESSAGE_ROW].asArray().set(LayoutCells::Header::TEXT, Wrapped(request.message, LINE_CHARACTERS));
    return table;
}

bool OWNativeAlert::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWNativeAlert> fields{{"iTitle", &OWNativeAlert::iTitle},
                                                  {"iMessage", &OWNativeAlert::iMessage},
                                                  {"iButtons", &OWNativeAlert::iButtons}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWNativeAlert::Init() {
    // Emptied before the rows are built and bound again, because the position in this list is the
    // answer a button gives.
    iButtons.clear();
    ODialog::Init();
    // The title's own height is given as its limit, so only its width can make it shrink; the
    // message is held to both.
    if (iTitle) Fit(*iTitle, TEXT_WIDTH, iTitle->getBounds(this).height);
    if (iMessage) Fit(*iMessage, TEXT_WIDTH, MESSAGE_HEIGHT);
}

void OWNativeAlert::OnPress(rt::Event*, const rt::Value& sender) {
    if (!sender.isDisplay()) return;
    for (std::size_t i = 0; i < iButtons.size(); ++i) {
        // Buttons are matched by identity, and the index is the label's place in the request: the
        // second button answers 1.
        if (iButtons[i] && iButtons[i] == sender.asDisplay()) Close(static_cast<int>(i));
    }
}

void OWNativeAlert::Close(int answer) {
    // Only the first answer counts. A second press, or Back during the fade-out, changes nothing.
    if (iClosed) return;
    iClosed = true;
    iAnswer = answer;
    prVisible(false);
}

void OWNativeAlert::Free() {
    iTitle.reset();
    iMessage.reset();
    iButtons.clear();
    ODialog::Free();
}

// The runtime takes ownership of the box; from then on its message box requests reach
// GameMessageBox::show.
void OWNativeAlert::Install() { rt::MessageBox::install(std::make_unique<GameMessageBox>()); }

std::shared_ptr<OWNativeAlert> OWNativeAlert::Current() { return installed ? installed->Current() : nullptr; }
