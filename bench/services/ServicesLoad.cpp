// Simulated players against a torsigrid-services on this machine: each signs up, then until the
// time is up reports a score it could have reached, reads the board, and now and then writes its
// saved game. Prints requests a second, the 50th and 99th percentile latency and the errors;
// exits 1 when any request failed. Traffic goes to 127.0.0.1 only.
//   torsigrid_services_load --port PORT [--players 200] [--seconds 60]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

// A player's pause between turns: a phone's traffic, and under the server's per-player limit.
constexpr auto ThinkTime = std::chrono::milliseconds(150);
constexpr double SecondsPerPoint = 2.0; // the server's impossible-score bound

struct Options {
    // 0 marks a port that was never given: the parser accepts 1 to 65535, so main can test for it.
    int Port = 0;
    int Players = 200;
    int Seconds = 60;
};

// One player thread writes each tally and main reads it only after joining that thread, so it
// needs no lock.
struct Tally {
    std::vector<double> Latencies; // milliseconds
    int64_t Errors = 0;
};

// Accepts text only if the whole of it is a decimal number within low to high: "12x" stops at the
// x and fails, as do empty or overflowing texts. On failure out keeps its value.
bool ReadInt(const char* text, int& out, int low, int high) {
    const std::string s = text;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// Belongs to a single thread. It holds the tally by reference, so the tally must outlive it.
class SimulatedPlayer {
public:
    SimulatedPlayer(int port, Tally& tally) : _client("127.0.0.1", port), _tally(tally) {
        // One connection serves a player's successive requests, so the latencies are not dominated
        // by connecting.
        _client.set_keep_alive(true);
        // Small requests go out at once instead of being held back to be merged, which would show
        // up as latency.
        _client.set_tcp_nodelay(true);
        _client.set_read_timeout(10);
    }

    void Play(Clock::time_point end, std::mt19937& random) {
        const auto created = Timed([&] { return _client.Post("/v1/players", "{}", "application/json"); }, 201);
        // The failure is already counted by Timed. Without an account this player stops while the
        // others go on.
        if (!created) return;
        // With exceptions off, malformed text gives a discarded value, which the object test below
        // turns away.
        const Json account = Json::parse(*created, nullptr, false);
        if (!account.is_object()) return;
        _headers = {{"Authorization", "Bearer " + account.value("token", "")}};
        auto lastReport = Clock::now();
        // The deadline is checked only between turns, so a turn under way still finishes and the
        // run may last a little longer than asked.
        for (int turn = 0; Clock::now() < end; ++turn) {
            std::this_thread::sleep_for(ThinkTime);
            const double seconds = std::chrono::duration<double>(Clock::now() - lastReport).count();
            // Truncated to whole points: 5 s since the last accepted report allows 0 to 2, and
            // 0.15 s allows only 0.
            const int reachable = static_cast<int>(seconds / SecondsPerPoint);
            const int score = std::uniform_int_distribution<int>(0, std::max(0, reachable))(random);
            const std::string body = Json{{"value", score}}.dump();
            // The clock restarts only on an accepted report, and after its answer has arrived, so
            // the next span is never longer than the time since the server handled it. A failed
            // report lets the span grow.
            if (Timed([&] { return _client.Post("/v1/boards/load/scores", _headers, body, "application/json"); }, 200))
                lastReport = Clock::now();
            Timed([&] { return _client.Get("/v1/boards/load?rows=10", _headers); }, 200);
            // Turns 9, 19, 29 and so on: ten turns make 21 requests, two in each and one save.
            if (turn % 10 == 9) {
                const std::string save = Json{{"description", "Saved game at turn " + std::to_string(turn)},
                                              {"data", "{\"Coin\":" + std::to_string(turn) + "}"},
                                              {"modified", std::chrono::duration_cast<std::chrono::milliseconds>(
                                                               std::chrono::system_clock::now().time_since_epoch())
                                                               .count()}}
                                             .dump();
                Timed([&] { return _client.Put("/v1/saves/GameSave", _headers, save, "application/json"); }, 200);
            }
        }
    }

private:
    // The answer's body, or nothing when the request failed.
    template <typename Request>
    std::optional<std::string> Timed(Request request, int expected) {
        const auto start = Clock::now();
        httplib::Result result = request();
        // Recorded before the outcome is known, so failed requests count in the percentiles and in
        // the request total too.
        _tally.Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result || result->status != expected) {
            // Every failure is counted, but only the first five of each player are printed.
            if (_tally.Errors++ < 5)
                std::fprintf(stderr, "error after %.0f ms: %s\n", _tally.Latencies.back(), result ? std::to_string(result->status).c_str() : httplib::to_string(result.error()).c_str());
            return std::nullopt;
        }
        return std::move(result->body);
    }

    httplib::Client _client;
    httplib::Headers _headers;
    Tally& _tally;
};

// Picks the value at index fraction * n of the sorted order, capped at the last: for 4 values,
// 0.50 gives index 2, the third smallest. It reorders the values without sorting them fully, which
// does not affect a later call.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const bool ok = arg == "--port"      ? ReadInt(argv[i + 1], options.Port, 1, 65535)
                        : arg == "--players" ? ReadInt(argv[i + 1], options.Players, 1, 1000)
                        : arg == "--seconds" ? ReadInt(argv[i + 1], options.Seconds, 1, 600)
                                             : false;
        if (!ok) {
            std::fprintf(stderr, "torsigrid_services_load: bad option %s\n", arg.c_str());
            return 2;
        }
    }
    // The program name plus option pairs makes argc odd, so an even count means an option without
    // its value, which the loop above leaves unread.
    if (options.Port == 0 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: torsigrid_services_load --port PORT [--players 1-1000] [--seconds 1-600]\n");
        return 2;
    }
    // Sized before any thread starts and not resized afterwards, since the players hold references
    // to its elements.
    std::vector<Tally> tallies(static_cast<size_t>(options.Players));
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(options.Seconds);
    std::vector<std::thread> players;
    for (int p = 0; p < options.Players; ++p) {
        // The number is copied because the loop changes it; the rest is captured by reference and
        // outlives the threads, which are joined below.
        players.emplace_back([&, p] {
            // Seeded by the player's number, so each player draws from its own sequence, the same
            // in every run.
            std::mt19937 random(static_cast<unsigned>(p));
            SimulatedPlayer(options.Port, tallies[static_cast<size_t>(p)]).Play(end, random);
        });
    }
    for (std::thread& player : players) player.join();
    // Taken after the joins, so the rate is divided by the time really spent, last turns included.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> latencies;
    int64_t errors = 0;
    for (Tally& tally : tallies) {
        latencies.insert(latencies.end(), tally.Latencies.begin(), tally.Latencies.end());
        errors += tally.Errors;
    }
    const size_t requests = latencies.size();
    const double p50 = Percentile(latencies, 0.50);
    const double p99 = Percentile(latencies, 0.99);
    std::printf("players %d, %.1f s: %zu requests, %.0f requests/s, p50 %.2f ms, p99 %.2f ms, errors %lld\n",
                options.Players, elapsed, requests, static_cast<double>(requests) / elapsed, p50, p99,
                static_cast<long long>(errors));
    return errors == 0 ? 0 : 1;
}
