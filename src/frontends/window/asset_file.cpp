/*
 * Reads an artwork file whole and parses it into a shared, read-only Artwork behind a future.
 * loadArtworkAsset puts readArtworkAsset and the parser in one task, so a failure in either is
 * held by the future until get(). Only an Android build reads through SDL here; the others hand
 * the path to artwork::readArtworkFile.
 */
#include "frontends/window/asset_file.h"

#include "artwork/artwork_file.h"
#include "artwork/artwork_loader.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace sdlfront {

namespace {

struct RWopsCloser {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

}  // namespace

std::string readArtworkAsset(const std::string& path)
{
#ifndef __ANDROID__
    // On a desktop the file is read as every front end reads it, with the same checks and words.
    return artwork::readArtworkFile(path);
#else
    constexpr std::uintmax_t mostBytes = artwork::kMaxArtworkBytes;
    const auto fail = [&](const std::string& what) { throw artwork::ArtworkError(path + ": " + what); };
    std::unique_ptr<SDL_RWops, RWopsCloser> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file)
        fail(std::string("cannot open: ") + SDL_GetError());
    std::string text;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const std::size_t got = SDL_RWread(file.get(), chunk.data(), 1, chunk.size());
        if (got == 0)
            break;
        // Checked before the append, so `text` never outgrows the limit; a file of exactly
        // mostBytes still passes.
        if (text.size() + got > mostBytes)
            fail("too large: more than " + std::to_string(mostBytes >> 20) + " MiB");
        text.append(chunk.data(), got);
    }
    return text;
#endif
}

ArtworkLoading loadArtworkAsset(const std::string& path)
{
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    constexpr auto kWhen = std::launch::deferred;  // a page has no threads to spare
#else
    constexpr auto kWhen = std::launch::async;
#endif
    // The path is captured by value, since the task can run after the caller's string is gone.
    return std::async(kWhen, [path]() -> std::shared_ptr<const artwork::Artwork> {
        return std::make_shared<const artwork::Artwork>(artwork::parseArtwork(readArtworkAsset(path), path));
    });
}

}  // namespace sdlfront
