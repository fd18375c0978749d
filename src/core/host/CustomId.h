#pragma once

#include "core/log/Logger.h"

namespace qv {

/// Gives a class a number: `static constexpr CustomIdAttribute<Foo> kCustomId{7};`. It names its class so that a
/// subclass does not inherit the number.
template <class Owner>
class CustomIdAttribute {
public:
    constexpr explicit CustomIdAttribute(int id) : m_nid(id) {}

    constexpr int GetId() const { return m_nid; }

private:
    int m_nid;
};

/// Reads the number of `T`; 0 when it has none of its own.
template <class T>
class BaseCustomId {
public:
    static int CustomID() {
        if constexpr (requires { CustomIdAttribute<T>{T::kCustomId}; }) {
            return T::kCustomId.GetId();
        } else {
            Logger::LogAssert(false, "Please add CustomId attribute");
            return 0;
        }
    }
};

/// Marks an operation that only tools call.
struct EditorMethodAttribute {};

} // namespace qv
