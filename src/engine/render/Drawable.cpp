/*
 * Without an order of its own, a drawable climbs its ancestors in each call.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawList.h"

namespace qv {

int Drawable::SortingOrder() const {
    return m_nSortingOrder ? *m_nSortingOrder : DrawState::Of(Object()).sortingOrder;
}

} // namespace qv
