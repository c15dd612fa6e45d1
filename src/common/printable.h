// How a message shows text that came from outside (a script word, an option, a name in a file):
// cut after kPrintableLength characters, and with control bytes, NUL and bytes that are not
// UTF-8 written as \xNN, so that the message stays one short readable line whatever it quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::size_t kPrintableLength = 80;

std::string printable(std::string_view text);
// The same, cut after `mostCharacters` instead: for a message of the game's own that quotes a
// library's words, such as SDL's reason, which must reach the reader whole.
std::string printable(std::string_view text, std::size_t mostCharacters);

}  // namespace common
