/*
 * Counts elapsed milliseconds towards a duration and, for periodic buffers, also towards the next
 * Execute. A pause freezes both counts.
 */
#include "gameplay/buffers/TimeBuffer.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace qv {

bool TimeBuffer::Start() {
    m_bPause = false;
    return true;
}

bool TimeBuffer::Step(int milliseconds) {
    if (m_bPause)
        return false;
    // The sum is made as a double, so it cannot overflow; the count stays at the largest int.
    m_nElapsed = SaturateCast(static_cast<double>(m_nElapsed) + milliseconds);
    return m_nDuration > 0 && m_nElapsed >= m_nDuration;
}

void TimeBuffer::OnRecycle() {
    m_nDuration = 0;
    m_nElapsed = 0;
}

void PeriodTimeBuffer::SetPeriod(int interval, int loops) {
    // At least 1, since Step takes a remainder by it.
    m_nIntval = std::max(interval, 1);
    m_nLoop = loops;
    m_nCounter = 0;
}

bool PeriodTimeBuffer::Step(int milliseconds) {
    if (IsPause())
        return false;
    const bool timeIsUp = TimeBuffer::Step(milliseconds);
    const int64_t counter = int64_t{m_nCounter} + milliseconds;
    // With a period of 100, 90 counted and a step of 250, the sum of 340 leaves 40 and executes
    // once.
    m_nCounter = static_cast<int>(counter % m_nIntval);
    if (counter < m_nIntval)
        return timeIsUp;
    Execute();
    const bool wasLastLoop = m_nLoop > 0 && --m_nLoop == 0;
    return timeIsUp || wasLastLoop;
}

void PeriodTimeBuffer::OnRecycle() {
    TimeBuffer::OnRecycle();
    SetPeriod(1, 0);
}

} // namespace qv
