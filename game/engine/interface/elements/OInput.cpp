/*
 * Links a text entry to the window that holds it. Init registers a key listener, OnKeyUp passes a
 * released Enter on to the parent window, and Free takes the listener off again.
 */
#include "engine/interface/elements/OInput.h"

#include "engine/interface/FieldTable.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"

const rt::Value& OInput::iDefAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        rt::Value slots = OInterface::FadeAnimators(1);
        auto& items = slots.asArray();
        items.set(M::anRoolOver, OA_Alpha::Preset(-1, 0.5, 1));
        items.set(M::anRoolOut, OA_Alpha::Preset(-1, 1, 1));
        return slots;
    }();
    return set;
}

OInput::OInput(rt::Value param, rt::Value aParams)
    : OIObject(std::move(param), aParams.isNullish() ? iDefAnimators() : std::move(aParams)) {}

void OInput::Init() {
    OIObject::Init();
    keyListener_ = addEventListener(rt::KeyboardEvent::KEY_UP, [this](rt::Event& event) { OnKeyUp(event); });
}

void OInput::Free() {
    // The stored id is zeroed as it is handed over, so a second Free does not pass the old id
    // again. Once iText is reset below, prText must not be called, because it reads through that
    // pointer.
    removeEventListener(std::exchange(keyListener_, 0));
    iText.reset();
    OIObject::Free();
}

bool OInput::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OInput> fields{{"iText", &OInput::iText}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OInput::OnKeyUp(rt::Event& event) {
    auto* key = event.as<rt::KeyboardEvent>();
    if (!key || key->keyCode() != rt::Keyboard::ENTER) return;
    // The parent is looked up at each release; without a window there, Enter does nothing.
    if (auto* window = dynamic_cast<OWindow*>(parent()))
        window->OnPress(nullptr, rt::Value(sharedAs<rt::DisplayObject>()));
}
