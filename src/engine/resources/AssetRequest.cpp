/*
 * Queues asset loads and runs them together in FinishAll. The queue holds weak pointers, so a
 * request that its owner has dropped is skipped.
 */
#include "engine/resources/AssetRequest.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"

namespace qv {
namespace {

struct Queue {
    std::vector<std::weak_ptr<AssetRequest>> requests;
};

} // namespace

std::shared_ptr<AssetRequest> AssetRequest::Enqueue(std::type_index type, Loader load) {
    std::shared_ptr<AssetRequest> request(new AssetRequest(type, std::move(load)));
    Static<Queue>().requests.push_back(request);
    return request;
}

void AssetRequest::FinishAll() {
    // The queue is emptied first, so a request made by a loader waits for the next call and does
    // not disturb this loop.
    for (const std::weak_ptr<AssetRequest>& queued : std::exchange(Static<Queue>().requests, {})) {
        if (const std::shared_ptr<AssetRequest> request = queued.lock()) {
            Guarded([&] { request->m_pAsset = request->m_pLoad.Take()(); });
            // Set after a failure too, so that nobody waits forever.
            request->m_bDone = true;
        }
    }
}

} // namespace qv
