#pragma once
// Runs a test suite once on each storage engine.

#include "TestStores.h"

#include <gtest/gtest.h>

inline void PrintTo(Engine engine, std::ostream *out)
{
    *out << engineName(engine);
}

class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    testsupport::TempFolder folder;
    FreshDatabase database{GetParam(), folder};
};

#define QS_ON_BOTH_ENGINES(Suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(Engine::sqlite, Engine::postgres),                      \
                             [](const ::testing::TestParamInfo<Engine> &engine) { return engineName(engine.param); })
