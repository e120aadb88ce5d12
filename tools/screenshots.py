#!/usr/bin/env python3
"""Takes the screenshots under docs/screenshots/ by playing the game in driver mode, without a
display: the main screens on a phone, a tall phone and a tablet, the screens kept over Settings,
a square window, the sign-in prompt, the longest translations, and the leaderboards with the
loader against the local game-services stand-in.

Usage: tools/screenshots.py [path/to/torsigrid] [output folder]
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
QUARTER_TURNS = {"rZ90P", "rZ90N"}
X_TUMBLES = {"rXP", "rXN"}
TUMBLES = X_TUMBLES | {"rYP", "rYN", "rXPYP", "rXNYP", "rXPYN", "rXNYN"}
FRAME = 1.0 / 60.0
SPIN_SECONDS = 1.3  # the one-second spin and a little more
TRANSITION_SECONDS = 1.3  # the turn transition and a little more
HOME_INTRODUCTION_SECONDS = 4.0  # the first home showing, which holds screen changes
# A fixed device clock makes shots taken at different times comparable (tools/pixel_diff.py sets it).
CLOCK = os.environ.get("TORSIGRID_SCREENSHOT_CLOCK")


class Game:
    """One driver process on a fresh data folder."""

    def __init__(self, binary, screen="1080x1920", language="English", online=False):
        self._data = tempfile.TemporaryDirectory()
        args = [str(binary), "--driver", "--data-dir", self._data.name, "--seed", "7", "--screen", screen,
                "--device-language", language]
        if not online:
            args.append("--offline")
        if CLOCK:
            args += ["--clock", CLOCK]
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        self._process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True, env=env)

    def send(self, **command):
        self._process.stdin.write(json.dumps(command) + "\n")
        self._process.stdin.flush()
        answer = json.loads(self._process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def exists(self, path):
        try:
            return self.send(cmd="get", path=path)["activeInHierarchy"]
        except RuntimeError:
            return False

    def click_if_shown(self, path):
        if self.exists(path):
            self.click(path)
            self.run(1.0)

    def start(self):
        """Past the home introduction, a new player's how-to-play popup that follows it and the daily
        wheel's one offer, to Home."""
        self.run(3.0)
        self.click_if_shown("Canvas/HowToPlayPopup/Close")
        self.goto("Wheel")
        self.send(cmd="back")
        self.run(1.0)

    def run(self, seconds):
        self.send(cmd="run", seconds=seconds)

    def frames(self, count):
        self.send(cmd="step", frames=count)

    def click(self, path):
        self.send(cmd="click", path=path)

    def goto(self, state):
        self.send(cmd="goto", state=state)
        self.run(1.0)

    def puzzle(self):
        return self.send(cmd="puzzle")

    def shot(self, folder, name):
        self.send(cmd="screenshot", file=str(folder / f"{name}.png"))

    def new_game(self):
        self.start()
        self.click("Canvas/HomePanel/StartButtons/NewGame")
        self.run(1.5)
        # The first game of a new player waits for a tap.
        self.click_if_shown("Canvas/GamePanel/TapToStart")

    def press_ready(self):
        self.click(self.puzzle()["startRotationControl"])

    def solve(self):
        puzzle = self.puzzle()
        for cell in puzzle["cells"]:
            if cell["index"] in puzzle["_pResults"]:
                self.click(cell["path"])

    def tap_wrong(self, count):
        puzzle = self.puzzle()
        wrong = [cell["path"] for cell in puzzle["cells"] if cell["index"] not in puzzle["_pResults"]]
        for path in wrong[:count]:
            self.click(path)

    def solve_turn(self):
        """Ready, the spin, the lit cells tapped, and the turn transition to the next grid."""
        self.press_ready()
        self.run(SPIN_SECONDS)
        self.solve()
        self.run(TRANSITION_SECONDS)

    def lose_turn(self):
        """Ready, the spin and three wrong taps: the game ends and its end screen is in."""
        self.press_ready()
        self.run(SPIN_SECONDS)
        self.tap_wrong(3)
        self.run(2.5)

    def close(self):
        self._process.stdin.write('{"cmd":"quit"}\n')
        self._process.stdin.flush()
        self._process.wait()
        self._data.cleanup()


def turned_z(puzzle):
    z = puzzle["eulerAngles"][2]
    return z - 360 if z > 180 else z


def play(binary, folder, screen, extras):
    """A game on one screen size: memorise, a quarter turn caught at 45 degrees, the recall after
    it and after an X tumble, the end of the game and the home screen after it. With extras also
    a tumble caught midway, a 5 x 5 recall and the pause screen, under the README's names."""
    game = Game(binary, screen)
    game.new_game()
    game.run(0.5)
    game.shot(folder, f"memorise-{screen}")
    wanted = {"spin-45", "recall-quarter", "recall-x"} | ({"tumble", "recall-5x5"} if extras else set())
    for _ in range(60):
        game.press_ready()
        game.frames(2)
        kind = game.puzzle()["rotationType"]
        if kind in QUARTER_TURNS and "spin-45" in wanted:
            while abs(turned_z(game.puzzle())) < 44.5:
                game.frames(1)
            game.shot(folder, f"spin-45-{screen}")
            wanted.discard("spin-45")
        elif kind in TUMBLES and "tumble" in wanted:
            game.frames(15)
            game.shot(folder, "tumble")
            wanted.discard("tumble")
        game.run(SPIN_SECONDS)
        if kind in QUARTER_TURNS and "recall-quarter" in wanted:
            game.shot(folder, f"recall-quarter-{screen}")
            wanted.discard("recall-quarter")
        if kind in X_TUMBLES and "recall-x" in wanted:
            game.shot(folder, f"recall-x-{screen}")
            wanted.discard("recall-x")
        if game.puzzle()["gridSize"] == 5 and "recall-5x5" in wanted:
            game.shot(folder, "recall-5x5")
            wanted.discard("recall-5x5")
        if not wanted:
            break
        game.solve()
        game.run(TRANSITION_SECONDS)
    if wanted:
        raise RuntimeError(f"{screen}: no grid gave {sorted(wanted)}")
    if extras:
        game.click("Canvas/GamePanel/Pause")
        game.run(1.0)
        game.shot(folder, "pause")
        game.click("Canvas/PausePanel/Card/Continue")
        game.run(1.0)
    game.tap_wrong(3)
    game.run(2.5)
    game.shot(folder, f"end-game-{screen}")
    if extras:
        game.shot(folder, "end-game")
    game.click("Canvas/EndGamePanel/Card/Home")
    game.run(1.5)
    game.shot(folder, f"home-{screen}")
    if extras:
        game.shot(folder, "home")
    game.close()


