/*
 * Loads the project's templates, scenes and skeletons through the engine's own readers and gathers
 * what is wrong with them. For templates and scenes, the reader hands over components, and each
 * rule answers with a fault or with an empty string. Tables are searched line by line for
 * characters that the font cannot show. Content errors are collected rather than passed on, so one
 * run reports the faults of many files.
 */
#include "content/check/ContentCheck.h"

#include "content/build/Sources.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Pressable.h"
#include "engine/canvas/Text.h"
#include "engine/scene/TemplateReader.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>
#include <sstream>

namespace qv {
namespace {

/// Design units.
constexpr float kSmallestText = 28;
// Design units too, compared with each side of a pressable object by itself.
constexpr float kSmallestTouchTarget = 100;

// Gives the first missing character only, so a text with several yields one fault at a time.
std::string MissingGlyph(std::string_view text, EFont typeface) {
    const Font& font = Font::Of(typeface);
    TextLayout layout;
    layout.Read(text, font, false);
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // Spaces and control characters, line breaks among them, need no glyph.
        if (letter.character > U' ' && !font.HasGlyph(letter.character))
            return fmt::format("the fonts have no glyph for U+{:04X}", static_cast<uint32_t>(letter.character));
    }
    return "";
}

// Rules are called for components of any type, so each begins by passing over those it is not
// meant for.
std::string TextHasGlyphs(const Component& component) {
    const auto* text = dynamic_cast<const Text*>(&component);
    return text ? MissingGlyph(text->GetText(), text->GetFont()) : "";
}

std::string TextIsLegible(const Component& component) {
    const auto* text = dynamic_cast<const Text*>(&component);
    if (!text || text->FontSize() >= kSmallestText)
        return "";
    return fmt::format("text size {} is under {}", text->FontSize(), kSmallestText);
}

std::string TouchTargetIsLarge(const Component& component) {
    if (!dynamic_cast<const Pressable*>(&component))
        return "";
    // A side of 0, or one that a grid sets, is known only in play.
    const SceneObject& object = component.Object();
    const Vec2 size = object.Size();
    // A size of 80x0 is a fault because of the 80, while 0x120 passes. A side of exactly 100 is
    // large enough.
    const auto tooSmall = [](float side) { return side > 0 && side < kSmallestTouchTarget; };
    if ((!tooSmall(size.x) && !tooSmall(size.y)) || (object.Parent() && object.Parent()->Peek<GridLayout>()))
        return "";
    return fmt::format("a touch target of {}x{} is under {}", size.x, size.y, kSmallestTouchTarget);
}

constexpr ComponentRule kRules[] = {TextHasGlyphs, TextIsLegible, TouchTargetIsLarge};

class Checker {
public:
    Checker(const std::filesystem::path& project, std::vector<ComponentRule> gameRules)
        : m_pSources{project}, m_pRules(std::move(gameRules)) {
        // The game's rules come first and these after them. All of them run on each component, so
        // one component can have several faults.
        m_pRules.insert(m_pRules.end(), std::begin(kRules), std::end(kRules));
    }

    std::set<std::string> Run() {
        ForEach("templates", ".tpl", [this](const std::string& file, const std::string&) {
            // Development templates are skipped as files of their own.
            if (!file.ends_with(".dev.tpl")) // It is read under the name whose place it takes.
                Reader(file).ReadTemplate(Resources::Content().ReadOutline(file).value());
        });
        ForEach("scenes", ".scene",
                [this](const std::string& file, const std::string& name) { Reader(file).ReadScene(name); });
        // Loading is the whole test here; the component rules are not applied.
        ForEach("skeletons", ".skel",
                [](const std::string&, const std::string& path) { Resources::Require<SkeletonData>(path); });
        // The empty extension lets through tables of every kind.
        ForEach("tables", "", [this](const std::string& file, const std::string&) { CheckGlyphs(file); });
        return m_pFaults;
    }

private:
    /// Calls `check` with each source's file, named from "content/" as the engine names it, and its asset path.
    void ForEach(const std::string& kind, std::string_view extension, auto&& check) {
        const std::string folder = kRoot + kind;
        for (const std::string& source : m_pSources.List(folder, extension)) {
            // Cuts off "content/", 8 characters, so "content/scenes/a.scene" is passed on as
            // "scenes/a.scene". Report puts it back.
            const std::string file = source.substr(kRoot.size());
            // Caught for each source by itself, so that a broken one does not keep the rest from
            // being checked.
            try {
                Outline{.file = file, .line = 1}.Blame([&] { check(file, AssetPath(source, folder)); });
            } catch (const ContentError& error) {
                Report(error);
            }
        }
    }

    TemplateReader Reader(const std::string& file) {
        // The file name is captured by value, because the function lives on in the returned reader
        // after this call has ended. The checker is captured by pointer and must outlive the
        // reader.
        return TemplateReader(Resources::Content(), [this, file](const Outline& line, const Component& component) {
            for (const ComponentRule rule : m_pRules) {
                const std::string fault = rule(component);
                if (fault.empty())
                    continue;
                // The line may be a part's, and the value at fault its user's.
                Report({line.file, line.line, fmt::format("{} ({} in {})", fault, component.Object().Path(), file)});
            }
        });
    }

    void CheckGlyphs(const std::string& file) {
        std::istringstream text(m_pSources.Read(kRoot + file));
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            // The whole line is tested, whatever its parts mean, and against the body font only.
            // Lines count from 1, and a line gives at most one fault.
            if (const std::string fault = MissingGlyph(line, EFont::Body); !fault.empty())
                Report({file, number, fault});
        }
    }

    void Report(const ContentError& error) { m_pFaults.insert(kRoot + error.what()); }

    static inline const std::string kRoot = "content/";

    Sources m_pSources;
    std::vector<ComponentRule> m_pRules;
    std::set<std::string> m_pFaults;
};

} // namespace

std::set<std::string> CheckContent(const std::filesystem::path& project, std::vector<ComponentRule> gameRules) {
    // The checker lasts for this one call, so no faults carry over from an earlier check.
    return Checker(project, std::move(gameRules)).Run();
}

} // namespace qv
