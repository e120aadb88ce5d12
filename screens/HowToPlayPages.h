#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameMessages;

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace UITemplate {

// Leafs through the how-to-play messages with back and next controls that hide at the ends and
// a page count: the big welcome (message 2) first, then the rules in order, each under a drawing
// of its step.
class HowToPlayPages : public engine::Component {
public:
    static constexpr int32_t PageMessages[] = {2, 0, 1, 3, 4};
    static constexpr int32_t PageCount = static_cast<int32_t>(std::size(PageMessages));
    static constexpr const char* PagePictures[] = {"logo", "howto_lit", "howto_tumble", "howto_tap", "howto_timer"};
    static_assert(std::size(PagePictures) == std::size(PageMessages));

    // Set by the scene.
    engine::Ref<GameMessages> _messages;
    engine::Ref<engine::SceneObject> _backControl;
    engine::Ref<engine::SceneObject> _nextControl;
    engine::Ref<engine::Text> _pageText;
    engine::Ref<engine::Image> _picture;

    void Next() { ShowPage(_page + 1); }
    void Back() { ShowPage(_page - 1); }
    int32_t Page() const { return _page; }

protected:
    void Start() override { ShowPage(0); }

private:
    void ShowPage(int32_t page);

    int32_t _page = 0;
};

} // namespace UITemplate
