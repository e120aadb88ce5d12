#pragma once

class Driver;

// audio: what the audio sources did since the previous call.
void RegisterAudioCommands(Driver& driver);
