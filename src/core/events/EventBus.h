#pragma once

#include <memory>
#include <vector>

namespace qv {

/// The handler list behind an `Events<T>`. It does not know the record's type, so it is compiled once for them all.
class EventBus {
public:
    /// One registered handler.
    struct ISlot {
        virtual ~ISlot() = default;

        virtual bool IsLive() const = 0;
        virtual bool Equals(const ISlot& other) const = 0;
        virtual void Call(const void* event) const = 0;

        bool unregistered = false;
    };

    EventBus();
    ~EventBus();

    void Register(std::unique_ptr<ISlot> slot);
    void Unregister(const ISlot& slot);
    void Fire(const void* event);

private:
    void Compact();

    std::vector<std::unique_ptr<ISlot>> m_pHandlers;
    int m_nFiring = 0;
    bool m_bHasUnregister = false;
};

} // namespace qv
