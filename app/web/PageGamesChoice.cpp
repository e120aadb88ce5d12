#include "app/web/PageGamesChoice.h"

#include <emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// The address's parameter, else the page's meta setting of that name; "" when neither. Writes
// it into out when it fits and gives the bytes it needs, with the final zero.
EM_JS(int, ReadPageSetting, (const char* name, char* out, int capacity), {
    const key = UTF8ToString(name);
    let value = new URLSearchParams(location.search).get(key);
    if (value === null) {
        const meta = document.querySelector("meta[name=torsigrid-" + key + "]");
        value = meta ? meta.content : "";
    }
    const needed = lengthBytesUTF8(value) + 1;
    if (needed <= capacity) stringToUTF8(value, out, capacity);
    return needed;
});

std::string PageSetting(const char* name) {
    std::string value(64, '\0');
    int needed = ReadPageSetting(name, value.data(), static_cast<int>(value.size()));
    if (needed > static_cast<int>(value.size())) {
        value.assign(static_cast<size_t>(needed), '\0');
        needed = ReadPageSetting(name, value.data(), needed);
    }
    value.resize(static_cast<size_t>(needed - 1));
    return value;
}

} // namespace

void ApplyPageGamesChoice(Options& options) {
    const std::string games = PageSetting("games");
    const std::string server = PageSetting("server");
    if (games.empty() && server.empty()) return;
    // Read as the desktop's command line would be, so both follow one set of rules.
    std::vector<std::string> words{"torsigrid"};
    if (!games.empty()) words.insert(words.end(), {"--games", games});
    if (!server.empty()) words.insert(words.end(), {"--games-server", server});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    const ParsedOptions parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (!parsed.Error.empty()) {
        std::cerr << "torsigrid: the page's game services are refused (" << parsed.Error << "); the local stand-in serves\n";
        return;
    }
    options.Games = parsed.Values.Games;
    options.GamesServer = parsed.Values.GamesServer;
}
