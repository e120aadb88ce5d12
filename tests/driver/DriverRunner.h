#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Plays a JSON-lines script through the real program: `torsigrid --driver` in its own process,
// on a fresh data folder, with the script's commands on its standard input.
//
// A script line is a driver command; it may carry "expect", an object the answer must contain
// (members compared recursively, arrays and values exactly; without "ok" in it, the answer must be
// ok). {"send": TEXT, "expect": ...} sends TEXT as it is, for lines that are no command at all.
// An optional first line {"args": [...]} gives the command-line options, for example the seed.
class DriverRunner {
public:
    using Json = nlohmann::ordered_json;

    struct Step {
        std::string Command;   // the line sent, without "expect"
        Json Expected;         // null when the line expects nothing but success
    };
    struct Script {
        std::vector<std::string> Args;
        std::vector<Step> Steps;
    };
    struct Run {
        int ExitCode = -1;
        std::vector<std::string> Answers; // one line per command, as printed
    };

    static Script Load(const std::filesystem::path& file);
    static Run Play(const Script& script);
    // Empty when the answer meets the step's expectation, else what differs.
    static std::string Mismatch(const Step& step, const std::string& answer);
};
