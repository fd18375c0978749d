#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace qv {

/// Collects the engine's log while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors, exceptions and warnings since the last call, one a line.
    std::string TakeProblems();
    /// Takes them, and tells whether they hold `text`.
    bool TakeProblem(std::string_view text) { return TakeProblems().find(text) != std::string::npos; }
    /// Every line of every kind so far.
    std::string Everything() const;
    /// Drops every line so far, for a host that outlives many runs.
    void Forget();

private:
    mutable std::mutex m_pMutex;
    std::string m_strProblems;
    std::string m_strEverything;
};

} // namespace qv
