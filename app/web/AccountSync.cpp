/*
 * Syncs the data folder once at each change to signed in; a null client counts as signed out.
 */
#include "app/web/AccountSync.h"

#include "app/web/WebPage.h"
#include "engine/system/GamesClient.h"

void AccountSync::Watch(const engine::platform::GamesClient* games) {
    const bool signedIn = games && games->IsAuthenticated();
    if (signedIn == _signedIn) return;
    _signedIn = signedIn;
    if (signedIn) WebPage::SyncData();
}
