/*
 * Edits one line of UTF-8 text while its field holds the keyboard. The `Keyboard` static names the
 * one owner, so `Focus` blurs the previous field before taking over. `OnFrame` feeds the owner's
 * keystrokes to `Apply`, which changes the text and the caret, and `Show` then brings label, caret
 * and placeholder into line. Code that changes the text or the caret must call `Show` afterwards.
 */
#include "engine/canvas/InputField.h"

#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"

namespace qv {
namespace {

constexpr float kBlinkSeconds = 1;

struct Keyboard {
    Handle<InputField> owner;
};

bool ContinuesCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; a caret placed before one would split a
    // character.
    return (byte & 0xC0) == 0x80;
}

bool IsControl(unsigned char byte) {
    // The parameter is unsigned because bytes from 0x80 up could otherwise be negative and count
    // as control characters.
    return byte < 0x20 || byte == 0x7F;
}

/// Blanks at the end count.
float WidthOf(std::string_view text, const Text& label) {
    TextLayout layout;
    layout.Read(text, Font::Of(label.GetFont()), false);
    float width = 0;
    for (const TextLayout::Letter& letter : layout.Letters())
        width += letter.advance;
    return width * label.FontSize();
}

} // namespace

Handle<InputField> InputField::Focused() {
    return Static<Keyboard>().owner;
}

void InputField::Focus() {
    if (const Handle<InputField> owner = Focused())
        owner->Blur();
    Static<Keyboard>().owner = this;
    // Keeps the press that gave the focus from taking it away again in `OnFrame`.
    m_nFocusFrame = Time::FrameCount();
    m_nCaret = m_strValue.size();
    Show();
}

void InputField::SetValue(std::string_view value) {
    const std::string copy(value); // It may be a view of the present value.
    m_strValue.clear();
    m_nCaret = 0;
    Insert(copy);
    Show();
}

void InputField::OnCreate() {
    PointerDispatcher::MakeTappable(Object());
    if (m_pLabel) {
        m_pLabel->SetRichText(false);
        m_pLabel->SetWrap(false);
        m_pLabel->SetAlign(ETextAlign::Left);
    }
    Show();
}

void InputField::OnFrame() {
    if (Focused().Get() != this)
        return;
    if (Time::FrameCount() != m_nFocusFrame &&
        std::ranges::count(Input::TouchChanges(), ETouchPhase::Began, &Touch::phase) > 0) {
        Blur();
        return;
    }
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        Apply(keystroke);
        Show();
    }
    // `Show` restarts this at 0, so the caret stays visible right after a keystroke.
    m_fBlinkSeconds = std::fmod(m_fBlinkSeconds + Time::UnscaledDeltaTime(), kBlinkSeconds);
    if (m_pCaret)
        m_pCaret->SetActive(m_fBlinkSeconds < kBlinkSeconds / 2);
}

void InputField::OnDisable() {
    if (Focused().Get() == this)
        Blur();
}

void InputField::Blur() {
    Static<Keyboard>().owner = nullptr;
    Show();
}

void InputField::Apply(const Keystroke& keystroke) {
    const size_t previous = Previous();
    switch (keystroke.key) {
    case EKey::None: Insert(keystroke.text); break;
    case EKey::Backspace:
        m_strValue.erase(previous, m_nCaret - previous);
        m_nCaret = previous;
        break;
    case EKey::Delete: m_strValue.erase(m_nCaret, Next() - m_nCaret); break;
    case EKey::Left: m_nCaret = previous; break;
    case EKey::Right: m_nCaret = Next(); break;
    case EKey::Home: m_nCaret = 0; break;
    case EKey::End: m_nCaret = m_strValue.size(); break;
    case EKey::Return: break;
    }
}

void InputField::Insert(std::string_view text) {
    std::string printable(text);
    std::erase_if(printable, IsControl);
    m_strValue.insert(m_nCaret, printable);
    m_nCaret += printable.size();
}

size_t InputField::Previous() const {
    size_t index = m_nCaret;
    // From byte 3 of "aé" this reads bytes 2 and 1 and stops at 1, where the "é" begins.
    while (index > 0 && ContinuesCharacter(m_strValue[--index])) {
    }
    return index;
}

size_t InputField::Next() const {
    size_t index = m_nCaret;
    // After the last character `index` reaches `size()`, where a `std::string` reads as a null
    // character and ends the loop.
    while (index < m_strValue.size() && ContinuesCharacter(m_strValue[++index])) {
    }
    return index;
}

void InputField::Show() {
    m_fBlinkSeconds = 0;
    if (m_pPlaceholder)
        m_pPlaceholder->SetActive(m_strValue.empty());
    if (m_pCaret)
        m_pCaret->SetActive(Focused().Get() == this);
    if (!m_pLabel)
        return;
    m_pLabel->SetText(m_strValue);

    SceneObject& line = m_pLabel->Object();
    const float caret = WidthOf(std::string_view(m_strValue).substr(0, m_nCaret), *m_pLabel);
    const float room = line.Parent()->Size().x - (m_pCaret ? m_pCaret->Size().x : 0);
    // Negative once the text before the caret outgrows the room: with 200 of room and 230 of text,
    // the line moves 30 left and the caret sits at 200.
    const float slide = std::min(room - caret, 0.f);
    line.SetAnchoredPosition({slide, 0});
    if (m_pCaret)
        m_pCaret->SetAnchoredPosition({slide + caret, 0});
}

} // namespace qv
