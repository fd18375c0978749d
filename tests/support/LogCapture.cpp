/*
 * Receives the engine's log as its sink and keeps two texts, one of all messages and one of those
 * above plain information. One mutex guards both.
 */
#include "support/LogCapture.h"

#include "engine/base/Log.h"

namespace qv {

LogCapture::LogCapture() {
    Log::SetSink([this](ELogKind kind, std::string_view message) {
        const std::lock_guard lock(m_pMutex);
        m_strEverything.append(message).append("\n");
        if (kind != ELogKind::Info)
            m_strProblems.append(message).append("\n");
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it must be removed before the object is gone.
    Log::SetSink(nullptr);
}

std::string LogCapture::TakeProblems() {
    const std::lock_guard lock(m_pMutex);
    // Empties only the problems; `Everything` still returns them.
    return std::exchange(m_strProblems, {});
}

std::string LogCapture::Everything() const {
    const std::lock_guard lock(m_pMutex);
    return m_strEverything;
}

void LogCapture::Forget() {
    const std::lock_guard lock(m_pMutex);
    m_strProblems.clear();
    m_strEverything.clear();
}

} // namespace qv
