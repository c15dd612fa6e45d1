// The game in its window, set up and ready to play: the session with the desktop services
// component, the sound, the window with its renderer, and the loop that plays them. runWindow
// plays one to the end; a browser page turns its loop once an animation frame instead.
#pragma once

#include "components/desktop_component.h"
#include "frontends/window/audio_output.h"
#include "frontends/window/window_loop.h"
#include "frontends/window/window_options.h"
#include "game/play_session.h"
#include "game/screen_feedback.h"
#include "game/session_recorder.h"
#include "game/trace_writer.h"
#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <SDL_video.h>

#include <memory>
#include <string>

namespace sdlfront {

class WindowGame {
public:
    // Call startVideo() first (sdl_video.h). Throws std::runtime_error, or artwork::ArtworkError,
    // for what keeps the game from starting: the artwork, the window, the font.
    explicit WindowGame(const WindowOptions& options);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    WindowLoop& loop() { return *loop_; }
    game::PlaySession& session() { return *session_; }
    const game::ScreenFeedback& feedback() const { return feedback_; }
    // The window and its renderer made anew, for a screen whose drawing device was lost and is
    // back (a browser's WebGL context): every texture, the text cache's too, is made again, and
    // the game goes on where it stood. Throws std::runtime_error as the constructor does.
    void remakeScreen();

private:
    // Makes the window and its renderers.
    void openScreen();

    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };

    std::unique_ptr<game::SessionRecorder> recorder_;
    game::TraceWriter trace_;
    AudioOutput audio_;
    std::shared_ptr<components::DesktopComponent> services_;
    game::ScreenFeedback feedback_;
    bool notebookOpen_ = false;
    std::unique_ptr<game::PlaySession> session_;
    std::string fontPath_;
    bool sceneBars_ = false;
    bool traced_ = false;  // --trace: which renderer is taken is told too
    WindowSize size_{0, 0};
    Uint32 windowFlags_ = 0;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    render::RendererPtr target_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<WindowLoop> loop_;
};

}  // namespace sdlfront
