// What the phone's keyboard does in the page's own field (escape_page.js), handed to the game as
// SDL's events, the same that a desktop keyboard gives: typed text, and Backspace.
#include "common/utf8.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

void pushKey(Uint32 type, Uint8 state)
{
    SDL_Event event{};
    event.type = type;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = state;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    event.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&event);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_type_text(const char* text)
{
    // An event holds a little text: long input goes in pieces, each cut between characters.
    std::string_view rest = text;
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!rest.empty()) {
        const std::size_t cut = common::utf8::characterStart(rest, std::min(rest.size(), kRoom));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        std::memcpy(event.text.text, rest.data(), cut);
        SDL_PushEvent(&event);
        rest.remove_prefix(cut);
    }
}

EMSCRIPTEN_KEEPALIVE void escape_delete_backward()
{
    pushKey(SDL_KEYDOWN, SDL_PRESSED);
    pushKey(SDL_KEYUP, SDL_RELEASED);
}
}
