#include "frontends/window/window_frontend.h"

#include "artwork/artwork_loader.h"
#include "frontends/exit_codes.h"
#include "frontends/stop_signals.h"
#include "frontends/window/display_faults.h"
#include "frontends/window/window_game.h"

#include <SDL.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace sdlfront {

namespace {

struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
};

// A stop signal closes the window as the player would: a thread waits on the signals' pipe and
// sends SDL_QUIT, which wakes the loop wherever it waits, so that no signal is lost between the
// loop's look at its events and its sleep.
class QuitOnSignals {
public:
    QuitOnSignals()
    {
        if (pipe2(done_, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe to end the signal watch with");
        watch_ = std::thread([this] {
            pollfd watched[2] = {{signals_.wakeFd(), POLLIN, 0}, {done_[0], POLLIN, 0}};
            while (poll(watched, 2, -1) < 0 && errno == EINTR) {
            }
            if (watched[0].revents & POLLIN) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    }
    ~QuitOnSignals()
    {
        const char byte = 0;
        [[maybe_unused]] const auto wrote = write(done_[1], &byte, 1);
        watch_.join();
        close(done_[0]);
        close(done_[1]);
    }
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    frontends::StopSignals signals_;
    int done_[2] = {-1, -1};
    std::thread watch_;
};

}  // namespace

int runWindow(const WindowOptions& options)
{
    const SdlQuit quitAtTheEnd;
    std::unique_ptr<WindowGame> game;
    try {
        game = std::make_unique<WindowGame>(options);
    } catch (const artwork::ArtworkError& e) {
        std::cerr << e.what() << '\n';  // worded as every front end words it
        return frontends::kExitFailed;
    }
    const QuitOnSignals quitOnSignals;
    handleDisplayFaults([&game] { game->loop().finish(); });
    try {
        game->loop().run();
    } catch (...) {
        // The trace's reader gone (SIGPIPE is ignored, so that the write tells) or any other
        // failure: the record is still closed with the time up to the end.
        handleDisplayFaults({});
        try {
            game->loop().finish();
        } catch (const std::exception&) {
            // The record itself failed: the first failure is the one told.
        }
        throw;
    }
    // From here on the display's refusals about the window are its own ending catching up.
    windowEnding();
    return 0;
}

}  // namespace sdlfront
