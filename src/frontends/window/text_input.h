// Text input for the focused text field: on a phone the soft keyboard, kept clear of the field;
// on a desktop the keyboard's text (and the input method's window beside the field). In a
// browser page, which SDL gives no soft keyboard, the page's own field takes the typing and
// hands over its whole text as it changes (takeFieldText), and is told the game's text in turn.
#pragma once

#include <SDL_events.h>
#include <SDL_rect.h>

#include <memory>
#include <string>
#include <string_view>

namespace sdlfront {

class TextInput {
public:
    TextInput();  // starts closed: keys are keys until a field is tapped
    // A tap on the field, `field` in window coordinates, holding `text`: opens text input, or
    // opens it again (a soft keyboard that the player put away comes back on every tap).
    // `keep`: what is to stay in sight above a soft keyboard (the field and what confirms it).
    void open(const SDL_Rect& field, const SDL_Rect& keep, const std::string& text);
    void close();
    bool isOpen() const { return open_; }
    // The field's text as the game now holds it, for a keyboard that keeps a text of its own:
    // it is told when the two differ (a desktop's Backspace went to the game, a text was cut).
    void follow(const std::string& text);

    // The whole text of the page's field, queued as an SDL event so that it reaches the game in
    // its turn among the other input.
    static void pushFieldText(std::string_view text);
    // The text an event of pushFieldText carries, which the page's field now shows; null for
    // any other event. Takes the text: call it once for each event.
    std::unique_ptr<std::string> takeFieldText(const SDL_Event& event);

private:
    bool open_ = false;
    std::string shown_;  // what the page's field was last known to hold
};

}  // namespace sdlfront
