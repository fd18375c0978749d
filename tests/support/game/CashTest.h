#pragma once

#include "cash/account/GameCashState.h"
#include "support/game/GameTest.h"

namespace qv {

/// A running host with the cash account loaded, and a cash server that answers by script. Nobody is logged in.
class CashTest : public GameTest {
protected:
    static constexpr int kUserId = 7;

    CashTest() { StartAccount(); }

    static GameCashState& Cash() { return GameCashState::Instance(); }

    /// Starts again on the same data folder.
    void Restart();
    /// Logs `kUserId` in by WeChat with that balance, without asking a server.
    static void LogIn(float money = 0);

    /// From now on the path is answered with this text, encrypted.
    void Answer(const std::string& path, std::string_view json);
    /// The same for a success that holds this "data".
    void AnswerData(const std::string& path, const std::string& data);
    /// The decrypted bodies that were posted to the path, oldest first.
    std::vector<std::string> Posted(std::string_view path) const;
    /// Steps for long enough that an exchange is over, and that a second answer would have come.
    void Settle();

private:
    void StartAccount();
};

} // namespace qv
