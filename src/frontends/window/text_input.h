// Text input for the focused text field: on a phone the soft keyboard, kept clear of the field;
// on a desktop the keyboard's text (and the input method's window beside the field).
#pragma once

#include <SDL_rect.h>

namespace sdlfront {

class TextInput {
public:
    TextInput();  // starts closed: keys are keys until a field is tapped
    // A tap on the field, `field` in window coordinates: opens text input, or opens it again
    // (a soft keyboard that the player put away comes back on every tap).
    void open(const SDL_Rect& field);
    void close();
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace sdlfront
