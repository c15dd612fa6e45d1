// What the phone's keyboard does in the page's own field (escape_page.js): the field's whole
// text after each change, however the keyboard made it (a key, a composition, a correction, a
// paste, swipe typing, a deletion), handed to the game in its turn with the other input.
#include "frontends/window/text_input.h"

#include <emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_set_field_text(const char* text) { sdlfront::TextInput::pushFieldText(text); }
}
