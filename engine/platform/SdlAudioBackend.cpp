/*
 * Turns voice requests into sound on mixer channels. Each request goes to the recording backend
 * first, which hands out the id; what follows depends on the device state: kept in the waiting
 * list before the device opens, sent to a channel while it is open, only recorded when it is
 * unavailable. Update drives the change of state, and hands the waiting voices to Start once the
 * device is settled. The voice map says which channel a voice was given and the owner list says
 * who used that channel last, and both must agree before a channel is touched for a voice.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/MixerChunk.h"
#include "engine/platform/MixerLibrary.h"

namespace engine::platform {

namespace {
constexpr int Frequency = 44100;
// At 44100 samples a second a buffer of 1024 lasts about 23 ms, and the silent driver's 256 about
// 6 ms.
constexpr int ChunkSamples = 1024;
constexpr int FirstChannelCount = 16;
constexpr int MaxChannelCount = 64;

// The silent driver's thread sleeps a buffer at a time and closing waits for it, so a short
// buffer keeps the exit quick; nothing is heard, so latency does not matter there.
constexpr int SilentChunkSamples = 256;

// SDL picks its audio driver when the subsystem starts, so a failed open shuts the subsystem down
// again; otherwise a second call could not switch to the silent driver. Success leaves one
// subsystem reference, which the destructor gives back.
bool OpenMixer(int chunkSamples) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (MixerLibrary::Mix().OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, chunkSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Probing ALSA on a machine without a sound card costs a tenth of a second (its device-watching
// thread is joined mid-sleep), so with no card, no sound server and no driver asked for, the
// silent driver is taken at once.
bool NoSoundDeviceHere() {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    // A variable that is set but empty counts as no request.
    if (asked && *asked) return false;
    if (std::getenv("PULSE_SERVER")) return false;
    // With an error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return false;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path folder(runtime);
        if (std::filesystem::exists(folder / "pulse" / "native", error) ||
            std::filesystem::exists(folder / "pipewire-0", error))
            return false;
    }
    return true;
}

void UseSilentDriver() {
    // Overrides SDL_AUDIODRIVER too, which may name a driver that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

bool SilentDriverAsked() {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    return asked && std::string(asked) == "dummy";
}
} // namespace

// The constructor is private, so make_unique could not reach it.
std::unique_ptr<AudioBackend> SdlAudioBackend::Open() { return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend()); }

SdlAudioBackend::Device SdlAudioBackend::OpenDevice() {
    if (!MixerLibrary::Available()) {
        Log::Write("No sound mixer (" + MixerLibrary::LoadError() + "); sounds are only logged");
        return Device::Unavailable;
    }
    bool silent = SilentDriverAsked();
    if (!silent && NoSoundDeviceHere()) {
        Log::Write("No sound device; sounds play on the silent dummy driver");
        UseSilentDriver();
        silent = true;
    }
    if (!OpenMixer(silent ? SilentChunkSamples : ChunkSamples)) {
        Log::Write(std::string("No sound device (") + SDL_GetError() + "); sounds play on the silent dummy driver");
        UseSilentDriver();
        if (!OpenMixer(SilentChunkSamples)) {
            Log::Write(std::string("No audio at all (") + SDL_GetError() + "); sounds are only logged");
            return Device::Unavailable;
        }
    }
    return Device::Open;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Only an open device leaves anything to release. The order matters: channels stop before
    // their chunks are freed, chunks go before the mixer closes, and the subsystem goes last.
    // Clips that failed to decode are in the map as null.
    if (_device != Device::Open) return;
    MixerLibrary::Mix().HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks) {
        if (chunk) MixerLibrary::Mix().FreeChunk(chunk);
    }
    MixerLibrary::Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Update() {
    if (_device == Device::NotOpen) {
        // From the first update on, after the first frame is shown: loading beside the scene's
        // build and first frame slowed them by more than the load itself took.
        MixerLibrary::StartLoading();
        // While the library loads, each update ends here and the waiting voices stay queued.
        if (MixerLibrary::Loading()) return;
        // Either result leaves NotOpen, so the opening is tried only once.
        _device = OpenDevice();
        // The owner list takes the channel count the mixer reports, not the one asked for, because
        // channel numbers index straight into it.
        if (_device == Device::Open)
            _channelOwners.assign(static_cast<size_t>(MixerLibrary::Mix().AllocateChannels(FirstChannelCount)), NoVoice);
    }
    if (_waiting.empty()) return;
    // The list is emptied first, so from here on these ids are looked up among the started voices.
    // Without a device they are dropped here and live on only in the recording. The map hands them
    // over in ascending id order.
    const std::map<VoiceId, WaitingVoice> waiting = std::exchange(_waiting, {});
    if (_device != Device::Open) return;
    for (const auto& [id, voice] : waiting) {
        // A one-shot whose length has passed meanwhile is not started late.
        if (_log.IsAlive(id)) Start(id, voice.Start, voice.Paused);
    }
}

AudioBackend::VoiceId SdlAudioBackend::Play(const VoiceStart& start) {
    const VoiceId id = _log.Play(start);
    if (id == NoVoice) return NoVoice;
    if (_device == Device::Unavailable) return id;
    if (_device == Device::NotOpen) {
        _waiting.emplace(id, WaitingVoice{start, false});
        return id;
    }
    return Start(id, start, false) ? id : NoVoice;
}

// Called only with the device open: Play sends the other states elsewhere, and Update returns
// before reaching it.
bool SdlAudioBackend::Start(VoiceId id, const VoiceStart& start, bool paused) {
    // Finished voices are not removed when they end, so they are cleared out here, before a
    // channel is claimed.
    std::erase_if(_voices, [this](const auto& entry) { return !IsAlive(entry.first); });
    Mix_Chunk* chunk = Chunk(*start.Clip);
    // A clip that cannot be decoded never asks for a channel, so it cannot make the mixer add any.
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return false;
    const Voice voice{channel, start.Volume, start.Muted};
    // A channel keeps the volume of its previous voice, so the new one is set before the first
    // sample plays.
    ApplyVolume(voice);
    // A loop count of -1 repeats without end and 0 plays once; the last -1 sets no time limit.
    if (MixerLibrary::Mix().PlayChannelTimed(channel, chunk, start.Loop ? -1 : 0, -1) < 0) {
        Log::Write("Cannot play " + start.Clip->Name() + ": " + Mix_GetError());
        return false;
    }
    // A voice started during suspension takes its channel but stays paused; SetSuspended resumes
    // it later unless it was paused by itself.
    if (paused || Suspended()) MixerLibrary::Mix().Pause(channel);
    _channelOwners[static_cast<size_t>(channel)] = id;
    _voices[id] = voice;
    return true;
}

void SdlAudioBackend::Stop(VoiceId id) {
    _log.Stop(id);
    _waiting.erase(id);
    // The channel may have passed to another voice since, so it is halted only when Find confirms
    // that this one still holds it. The entry is erased afterwards because the pointer leads into
    // the map.
    if (const Voice* voice = Find(id)) MixerLibrary::Mix().HaltChannel(voice->Channel);
    _voices.erase(id);
}

void SdlAudioBackend::Pause(VoiceId id) {
    _log.Pause(id);
    if (WaitingVoice* waiting = Waiting(id)) waiting->Paused = true;
    else if (const Voice* voice = Find(id)) MixerLibrary::Mix().Pause(voice->Channel);
}

void SdlAudioBackend::Resume(VoiceId id) {
    _log.Resume(id);
    // During suspension the channel is left paused; lifting the suspension resumes it then.
    if (WaitingVoice* waiting = Waiting(id)) waiting->Paused = false;
    else if (const Voice* voice = Find(id); voice && !Suspended()) MixerLibrary::Mix().Resume(voice->Channel);
}

void SdlAudioBackend::SetVolume(VoiceId id, float volume) {
    _log.SetVolume(id, volume);
    if (WaitingVoice* waiting = Waiting(id)) {
        waiting->Start.Volume = volume;
    } else if (Voice* voice = Find(id)) {
        // The volume is kept as given, also while muted, so that unmuting brings it back.
        voice->Volume = volume;
        ApplyVolume(*voice);
    }
}

void SdlAudioBackend::SetMute(VoiceId id, bool mute) {
    _log.SetMute(id, mute);
    if (WaitingVoice* waiting = Waiting(id)) {
        waiting->Start.Muted = mute;
    } else if (Voice* voice = Find(id)) {
        voice->Muted = mute;
        ApplyVolume(*voice);
    }
}

void SdlAudioBackend::SetSuspended(bool suspended) {
    if (suspended == Suspended()) return;
    _log.SetSuspended(suspended);
    // Without an open device there is no channel to pause; Start looks at the suspension itself
    // when it places a voice.
    if (_device != Device::Open) return;
    if (suspended) {
        MixerLibrary::Mix().Pause(-1);
        return;
    }
    // Resuming all channels at once would also wake voices that were paused one by one, so each is
    // checked against the log.
    for (const auto& [id, voice] : _voices) {
        if (Find(id) && !_log.IsPaused(id)) MixerLibrary::Mix().Resume(voice.Channel);
    }
}

bool SdlAudioBackend::IsAlive(VoiceId id) const {
    // Before the device opens, and without one, a voice lives as long as its recording.
    if (_device != Device::Open) return _log.IsAlive(id);
    return Find(id) != nullptr;
}

SdlAudioBackend::WaitingVoice* SdlAudioBackend::Waiting(VoiceId id) {
    const auto found = _waiting.find(id);
    return found != _waiting.end() ? &found->second : nullptr;
}

// Both tests are needed because channels are reused. If voice 5 ended on channel 2 and voice 9 now
// plays there, the channel is busy but its owner is 9, so voice 5 is not found.
const SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) const {
    const auto found = _voices.find(id);
    if (found == _voices.end()) return nullptr;
    const int channel = found->second.Channel;
    // A paused channel counts as playing.
    const bool sounding = _channelOwners[static_cast<size_t>(channel)] == id && MixerLibrary::Mix().Playing(channel);
    return sounding ? &found->second : nullptr;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (const auto found = _chunks.find(&clip); found != _chunks.end()) return found->second;
    Mix_Chunk* chunk = MixerChunk::FromWav(clip.WavBytes());
    if (!chunk) Log::Write("Sound " + clip.Name() + " cannot be decoded: " + Mix_GetError());
    // A failed decode is stored as null too, so later plays of the clip return at the lookup. The
    // key is the clip's address, which Forget must clear before another clip can take it.
    _chunks.emplace(&clip, chunk);
    return chunk;
}

void SdlAudioBackend::Forget(const AudioClip& clip) {
    // Waiting voices hold a pointer to the clip that Update would follow later, so they go even
    // when no chunk was made.
    std::erase_if(_waiting, [&clip](const auto& entry) { return entry.second.Start.Clip == &clip; });
    const auto found = _chunks.find(&clip);
    if (found == _chunks.end()) return;
    // The mixer halts every channel still playing the chunk before freeing it.
    if (found->second) MixerLibrary::Mix().FreeChunk(found->second);
    _chunks.erase(found);
}

int SdlAudioBackend::FreeChannel() {
    const int count = static_cast<int>(_channelOwners.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!MixerLibrary::Mix().Playing(channel)) return channel;
    }
    if (count >= MaxChannelCount) {
        Log::Write("All " + std::to_string(count) + " sound channels are busy; a sound is dropped");
        return -1;
    }
    // Doubling takes the count from 16 to 32 to 64, where it stops. The first added channel has
    // the old count as its number, for example 16 after growing from 16; if the mixer adds none,
    // the sound gets no channel.
    _channelOwners.resize(static_cast<size_t>(MixerLibrary::Mix().AllocateChannels(count * 2)), NoVoice);
    return static_cast<int>(_channelOwners.size()) > count ? count : -1;
}

void SdlAudioBackend::ApplyVolume(const Voice& voice) {
    // The mixer takes a negative volume as a query and changes nothing, so the clamp also keeps
    // such values from being ignored. With a maximum of 128, 0.5 becomes 64 and 1.5 becomes 128.
    const float level = voice.Muted ? 0.0f : std::clamp(voice.Volume, 0.0f, 1.0f);
    MixerLibrary::Mix().Volume(voice.Channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

} // namespace engine::platform
