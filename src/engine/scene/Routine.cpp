/*
 * Makes waits and runs a coroutine in stages: Advance resumes it, and Current gives what it then
 * waits for.
 */
#include "engine/scene/Routine.h"

namespace qv {

Wait::Wait(Routine nested) : routine(std::make_unique<Routine>(std::move(nested))) {}

Wait Wait::Seconds(float seconds) {
    Wait wait;
    wait.seconds = seconds;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.endOfFrame = true;
    return wait;
}

Routine::~Routine() {
    if (m_pFrame)
        m_pFrame.destroy();
}

bool Routine::Advance() {
    // Resuming a finished coroutine is undefined, so this check must come first.
    if (!m_pFrame || m_pFrame.done())
        return false;
    promise_type& promise = m_pFrame.promise();
    // Clears the former wait, so that it cannot be taken for a new one.
    promise.current = {};
    m_pFrame.resume();
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !m_pFrame.done();
}

Wait& Routine::Current() {
    if (!m_pFrame)
        throw MissingReference("Routine");
    return m_pFrame.promise().current;
}

} // namespace qv
