#pragma once

#include "engine/base/TypeName.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace qv {

/// Raised by following an empty `Handle`.
class MissingReference : public std::logic_error {
public:
    explicit MissingReference(std::string_view typeName);
};

/// The base of everything that can be held by a `Handle` or own a `Delegate`.
class Tracked {
public:
    /// Reads true until the object is destroyed, and stays readable afterwards.
    using Life = std::shared_ptr<const bool>;

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return *m_pAlive; }
    Life GetLife() const { return m_pAlive; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { *m_pAlive = false; }

private:
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

/// A weak reference to a `Tracked` object: it reads as empty once the object is destroyed, and following an empty
/// one raises `MissingReference`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_pObject(object), m_pLife(object ? object->GetLife() : nullptr) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The object, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return m_pLife && *m_pLife ? m_pObject : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = Get())
            return *object;
        throw MissingReference(TypeName<T>());
    }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_pObject = nullptr;
    Tracked::Life m_pLife;
};

} // namespace qv
