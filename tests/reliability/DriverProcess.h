#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

// What the driver's process may do, as a shell's ulimit would set it.
struct DriverLimits {
    rlim_t FileSizeBytes = RLIM_INFINITY;
};

// The real build/torsigrid --driver in a child process, spoken to through its standard input and
// output, as a script or a bot drives it. Killed with SIGKILL if still running when destroyed.
class DriverProcess {
public:
    using Json = nlohmann::ordered_json;

    DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& options = {},
                  DriverLimits limits = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Sends one command and returns its answer; a silent driver (10 s) or a closed one gives
    // {"ok": false, "error": ...} with the reason.
    Json Send(const Json& command);
    // Sends and records a test failure unless the answer is {"ok": true}.
    Json Ok(const Json& command);
    // Sends a command whose answer is never read, as input that a kill may interrupt.
    void Post(const Json& command);

    void Kill();
    // Sends quit and returns the exit status (-1 when the process did not end normally).
    int Quit();

    pid_t Pid() const { return _pid; }
    // Resident memory of the process, in KiB.
    long ResidentKiB() const;
    // The debug log lines (standard error) since the previous call.
    std::vector<std::string> TakeLogLines();

    static std::filesystem::path Executable();

private:
    bool ReadLine(std::string& line, int timeoutMilliseconds);
    void Write(const std::string& text);
    void DrainLog();
    int Wait();

    pid_t _pid = -1;
    int _in = -1;   // the driver's standard input
    int _out = -1;  // its standard output
    int _err = -1;  // its standard error
    std::string _outBuffer;
    std::string _errBuffer;
};
