/*
 * Reads a script of driver commands, runs it through the game program as a child process and
 * compares answers with expectations. Load sorts the script's lines into options and steps. Play
 * writes the commands to a file, spawns the program with its streams redirected, waits for it to
 * end and reads the answers back. Mismatch judges one answer against one step, so callers pair the
 * two by index.
 */
#include "tests/driver/DriverRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/e2e/GameProcess.h"

// POSIX leaves this declaration to the program; it passes the test's own environment on to the
// child.
extern char** environ;

namespace {

using Json = DriverRunner::Json;

// Where expected differs from actual, as a path and both values; empty when actual contains it.
std::string Difference(const Json& expected, const Json& actual, const std::string& path) {
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            // Must come before the lookup, since reading a missing key of a const object is
            // undefined. Members found only in the answer are not visited: {"a":{"b":1}} against
            // {"a":{"b":2,"c":3}} gives "/a/b: expected 1, got 2".
            if (!actual.contains(key)) return path + "/" + key + " is missing";
            std::string inner = Difference(value, actual[key], path + "/" + key);
            if (!inner.empty()) return inner;
        }
        return {};
    }
    if (expected == actual) return {};
    return path + ": expected " + expected.dump() + ", got " + actual.dump();
}

} // namespace

DriverRunner::Script DriverRunner::Load(const std::filesystem::path& file) {
    Script script;
    std::ifstream stream(file);
    std::string line;
    while (std::getline(stream, line)) {
        if (line.empty()) continue;
        // Parses without exceptions; broken text becomes a discarded value, which is no object and
        // so reaches the last branch.
        const Json parsed = Json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("args")) {
            script.Args = parsed["args"].get<std::vector<std::string>>();
        } else if (parsed.is_object() && parsed.contains("send")) {
            script.Steps.push_back({parsed["send"].get<std::string>(), parsed.value("expect", Json())});
        } else if (parsed.is_object() && parsed.contains("expect")) {
            Json command = parsed;
            command.erase("expect");
            script.Steps.push_back({command.dump(), parsed["expect"]});
        } else {
            // Sent as written, so lines that are not commands at all reach the driver too.
            script.Steps.push_back({line, nullptr});
        }
    }
    return script;
}

DriverRunner::Run DriverRunner::Play(const Script& script) {
    TempDataDir dir;
    const std::filesystem::path input = dir.Path() / "commands.jsonl";
    const std::filesystem::path output = dir.Path() / "answers.jsonl";
    {
        // The block closes the file, and so flushes it, before the child opens it.
        std::ofstream commands(input);
        for (const Step& step : script.Steps) commands << step.Command << '\n';
    }
    const std::string program = std::string(TORSIGRID_BINARY_DIR) + "/torsigrid";
    const std::string dataDir = (dir.Path() / "data").string();
    std::vector<std::string> args = {program, "--driver", "--data-dir", dataDir};
    args.insert(args.end(), script.Args.begin(), script.Args.end());
    // These pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // list has to end with a null.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Plain files instead of pipes, so neither process can block on a full pipe.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as -1.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream answers(output);
    std::string line;
    while (std::getline(answers, line)) run.Answers.push_back(line);
    return run;
}

std::string DriverRunner::Mismatch(const Step& step, const std::string& answer) {
    const Json actual = Json::parse(answer, nullptr, false);
    if (actual.is_discarded()) return "the answer is not JSON: " + answer;
    Json expected = step.Expected.is_null() ? Json::object() : step.Expected;
    // A script that wants a failure writes "ok": false itself, and that value is kept.
    if (!expected.contains("ok")) expected["ok"] = true;
    return Difference(expected, actual, "");
}
