/*
 * Describes the screen, the services and the overlays as one JSON text and hands it to the page's
 * script when it differs from the last one told. Presses come back through the exported functions
 * at the end, which queue named taps instead of acting on the game themselves. A serial ties each
 * control's index to the list it was taken from, so a late press on a replaced screen does
 * nothing.
 */
#include "frontends/web/page_mirror.h"

#include "frontends/window/named_taps.h"
#include "game/screen_description.h"

#include "common/json_text.h"

#include <emscripten.h>

#include <algorithm>

namespace web {

namespace {

const PageMirror* theMirror = nullptr;

EM_JS(void, escape_mirror_show, (const char* json), { escapeMirror(UTF8ToString(json)); });

// What the services component shows, its choices apart from the lines it reads out (a choice's
// line is "N. choice", as the terminal numbers them).
std::string servicesShown(const game::PlaySession& session)
{
    const std::vector<std::string> choices = session.servicesChoices();
    std::vector<std::string> lines;
    for (const std::string& line : session.servicesLines()) {
        bool isChoice = false;
        // Matches by the exact text: with "Yes" as the second choice, the line "2. Yes" is left
        // out of lines and "Yes" stays in choices.
        for (std::size_t i = 0; i < choices.size() && !isChoice; ++i)
            isChoice = line == std::to_string(i + 1) + ". " + choices[i];
        if (!isChoice)
            lines.push_back(line);
    }
    return "{\"lines\":" + common::jsonList(lines) + ",\"choices\":" + common::jsonList(choices) + "}";
}

}  // namespace

PageMirror::PageMirror() { theMirror = this; }

PageMirror::~PageMirror()
{
    // A mirror made later may have taken the pointer over, and must keep it.
    if (theMirror == this)
        theMirror = nullptr;
}

void PageMirror::update(const game::PlaySession& session, const game::SeenPlaces& seen,
                        const overlay::Controls& overlays)
{
    game::ScreenDescription screen = game::describeScreen(session.stage());
    game::markSeenWays(screen, session.scene().frameNumber(), seen);
    // The opening brace is left off because the serial goes in front once it is known; comparing
    // without it keeps the serial out of the test for change.
    std::string now = std::string("\"held\":") + (session.scene().isHeld() ? "true" : "false") +
                      ",\"modal\":" + (session.servicesHoldInput() ? "true" : "false") +
                      ",\"screen\":" + game::toJson(screen) + ",\"services\":" + servicesShown(session) +
                      ",\"overlays\":" + common::jsonList(overlays.words()) +
                      ",\"page\":" + common::jsonList(overlays.openPage()) + "}";
    if (now == told_)
        return;
    told_ = std::move(now);
    if (!sameControls(screen)) {
        ++serial_;
        controls_.clear();
        for (const game::ScreenControl& control : screen.controls)
            controls_.push_back(control.object);
    }
    escape_mirror_show(("{\"serial\":" + std::to_string(serial_) + "," + told_).c_str());
}

bool PageMirror::sameControls(const game::ScreenDescription& screen) const
{
    const auto same = [](const std::weak_ptr<engine::DisplayObject>& a, const game::ScreenControl& b) {
        // Compares ownership, not addresses, so an expired control still differs from a new object
        // placed at the same address.
        return !a.owner_before(b.object) && !b.object.owner_before(a);
    };
    return std::equal(controls_.begin(), controls_.end(), screen.controls.begin(), screen.controls.end(), same);
}

void PageMirror::tap(long serial, std::size_t index) const
{
    if (serial == serial_ && index < controls_.size())
        sdlfront::pushNamedTap({controls_[index], 0});
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_mirror_tap(long serial, int index)
{
    // A negative index is refused before the cast, which would turn it into a huge one.
    if (web::theMirror && index >= 0)
        web::theMirror->tap(serial, static_cast<std::size_t>(index));
}

EMSCRIPTEN_KEEPALIVE void escape_mirror_choose(int number) { sdlfront::pushNamedTap({{}, number}); }

EMSCRIPTEN_KEEPALIVE void escape_mirror_overlay(int index) { sdlfront::pushNamedTap({{}, 0, index}); }
}
