/*
 * All page moves go through ShowPage, which limits the index and then refreshes whichever linked
 * parts are present.
 */
#include "screens/HowToPlayPages.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/GameMessages.h"

namespace UITemplate {

void HowToPlayPages::ShowPage(int32_t page) {
    // Next on the last page asks for 5 and stays at 4; Back on the first asks for -1 and stays at
    // 0.
    _page = std::clamp(page, 0, PageCount - 1);
    if (_messages) _messages->Show(PageMessages[_page]);
    if (_picture) _picture->SetSprite(PagePictures[_page]);
    if (_backControl) _backControl->SetActive(_page > 0);
    if (_nextControl) _nextControl->SetActive(_page < PageCount - 1);
    if (_pageText) _pageText->SetText(std::to_string(_page + 1) + " / " + std::to_string(PageCount));
}

} // namespace UITemplate
