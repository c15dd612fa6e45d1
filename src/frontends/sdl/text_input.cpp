#include "frontends/sdl/text_input.h"

#include <SDL_keyboard.h>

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
    open_ = true;
}

void TextInput::close()
{
    if (!open_)
        return;
    SDL_StopTextInput();
    open_ = false;
}

}  // namespace sdlfront
