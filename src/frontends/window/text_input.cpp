#include "frontends/window/text_input.h"

#include "frontends/window/owned_user_event.h"

#include <SDL_keyboard.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's own field (escape_page.js).
EM_JS(void, escape_show_keyboard, (int x, int y, int w, int h, int keepBottom, const char* text),
      { escapeShowKeyboard(x, y, w, h, keepBottom, UTF8ToString(text)); });
EM_JS(void, escape_hide_keyboard, (), { escapeHideKeyboard(); });
EM_JS(void, escape_keyboard_text, (const char* text), { escapeKeyboardText(UTF8ToString(text)); });
#endif

namespace sdlfront {

TextInput::TextInput()
{
    // SDL starts with text input on where there is no soft keyboard.
    SDL_StopTextInput();
}

void TextInput::open(const SDL_Rect& field, const SDL_Rect& keep, const std::string& text)
{
    SDL_Rect rect = field;
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
    // SDL has no soft keyboard in a browser: the page lays a field of its own over the game's,
    // holding the game's text, and gives it the focus, so that a phone shows its keyboard
    // (escape_page.js).
    escape_show_keyboard(rect.x, rect.y, rect.w, rect.h, keep.y + keep.h, text.c_str());
#else
    (void)keep;
#endif
    shown_ = text;
    open_ = true;
}

void TextInput::close()
{
    if (!open_)
        return;
    SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    escape_hide_keyboard();
#endif
    open_ = false;
}

void TextInput::follow(const std::string& text)
{
    if (!open_ || text == shown_)
        return;
    shown_ = text;
#ifdef __EMSCRIPTEN__
    escape_keyboard_text(text.c_str());
#endif
}

void TextInput::pushFieldText(std::string_view text) { pushOwnedEvent(std::string(text)); }

std::unique_ptr<std::string> TextInput::takeFieldText(const SDL_Event& event)
{
    std::unique_ptr<std::string> text = takeOwnedEvent<std::string>(event);
    if (text)
        shown_ = *text;
    return text;
}

}  // namespace sdlfront
