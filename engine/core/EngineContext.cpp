/*
 * Puts the engine's static services back to their start state, in one list that runs both when a
 * context is built and when it is destroyed.
 */
#include "engine/core/EngineContext.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprites.h"

namespace engine {

void EngineContext::Reset() {
    Time::Reset();
    Input::Reset();
    Device::Reset();
    Random::Reset();
    Resources::Reset();
    DataFolder::SetPath({});
    // Destroys the current store, which closes its database; the next use gets an empty one in
    // memory.
    KeyValueStore::Reset();
    Templates::Clear();
    AudioClip::ClearCache();
    AudioLog::Clear();
    Sprites::Clear();
    // A run starts in the player's attention, whatever the last one ended in.
    AudioBackend::Current().SetSuspended(false);
}

} // namespace engine
