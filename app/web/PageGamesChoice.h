#pragma once

struct Options;

// The game services the page asks for: `?games=net&server=URL` in its address, or the page's
// own setting, <meta name="torsigrid-games" content="net"> and <meta name="torsigrid-server"
// content="URL">, under the desktop's rules for --games and --games-server (plain http only to
// this machine). Without either the page keeps the local stand-in; a choice those rules refuse
// is reported on the console and the stand-in stays.
void ApplyPageGamesChoice(Options& options);
