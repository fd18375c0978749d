/*
 * Turns indented text into a tree of Outline nodes. Parse draws logical lines from LineReader
 * until the text is used up, and hangs each line that has a word under a parent chosen by a stack
 * of open indentation levels. The reader only moves forward: it cuts what it has consumed from the
 * front of one view and counts physical lines as it goes, so its methods depend on being called in
 * text order. Faults leave as ContentError, from the reader with its current line, from an Outline
 * with the line it stored.
 */
#include "engine/text/Outline.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Counts the unindented lines as the first level, so a line on level 64 still passes and one on
// level 65 raises. This also bounds the recursion when the nested children are destroyed.
constexpr size_t kMaxDepth = 64;

/// Reads a text one logical line at a time.
class LineReader {
public:
    // Both views are kept, not copied, so the text and the file name must outlive the reader.
    LineReader(std::string_view text, std::string_view file) : m_strRest(text), m_strFile(file) {}

    bool AtEnd() const { return m_strRest.empty(); }

    /// Fills `outline` and gives its indentation. A blank line or a comment leaves the word empty.
    size_t Read(Outline& outline) {
        outline.file = m_strFile;
        // Taken before any token is read, so a line continued over several physical lines is known
        // by its first.
        outline.line = m_nLine;
        size_t indent = 0;
        while (Take(" "))
            ++indent;
        // Only a tab in the indentation is refused, even on a line that is otherwise blank.
        // Between tokens a tab separates like a blank.
        if (Peek() == '\t')
            Fail("indent with blanks, not tabs");
        // A "#" is looked for only where a token would start, so one inside a word, as in a#b,
        // stays part of it.
        for (SkipBlanks(); Peek() != '\n' && !AtComment(outline); SkipBlanks())
            ReadToken(outline);
        // Drops a comment, if there is one. The last line may lack its line break; find then gives
        // npos, and the minimum cuts exactly what is left.
        m_strRest.remove_prefix(std::min(m_strRest.find('\n'), m_strRest.size()));
        Take("\n");
        ++m_nLine;
        return indent;
    }

private:
    // The end of the text looks like a line break, so the loops that stop at one need no check of
    // their own for the end.
    char Peek() const { return AtEnd() ? '\n' : m_strRest.front(); }
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // After the first word "#" needs a blank behind it, since colours start with one too.
    bool AtComment(const Outline& outline) const {
        return Peek() == '#' && (outline.word.empty() || m_strRest.size() == 1 || IsBlank(m_strRest[1]));
    }

    bool Take(std::string_view prefix) {
        if (!m_strRest.starts_with(prefix))
            return false;
        m_strRest.remove_prefix(prefix.size());
        return true;
    }

    // Must not be called at the end of the text, where there is nothing to remove. Both callers
    // first rule out a line break, which is what Peek gives there.
    char TakeOne() {
        const char c = Peek();
        m_strRest.remove_prefix(1);
        return c;
    }

    void SkipBlanks() {
        for (;;) {
            // A continuation is consumed as a blank, so its line break must be counted here; Read
            // counts only the one that ends the logical line.
            if (Take("\\\n") || Take("\\\r\n"))
                ++m_nLine;
            else if (!Take(" ") && !Take("\t") && !Take("\r"))
                return;
        }
    }

    void ReadToken(Outline& outline) {
        // Stops before "=" without taking it, so the next character tells a key from an argument.
        std::string text = ReadText('=');
        if (outline.word.empty()) {
            if (text.empty() || Peek() == '=')
                Fail("a line starts with a word");
            outline.word = std::move(text);
        } else if (Take("=")) {
            if (outline.Find(text))
                Fail(fmt::format("'{}' is given twice", text));
            // A value stops only at a blank, so it may hold the separator itself: a=b=c gives the
            // key a and the value b=c.
            outline.attributes.push_back({std::move(text), ReadText('\n')});
        } else {
            outline.arguments.push_back(std::move(text));
        }
    }

    std::string ReadText(char stop) {
        if (Take("\""))
            return ReadQuoted();
        std::string text;
        while (!IsBlank(Peek()) && Peek() != stop)
            text += TakeOne();
        return text;
    }

    std::string ReadQuoted() {
        std::string text;
        // A backslash is met before the quote it escapes, so \" never closes the quotation. An
        // unknown escape such as \t falls through to TakeOne and keeps its backslash.
        while (!Take("\"")) {
            if (Peek() == '\n')
                Fail("the quotation is not closed");
            if (Take("\\n"))
                text += '\n';
            else if (Take("\\\""))
                text += '"';
            else if (Take("\\\\"))
                text += '\\';
            else
                text += TakeOne();
        }
        return text;
    }

    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(m_strFile, m_nLine, message); }

    std::string_view m_strRest;
    std::string_view m_strFile;
    int m_nLine = 1;
};

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

Outline Outline::Parse(std::string_view text, std::string_view file) {
    struct Level {
        Outline* parent;
        size_t indent;
    };
    Outline root{.file = std::string(file), .line = 1};
    // Each level holds the parent of its lines and their indentation, which rises strictly up the
    // stack. A parent pointer leads into the children of the level below. That vector grows only
    // once the levels above are popped, so no pointer still in use is left dangling.
    std::vector<Level> levels{{&root, 0}};

    for (LineReader reader(text, file); !reader.AtEnd();) {
        Outline outline;
        const size_t indent = reader.Read(outline);
        if (outline.word.empty())
            continue;
        // A deeper line opens a level under the line before it. Without such a line, when the
        // first one is indented, nothing is opened and the comparison below raises.
        if (indent > levels.back().indent && !levels.back().parent->children.empty())
            levels.push_back({&levels.back().parent->children.back(), indent});
        // Ends at the root level at the latest, since no indentation is less than 0. Indentations
        // of 0, 4 and then 2 pop the level of 4, and 2 does not match 0, so the third line raises.
        while (indent < levels.back().indent)
            levels.pop_back();
        if (indent != levels.back().indent)
            outline.Fail("the indentation matches no line above");
        if (levels.size() > kMaxDepth)
            outline.Fail("nested too deeply");
        levels.back().parent->children.push_back(std::move(outline));
    }
    return root;
}

const std::string* Outline::Find(std::string_view key) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.key == key)
            return &attribute.value;
    }
    return nullptr;
}

const std::string& Outline::Argument(size_t index) const {
    // The index counts from 0 but the message from 1: asking for index 1 of a line with one
    // argument reports that it needs 2.
    if (index >= arguments.size())
        Fail(fmt::format("'{}' needs {} argument(s)", word, index + 1));
    return arguments[index];
}

void Outline::Fail(std::string_view message) const {
    throw ContentError(file, line, message);
}

} // namespace qv
