#include "frontends/window/text_input.h"

#include <SDL_keyboard.h>
#include <SDL_timer.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's own field (escape_page.js).
EM_JS(void, escape_show_keyboard, (int x, int y, int w, int h, int keepBottom, const char* text),
      { escapeShowKeyboard(x, y, w, h, keepBottom, UTF8ToString(text)); });
EM_JS(void, escape_hide_keyboard, (), { escapeHideKeyboard(); });
EM_JS(void, escape_keyboard_text, (const char* text), { escapeKeyboardText(UTF8ToString(text)); });
#endif

namespace sdlfront {

namespace {

Uint32 fieldTextEvent()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace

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

void TextInput::pushFieldText(std::string_view text)
{
    SDL_Event event{};
    event.type = fieldTextEvent();
    event.user.timestamp = SDL_GetTicks();
    event.user.data1 = new std::string(text);
    if (SDL_PushEvent(&event) != 1)
        delete static_cast<std::string*>(event.user.data1);
}

std::unique_ptr<std::string> TextInput::takeFieldText(const SDL_Event& event)
{
    if (event.type != fieldTextEvent())
        return nullptr;
    std::unique_ptr<std::string> text(static_cast<std::string*>(event.user.data1));
    shown_ = *text;
    return text;
}

}  // namespace sdlfront
