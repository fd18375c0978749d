/*
 * Takes a command's line apart, one argument per call. The unread part is held without blanks at
 * either end, so an empty rest means that nothing is left. The typed readers go through Word,
 * which hands quoted text to Quoted, and then check what they got.
 */
#include "playtest/Arguments.h"

#include "engine/base/Screen.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// For text of blanks alone the first search finds nothing and the whole text is removed; the last
// one then gives npos, and npos + 1 is 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

// Only a view is kept, so the line has to outlive this object and its copies.
Arguments::Arguments(std::string_view line) : m_strRest(Trimmed(line)) {}

void Arguments::End() const {
    if (!AtEnd())
        throw std::invalid_argument(fmt::format("'{}' is left over", m_strRest));
}

int Arguments::Count() const {
    int count = 0;
    // Reads from a copy, so nothing is used up. An open quote raises here as it does in Word.
    for (Arguments rest = *this; !rest.AtEnd(); rest.Word())
        ++count;
    return count;
}

std::string Arguments::Word() {
    if (AtEnd())
        throw std::invalid_argument("an argument is missing");
    if (m_strRest.starts_with('"'))
        return Quoted();
    const std::string_view word = m_strRest.substr(0, m_strRest.find_first_of(kBlanks));
    m_strRest = Trimmed(m_strRest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Path() {
    std::string path = Word();
    // A pair of quotes with nothing between them is a word too, and Playtest::FindAll would take
    // an empty path for every active object.
    if (path.empty())
        throw std::invalid_argument("the path is empty");
    return path;
}

std::string Arguments::Rest() {
    // Unquoted text keeps its inner blanks. A quoted one has to be the last word, and an empty
    // rest raises in Word.
    if (!AtEnd() && !m_strRest.starts_with('"'))
        return std::string(std::exchange(m_strRest, {}));
    std::string word = Word();
    End();
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end is compared to refuse words such as 12abc, and from_chars also accepts inf and nan.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("'{}' is not a number", word));
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        throw std::invalid_argument("the seconds are negative");
    return seconds;
}

Vec2 Arguments::Point() {
    const double x = Number();
    const double y = Number();
    if (x < 0 || x > Screen::Width() || y < 0 || y > Screen::Height())
        throw std::invalid_argument(fmt::format("{} {} is off the screen", x, y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::string Arguments::Quoted() {
    std::string word;
    for (size_t i = 1; i < m_strRest.size(); ++i) {
        char letter = m_strRest[i];
        if (letter == '"') {
            m_strRest = Trimmed(m_strRest.substr(i + 1));
            return word;
        }
        // Any escaped letter but n stands for itself. A backslash at the very end leaves the loop,
        // so the quote counts as not closed.
        if (letter == '\\' && ++i < m_strRest.size())
            letter = m_strRest[i] == 'n' ? '\n' : m_strRest[i];
        word += letter;
    }
    throw std::invalid_argument("a quote is not closed");
}

} // namespace qv
