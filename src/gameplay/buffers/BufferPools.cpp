/*
 * Sets the pool sizes: 64 for each wrapper, 3 for each one-shot kind and 1 for the potion. A kind
 * not listed gets no size here.
 */
#include "gameplay/buffers/BufferPools.h"

#include "gameplay/buffers/BufferMedicine.h"
#include "gameplay/buffers/OneShotBuffers.h"
#include "gameplay/buffers/WrapperBuffers.h"

namespace qv {

void BufferPools::Initialize() {
    Pool<TimeWrapperBuffer>::Initialize(64);
    Pool<PeriodWrapperBuffer>::Initialize(64);
    Pool<BufferGold>::Initialize(3);
    Pool<BufferDamage>::Initialize(3);
    Pool<BufferPower>::Initialize(3);
    Pool<BufferTreatment>::Initialize(3);
    Pool<BufferMedicine>::Initialize(1);
}

} // namespace qv
