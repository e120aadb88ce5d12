#!/usr/bin/env python3
"""Takes the screenshots under docs/screenshots/flow/ of the play flow: the daily wheel after a
spin, the levels screen and its locked-level message, the game panel's controls faded and live,
the end of a game and its reasons, a tumble, the how-to-play pages and the accessibility switches.

Usage: tools/flow_screenshots.py [path/to/torsigrid] [output folder]
"""
import pathlib
import sys

from screenshots import ROOT, SPIN_SECONDS, TRANSITION_SECONDS, Game

SCREENS = ("1080x1920", "1080x2340", "1536x2048")


def wheel(binary, folder):
    for screen in SCREENS:
        game = Game(binary, screen)
        game.run(3.0)
        game.goto("Wheel")
        game.click("Canvas/WheelPanel/Spin")
        game.run(9.0)
        game.shot(folder, f"wheel-after-spin-{screen}")
        game.close()


def game_controls(binary, folder):
    game = Game(binary)
    game.new_game()
    game.run(0.5)
    game.shot(folder, "controls-faded")
    for _ in range(10):
        game.press_ready()
        game.run(SPIN_SECONDS)
        game.solve()
        game.run(TRANSITION_SECONDS)
    game.press_ready()
    game.run(SPIN_SECONDS)
    game.shot(folder, "controls-live")
    game.close()


def main():
    binary = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "torsigrid"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs" / "screenshots" / "flow"
    folder.mkdir(parents=True, exist_ok=True)
    wanted = set(sys.argv[3:])
    for name, take in (("wheel", wheel), ("controls", game_controls)):
        if not wanted or name in wanted:
            take(binary, folder)


if __name__ == "__main__":
    main()
