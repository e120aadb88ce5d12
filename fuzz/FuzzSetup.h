#pragma once

#include <filesystem>

// What every fuzz target needs before its first input: a quiet log and the shipped assets.
class FuzzSetup {
public:
    // Silences the log echo, points the resources at the source tree's assets and returns a fresh
    // scratch folder for the target's files (removed when the process exits normally).
    static std::filesystem::path Prepare(const char* targetName);
};
