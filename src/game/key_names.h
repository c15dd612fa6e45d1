// The phone's keys by the words that scripts and traces use for them.
#pragma once

#include "engine/keys.h"

#include <optional>
#include <string_view>

namespace game {

struct KeyName {
    std::string_view word;
    engine::Key key;
};

inline constexpr KeyName kKeyNames[] = {
    {"back", engine::Key::Back},   {"menu", engine::Key::Menu},   {"search", engine::Key::Search},
    {"enter", engine::Key::Enter}, {"other", engine::Key::Other},
};

constexpr std::string_view keyWord(engine::Key key)
{
    for (const KeyName& k : kKeyNames) {
        if (k.key == key)
            return k.word;
    }
    return "other";
}

constexpr std::optional<engine::Key> keyOfWord(std::string_view word)
{
    for (const KeyName& k : kKeyNames) {
        if (k.word == word)
            return k.key;
    }
    return std::nullopt;
}

}  // namespace game
