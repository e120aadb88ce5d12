#!/usr/bin/env python3
"""Two copies of the real game in driver mode against one real torsigrid-services on 127.0.0.1.

Both sign in through the first start's prompt, play a game each and report its score; each then
sees the other on the board with the right ranks. A third start on a fresh device, given the first
player's account, signs in at start and adopts the first player's saved game. Once the server is
stopped, a new player's sign-in fails with a network error.
Usage: two_games_end_to_end.py BUILD_DIR
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1])
CONTENT = "Canvas/LeaderBoardPanel/Card/Content"
YELLOW = "#FFD84DFF"
# The server's bound: one point per two seconds of real time since sign-up.
SECONDS_PER_POINT = 2


def seed_prefs(data_dir, signed_in_before):
    """The first-run popups count as seen; a device that signed in before starts signed in."""
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    db.execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type INTEGER, value)")
    keys = ["HowToPlayShown", "TapToStartShown"]
    if signed_in_before:
        keys += ["GooglePlayMessageShowed", "GooglePlayMessageAllowed"]
    db.executemany("INSERT OR REPLACE INTO entries VALUES (?, 1, 1)", [(k,) for k in keys])
    db.commit()
    db.close()


class Game:
    def __init__(self, name, data_dir, url, seed):
        self.name = name
        self.data_dir = data_dir
        self.log = open(os.path.join(data_dir, "stderr.log"), "w")
        self.process = subprocess.Popen(
            [os.path.join(BUILD, "torsigrid"), "--driver", "--data-dir", data_dir, "--seed", str(seed),
             "--games", "net", "--games-server", url],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise AssertionError(f"{self.name}: {command} -> {answer}")
        return answer

    def run(self, seconds):
        self.send(cmd="run", seconds=seconds)

    def click(self, path):
        self.send(cmd="click", path=path)

    def services(self):
        return self.send(cmd="services")

    def wait_until(self, what, condition, timeout=15):
        """Steps frames while the service answers in real time."""
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"{self.name}: timed out waiting for {what}; log: {self.send(cmd='log')['lines']}")
            self.send(cmd="step", frames=2)
            time.sleep(0.02)

    def idle(self):
        self.wait_until("the service's answers", lambda: not self.services().get("pending"))

    def sign_in_through_the_prompt(self):
        self.run(1.0)
        self.click("Canvas/GamePlatformPanel/Card/Connect")
        self.wait_until("sign-in", lambda: self.services()["IsLogined"] and self.services()["SaveLoaded"])
        self.run(4.0)

    def play_and_score(self, grids, signed_up_at):
        self.run(2.5)
        if not self.send(cmd="state")["WheelController"]["AlreadyShowed"]:
            self.send(cmd="goto", state="Wheel")
            self.run(1.0)
            self.send(cmd="back")
            self.run(1.0)
        self.click("Canvas/HomePanel/StartButtons/NewGame")
        self.run(1.0)
        for _ in range(grids):
            self.spin()
            puzzle = self.send(cmd="puzzle")
            for index in puzzle["_pResults"]:
                self.click(puzzle["cells"][index]["path"])
            self.run(1.1)
        # A real player needs real time for these points; the server refuses them sooner.
        time.sleep(max(0.0, signed_up_at + grids * SECONDS_PER_POINT + 0.5 - time.monotonic()))
        self.spin()
        for _ in range(3):
            puzzle = self.send(cmd="puzzle")
            wrong = next(c for c in puzzle["cells"] if c["look"] == "grey" and c["index"] not in puzzle["_pResults"])
            self.click(wrong["path"])
        self.run(1.0)
        assert self.send(cmd="state")["GameState"] == "EndGame", self.name
        self.idle()

    def spin(self):
        self.click(self.send(cmd="puzzle")["startRotationControl"])
        self.run(1.1)

    def board(self):
        self.send(cmd="goto", state="Home")
        self.run(1.0)
        self.click("Canvas/HomePanel/LeaderBoards")
        self.run(1.0)
        self.click("Canvas/LeaderBoardsPanel/Top10")
        rows = lambda: [c for c in self.send(cmd="get", path=CONTENT)["children"] if "Highscore" in c]
        self.wait_until("the board's rows", lambda: len(rows()) >= 2)
        self.run(0.5)
        board = []
        for row in rows():
            text = lambda part: self.send(cmd="get", path=f"{CONTENT}/{row}/{part}")
            board.append({"rank": text("Number")["text"], "name": text("Nickname")["text"],
                          "score": text("Score")["text"], "mine": text("Nickname")["color"] == YELLOW})
        return board

    def quit(self):
        if self.process.poll() is None:
            self.process.stdin.write('{"cmd":"quit"}\n')
            self.process.stdin.flush()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()


def main():
    work = tempfile.mkdtemp(prefix="torsigrid-services-e2e-")
    server = subprocess.Popen(
        [os.path.join(BUILD, "torsigrid-services"), "--listen", "127.0.0.1:0", "--database",
         os.path.join(work, "players.sqlite3")], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    games = []
    try:
        banner = server.stdout.readline()
        assert "listening on 127.0.0.1:" in banner, banner + server.stderr.read()
        url = "http://" + banner.split("listening on ")[1].split()[0]

        for name in ("first", "second"):
            seed_prefs(os.path.join(work, name), signed_in_before=False)
        first = Game("first", os.path.join(work, "first"), url, 7)
        second = Game("second", os.path.join(work, "second"), url, 8)
        games += [first, second]
        first.sign_in_through_the_prompt()
        first_signed_up = time.monotonic()
        second.sign_in_through_the_prompt()
        second_signed_up = time.monotonic()
        first.play_and_score(2, first_signed_up)
        second.play_and_score(3, second_signed_up)

        for game, own, other in ((first, "2", "3"), (second, "3", "2")):
            board = game.board()
            assert [(r["rank"], r["score"]) for r in board] == [("1", "3"), ("2", "2")], (game.name, board)
            mine = [r for r in board if r["mine"]]
            assert len(mine) == 1 and mine[0]["score"] == own, (game.name, board)
            other_row = next(r for r in board if not r["mine"])
            assert other_row["score"] == other and other_row["name"].startswith("Anon "), (game.name, board)

        record = first.send(cmd="state")
        assert record["BestScore"] == 2, record["BestScore"]
        first.quit()

        # A new device of the first player: its account file, nothing else.
        device = os.path.join(work, "first-again")
        seed_prefs(device, signed_in_before=True)
        shutil.copy(os.path.join(work, "first", "games-account.json"), device)
        again = Game("first-again", device, url, 9)
        games.append(again)
        again.wait_until("the cloud copy", lambda: again.services()["SaveLoaded"])
        adopted = again.send(cmd="state")
        for key in ("BestScore", "Coin", "StarLevel", "LastSaveDate"):
            assert adopted.get(key) == record.get(key), (key, adopted.get(key), record.get(key))
        # With the server gone, a new player's sign-in fails as a network error and the game goes on.
        server.terminate()
        server.wait(timeout=10)
        seed_prefs(os.path.join(work, "offline"), signed_in_before=False)
        late = Game("late", os.path.join(work, "offline"), url, 10)
        games.append(late)
        late.run(1.0)
        late.click("Canvas/GamePlatformPanel/Card/Connect")
        late.wait_until("the failed sign-in", lambda: late.services()["SaveLoaded"])
        lines = late.send(cmd="log")["lines"]
        assert any("sign-up failed (NetworkError)" in line for line in lines), lines
        assert any("Not Success Login GameCenter" in line for line in lines), lines
        assert not late.services()["IsLogined"]
        print("two games and a second device agree with the server; without it, sign-in fails cleanly")
    finally:
        for game in games:
            game.quit()
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
