#include "model/namematching.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace penmoor {

namespace {

// A match key as the two parts of the name on either side of its first "&".
struct KeyParts {
    explicit KeyParts(std::string_view name)
    {
        const std::size_t ampersand = name.find('&');
        head = name.substr(0, ampersand);
        if (ampersand != std::string_view::npos) {
            tail = name.substr(ampersand + 1);
        }
    }

    std::size_t size() const { return head.size() + tail.size(); }

    std::string_view head;
    std::string_view tail;
};

} // namespace

std::string nameMatchKey(std::string_view name)
{
    const KeyParts key(name);
    std::string text;
    text.reserve(key.size());
    text.append(key.head).append(key.tail);
    return text;
}

bool namesMatch(std::string_view first, std::string_view second)
{
    // A key is its name or one character shorter.
    if (std::max(first.size(), second.size()) - std::min(first.size(), second.size()) > 1) {
        return false;
    }
    KeyParts shorterHead(first);
    KeyParts longerHead(second);
    if (shorterHead.size() != longerHead.size()) {
        return false;
    }
    if (shorterHead.head.size() > longerHead.head.size()) {
        std::swap(shorterHead, longerHead);
    }
    // Three stretches of the key: both heads; the longer head's rest against the start of the
    // other tail; both tails' ends.
    const std::size_t split = shorterHead.head.size();
    const std::size_t overlap = longerHead.head.size() - split;
    return longerHead.head.substr(0, split) == shorterHead.head
        && longerHead.head.substr(split) == shorterHead.tail.substr(0, overlap)
        && shorterHead.tail.substr(overlap) == longerHead.tail;
}

std::size_t nameMatchHash(std::string_view name)
{
    if (name.find('&') == std::string_view::npos) {
        return std::hash<std::string_view> {}(name);
    }
    return std::hash<std::string> {}(nameMatchKey(name));
}

} // namespace penmoor
