#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penmoor::test {

// The text written times times over, for texts at the length limits.
inline std::string repeated(std::string_view text, std::size_t times)
{
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace penmoor::test
