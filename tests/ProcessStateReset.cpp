#include <gtest/gtest.h>

#include "app/StaticHubs.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace {

// Every test starts from the process-wide state a fresh process has, whatever ran before it, so
// the suite passes repeated (--gtest_repeat) and in any order (--gtest_shuffle).
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        StaticHubs::Reset();
        engine::EngineContext::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::Log::Clear();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return true;
}();

} // namespace
