#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penmoor {

// Item names match when they are equal, letter case included, after the first "&" of each has
// been removed (only the first: "R&D" matches "RD" and "&RD", "R&&D" does not match "R&D").

// The name with its first "&" removed: two names match exactly when their keys are equal.
std::string nameMatchKey(std::string_view name);

// Compares the keys in place, without building them.
bool namesMatch(std::string_view first, std::string_view second);

// A hash of the name's key: equal for names that match. Only a name holding an "&" has its
// key built.
std::size_t nameMatchHash(std::string_view name);

} // namespace penmoor
