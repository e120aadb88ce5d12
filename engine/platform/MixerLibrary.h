#pragma once

#include <string>

#include <SDL_mixer.h>

namespace engine::platform {

// SDL_mixer, opened at run time (see RuntimeLibrary): the audio backend starts the load on a
// thread once the first frame is shown and opens the device when it is in. Only the mixer's types
// come from its header; its functions are reached through the table. The state is the process's;
// RunWindowed owns it.
class MixerLibrary {
public:
    struct Table {
        decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
        decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
        decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
        decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
        decltype(&::Mix_LoadWAV_RW) LoadWavRw = nullptr;
        decltype(&::Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
        decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
        decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
        decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
        decltype(&::Mix_Pause) Pause = nullptr;
        decltype(&::Mix_Resume) Resume = nullptr;
        decltype(&::Mix_Paused) Paused = nullptr;
        decltype(&::Mix_Playing) Playing = nullptr;
        decltype(&::Mix_Volume) Volume = nullptr;
        decltype(&::Mix_LoadMUSType_RW) LoadMusicRw = nullptr;
        decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
        decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
        decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
        decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
        decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
        decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
        decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    };

    static constexpr const char* DefaultFile = "libSDL2_mixer-2.0.so.0";

    // Begins loading the library on a thread; nothing when a load has begun or finished.
    static void StartLoading(const char* file = DefaultFile);
    // Whether that load is still running; never waits.
    static bool Loading();
    // Waits for the load (loading the default file now if none was begun); false when the
    // library or one of its functions is missing, with the reason in LoadError().
    static bool Available();
    static const std::string& LoadError();
    // The functions; only after Available() returned true.
    static const Table& Mix();
    // Waits for a load under way and forgets the table, so the next use loads again.
    static void Reset();
};

} // namespace engine::platform
