// The soak: a long run of random events against the game, built with the address and
// undefined-behaviour sanitizers, that checks after every event the rules of soak_checks.h and,
// now and then, that the heap stays flat. The same seed gives the same run.
//
//   soak [--seed N] [--events N] [--artwork FILE]
//
// Exit codes: 0 when every event ran and every rule held, 1 when a rule broke (the line names
// the seed and the event), 2 for bad options or artwork. A sanitizer report ends it on its own.
#include "artwork/artwork_loader.h"
#include "frontends/last_resort.h"
#include "game/play_session.h"
#include "game/session_recorder.h"
#include "soak/soak_checks.h"
#include "support/random_player.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t kHeapEvery = 1000;     // events between two looks at the heap
constexpr std::uint64_t kLeastWarmUp = 20000;  // events before the heap's baseline is set
constexpr std::size_t kHeapSlack = 4u << 20;   // growth past the baseline taken as a leak

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t events = 100000;
    std::string artworkPath = ESCAPE_ARTWORK_PATH;
};

bool readOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        char* end = nullptr;
        if (name == "--seed")
            options.seed = std::strtoull(argv[i + 1], &end, 10);
        else if (name == "--events")
            options.events = std::strtoull(argv[i + 1], &end, 10);
        else if (name == "--artwork")
            options.artworkPath = argv[i + 1];
        else
            return false;
        if (end && *end != '\0')
            return false;
    }
    return argc % 2 == 1;
}

int soakRun(int argc, char** argv)
{
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << "usage: soak [--seed N] [--events N] [--artwork FILE]\n";
        return 2;
    }
    std::set<int> framesEntered;
    game::GameOptions gameOptions;
    try {
        gameOptions.artwork = std::make_shared<const artwork::Artwork>(game::loadGameArtwork(options.artworkPath));
    } catch (const artwork::ArtworkError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    gameOptions.sceneEntered = [&](int frame) { framesEntered.insert(frame); };
    // The inputs are recorded as a window's are, into a stream that keeps nothing: the soak
    // watches the recorder for faults on any input, not for what it writes.
    std::ostream nowhere(nullptr);
    game::SessionRecorder recorder(nowhere);
    game::PlaySession session(gameOptions, &recorder);
    game::Game& game = session.game();
    random_play::RandomPlayer player(session, options.seed);
    soak::HeapWatch heap(std::max(kLeastWarmUp, options.events / 10), kHeapSlack);

    const auto started = std::chrono::steady_clock::now();
    std::map<std::string_view, std::uint64_t> sent;
    std::size_t mostPending = 0;
    for (std::uint64_t event = 1; event <= options.events; ++event) {
        const std::string_view kind = player.step();
        ++sent[kind];
        mostPending = std::max(mostPending, game.stage().pendingTimers());
        auto broken = soak::brokenRule(game);
        if (!broken && event % kHeapEvery == 0)
            broken = heap.sample(event, game);
        if (broken) {
            std::cout << "soak: seed " << options.seed << ", event " << event << " (" << kind << "): " << *broken
                      << '\n';
            return 1;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    const engine::Stage& stage = game.stage();
    std::cout << std::fixed << std::setprecision(1) << "soak: seed " << options.seed << ", " << options.events
              << " events in " << took.count() << " s ("
              << static_cast<std::uint64_t>(static_cast<double>(options.events) / took.count())
              << " a second), every rule held\n";
    std::cout << "events:";
    for (const auto& [kind, count] : sent)
        std::cout << ' ' << kind << ' ' << count;
    std::cout << "\ngame time " << std::chrono::floor<std::chrono::seconds>(stage.now()).count() << " s; "
              << framesEntered.size() << " frames of the main scene entered; timers armed " << stage.timersArmed()
              << ", fired " << stage.timersFired() << ", cancelled " << stage.timersCancelled()
              << ", most pending at once " << mostPending << "; bridge events heard " << player.eventsHeard() << '\n';
    std::cout << "heap in use (texts and timers left out): " << heap.baseline() / 1024 << " KiB after warming up, "
              << heap.highest() / 1024 << " KiB at most, " << heap.last() / 1024 << " KiB at the end\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return frontends::runAsFrontEnd(std::cout, std::cerr, [&] { return soakRun(argc, argv); });
}
