#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

// Completions of a games client waiting for their time. Delivery runs the ones due in the order
// they were posted; one posted while delivering waits for the next delivery.
class CompletionQueue {
public:
    void Post(std::string callName, double due, std::function<void()> completion);
    // Runs every completion whose due time is at or before now.
    void DeliverDue(double now);
    std::vector<std::string> PendingNames() const;
    bool Empty() const { return _pending.empty(); }
    void Clear() { _pending.clear(); }

private:
    struct Pending {
        std::string CallName;
        double Due;
        std::function<void()> Completion;
    };
    std::vector<Pending> _pending;
};

} // namespace engine::platform
