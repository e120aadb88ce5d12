#!/usr/bin/env python3
"""Runs the game and the bare SDL2 program side by side and prints each figure with its ratio.

Every figure is the median of several runs, each in a fresh process, on the dummy video and
audio drivers with the software renderer, so that no display, GPU or sound card is involved.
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


def peak_rss_mib(command, stdin_text=None, env=None):
    """Peak resident memory of one run, through wait4's rusage of exactly that child."""
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env or ENV, text=True)
    if stdin_text:
        process.stdin.write(stdin_text)
    process.stdin.close()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} failed with {process.returncode}")
    return usage.ru_maxrss / 1024.0


def json_lines(text):
    merged = {}
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("{"):
            merged.update(json.loads(line))
    return merged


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

    def data_dir(self):
        return tempfile.mkdtemp(dir=self.scratch)

    def median(self, measure):
        return statistics.median(measure() for _ in range(self.runs))

    def micro_counters(self, name):
        out, _, _ = run([self.micro, f"--benchmark_filter=^{name}$", "--benchmark_format=json"])
        return json.loads(out)["benchmarks"][0]

    def micro_counter(self, name, counter):
        return self.micro_counters(name)[counter]

    def bare_frame(self, size):
        return self.median(lambda: json_lines(run([self.bare, "--window", size, "--exit-after-frames", "120"])[0])
                           ["frameMedianMs"])

    def game_frame(self, case):
        return self.median(lambda: self.micro_counter(case, "frameMedianMs"))

    def first_present_ms(self, command):
        out, _, start_ns = run(command)
        return (json_lines(out)["firstPresentNs"] - start_ns) / 1e6

    def game_first_present(self, warm):
        cache = tempfile.mkdtemp(dir=self.scratch)
        env = dict(ENV, XDG_CACHE_HOME=cache)
        command = [self.game, "--exit-after-frames", "1", "--offline"]

        def once():
            data = self.data_dir()
            if not warm:
                shutil.rmtree(cache, ignore_errors=True)
            else:
                run(command + ["--data-dir", data], env=env)
            out, _, start_ns = run(command + ["--data-dir", data], env=env)
            return (json_lines(out)["firstPresentNs"] - start_ns) / 1e6
        return self.median(once)

    def driver_run_ms(self):
        script = '{"cmd":"step"}\n{"cmd":"quit"}\n'
        return self.median(lambda: run([self.game, "--driver", "--offline", "--data-dir", self.data_dir()],
                                       stdin_text=script)[1] * 1000)

    def bare_run_ms(self):
        return self.median(lambda: run([self.bare, "--exit-after-frames", "1"])[1] * 1000)

    def figures(self):
        rows = []

        def row(name, game, bare, unit):
            ratio = f"{game / bare:.2f}" if bare else "-"
            rows.append((name, game, bare, ratio, unit))
            print(f"{name:<48} {game:10.2f} {bare:10.2f} {unit:<4} {ratio:>7}", flush=True)

        print(f"{'measure':<48} {'game':>10} {'bare':>10}        ratio")
        row("drawn frame, home, 540 x 960", self.game_frame("BM_WindowFrame/recall7:0/w:540/h:960/skipping:0/iterations:120"),
            self.bare_frame("540x960"), "ms")
        row("drawn frame, 7 x 7 recall, 540 x 960",
            self.game_frame("BM_WindowFrame/recall7:1/w:540/h:960/skipping:0/iterations:120"), self.bare_frame("540x960"), "ms")
        row("drawn frame, 7 x 7 recall, 1080 x 1920",
            self.game_frame("BM_WindowFrame/recall7:1/w:1080/h:1920/skipping:0/iterations:120"), self.bare_frame("1080x1920"),
            "ms")
        bare_start = self.median(lambda: self.first_present_ms([self.bare, "--exit-after-frames", "1"]))
        row("windowed: exec to the first present, cold", self.game_first_present(warm=False), bare_start, "ms")
        row("windowed: exec to the first present, warm", self.game_first_present(warm=True), bare_start, "ms")
        row("driver: start, one step, quit", self.driver_run_ms(), self.bare_run_ms(), "ms")
        row("peak memory, driver",
            self.median(lambda: peak_rss_mib([self.game, "--driver", "--offline", "--data-dir", self.data_dir()],
                                             '{"cmd":"step"}\n{"cmd":"quit"}\n')),
            self.median(lambda: peak_rss_mib([self.bare, "--exit-after-frames", "1"])), "MiB")
        bare_allocs = json_lines(run([self.bare, "--exit-after-frames", "120"])[0])["allocsPerFrame"]
        row("heap allocations in a still frame, driver home", self.micro_counter("BM_SceneFrame", "allocsPerFrame"),
            bare_allocs, "")
        row("heap allocations in a still frame, drawn home",
            self.micro_counter("BM_WindowFrame/recall7:0/w:540/h:960/skipping:0/iterations:120", "allocsPerFrame"), bare_allocs,
            "")
        driver_recall = self.micro_counters("BM_DriverRecallFrame/iterations:120")
        row("heap allocations in a frame, driver 7 x 7 recall", driver_recall["allocsPerFrame"], bare_allocs, "")
        drawn_recall = self.micro_counters("BM_WindowFrame/recall7:1/w:540/h:960/skipping:0/iterations:120")
        row("heap allocations in a frame, drawn 7 x 7 recall", drawn_recall["allocsPerFrame"], bare_allocs, "")
        # Of the 120 recall frames, those that allocated at all; the others were still.
        allocating = (int(driver_recall["allocatingFrames"]), int(drawn_recall["allocatingFrames"]))
        save_us = self.micro_counter("BM_Save", "real_time")
        step_us = self.micro_counter("BM_SceneFrame", "real_time") / 1000.0
        print(f"{'recall frames that allocated, driver / drawn':<48} {allocating[0]:>5} / {allocating[1]} of 120")
        print(f"{'save (serialise and store)':<48} {save_us:10.2f} us")
        print(f"{'driver step at home':<48} {step_us:10.2f} us")
        return rows, allocating, save_us, step_us

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)


def write_results(path, command, rows, allocating, save_us, step_us):
    lines = ["# Benchmark results", "",
             f"`{command}` on {time.strftime('%Y-%m-%d')}, Release build, software renderer, dummy video and",
             "audio drivers; each figure is the median of several runs in fresh processes.", "",
             "| measure | the game | bare SDL2 | ratio |", "|---|---|---|---|"]
    for name, game, bare, ratio, unit in rows:
        lines.append(f"| {name} | {game:.2f} {unit} | {bare:.2f} {unit} | {ratio} |".replace("  |", " |"))
    lines += ["", f"Recall frames that allocated at all, of 120: {allocating[0]} in the driver, {allocating[1]} drawn.",
              f"A save (serialise and store): {save_us:.1f} us. The driver's step at home: {step_us:.2f} us.", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--write", help="also write the table as Markdown to this file")
    args = parser.parse_args()
    bench = Bench(args.build, args.runs)
    try:
        rows, allocating, save_us, step_us = bench.figures()
    finally:
        bench.close()
    if args.write:
        command = "tools/bench.sh " + " ".join(sys.argv[sys.argv.index(args.build) + 1:])
        write_results(args.write, command.strip(), rows, allocating, save_us, step_us)


if __name__ == "__main__":
    main()
