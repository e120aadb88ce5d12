#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its object to what the layout group on the same object needs, on the axes it fits, so a
// list's content grows with its rows. The layout pass runs it just before that group.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetLayoutInput(_horizontalFit, mode); }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { SetLayoutInput(_verticalFit, mode); }

    void Fit();

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
