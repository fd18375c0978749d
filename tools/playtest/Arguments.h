#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace qv {

/// Reads a command's line from left to right. Words are separated by blanks, and quoted when they hold one; in quotes,
/// \n, \" and \\ are escapes. What is missing or malformed raises `std::invalid_argument`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return m_strRest.empty(); }
    /// Raises when something is left over.
    void End() const;
    /// How many words are left.
    int Count() const;

    std::string Word();
    /// A word that is not empty.
    std::string Path();
    /// All that is left, as it stands, or unquoted when it starts with a quote.
    std::string Rest();
    double Number();
    double Seconds();
    /// A point on the screen.
    Vec2 Point();

private:
    std::string Quoted();

    std::string_view m_strRest;
};

} // namespace qv
