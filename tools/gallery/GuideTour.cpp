/*
 * Plays through the game's guide from its welcome onwards and takes a picture at each stage.
 * ShootSaying lets Autoplay act until given words appear, while UntilGuideShows only lets frames
 * pass. Each stage starts from where the one before left the game, so their order matters.
 */
#include "gallery/Tours.h"

#include "engine/render/DrawList.h"
#include "playtest/Autoplay.h"
#include "progression/guide/GuideUIPanel.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Plays on until the guide says that, and takes the picture.
void ShootSaying(Tour& tour, std::string_view name, std::string_view words) {
    // Any of three texts may carry the words. A failed "expect" only means not yet, so its result
    // is read and nothing is raised.
    const auto says = [&] {
        return std::ranges::any_of(std::array{"txt1", "txtleft", "txtright"}, [&](std::string_view path) {
            return tour.Game().Execute(fmt::format("expect {} {}", path, words)).ok;
        });
    };
    Autoplay player(tour.Game());
    // The words are looked for before each move, so a guide that already says them is pictured
    // without another move. The limit turns a stuck guide into an error.
    for (int move = 0; !says(); ++move) {
        if (move == 20'000)
            throw std::runtime_error("the guide never came to " + std::string(name));
        player.Act();
    }
    tour.Shoot(name);
}

/// Plays on until the whole guide is in sight, as it is once no screen stands above it and the coins have landed.
void UntilGuideShows(Tour& tour) {
    for (int frame = 0; frame < 600; ++frame) {
        // Looked up afresh on every frame, since the panel may be missing on some of them.
        const Handle<GuideUIPanel> guide = PanelManager::GetPanel<GuideUIPanel>();
        if (guide && DrawState::Of(*guide->Manifest.traHand).alpha == 1)
            return;
        tour.Game().Step();
    }
    throw std::runtime_error("the guide never came back into sight");
}

} // namespace

void TourGuide(Tour& tour) {
    tour.EnterGame();
    ShootSaying(tour, "guide_welcome", "欢迎");
    ShootSaying(tour, "guide_goal", "新人红包");
    tour.Shoot("guide_throw", "tap skip_fixed\nuntil GuideUIPanel/hand");
    tour.Play("tap GuideUIPanel");
    tour.Shoot("guide_packet", "until SpecialRedpacketUIPanel");
    tour.Play("autoplay 0");
    UntilGuideShows(tour);
    tour.Shoot("guide_balance");
    ShootSaying(tour, "guide_next_depth", "下一层");
    tour.Shoot("guide_missile", "autoplay 1\nuntil skip_fixed\ntap skip_fixed\nuntil GuideUIPanel/hand");
    ShootSaying(tour, "guide_potion", "大力药水");
    tour.Shoot("guide_heavy_throw", "tap UseBtn2\nrun 0.1\nuntil GuideUIPanel/hand");
    ShootSaying(tour, "guide_aim", "指哪打哪");
    ShootSaying(tour, "guide_diamond", "点一下");
}

} // namespace qv
