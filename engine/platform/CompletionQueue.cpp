/*
 * Holds callbacks until their due time and runs them in posting order, not by due time: at time 2,
 * dues of 3, 1 and 2 run the second, then the third.
 */
#include "engine/platform/CompletionQueue.h"

#include <utility>

namespace engine::platform {

void CompletionQueue::Post(std::string callName, double due, std::function<void()> completion) {
    _pending.push_back({std::move(callName), due, std::move(completion)});
}

void CompletionQueue::DeliverDue(double now) {
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (Pending& pending : _pending) (pending.Due <= now ? due : waiting).push_back(std::move(pending));
    // Stored before any callback runs, so callbacks can post without disturbing the loop below.
    _pending = std::move(waiting);
    for (Pending& pending : due) pending.Completion();
}

std::vector<std::string> CompletionQueue::PendingNames() const {
    std::vector<std::string> names;
    names.reserve(_pending.size());
    for (const Pending& pending : _pending) names.push_back(pending.CallName);
    return names;
}

} // namespace engine::platform
