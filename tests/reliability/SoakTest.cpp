#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/reliability/DriverProcess.h"
#include "tests/reliability/RunLength.h"

namespace {

using Json = DriverProcess::Json;


// TORSIGRID_SOAK_SEED gives parallel runs different games.
unsigned Seed() {
    const char* configured = std::getenv("TORSIGRID_SOAK_SEED");
    return configured != nullptr ? static_cast<unsigned>(std::atoi(configured)) : 11;
}

const char* const Languages[] = {"en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"};
const char* const States[] = {"Home", "GamePlay", "Pause", "Settings", "Languages", "EndGame", "Wheel", "LevelList"};

// A player with a random hand: plays the puzzle with right and wrong taps and, between taps,
// pauses, continues, goes back, switches language, presses any button and changes screens.
class Bot {
public:
    Bot(DriverProcess& game, unsigned seed) : _game(game), _random(seed) {}

    // One game from the home screen to its end; false when it could not be started.
    bool PlayOneGame() {
        GoHome();
        // A first-run popup may come up over the home screen a moment after it shows.
        bool started = false;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            Click("Canvas/HowToPlayPopup/Close");
            Run(0.5);
            Click("Canvas/HomePanel/StartButtons/NewGame");
            Run(1.0);
            started = !State()["GamePlaySave"].is_null();
        }
        if (!started) return false;
        for (int step = 0; step < 400; ++step) {
            if (State()["GameState"] == "EndGame") {
                ++EndedGames;
                return true;
            }
            if (Chance(0.75)) PlayStep();
            else MischiefStep();
        }
        return true;
    }

    void GoHome() {
        for (int attempt = 0; attempt < 5 && State()["GameState"] != "Home"; ++attempt) {
            _game.Send({{"cmd", "goto"}, {"state", "Home"}});
            Run(1.0);
        }
    }

    // Every language's texts on every screen and on each how-to-play page, so that each font face
    // the game uses is open before memory is measured: a face stays open once met, and the CJK
    // ones hold a few MiB each.
    void MeetEveryFontFace() {
        for (const char* language : Languages) {
            ChooseLanguage(language);
            for (const char* state : States) {
                _game.Send({{"cmd", "goto"}, {"state", state}});
                Run(0.5);
            }
            GoHome();
            Click("Canvas/HowToPlayPopup/Close");
            Click("Canvas/HomePanel/HowToPlay");
            Run(0.5);
            for (int page = 1; page < 5; ++page) {
                Click("Canvas/HowToPlayPopup/Next");
                Run(0.3);
            }
            Click("Canvas/HowToPlayPopup/Close");
            Run(0.5);
        }
    }

    // On the language screen, as a player chooses one.
    void ChooseLanguage(const std::string& code) {
        _game.Send({{"cmd", "goto"}, {"state", "Languages"}});
        Run(1.0);
        Click("Canvas/LanguagesPanel/Card/List/Language " + code);
    }

    // Games that reached the end-of-game screen (the others ran out of steps first).
    int EndedGames = 0;

