/*
 * Shows red packets and level-up screens by calling the game directly, and photographs each in
 * turn.
 */
#include "gallery/Tours.h"

#include "cash/account/GameCashState.h"
#include "progression/redpacket/RedpacketModule.h"

namespace qv {

void TourRedpackets(Tour& tour) {
    tour.EnterLevel(1005);
    RedpacketModule::ShowFirstRedpacket();
    tour.Shoot("packet_newcomer");

    constexpr std::pair<std::string_view, RedpacketType> kPackets[] = {
        {"packet_level", RedpacketType::CompleteLevelRedpacket},
        {"packet_buried", RedpacketType::BuriedRedpacket},
        {"packet_timed", RedpacketType::TimeTickPopRedpacket},
    };
    for (const auto& [name, type] : kPackets) {
        RedpacketModule::ShowRedpacket(type);
        tour.Shoot(name, "until Buttons/close");
    }
    // Without the wait for the panel to go, the next picture could still show it.
    tour.Play("tap Buttons/close\ngone SpecialRedpacketUIPanel");

    GameCashState::Instance().SetCashAccTicket(65);
    tour.Shoot("level_up", "until MainLevelUpUIPanel");
    tour.Shoot("level_reward", "tap ReceiveButton\nuntil ConfirmButton");
    // A script runs before its picture, so the reward's ConfirmButton is tapped here, after that
    // screen is on file.
    tour.Shoot("player_level", "tap ConfirmButton\nrun 2\ntap touxiang");
    tour.Shoot("player_level_tips", "tap TipsButton");
}

} // namespace qv
