// The phone's keys by the words that scripts and traces use for them.
#pragma once

#include "platform/keys.h"

#include <optional>
#include <string_view>

namespace game {

// One row of the table below, read in both directions: word to key and key to word.
struct KeyName {
    std::string_view word;
    platform::Key key;
};

inline constexpr KeyName kKeyNames[] = {
    {"back", platform::Key::Back},   {"menu", platform::Key::Menu},   {"search", platform::Key::Search},
    {"enter", platform::Key::Enter}, {"other", platform::Key::Other},
};

// A key without a row gets "other", the same word as Key::Other, so going back through keyOfWord
// gives Key::Other and not the key.
constexpr std::string_view keyWord(platform::Key key)
{
    for (const KeyName& k : kKeyNames) {
        if (k.key == key)
            return k.word;
    }
    return "other";
}

// The match is exact, case included: "Back" gives nullopt, not Key::Other.
constexpr std::optional<platform::Key> keyOfWord(std::string_view word)
{
    for (const KeyName& k : kKeyNames) {
        if (k.word == word)
            return k.key;
    }
    return std::nullopt;
}

}  // namespace game
