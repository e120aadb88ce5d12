#pragma once

// The game's static hubs and caches, the state the game's design keeps for the whole process:
// the state machine, the game and sound events, the player record, the language, the colour
// table, the app identity and the rest. A run of the game starts them over; so does every test.
// A new piece of process-wide state joins this list.
class StaticHubs {
public:
    // Only while no scene exists: scene components are subscribed to these hubs.
    static void Reset();
};