    void Run(double seconds) { _game.Send({{"cmd", "run"}, {"seconds", seconds}}); }
    Json State() { return _game.Send({{"cmd", "state"}}); }

private:
    bool Chance(double p) { return std::uniform_real_distribution<>(0.0, 1.0)(_random) < p; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) { return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(_random)]; }

    void Click(const std::string& path) { _game.Send({{"cmd", "click"}, {"path", path}}); }

    void PlayStep() {
        if (State()["GameState"] != "GamePlay") {
            _game.Send({{"cmd", "goto"}, {"state", "GamePlay"}});
            Run(1.0);
        }
        for (const char* cover : {"Canvas/HowToPlayPopup/Close", "Canvas/GamePanel/TapToStart"}) Click(cover);
        const Json puzzle = _game.Send({{"cmd", "puzzle"}});
        if (!puzzle.value("ok", false)) return;
        const auto lit = puzzle.value("_pResults", std::vector<int>{});
        const Json& cells = puzzle["cells"];
        const bool recalling = !cells.empty() && std::any_of(cells.begin(), cells.end(),
                                                             [](const Json& cell) { return cell["look"] == "grey"; });
        if (!recalling) {
            Click("Canvas/GamePanel/GameField/MemorizePanel/Ready");
            if (puzzle.contains("startRotationControl") && puzzle["startRotationControl"].is_string())
                Click(puzzle["startRotationControl"]);
            Run(1.1);
            return;
        }
        // Mostly right taps; a wrong one now and then ends the game after three.
        for (const Json& cell : cells) {
            const bool isLit = std::find(lit.begin(), lit.end(), cell["index"].get<int>()) != lit.end();
            if (cell["look"] != "grey" || isLit == Chance(0.3)) continue;
            Click(cell["path"]);
            if (Chance(0.2)) break;
        }
        Run(0.2);
    }

    void MischiefStep() {
        switch (std::uniform_int_distribution<>(0, 5)(_random)) {
        case 0:
            _game.Send({{"cmd", "goto"}, {"state", "Pause"}});
            Run(Chance(0.5) ? 0.1 : 1.0);
            _game.Send({{"cmd", "goto"}, {"state", "GamePlay"}});
            break;
        case 1: _game.Send({{"cmd", "key"}, {"key", "escape"}}); break;
        case 2: ChooseLanguage(Pick(Languages)); break;
        case 3: _game.Send({{"cmd", "goto"}, {"state", Pick(States)}}); break;
        case 4: PressAnyButton(); break;
        default: break;
        }
        Run(std::uniform_real_distribution<>(0.0, 1.2)(_random));
    }

    // Restart, skip, hint, continue and every other control: whatever is on screen now.
    void PressAnyButton() {
        const Json tree = _game.Send({{"cmd", "tree"}});
        std::vector<std::string> buttons;
        for (const Json& object : tree.value("objects", Json::array())) {
            if (!object.value("activeInHierarchy", false)) continue;
            for (const Json& component : object["components"])
                if (component == "Button") buttons.push_back(object["path"]);
        }
        if (!buttons.empty()) Click(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(_random)]);
    }

    DriverProcess& _game;
    std::mt19937 _random;
};

struct Memory {
    long ResidentKiB = -1;
    Json Figures;
};

Memory MeasureMemory(DriverProcess& game) { return {game.ResidentKiB(), game.Send({{"cmd", "memory"}})}; }

std::string Describe(const Memory& memory) {
    return std::to_string(memory.ResidentKiB) + " KiB resident, " +
           std::to_string(memory.Figures.value("heapInUse", 0L) / 1024) + " KiB heap, " +
           std::to_string(memory.Figures.value("fontFaces", 0)) + " font faces, " +
           std::to_string(memory.Figures.value("glyphPages", 0)) + " glyph pages";
}

// Each game is played in the next of the twelve languages. After every game the screens still
// change, a new game starts and the stored record parses; memory at the last game stays within
// 1 MiB of game 100, every font face having been met first.
TEST(SoakTest, ABotPlaysManyGamesAndNothingSticksGrowsOrBreaks) {
    TempDataDir dir;
    DriverProcess game(dir.Path(), {"--offline", "--seed", std::to_string(Seed()), "--screen", "270x480"});
    Bot bot(game, Seed());
    bot.MeetEveryFontFace();
    const int games = RunLength("TORSIGRID_SOAK_GAMES", 200);
    Memory atHundred;
    for (int played = 1; played <= games; ++played) {
        bot.ChooseLanguage(Languages[played % std::size(Languages)]);
        ASSERT_TRUE(bot.PlayOneGame()) << "no new game started before game " << played;
        bot.Run(2.0);
        const Json state = bot.State();
        ASSERT_EQ(state.value("BlockChangeGameState", true), false) << "stuck after game " << played;
        const Json prefs = game.Send({{"cmd", "prefs"}});
        const Json& save = prefs["prefs"]["GameSave"];
        ASSERT_TRUE(save.is_object()) << "no record after game " << played;
        ASSERT_FALSE(Json::parse(save["value"].get<std::string>(), nullptr, false).is_discarded());
        ASSERT_FALSE(prefs["prefs"].contains("GameSave.unreadable"));
        game.TakeLogLines();
        if (played == std::min(100, games)) atHundred = MeasureMemory(game);
        if (played % 500 == 0) std::printf("soak: %d games, %s\n", played, Describe(MeasureMemory(game)).c_str());
    }
    const Memory atEnd = MeasureMemory(game);
    std::printf("soak: %d games (%d to the end-of-game screen); game %d: %s; the end: %s\n", games, bot.EndedGames,
                std::min(100, games), Describe(atHundred).c_str(), Describe(atEnd).c_str());
    EXPECT_LE(atEnd.ResidentKiB - atHundred.ResidentKiB, 1024)
        << "game " << std::min(100, games) << ": " << Describe(atHundred) << "; the end: " << Describe(atEnd);
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace
