/*
 * Tweens the count of settled digits from 0 to the number's length and rewrites the text at each
 * update: the number's own digits up to that count, random ones after it.
 */
#include "gameplay/hud/DigitScramble.h"

#include "engine/base/Random.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"

namespace qv {

void ScrambleDigitsTo(Handle<Text> text, int number, float seconds) {
    const std::string goal = std::to_string(number);
    const auto show = [text, goal](float digitsAtRest) {
        std::string shown = goal;
        // At 1.4 the count rounds to 1, so 345 keeps its 3 and rolls the rest. The first digit
        // never rolls a 0.
        for (auto i = static_cast<size_t>(std::lround(digitsAtRest)); i < shown.size(); ++i)
            shown[i] = static_cast<char>('0' + Random::Shared().Range(i == 0 ? 1 : 0, 10));
        text->SetText(shown);
    };
    Tween::KillAll(text);
    Tween::Value(
        text, [] { return 0.f; }, show, static_cast<float>(goal.size()), seconds);
}

} // namespace qv
