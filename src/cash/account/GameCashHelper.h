#pragma once

namespace qv {

/// Converts between the server's yuan and the whole cash points and tickets that the game holds.
class GameCashHelper {
public:
    /// Points, or tickets, to a yuan: 10000.
    static int ExchangeRateCashPoint();
    static void SetExchangeRateCashPoint(int rate);

    /// Rounded in single precision, halves to even. A huge amount saturates, and NaN gives 0.
    static int CashToCashPoint(double yuan);
    static int CashToCashTicket(double yuan) { return CashToCashPoint(yuan); }
    static float CashPointToCash(int points);
    static float CashTicketToCash(int tickets) { return CashPointToCash(tickets); }
};

} // namespace qv
