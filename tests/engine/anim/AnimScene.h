#pragma once

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

// A scene run in frames of 1/8 s (exact in binary, so times add up without rounding), with the
// static time, input and log state cleared first.
class AnimScene : public ::testing::Test {
protected:
    static constexpr float Frame = 0.125f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::Log::TakeNew();
    }
    void TearDown() override {
        engine::Time::Reset();
        engine::Log::SetEchoToStderr(true);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(Frame);
    }

    engine::Scene scene;
};
