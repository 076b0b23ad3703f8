#include "platform/widgets/Layout.h"

#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

void Arranger::RequestArrange(const Component& self) {
    if (!std::exchange(_requested, true)) Service<Layout>()._requests.push_back({&self, this});
}

void Layout::Flush() {
    // Widths travel down and heights up, so nested groups take a few passes. Only a contradiction takes this many.
    constexpr int kMostPasses = 32;
    auto& pending = Service<Layout>()._requests;
    for (int pass = 0; pass < kMostPasses && !pending.empty(); ++pass) {
        std::vector<Request> requests = std::exchange(pending, {});
        std::erase_if(requests, [](const Request& request) { return !request.Requester; });
        for (Request& request : requests) {
            for (const SceneObject* above = request.Requester->Object(); above; above = above->Parent())
                ++request.Depth;
        }
        std::ranges::stable_sort(requests, std::greater(), &Request::Depth);
        for (const Request& request : requests) {
            RunLogged([&] { request.Target->Arrange(); });
            // Cleared afterwards, so that an arranger's own changes don't ask for another turn.
            request.Target->_requested = false;
        }
    }
}

}  // namespace narvelle
