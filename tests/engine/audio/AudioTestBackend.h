#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"

namespace engine::testing {

// Installs a fresh recording backend on a clock at zero, with an empty audio log.
inline RecordingAudioBackend& InstallRecordingBackend() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& recording = *backend;
    AudioBackend::SetCurrent(std::move(backend));
    Time::Reset();
    AudioLog::Clear();
    return recording;
}

} // namespace engine::testing
