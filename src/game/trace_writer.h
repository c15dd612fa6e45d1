// The trace of what the game does, one line per happening, in the order things happen. The
// script driver writes it always, the window with --trace: the same lines for the same events.
//
//   enter N               the main scene enters frame N
//   native FN ARG...      a call reaches the native services component
//   log TEXT              a debug-log line
//   key NAME prevented|default   after a key press: whether its default handling was stopped
//   event TYPE DATA       a listened-to bridge event; DATA a JSON string or null
//   answer VALUE          what a bridge call answered
// and the script driver's replies (state, shown, locate), written as they are given.
#pragma once

#include "engine/keys.h"
#include "engine/native_extension.h"

#include <functional>
#include <string>

namespace game {

class TraceWriter {
public:
    using Sink = std::function<void(const std::string& line)>;
    explicit TraceWriter(Sink sink) : sink_(std::move(sink)) {}

    void enter(int frame);
    void native(const std::string& function, const engine::WireArgs& args);
    void log(const std::string& text);
    void key(engine::Key key, bool prevented);
    void event(const std::string& type, const engine::Text& data);
    void answer(const engine::WireValue& value);
    void line(const std::string& text) { sink_(text); }

private:
    Sink sink_;
};

}  // namespace game
