// The message of the failure an action raises, so that a row of a table can compare it in
// one expectation.
#pragma once

#include <functional>
#include <string>

#include "system/failure.h"

namespace velkoran::fixtures {

// "no failure" when the action raises none.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return "no failure";
}

}  // namespace velkoran::fixtures
