#!/usr/bin/env python3
"""Runs the game and the bare SDL2 program side by side and prints each figure with its ratio.

Game and bare program run interleaved, one of each per pair, each in a fresh process, on the dummy
video and audio drivers with the software renderer, so that no display, GPU or sound card is
involved and a change in the machine's load moves both sides of a pair alike. A compared figure is
the median of the pair ratios, with their range.

With --window-renderers, the CPU time per drawn frame is also taken in a real window on a virtual
X display (Xvfb), once for each SDL renderer named (opengl draws through Mesa's llvmpipe).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
WINDOW_SIZES = ("540x960", "1080x1920")
# The bare program's frames before and during its CPU figure: the first ones pay for warming up.
BARE_WARM_FRAMES, BARE_MEASURED_FRAMES = 10, 600


def run(command, stdin_text=None, env=None):
    """Runs a command to its end; returns (stdout, wall seconds, monotonic start in ns)."""
    start_ns = time.monotonic_ns()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env or ENV, text=True)
    out, _ = process.communicate(stdin_text)
    wall = (time.monotonic_ns() - start_ns) / 1e9
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} failed with {process.returncode}")
    return out, wall, start_ns


def child_usage(command, stdin_text=None, env=None):
    """The resource usage of one run, through wait4's rusage of exactly that child."""
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env or ENV, text=True)
    if stdin_text:
        process.stdin.write(stdin_text)
    process.stdin.close()
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed with {os.waitstatus_to_exitcode(status)}")
    return usage


def peak_rss_mib(command, stdin_text=None, env=None):
    return child_usage(command, stdin_text, env).ru_maxrss / 1024.0


def cpu_ms(command, env):
    """User and system CPU time of one run, every thread's."""
    usage = child_usage(command, env=env)
    return (usage.ru_utime + usage.ru_stime) * 1000.0


class VirtualDisplay:
    """An Xvfb of its own, on the first free display number, large enough for a 1080 x 1920 window."""

    def __enter__(self):
        if not shutil.which("Xvfb"):
            sys.exit("Xvfb is missing: tools/setup.sh test installs it")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x2048x24",
                                        "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.name = f":{number}"
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def window_env(display, renderer):
    env = dict(ENV, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_RENDER_DRIVER=renderer)
    if renderer == "software":
        # Otherwise SDL hands the software renderer's frame to an OpenGL texture on X11.
        env["SDL_FRAMEBUFFER_ACCELERATION"] = "0"
    return env


def json_lines(text):
    merged = {}
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("{"):
            merged.update(json.loads(line))
    return merged


class DriverGame:
    """The game in driver mode, one JSON command in and one answer out at a time."""

    def __init__(self, game, data_dir, env=None):
        self.process = subprocess.Popen([game, "--driver", "--offline", "--seed", "1", "--data-dir", data_dir],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=env or ENV, text=True, bufsize=1)

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        answer = self.process.stdout.readline()
        if not answer:
            sys.exit(f"the driver ended at {command}")
        return json.loads(answer)

    def click(self, path):
        self.send(cmd="click", path=path)

    def play_a_short_game(self):
        """Memorise, spin, then three wrong taps: a whole game through every screen of a turn."""
        self.send(cmd="goto", state="GamePlay")
        self.send(cmd="run", seconds=1.0)
        for cover in ("Canvas/HowToPlayPopup/Close", "Canvas/GamePanel/TapToStart"):
            self.click(cover)
        puzzle = self.send(cmd="puzzle")
        self.click("Canvas/GamePanel/GameField/MemorizePanel/Ready")
        if isinstance(puzzle.get("startRotationControl"), str):
            self.click(puzzle["startRotationControl"])
        self.send(cmd="run", seconds=1.1)
        puzzle = self.send(cmd="puzzle")
        lit = set(puzzle.get("_pResults", []))
        wrong = [cell["path"] for cell in puzzle.get("cells", []) if cell["look"] == "grey" and cell["index"] not in lit]
        for path in wrong[:3]:
            self.click(path)
        self.send(cmd="run", seconds=1.0)

    def close(self):
        self.send(cmd="quit")
        self.process.wait()


