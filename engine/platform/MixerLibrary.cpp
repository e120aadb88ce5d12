/*
 * Keeps one process-wide mixer library and one table of its function pointers behind the static
 * methods. The first call to any of them creates the loader, which is handed Resolve as the step
 * that looks the functions up. Callers start or await a load, check Available, and then call the
 * mixer through Mix().
 */
#include "engine/platform/MixerLibrary.h"

#include <cassert>

#include "engine/system/RuntimeLibrary.h"

namespace engine::platform {

namespace {
MixerLibrary::Table functions;

bool Resolve(RuntimeLibrary& library) {
    // The && chain stops at the first function that is not found, so the entries after it are left
    // as they were and the whole load counts as failed.
    return TORSIGRID_LIBRARY_FUNCTION(library, Mix_OpenAudio, functions.OpenAudio) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_CloseAudio, functions.CloseAudio) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_QuerySpec, functions.QuerySpec) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_AllocateChannels, functions.AllocateChannels) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_LoadWAV_RW, functions.LoadWavRw) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_QuickLoad_RAW, functions.QuickLoadRaw) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_FreeChunk, functions.FreeChunk) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_PlayChannelTimed, functions.PlayChannelTimed) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_HaltChannel, functions.HaltChannel) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_Pause, functions.Pause) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_Resume, functions.Resume) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_Paused, functions.Paused) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_Playing, functions.Playing) &&
           TORSIGRID_LIBRARY_FUNCTION(library, Mix_Volume, functions.Volume);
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
    // Cleared only after the loader's reset has waited out a running load, which could otherwise
    // still be writing pointers into the table.
    functions = {};
}

} // namespace engine::platform
