/*
 * Splits a text into a stem and a number of dots on the first frame, then writes the stem with one
 * dot more each second, starting over after the last.
 */
#include "ui/motion/TextDotAction.h"

#include "engine/base/Time.h"

namespace qv {
namespace {

constexpr size_t kDefaultDots = 6;

/// Removes the last UTF-8 character.
void DropLast(std::string& text) {
    // Continuation bytes have the form 10xxxxxx; they go first, then the byte that leads the
    // character.
    while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void TextDotAction::OnFirstFrame() {
    if (!ownerText)
        ownerText = Object().Get<Text>();
    if (!ownerText)
        return;
    orignText = ownerText->GetText();
    dot = static_cast<size_t>(std::ranges::count(orignText, '.'));
    for (size_t i = 0; i < dot; ++i)
        DropLast(orignText);
    if (dot == 0)
        dot = kDefaultDots;
    // A centred text would shift with each new dot.
    ownerText->SetAlign(ETextAlign::Left);
    Show(1);
}

void TextDotAction::OnFrame() {
    elapsed += Time::DeltaTime();
    if (elapsed < 1 || dot == 0)
        return;
    // Keeps the remainder, so that the pace does not drift with the frame rate.
    elapsed -= 1;
    // With 3 dots the count runs 1, 2, 3, 1.
    Show(++counter % dot + 1);
}

void TextDotAction::Show(size_t dots) const {
    // `OnDisable` can come before the first frame, when the empty stem would wipe the text.
    if (ownerText && dot > 0)
        ownerText->SetText(orignText + std::string(dots, '.'));
}

} // namespace qv
