#pragma once

#include "engine/canvas/Text.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <string>

namespace qv {

struct Keystroke;

/// One line that the player types. A press gives it the keyboard and a press elsewhere takes that away. The `label`
/// shows the line, and slides to keep the `caret` object in view: both hang from the left edge of a parent that masks
/// them. The `placeholder` object shows while the line is empty.
class InputField : public Component, public IPointerDownHandler {
public:
    static void Fields(auto&& field) {
        field("text", &InputField::m_strValue);
        field("label", &InputField::m_pLabel);
        field("caret", &InputField::m_pCaret);
        field("placeholder", &InputField::m_pPlaceholder);
    }

    /// The field that has the keyboard, if any.
    static Handle<InputField> Focused();
    void Focus();

    const std::string& Value() const { return m_strValue; }
    /// Puts the caret at the end.
    void SetValue(std::string_view value);

    void OnPointerDown(const PointerEventData&) override { Focus(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Blur();
    void Apply(const Keystroke& keystroke);
    void Insert(std::string_view text);
    /// The byte at which the character before or after the caret's begins.
    size_t Previous() const;
    size_t Next() const;
    void Show();

    std::string m_strValue;
    Handle<Text> m_pLabel;
    Handle<SceneObject> m_pCaret;
    Handle<SceneObject> m_pPlaceholder;
    /// In bytes.
    size_t m_nCaret = 0;
    int64_t m_nFocusFrame = 0;
    float m_fBlinkSeconds = 0;
};

} // namespace qv
