#include "engine/ui/UiSystems.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void InstallUiSystems(Scene& scene) {
    auto events = std::make_shared<EventSystem>(scene);
    scene.AddSystem(FramePhase::Input, [events] { events->ProcessPointerQueue(); });
    scene.AddSystem(FramePhase::Layout, [&scene] { LayoutRebuilder::RebuildScene(scene); });
}

} // namespace engine
