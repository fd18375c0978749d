#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace qv {

template <class Signature>
class Delegate;

/// The one callback type. It is made from
///
///     {this, &Hook::OnCatch}       an object and a method: equal to any other of that pair, and never allocates
///     {this, [this] { ... }}       an owner and a function object that may use the owner
///     &Function, or a lambda       anything that needs no owner
///
/// When the object or owner is `Tracked`, the delegate reads as empty once it is destroyed. Calling an empty delegate
/// does nothing and gives a default result. A call may reassign the delegate it came through.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
        Store(std::move(function));
    }

    template <class T, class F>
    requires(std::is_base_of_v<Tracked, T> && !std::is_member_function_pointer_v<F> &&
             std::is_invocable_r_v<R, F&, Args...>) Delegate(T* owner, F function)
        : m_pLife(owner->GetLife()) {
        Store(std::move(function));
    }

    template <class T, class C, class M>
    requires(std::is_function_v<M>&& std::is_invocable_r_v<R, M C::*, T*, Args...>) Delegate(T* object, M C::*method)
        : m_pTarget(const_cast<C*>(static_cast<const C*>(object))) {
        if constexpr (std::is_base_of_v<Tracked, T>)
            m_pLife = object->GetLife();
        Pack(method);
        m_pInvoke = [](const Delegate& self, Args... args) -> R {
            return static_cast<R>(
                (static_cast<C*>(self.m_pTarget)->*self.Unpack<M C::*>())(std::forward<Args>(args)...));
        };
    }

    Delegate(const Delegate&) = default;
    Delegate(Delegate&& other) noexcept { Swap(other); }
    Delegate& operator=(Delegate other) noexcept {
        Swap(other);
        return *this;
    }

    explicit operator bool() const { return m_pInvoke && (!m_pLife || *m_pLife); }

    R operator()(Args... args) const {
        if (!*this)
            return R();
        const std::shared_ptr<void> keep = m_pClosure;
        return m_pInvoke(*this, std::forward<Args>(args)...);
    }

    /// Empties this delegate and gives what it held: `done.Take()()` answers at most once.
    Delegate Take() { return std::move(*this); }

    /// A function object is equal only to copies of the delegate that was made from it.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_pTarget == b.m_pTarget && a.m_pMethod == b.m_pMethod && a.m_pLife == b.m_pLife;
    }

private:
    template <class F>
    void Store(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (!function)
                return;
            Pack(function);
            m_pInvoke = [](const Delegate& self, Args... args) -> R {
                return static_cast<R>(self.Unpack<F>()(std::forward<Args>(args)...));
            };
        } else {
            m_pClosure = std::make_shared<F>(std::move(function));
            m_pTarget = m_pClosure.get();
            m_pInvoke = [](const Delegate& self, Args... args) -> R {
                return static_cast<R>((*static_cast<F*>(self.m_pTarget))(std::forward<Args>(args)...));
            };
        }
    }

    template <class Pointer>
    void Pack(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_pMethod);
        std::memcpy(m_pMethod.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Unpack() const {
        Pointer pointer;
        std::memcpy(&pointer, m_pMethod.data(), sizeof pointer);
        return pointer;
    }

    void Swap(Delegate& other) noexcept {
        std::swap(m_pInvoke, other.m_pInvoke);
        std::swap(m_pTarget, other.m_pTarget);
        std::swap(m_pMethod, other.m_pMethod);
        m_pClosure.swap(other.m_pClosure);
        m_pLife.swap(other.m_pLife);
    }

    R (*m_pInvoke)(const Delegate&, Args...) = nullptr;
    void* m_pTarget = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_pMethod{};
    std::shared_ptr<void> m_pClosure;
    Tracked::Life m_pLife;
};

using Action = Delegate<void()>;

} // namespace qv
