/*
 * Checks the text given for a caught error: the message of a standard exception, or a fixed text
 * otherwise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ErrorText.h"

namespace Vexo::Engine {
namespace {

TEST(ErrorTextTest, TellsTheMessageOrThatNoneCanBeTold) {
    struct Case {
        // May be null. Rethrowing a null exception_ptr is undefined, so it has to be answered
        // without a rethrow.
        std::exception_ptr error;
        std::string text;
    };
    const std::vector<Case> cases = {
        {std::make_exception_ptr(std::runtime_error("disk on fire")), "disk on fire"},
        {std::make_exception_ptr(42), "unknown error"},  // not a standard exception
        {nullptr, "unknown error"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorText(c.error), c.text);
}

}  // namespace
}  // namespace Vexo::Engine
