/*
 * Looks up colours by name in a table that its constructor fills from the application's content.
 */
#include "engine/resources/Palette.h"

#include "engine/base/Statics.h"
#include "engine/resources/Resources.h"

#include <map>

namespace qv {
namespace {

struct NamedColors {
    NamedColors() {
        // Without the file the table stays empty and every lookup gives none.
        const std::optional<Outline> palette = Resources::Content().ReadOutline("palette.txt");
        if (!palette)
            return;
        for (const Outline& line : palette->children) {
            const std::optional<Color> color = Color::FromHex(line.Argument(0));
            // One bad colour raises and ends the reading of the table.
            if (!color)
                line.Fail("expected #rrggbb");
            // If a name comes twice, the later line wins.
            byName[line.word] = *color;
        }
    }

    std::map<std::string, Color, std::less<>> byName;
};

} // namespace

std::optional<Color> Palette::Find(std::string_view name) {
    const auto& colors = Static<NamedColors>().byName;
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

} // namespace qv
