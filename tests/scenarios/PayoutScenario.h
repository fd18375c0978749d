#pragma once

#include "cash/account/GameCashState.h"
#include "scenarios/Scenario.h"
#include "services/LocalServices.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/CongraUIModel.h"

namespace qv {

/// A player past the tutorial who has earned nothing yet, with the HUD on top.
class PayoutScenario : public Scenario {
protected:
    PayoutScenario() { EnterLevel(1005); }

    static GameCashState& Cash() { return GameCashState::Instance(); }

    /// The second tap goes to whatever lies there by then.
    void DoubleTap(std::string_view path) {
        const Vec2 point = Gestures::CenterOf(*Playtest::Require(path).front());
        Game().Tap(path);
        Game().Tap(point);
    }

    /// Waits for the common reward screen, confirms it, and gives where its red packet came from. No other may follow.
    std::string ConfirmReward() {
        Play("until CongraUIPanel\nrun 0.8");
        // It comes by itself when the balance first suffices.
        PanelManager::ClosePanel("WithDrawalUIPanel");
        Play("gone WithDrawalUIPanel");
        const auto model = PanelManager::GetPanel("CongraUIPanel")->GetModel<CongraUIModel>();
        Play("tap ConfirmButton\nrun 3");
        EXPECT_FALSE(Shows("CongraUIPanel"));
        return model->redpacketLocation;
    }

    /// The cash points, of which the game and the server must hold the same.
    int AgreedPoints() {
        EXPECT_EQ(Services().FindAccount(Cash().UserId())->points, Cash().CashPoint());
        return Cash().CashPoint();
    }
};

} // namespace qv
