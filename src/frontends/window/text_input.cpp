#include "frontends/window/text_input.h"

#include <SDL_keyboard.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>
#endif

namespace sdlfront {

TextInput::TextInput()
{
    // SDL starts with text input on where there is no soft keyboard.
    SDL_StopTextInput();
}

void TextInput::open(const SDL_Rect& field)
{
    SDL_Rect rect = field;
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
    // SDL has no soft keyboard in a browser: the page lays a field of its own over the game's
    // and gives it the focus, so that a phone shows its keyboard (escape_page.js).
    emscripten_run_script(("escapeShowKeyboard(" + std::to_string(rect.x) + "," + std::to_string(rect.y) + "," +
                           std::to_string(rect.w) + "," + std::to_string(rect.h) + ")")
                              .c_str());
#endif
    open_ = true;
}

void TextInput::close()
{
    if (!open_)
        return;
    SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    emscripten_run_script("escapeHideKeyboard()");
#endif
    open_ = false;
}

}  // namespace sdlfront
