#!/usr/bin/env python3
"""Takes the screenshots of text in several scripts and of keyboard play under
docs/screenshots/text/ and docs/screenshots/keys/, in driver mode without a display: every
how-to-play page in Japanese and Chinese, Settings and the daily reward in Russian, French and
Vietnamese, the leaderboard with Japanese and Latin names, and the focus ring on a wide and on a
round control on three screen sizes and in German, Russian and Japanese.

Usage: tools/text_screenshots.py [path/to/torsigrid] [output folder]
"""
import pathlib
import sys

from screenshots import ROOT, HOME_INTRODUCTION_SECONDS, Game, leaderboards

SCREENS = ("1080x1920", "1080x2340", "1536x2048")


def how_to_play(binary, folder):
    for language, code in (("Japanese", "ja"), ("ChineseSimplified", "zh-cn")):
        game = Game(binary, language=language)
        game.run(HOME_INTRODUCTION_SECONDS)
        for page in range(1, 6):
            game.shot(folder, f"how-to-play-{code}-{page}")
            if page < 5:
                game.click("Canvas/HowToPlayPopup/Next")
                game.run(0.5)
        game.close()


def settings_and_wheel(binary, folder):
    for language, code in (("Russian", "ru"), ("French", "fr"), ("Vietnamese", "vi")):
        game = Game(binary, language=language)
        game.run(3.0)
        game.click_if_shown("Canvas/HowToPlayPopup/Close")
        game.goto("Settings")
        game.shot(folder, f"settings-{code}")
        game.goto("Wheel")
        game.shot(folder, f"daily-reward-{code}")
        game.close()


def focus_rings(binary, folder):
    """The ring on New game (wide) and, in a game, on the pause control (round)."""
    shots = [(screen, "English", "") for screen in SCREENS]
    shots += [("1080x1920", language, f"-{code}") for language, code in (("German", "de"), ("Russian", "ru"),
                                                                        ("Japanese", "ja"))]
    for screen, language, suffix in shots:
        game = Game(binary, screen, language)
        game.start()
        # The taps of the start hide the ring; a key brings it back.
        game.send(cmd="key", key="right")
        game.send(cmd="key", key="left")
        game.shot(folder, f"ring-wide-{screen}{suffix}")
        game.send(cmd="key", key="return")
        game.run(1.5)
        game.send(cmd="key", key="space")
        game.run(1.0)
        # From Ready, up past the grid's rows to the top row, where the pause control leads.
        while game.send(cmd="focus")["focused"] != "Canvas/GamePanel/Pause":
            game.send(cmd="key", key="up")
        game.run(0.3)
        game.shot(folder, f"ring-round-{screen}{suffix}")
        game.close()


def main():
    binary = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "torsigrid"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs" / "screenshots"
    text, keys = folder / "text", folder / "keys"
    text.mkdir(parents=True, exist_ok=True)
    keys.mkdir(parents=True, exist_ok=True)
    how_to_play(binary, text)
    settings_and_wheel(binary, text)
    leaderboards(binary, text, "English", "1080x1920", {"board-top10"})
    focus_rings(binary, keys)


if __name__ == "__main__":
    main()
