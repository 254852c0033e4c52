#pragma once

#include "automation/contract/error.h"

#include <functional>
#include <string>

namespace penmoor::test {

// The text of the E that an action throws, or `passed` when it goes through.
template <typename E = xl::Error>
std::string failure(const std::function<void()>& action, const std::string& passed = "no error")
{
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return passed;
}

} // namespace penmoor::test
