/*
 * Turns each call into one piece of text and hands it to sink_ at once, adding no line break of
 * its own.
 */
#include "game/trace_writer.h"

#include "components/wire_format.h"
#include "game/key_names.h"

namespace game {

void TraceWriter::enter(int frame) { sink_("enter " + std::to_string(frame)); }

void TraceWriter::native(const std::string& function, const engine::WireArgs& args)
{
    sink_(components::formatNativeCall(function, args));
}

// The text goes out as it is, whereas event data and answers pass through formatWireValue first.
void TraceWriter::log(const std::string& text) { sink_("log " + text); }

void TraceWriter::key(engine::Key key, bool prevented)
{
    sink_("key " + std::string(keyWord(key)) + (prevented ? " prevented" : " default"));
}

void TraceWriter::event(const std::string& type, const engine::Text& data)
{
    sink_("event " + type + " " + components::formatWireValue(data));
}

void TraceWriter::answer(const engine::WireValue& value) { sink_("answer " + components::formatWireValue(value)); }

}  // namespace game