class Bench:
    def __init__(self, build, runs):
        self.build = build
        self.runs = runs
        self.game = os.path.join(build, "torsigrid")
        self.bare = os.path.join(build, "torsigrid_bare")
        self.micro = os.path.join(build, "torsigrid_bench")
        self.scratch = tempfile.mkdtemp(prefix="torsigrid-bench-")
        # Every run caches its sprites here, never in the user's cache; the start-up rows keep
        # their own folder, emptied for a cold start.
        ENV["XDG_CACHE_HOME"] = os.path.join(self.scratch, "cache")
        self.rows = []

    def data_dir(self):
        return tempfile.mkdtemp(dir=self.scratch)

    def micro_counters(self, name, env=None):
        out, _, _ = run([self.micro, f"--benchmark_filter=^{name}$", "--benchmark_format=json"], env=env)
        return json.loads(out)["benchmarks"][0]

    def micro_counter(self, name, counter, env=None):
        return self.micro_counters(name, env)[counter]

    # One figure of each program, measured as a pair.
    def window_frame(self, screen, size):
        width, height = size.split("x")
        name = f"BM_WindowFrame/recall7:{screen}/w:{width}/h:{height}/skipping:0/iterations:120"
        return (lambda: self.micro_counter(name, "frameMedianMs"),
                lambda: json_lines(run([self.bare, "--window", size, "--exit-after-frames", "120"])[0])["frameMedianMs"])

    def window_cpu(self, renderer, display, screen, size):
        """Process CPU time per drawn frame in a real window; the bare program's is the CPU time of
        its measured frames alone, the difference between a run with them and one without."""
        width, height = size.split("x")
        name = f"BM_WindowFrame/recall7:{screen}/w:{width}/h:{height}/skipping:0/iterations:120"
        env = window_env(display, renderer)

        def bare_run(frames):
            return cpu_ms([self.bare, "--window", size, "--exit-after-frames", str(frames)], env)

        def bare():
            return (bare_run(BARE_WARM_FRAMES + BARE_MEASURED_FRAMES) - bare_run(BARE_WARM_FRAMES)) / BARE_MEASURED_FRAMES
        return lambda: self.micro_counter(name, "cpuMsPerFrame", env), bare

    def first_present(self, warm):
        cache = tempfile.mkdtemp(dir=self.scratch)
        env = dict(ENV, XDG_CACHE_HOME=cache)
        command = [self.game, "--exit-after-frames", "1", "--offline"]

        def game():
            data = self.data_dir()
            if warm:
                run(command + ["--data-dir", data], env=env)
            else:
                shutil.rmtree(cache, ignore_errors=True)
            out, _, start_ns = run(command + ["--data-dir", data], env=env)
            return (json_lines(out)["firstPresentNs"] - start_ns) / 1e6

        def bare():
            out, _, start_ns = run([self.bare, "--exit-after-frames", "1"])
            return (json_lines(out)["firstPresentNs"] - start_ns) / 1e6
        return game, bare

    def driver_run(self):
        script = '{"cmd":"step"}\n{"cmd":"quit"}\n'
        return (lambda: run([self.game, "--driver", "--offline", "--data-dir", self.data_dir()], stdin_text=script)[1] * 1000,
                lambda: run([self.bare, "--exit-after-frames", "1"])[1] * 1000)

    def window_memory(self, size, frames):
        return (lambda: peak_rss_mib([self.game, "--window", size, "--exit-after-frames", str(frames), "--offline",
                                      "--data-dir", self.data_dir()]),
                lambda: peak_rss_mib([self.bare, "--window", size, "--exit-after-frames", str(frames)]))

    def paired(self, name, unit, measures):
        game_measure, bare_measure = measures
        games, bares, ratios = [], [], []
        for _ in range(self.runs):
            game, bare = game_measure(), bare_measure()
            games.append(game)
            bares.append(bare)
            ratios.append(game / bare if bare else float("nan"))
        row = (name, statistics.median(games), statistics.median(bares), statistics.median(ratios), min(ratios),
               max(ratios), unit)
        self.rows.append(row)
        print(f"{name:<58} {row[1]:9.2f} {row[2]:9.2f} {unit:<4} {row[3]:6.2f} ({row[4]:.2f}-{row[5]:.2f})", flush=True)

    def single(self, name, value, unit=""):
        self.rows.append((name, value, None, None, None, None, unit))
        print(f"{name:<58} {value:9.2f} {'':9} {unit}", flush=True)

    def games_heap(self, checkpoints):
        """The heap in use after each checkpoint's number of games, in one driver process.

        glibc's per-thread cache keeps some freed blocks, which mallinfo2 counts as in use, so the
        figure would drift by a few tens of KiB with what the last game happened to free; the run
        turns that cache off so the figure is the live heap alone.
        """
        env = dict(ENV, GLIBC_TUNABLES="glibc.malloc.tcache_count=0")
        game = DriverGame(self.game, self.data_dir(), env)
        heaps, played = {}, 0
        for checkpoint in checkpoints:
            while played < checkpoint:
                game.play_a_short_game()
                played += 1
            heaps[checkpoint] = game.send(cmd="memory")["heapInUse"] / 1024.0
        game.close()
        return heaps

    def window_renderer_figures(self, renderers):
        with VirtualDisplay() as display:
            for renderer in renderers:
                for size in WINDOW_SIZES:
                    for screen, shown in ((0, "home"), (1, "7 x 7 recall")):
                        self.paired(f"CPU per frame, {renderer} window, {shown}, {size}", "ms",
                                    self.window_cpu(renderer, display.name, screen, size))

    def figures(self, games, renderers):
        print(f"{'measure':<58} {'game':>9} {'bare':>9}      ratio (range of {self.runs} pairs)")
        for size in WINDOW_SIZES:
            self.paired(f"drawn frame, home, {size}", "ms", self.window_frame(0, size))
            self.paired(f"drawn frame, 7 x 7 recall, {size}", "ms", self.window_frame(1, size))
        self.paired("windowed: exec to the first present, cold", "ms", self.first_present(warm=False))
        self.paired("windowed: exec to the first present, warm", "ms", self.first_present(warm=True))
        self.paired("driver: start, one step, quit", "ms", self.driver_run())
        for size in WINDOW_SIZES:
            self.paired(f"window peak memory, 2,000 frames, {size}", "MiB", self.window_memory(size, 2000))
        self.single("heap allocations per still frame, driver home", self.micro_counter("BM_SceneFrame", "allocsPerFrame"))
        self.single("heap allocations per still frame, drawn home",
                    self.micro_counter("BM_WindowFrame/recall7:0/w:540/h:960/skipping:0/iterations:120", "allocsPerFrame"))
        self.single("heap allocations per frame, driver 7 x 7 recall",
                    self.micro_counter("BM_DriverRecallFrame/iterations:120", "allocsPerFrame"))
        self.single("heap allocations per frame, drawn 7 x 7 recall",
                    self.micro_counter("BM_WindowFrame/recall7:1/w:540/h:960/skipping:0/iterations:120", "allocsPerFrame"))
        self.single("heap allocations per frame, home introduction (600)",
                    self.micro_counter("BM_HomeIntroduction/iterations:600", "allocsPerFrame"))
        heaps = self.games_heap((100, games))
        self.single("heap in use after 100 games", heaps[100], "KiB")
        self.single(f"heap in use after {games:,} games", heaps[games], "KiB")
        self.single("save (serialise and store)", self.micro_counter("BM_Save", "real_time"), "us")
        self.single("driver step at home", self.micro_counter("BM_SceneFrame", "real_time") / 1000.0, "us")
        if renderers:
            self.window_renderer_figures(renderers)

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)


