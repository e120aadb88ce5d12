#pragma once

namespace engine {
class Selectable;
}

namespace UITemplate {

// A control that cannot act right now is drawn faded as a whole (its face, icon and price), so it
// never looks live while it takes no press.
class UsableControl {
public:
    static constexpr float DimmedAlpha = 0.4f;

    static void Set(engine::Selectable& control, bool usable);
};

} // namespace UITemplate
