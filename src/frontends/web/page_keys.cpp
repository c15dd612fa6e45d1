// The phone's keys as the page (escape_page.js) sees them, handed to the game in its turn with
// the other input: what the keyboard did in the page's own field, as the field's whole text after
// each change however the keyboard made it (a key, a composition, a correction, a paste, swipe
// typing, a deletion); and the browser's Back, as the phone's Back key.
#include "frontends/window/text_input.h"

#include <SDL.h>
#include <emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_set_field_text(const char* text) { sdlfront::TextInput::pushFieldText(text); }

EMSCRIPTEN_KEEPALIVE void escape_back()
{
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.timestamp = SDL_GetTicks();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}
}
