/*
 * Starts the game program with its standard streams on three pipes and exchanges one line of JSON
 * per command and answer. Send writes a line and waits in ReadLine, which also collects the log so
 * that neither side blocks the other. Answers are paired with commands by order alone, so a Send
 * after a Post would read the Post's answer. A positive _pid means a child that is not yet reaped;
 * Wait clears it, and the pipes stay open until destruction, so the log can be read after Quit.
 */
#include "tests/reliability/DriverProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int AnswerTimeoutMilliseconds = 10'000;

DriverProcess::Json Failure(const std::string& reason) {
    return DriverProcess::Json{{"ok", false}, {"error", reason}};
}

} // namespace

std::filesystem::path DriverProcess::Executable() {
    // Long runs use a copy, so that rebuilding the tree does not swap the program under them.
    if (const char* configured = std::getenv("TORSIGRID_DRIVER_BINARY")) return configured;
    return std::filesystem::path(TORSIGRID_BINARY_DIR) / "torsigrid";
}

DriverProcess::DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& options,
                             DriverLimits limits) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps these descriptors out of other children; the copies dup2 makes below
    // don't carry the flag and survive execv.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    std::vector<std::string> arguments{Executable().string(), "--driver", "--data-dir", dataDir.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    _pid = fork();
    if (_pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (limits.FileSizeBytes != RLIM_INFINITY) {
            // Set in the child, so the test itself is not limited. Only the soft limit changes;
            // the hard one is kept as read.
            rlimit size{};
            getrlimit(RLIMIT_FSIZE, &size);
            size.rlim_cur = limits.FileSizeBytes;
            setrlimit(RLIMIT_FSIZE, &size);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // With the child's ends closed here, a dead driver shows as end of file on its output instead
    // of a wait until the timeout.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    _in = in[1];
    _out = out[0];
    _err = err[0];
    // DrainLog reads until nothing is left, which would block on an ordinary pipe.
    fcntl(_err, F_SETFL, O_NONBLOCK);
    // A driver that died must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    if (_pid > 0) Kill();
    for (int fd : {_in, _out, _err})
        if (fd >= 0) close(fd);
}

void DriverProcess::Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(_in, text.data() + done, text.size() - done);
        // A failed write is not reported here; Send notices it by the missing answer.
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

bool DriverProcess::ReadLine(std::string& line, int timeoutMilliseconds) {
    for (;;) {
        // One read can bring several lines, so the buffer is searched before polling, and the rest
        // stays for the next call.
        if (const auto end = _outBuffer.find('\n'); end != std::string::npos) {
            line = _outBuffer.substr(0, end);
            _outBuffer.erase(0, end + 1);
            return true;
        }
        // The log is read as it comes, so that a full pipe never stops the driver.
        pollfd ready[] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        // The timeout starts again on each pass, so it measures silence on both pipes, not the
        // whole wait.
        if (poll(ready, 2, timeoutMilliseconds) <= 0) return false;
        if (ready[1].revents != 0) DrainLog();
        if (ready[0].revents == 0) continue;
        char chunk[65536];
        const ssize_t got = read(_out, chunk, sizeof chunk);
        if (got <= 0) return false;
        _outBuffer.append(chunk, static_cast<std::size_t>(got));
    }
}

DriverProcess::Json DriverProcess::Send(const Json& command) {
    if (_pid <= 0) return Failure("the driver is not running");
    Write(command.dump() + "\n");
    std::string line;
    if (!ReadLine(line, AnswerTimeoutMilliseconds)) return Failure("no answer to " + command.dump());
    Json answer = Json::parse(line, nullptr, false);
    return answer.is_discarded() ? Failure("not JSON: " + line) : answer;
}

DriverProcess::Json DriverProcess::Ok(const Json& command) {
    Json answer = Send(command);
    EXPECT_EQ(answer.value("ok", false), true) << command.dump() << " -> " << answer.dump();
    return answer;
}

void DriverProcess::Post(const Json& command) {
    if (_pid > 0) Write(command.dump() + "\n");
}

int DriverProcess::Wait() {
    int status = 0;
    const pid_t pid = _pid;
    // Cleared before waiting, so that a later Kill or the destructor can't signal a process that
    // has since been given the same id.
    _pid = -1;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DriverProcess::Kill() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    Wait();
}

int DriverProcess::Quit() {
    if (_pid <= 0) return -1;
    Write("{\"cmd\":\"quit\"}\n");
    std::string answer;
    ReadLine(answer, AnswerTimeoutMilliseconds);
    const int status = Wait();
    // What the driver logged up to its exit is still in the pipe, and is kept for TakeLogLines.
    DrainLog();
    return status;
}

long DriverProcess::ResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

void DriverProcess::DrainLog() {
    char chunk[65536];
    ssize_t got = 0;
    while ((got = read(_err, chunk, sizeof chunk)) > 0) _errBuffer.append(chunk, static_cast<std::size_t>(got));
}

std::vector<std::string> DriverProcess::TakeLogLines() {
    DrainLog();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = _errBuffer.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(_errBuffer.substr(start, end - start));
    // An unfinished line stays for the next call: from "a\nb" this returns "a" and keeps "b".
    _errBuffer.erase(0, start);
    return lines;
}
