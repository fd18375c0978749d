#pragma once

#include "core/pools/Pool.h"
#include "gameplay/buffers/IBuffer.h"

namespace qv {

/// One pool for each kind of buffer.
class BufferPools {
public:
    /// Sets how many released buffers each pool keeps.
    static void Initialize();

    template <class T>
    static std::shared_ptr<T> GetBuffer() {
        return Pool<T>::Fetch();
    }
    template <class T>
    static void ReleaseBuffer(std::shared_ptr<T> buffer) {
        Pool<T>::Put(std::move(buffer));
    }
};

/// Ties the buffer `Kind`, which extends `Base`, to its pool.
template <class Kind, class Base>
class PooledBuffer : public Base {
public:
    static std::shared_ptr<Kind> Create() { return BufferPools::GetBuffer<Kind>(); }
    void Release() final { BufferPools::ReleaseBuffer(std::static_pointer_cast<Kind>(this->shared_from_this())); }
};

} // namespace qv
