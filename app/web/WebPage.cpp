/*
 * Forwards the game's requests to the page's script through EM_JS functions that call
 * Module.torsigrid.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

// The page's script defines Module.torsigrid before the game starts.
EM_JS(void, PageSyncData, (), { Module.torsigrid.syncData(); });
// Both strings are copied into JavaScript strings during the call, so the script keeps no pointer
// into memory that c_str() only lends.
EM_JS(void, PageShare, (const char* text, const char* file),
      { Module.torsigrid.share(UTF8ToString(text), UTF8ToString(file)); });
EM_JS(void, PageOpenLink, (const char* url), { Module.torsigrid.openLink(UTF8ToString(url)); });
EM_JS(void, PageWantCjkFonts, (), { Module.torsigrid.loadCjkFonts(); });

namespace WebPage {

void SyncData() { PageSyncData(); }
void Share(const std::string& text, const std::string& filePath) { PageShare(text.c_str(), filePath.c_str()); }
void OpenLink(const std::string& url) { PageOpenLink(url.c_str()); }
void WantCjkFonts() { PageWantCjkFonts(); }

} // namespace WebPage
