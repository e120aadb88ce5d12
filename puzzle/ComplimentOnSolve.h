#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

// Praises each solved grid: a random compliment for a moment, then hidden again.
class ComplimentOnSolve : public engine::Component {
public:
    static constexpr float ShowSeconds = 1.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCorrectChanged();
    engine::Sequence HideLater();

    int _lastScore = 0;
};
