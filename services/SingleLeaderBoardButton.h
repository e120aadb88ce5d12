#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UITemplate {

// A button that opens one named board.
class SingleLeaderBoardButton : public engine::Component {
public:
    std::string _leaderBoard = "Default";

    void LoadLeaderBoard();

protected:
    void OnCreate() override;
};

} // namespace UITemplate
