/*
 * Registers pointer handling and layout with the scene; the lambdas' shared pointers keep each
 * system alive for as long as its callback is held.
 */
#include "engine/ui/UiSystems.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void InstallUiSystems(Scene& scene) {
    auto events = std::make_shared<EventSystem>(scene);
    scene.AddSystem(FramePhase::Input, [events] { events->ProcessPointerQueue(); });
    auto layout = std::make_shared<LayoutRebuilder>(scene);
    scene.AddSystem(FramePhase::Layout, [layout] { layout->RebuildScene(); });
}

} // namespace engine
