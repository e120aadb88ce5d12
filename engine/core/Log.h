#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain lines on stderr and in a log file, kept in memory for the automation
// driver to collect.
class Log {
public:
    // Control characters in the line are replaced so that one call is always one line.
    static void Write(std::string_view line);

    // The lines written since the previous call, oldest first; at most the last 1000.
    static std::vector<std::string> TakeNew();

    static void Clear();

    static bool EchoToStderr();
    static void SetEchoToStderr(bool echo);

    // Each line also goes to this file, written through so that a crash keeps what led to it.
    // The run before keeps its lines in FILE.old. It stops at 8 MiB with a line that says so.
    // False when the file cannot be opened.
    static bool WriteToFile(const std::filesystem::path& file);
    static void CloseFile();
};

} // namespace engine
