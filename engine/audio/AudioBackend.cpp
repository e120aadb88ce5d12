#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {

// Never destroyed, so sources torn down by other statics at exit still find a backend.
std::unique_ptr<AudioBackend>& Slot() {
    static auto* backend = new std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudioBackend>());
    return *backend;
}

} // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

} // namespace engine
