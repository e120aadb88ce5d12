#!/usr/bin/env python3
"""Takes the screenshots under docs/screenshots/flow/ of the play flow: the daily wheel after a
spin, the levels screen and its locked-level message, the game panel's controls faded and live,
the end of a game and its reasons, the level-clear burst, a tumble, the how-to-play pages, the
accessibility switches and the home screen's captions. Names after the folder take only those
groups (wheel, controls, end, clear, locked, accessibility, tumble, howtoplay, home).

Usage: tools/flow_screenshots.py [path/to/torsigrid] [output folder] [group ...]
"""
import pathlib
import sys

from screenshots import HOME_INTRODUCTION_SECONDS, ROOT, SPIN_SECONDS, TRANSITION_SECONDS, X_TUMBLES, Game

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
        game.solve_turn()
    game.press_ready()
    game.run(SPIN_SECONDS)
    game.shot(folder, "controls-live")
    game.close()


def end_screens(binary, folder):
    game = Game(binary)
    game.new_game()
    game.press_ready()
    game.run(SPIN_SECONDS + 16.0)
    game.run(2.5)
    game.shot(folder, "end-time-up")
    game.close()
    game = Game(binary)
    game.new_game()
    game.lose_turn()
    game.shot(folder, "end-three-mistakes")
    game.click("Canvas/EndGamePanel/Card/Restart")
    game.run(1.5)
    game.solve_turn()
    game.press_ready()
    game.run(SPIN_SECONDS)
    game.tap_wrong(3)
    # The count-up ends and the burst flies about a second after the screen is in.
    game.run(1.45)
    game.shot(folder, "end-new-best")
    game.close()


def open_easy_pack(game):
    game.goto("Packages")
    game.click("Canvas/PackagesPanel/Packages/Easy")
    game.run(1.0)


def level_clear(binary, folder):
    game = Game(binary)
    game.start()
    open_easy_pack(game)
    game.click("Canvas/LevelsPanel/Board/LevelList/Content/Level1")
    game.run(1.5)
    while game.send(cmd="state")["GameState"] == "GamePlay":
        game.solve_turn()
    game.shot(folder, "level-clear-burst")
    game.close()


def locked_levels(binary, folder):
    for language, code in (("English", "en"), ("Russian", "ru")):
        game = Game(binary, language=language)
        game.start()
        open_easy_pack(game)
        game.shot(folder, f"levels-fresh-pack-{code}")
        game.click("Canvas/LevelsPanel/Board/LevelList/Content/Level2")
        game.frames(6)
        game.shot(folder, f"levels-locked-message-{code}")
        game.close()


def accessibility(binary, folder):
    game = Game(binary)
    game.start()
    game.goto("Settings")
    game.click("Canvas/SettingsPanel/Accessibility")
    game.run(0.5)
    game.shot(folder, "accessibility-switches-off")
    for name in ("Shapes", "Motion"):
        game.click(f"Canvas/AccessibilityPopup/{name}/Switch")
    game.run(0.3)
    game.shot(folder, "accessibility-switches-on-and-off")
    game.close()


def x_tumble(binary, folder):
    game = Game(binary)
    game.new_game()
    for _ in range(60):
        game.press_ready()
        game.frames(2)
        if game.puzzle()["rotationType"] in X_TUMBLES:
            game.frames(20)
            game.shot(folder, "tumble-x-backing-turned")
            break
        game.run(SPIN_SECONDS)
        game.solve()
        game.run(TRANSITION_SECONDS)
    else:
        raise RuntimeError("no X tumble in 60 grids")
    game.close()


def how_to_play(binary, folder):
    for language, code in (("English", "en"), ("German", "de"), ("Japanese", "ja")):
        # A new player meets it by itself after the home screen's introduction.
        game = Game(binary, language=language)
        game.run(HOME_INTRODUCTION_SECONDS)
        for page in range(1, 6):
            game.shot(folder, f"how-to-play-{code}-{page}")
            game.click_if_shown("Canvas/HowToPlayPopup/Next")
            game.frames(2)
        game.close()


def home_captions(binary, folder):
    for language, code, screen in (("German", "de", "1080x1920"), ("Russian", "ru", "1080x2340"),
                                   ("Japanese", "ja", "1536x2048")):
        game = Game(binary, screen, language)
        game.start()
        game.run(1.0)
        game.shot(folder, f"home-captions-{code}-{screen}")
        game.close()


def main():
    binary = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "torsigrid"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs" / "screenshots" / "flow"
    folder.mkdir(parents=True, exist_ok=True)
    wanted = set(sys.argv[3:])
    for name, take in (("wheel", wheel), ("controls", game_controls), ("end", end_screens),
                       ("clear", level_clear), ("locked", locked_levels),
                       ("accessibility", accessibility), ("tumble", x_tumble),
                       ("howtoplay", how_to_play), ("home", home_captions)):
        if not wanted or name in wanted:
            take(binary, folder)


if __name__ == "__main__":
    main()
