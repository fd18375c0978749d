#pragma once

#include "playtest/Playthrough.h"

namespace qv {

/// A new player's way to some of the screens, taking a picture of each.
class Tour : public Playthrough {
public:
    Tour(const std::filesystem::path& dataFolder, std::filesystem::path pictureFolder)
        : Playthrough(dataFolder), m_pPictureFolder(std::move(pictureFolder)) {}

    /// Plays the script, gives the animations that long, and writes "<name>.png".
    void Shoot(std::string_view name, std::string_view script = {}, double settleSeconds = 0.8) {
        Play(script);
        Game().RunFor(settleSeconds);
        Game().Shot(m_pPictureFolder / (std::string(name) + ".png"));
    }

private:
    std::filesystem::path m_pPictureFolder;
};

void TourLaunch(Tour& tour);
void TourRedpackets(Tour& tour);
void TourDispatch(Tour& tour);
void TourWithdrawal(Tour& tour);
void TourRewards(Tour& tour);
void TourMine(Tour& tour);
void TourItems(Tour& tour);
void TourLottery(Tour& tour);
void TourSettings(Tour& tour);
void TourTasks(Tour& tour);
void TourGuide(Tour& tour);
void TourSuperMiner(Tour& tour);

} // namespace qv
