#pragma once

namespace engine::platform {
class GamesClient;
}

// A first sign-in writes the player's games account (its token) into the data folder; it is
// written back to IndexedDB at once rather than with the next store commit, so a tab closed
// before then does not lose the account and sign up a stranger next time.
class AccountSync {
public:
    // Once a frame.
    void Watch(const engine::platform::GamesClient* games);

private:
    bool _signedIn = false;
};
