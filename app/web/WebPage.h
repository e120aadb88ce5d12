#pragma once

#include <string>

// What the game asks of the page around it (web/page/torsigrid.js), each a call into its script.
namespace WebPage {

// Writes the data folder back to IndexedDB; a call while a write runs is folded into one more.
void SyncData();
// The share sheet with the text and the picture, or a download of the picture where the
// browser has no share sheet for files.
void Share(const std::string& text, const std::string& filePath);
// A link in a new tab, with no way back to this page's script.
void OpenLink(const std::string& url);
// Fetches the CJK fonts' package, once; the page calls TorsigridFontsArrived when it is in.
void WantCjkFonts();

} // namespace WebPage
