/*
 * Stores a variable's earlier state when constructed and puts it back when destroyed.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qv {

/// Sets an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_strName(name) {
        // Copied before `setenv`, which may invalidate the pointer.
        if (const char* before = std::getenv(name))
            m_strBefore = before;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (m_strBefore)
            setenv(m_strName.c_str(), m_strBefore->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName;
    // Empty when the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> m_strBefore;
};

} // namespace qv
