#pragma once

#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace qv {

/// A sprite's source, made complete: plain SVG that needs no other file.
struct Drawing {
    std::string svg;
    /// Design units.
    Vec2 size;
    std::optional<Insets> slice;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// Reads drawings, giving each the palette's colours and the shared definitions. Faults raise `ContentError`.
class DrawingReader {
public:
    void SetPalette(std::string_view text, const std::string& file);
    /// After the palette. What the file's <defs> hold goes into every drawing.
    void SetSharedDefinitions(std::string_view text, const std::string& file);

    Drawing Read(std::string_view text, const std::string& file) const;

private:
    std::string WithColors(std::string_view text, const std::string& file) const;

    std::map<std::string, std::string, std::less<>> m_pColors;
    std::string m_strSharedDefinitions;
    std::set<std::string, std::less<>> m_pSharedIds;
};

} // namespace qv