def over_settings(binary, folder):
    for state in ("Languages", "Rate"):
        game = Game(binary)
        game.start()
        game.goto("Settings")
        game.goto(state)
        game.shot(folder, f"settings-{state.lower()}")
        game.close()


def square_window(binary, folder):
    game = Game(binary, "1000x1000")
    game.start()
    game.shot(folder, "window-1000x1000-home")
    game.click("Canvas/HomePanel/StartButtons/NewGame")
    game.run(1.5)
    game.click_if_shown("Canvas/GamePanel/TapToStart")
    game.shot(folder, "window-1000x1000-game")
    game.close()


def sign_in(binary, folder):
    for language, code in (("English", "en"), ("German", "de"), ("Japanese", "ja")):
        game = Game(binary, language=language, online=True)
        game.run(1.5)
        game.shot(folder, f"sign-in-{code}")
        game.close()


def play_to_score(game, score):
    """A new game from Home with `score` grids solved, lost, and back at Home."""
    game.click("Canvas/HomePanel/StartButtons/NewGame")
    game.run(1.5)
    game.click_if_shown("Canvas/GamePanel/TapToStart")
    for _ in range(score):
        game.solve_turn()
    game.lose_turn()
    game.click("Canvas/EndGamePanel/Card/Home")
    game.run(1.5)


def open_top10(game):
    game.click("Canvas/HomePanel/LeaderBoards")
    game.run(1.0)
    game.click("Canvas/LeaderBoardsPanel/Top10")
    game.run(1.0)


def leaderboards(binary, folder, language, screen, shots):
    """The chooser and "Top 10" with the player 10th; then, signed in from the chooser behind the
    loader, "Top 10" with the player 13th under the footer. Only the names in `shots` are kept."""
    suffix = "" if screen == "1080x1920" else f"-{screen}"

    def keep(game, name):
        if name in shots:
            game.shot(folder, name + suffix)

    game = Game(binary, screen, language, online=True)
    game.run(1.5)
    game.click("Canvas/GamePlatformPanel/Card/Connect")
    game.run(HOME_INTRODUCTION_SECONDS)
    game.start()
    play_to_score(game, 10)
    open_top10(game)
    keep(game, "board-top10")
    game.send(cmd="back")
    game.run(1.0)
    keep(game, "chooser")
    game.close()
    game = Game(binary, screen, language, online=True)
    game.run(1.5)
    game.click("Canvas/GamePlatformPanel/Card/Decline")
    game.run(HOME_INTRODUCTION_SECONDS)
    game.start()
    # Not yet permitted: the board asks first; the answer waits for the cloud copy.
    open_top10(game)
    game.send(cmd="set", gamesLatency=2.0)
    game.click("Canvas/GamePlatformPanel/Card/Connect")
    game.run(0.5)
    keep(game, "loader")
    game.run(4.0)
    game.send(cmd="set", gamesLatency=0.0)
    game.send(cmd="back")
    game.run(1.0)
    play_to_score(game, 1)
    open_top10(game)
    keep(game, "board-footer")
    game.close()


def services(binary, folder):
    every = {"chooser", "board-top10", "board-footer", "loader"}
    for language, code in (("English", "en"), ("Japanese", "ja"), ("German", "de"), ("Russian", "ru")):
        (folder / "services" / code).mkdir(parents=True, exist_ok=True)
        kept = every if code in ("en", "ja") else {"chooser", "board-footer"}
        leaderboards(binary, folder / "services" / code, language, "1080x1920", kept)
    for screen in ("1080x2340", "1536x2048"):
        leaderboards(binary, folder / "services" / "en", "English", screen, {"chooser", "board-footer", "loader"})


def long_translations(binary, folder):
    game = Game(binary, language="French")
    game.start()
    game.shot(folder, "home-fr")
    game.close()
    game = Game(binary, language="Russian")
    game.new_game()
    game.shot(folder, "level-badge-ru")
    game.close()


def main():
    binary = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "torsigrid"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs" / "screenshots"
    folder.mkdir(parents=True, exist_ok=True)
    for screen in ("1080x1920", "1080x2340", "1536x2048"):
        play(binary, folder, screen, extras=screen == "1080x1920")
    over_settings(binary, folder)
    square_window(binary, folder)
    sign_in(binary, folder)
    long_translations(binary, folder)
    services(binary, folder)


if __name__ == "__main__":
    main()
