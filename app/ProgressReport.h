#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

// What the driver's state answer adds about progress kept outside the player record: each level
// pack's stored progress, and the daily wheel's offer.
namespace ProgressReport {

void Describe(const engine::Scene& scene, nlohmann::ordered_json& out);

} // namespace ProgressReport
