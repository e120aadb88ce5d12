#include "engine/platform/MixerLibrary.h"

#include <cassert>

#include "engine/platform/RuntimeLibrary.h"

namespace engine::platform {

namespace {
MixerLibrary::Table functions;

bool Resolve(RuntimeLibrary& library) {
    return library.Find("Mix_OpenAudio", functions.OpenAudio) && library.Find("Mix_CloseAudio", functions.CloseAudio) &&
           library.Find("Mix_QuerySpec", functions.QuerySpec) &&
           library.Find("Mix_AllocateChannels", functions.AllocateChannels) &&
           library.Find("Mix_LoadWAV_RW", functions.LoadWavRw) &&
           library.Find("Mix_QuickLoad_RAW", functions.QuickLoadRaw) &&
           library.Find("Mix_FreeChunk", functions.FreeChunk) &&
           library.Find("Mix_PlayChannelTimed", functions.PlayChannelTimed) &&
           library.Find("Mix_HaltChannel", functions.HaltChannel) && library.Find("Mix_Pause", functions.Pause) &&
           library.Find("Mix_Resume", functions.Resume) && library.Find("Mix_Paused", functions.Paused) &&
           library.Find("Mix_Playing", functions.Playing) && library.Find("Mix_Volume", functions.Volume) &&
           library.Find("Mix_LoadMUSType_RW", functions.LoadMusicRw) && library.Find("Mix_FreeMusic", functions.FreeMusic) &&
           library.Find("Mix_PlayMusic", functions.PlayMusic) && library.Find("Mix_HaltMusic", functions.HaltMusic) &&
           library.Find("Mix_PauseMusic", functions.PauseMusic) && library.Find("Mix_ResumeMusic", functions.ResumeMusic) &&
           library.Find("Mix_PlayingMusic", functions.PlayingMusic) && library.Find("Mix_VolumeMusic", functions.VolumeMusic);
}

RuntimeLibrary& Library() {
    static RuntimeLibrary library(MixerLibrary::DefaultFile, Resolve);
    return library;
}
} // namespace

void MixerLibrary::StartLoading(const char* file) { Library().StartLoading(file); }

bool MixerLibrary::Loading() { return Library().Loading(); }

bool MixerLibrary::Available() { return Library().Available(); }

const std::string& MixerLibrary::LoadError() { return Library().Error(); }

const MixerLibrary::Table& MixerLibrary::Mix() {
    assert(Library().Loaded());
    return functions;
}

void MixerLibrary::Reset() {
    Library().Reset();
    functions = {};
}

} // namespace engine::platform