# Sections of the results file that other tools write; a new table keeps them as they stand.
KEPT_SECTIONS = ("## The game-services server under load",)


def kept_sections(path):
    """The sections of an existing results file that this tool does not write."""
    try:
        text = open(path).read()
    except FileNotFoundError:
        return []
    kept, keeping = [], False
    for line in text.splitlines():
        if line.startswith("## "):
            keeping = line.strip() in KEPT_SECTIONS
        if keeping:
            kept.append(line)
    return kept


def write_results(path, command, runs, rows, renderers):
    kept = kept_sections(path)
    lines = ["# Benchmark results", "",
             f"`{command}` on {time.strftime('%Y-%m-%d')}, Release build, software renderer, dummy video and",
             f"audio drivers. The game and the bare program ran interleaved, {runs} pairs, each run in a fresh",
             "process; a ratio is the median of the pair ratios, with their range."]
    if renderers:
        lines += [f"The CPU rows ({', '.join(renderers)}) ran in a real window on a virtual X display (Xvfb):",
                  "the process's user and system time over the drawn frames, every thread's, divided by",
                  f"their number (the game's 120 benchmark frames, the bare program's last {BARE_MEASURED_FRAMES})."]
    lines += ["",
             "| measure | the game | bare SDL2 | ratio | range |", "|---|---|---|---|---|"]
    for name, game, bare, ratio, low, high, unit in rows:
        suffix = f" {unit}" if unit else ""
        if bare is None:
            lines.append(f"| {name} | {game:.2f}{suffix} | | | |")
        else:
            lines.append(f"| {name} | {game:.2f}{suffix} | {bare:.2f}{suffix} | {ratio:.2f} | {low:.2f}-{high:.2f} |")
    if kept:
        lines += [""] + kept
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=7, help="pairs of runs for each compared figure")
    parser.add_argument("--games", type=int, default=2000, help="scripted games before the last heap figure")
    parser.add_argument("--write", help="also write the table as Markdown to this file")
    parser.add_argument("--window-renderers", type=lambda text: text.split(","), default=[],
                        help="also the CPU time per drawn frame in an Xvfb window on these SDL renderers, "
                             "comma-separated (opengl,software)")
    args = parser.parse_args()
    bench = Bench(args.build, args.runs)
    try:
        bench.figures(args.games, args.window_renderers)
    finally:
        bench.close()
    if args.write:
        command = "tools/bench.sh " + " ".join(sys.argv[sys.argv.index(args.build) + 1:])
        write_results(args.write, command.strip(), args.runs, bench.rows, args.window_renderers)


if __name__ == "__main__":
    main()
