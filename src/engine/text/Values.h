#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/text/Outline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class SceneObject;

/// The text of one value in a content file. A type becomes readable by an overload of `ReadValue`, which raises when
/// the text does not fit.
struct ValueText {
    std::string_view text;
    /// In a template, the object whose component is being filled; paths start there.
    SceneObject* object = nullptr;

    /// The pieces between separators; none for an empty text.
    std::vector<ValueText> Split(char separator) const;
    [[noreturn]] void Fail(std::string_view expected) const;
};

void ReadValue(const ValueText& source, bool& value); ///< true, false
void ReadValue(const ValueText& source, int& value);
void ReadValue(const ValueText& source, int64_t& value);
void ReadValue(const ValueText& source, float& value);
void ReadValue(const ValueText& source, double& value);
void ReadValue(const ValueText& source, std::string& value);
void ReadValue(const ValueText& source, Vec2& value);   ///< x,y or one number for both
void ReadValue(const ValueText& source, Vec3& value);   ///< x,y,z or x,y or one number for all
void ReadValue(const ValueText& source, Insets& value); ///< left,top,right,bottom or one number for all
void ReadValue(const ValueText& source, Color& value);  ///< #rrggbb or a palette name, then perhaps /alpha: black/0.6

/// The names of an enumeration's values in content. Declare beside the enumeration:
///
///     inline EnumNames<EFill> NamesOf(EFill) { return {{"radial", EFill::Radial}, ...}; }
template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

template <class E>
requires std::is_enum_v<E>
void ReadValue(const ValueText& source, E& value) {
    std::string expected = "one of";
    for (const auto& [name, candidate] : NamesOf(E{})) {
        if (name == source.text) {
            value = candidate;
            return;
        }
        expected.append(" ").append(name);
    }
    source.Fail(expected);
}

template <class T>
void ReadValue(const ValueText& source, std::optional<T>& value) {
    ReadValue(source, value.emplace());
}

/// Items are separated by semicolons.
template <class T>
void ReadValue(const ValueText& source, std::vector<T>& values) {
    values.clear();
    for (const ValueText& item : source.Split(';'))
        ReadValue(item, values.emplace_back());
}

/// Reads one text of `line`; a failure names the line.
template <class T>
T ReadAs(const Outline& line, std::string_view text) {
    T value{};
    line.Blame([&] { ReadValue(ValueText{text}, value); });
    return value;
}

/// Fills a record from the attributes of `line`. An attribute that names no field is an error.
template <class Record>
void ReadFields(const Outline& line, Record& record, SceneObject* object = nullptr) {
    for (const Outline::Attribute& attribute : line.attributes) {
        const auto read = [&](auto& value) { ReadValue(ValueText{attribute.value, object}, value); };
        if (!line.Blame([&] { return VisitField(record, attribute.key, read); }))
            line.Fail(line.word + " has no value named '" + attribute.key + "'");
    }
}

} // namespace qv
