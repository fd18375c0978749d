#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A fault in a content file. Its text reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view message);
};

/// One line of the text format that templates, scenes, skeletons, sounds and levels share, with the lines indented
/// under it:
///
///     word argument "an argument with blanks" key=value key="another value"    # a comment
///         child
///
/// Indentation is by blanks. In quotes, \n, \" and \\ are escapes. A backslash at the end of a line continues it.
struct Outline {
    struct Attribute {
        std::string key;
        std::string value;
    };

    std::string word;
    std::vector<std::string> arguments;
    std::vector<Attribute> attributes;
    std::vector<Outline> children;
    std::string file;
    int line = 0;

    /// The file's unindented lines, as the children of the result. Raises `ContentError`.
    static Outline Parse(std::string_view text, std::string_view file);

    /// The attribute's value, or null.
    const std::string* Find(std::string_view key) const;
    /// Raises when the line has too few.
    const std::string& Argument(size_t index) const;

    /// Raises a `ContentError` that names this line.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `step`, turning any other failure into a `ContentError` that names this line.
    template <class Step>
    decltype(auto) Blame(Step&& step) const {
        try {
            return step();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

} // namespace qv
