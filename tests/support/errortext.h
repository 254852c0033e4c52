#pragma once

#include "automation/contract/error.h"

#include <functional>
#include <string>

namespace penmoor::test {

// The xl::Error text an action throws, or `passed` when it goes through.
inline std::string failure(const std::function<void()>& action, const std::string& passed = "no error")
{
    try {
        action();
    } catch (const xl::Error& error) {
        return error.what();
    }
    return passed;
}

} // namespace penmoor::test
