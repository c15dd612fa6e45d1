/*
 * Draws text into textures with SDL_ttf and hands the same block back while text, size, ink, rect
 * and flow are unchanged. A map finds entries in a list ordered by use: a hit moves its entry to
 * the front, a miss drops the last one at the bound, then lays out and draws a new one. Map and
 * list must change together, since the map holds iterators into the list.
 */
#include "render/text_cache.h"

#include "render/text_layout.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace render {

TextCache::TextCache(SDL_Renderer* target, const std::string& fontPath) : target_(target)
{
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    font_.reset(TTF_OpenFont(fontPath.c_str(), 32));
    if (!font_) {
        // Copied before TTF_Quit; the destructor does not run when a constructor throws, so the
        // library is shut down here.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + fontPath + ": " + reason);
    }
    fontSize_ = 32;
}

TextCache::~TextCache()
{
    clear();
    // The font must close before TTF_Quit, and members are destroyed only after this body.
    font_.reset();
    TTF_Quit();
}

void TextCache::clear()
{
    byKey_.clear();
    blocks_.clear();
}

const TextBlock& TextCache::block(const std::string& text, int pixelSize, std::uint32_t ink, int width, int height,
                                  TextFlow flow)
{
    std::string key = text;
    // The zero byte keeps digits ending the text apart from the numbers that follow.
    key += '\0';
    key += std::to_string(pixelSize) + ' ' + std::to_string(ink) + ' ' + std::to_string(width) + ' ' +
           std::to_string(height) + ' ' + std::to_string(static_cast<int>(flow));
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        // Splicing relinks the node without invalidating iterators, so the map needs no update.
        blocks_.splice(blocks_.begin(), blocks_, found->second);
        return found->second->block;
    }
    if (blocks_.size() >= kMostBlocks) {
        // The key lives in the entry, so the map lets go of it first.
        byKey_.erase(blocks_.back().key);
        blocks_.pop_back();
    }
    blocks_.push_front({key, make(text, pixelSize, ink, width, height, flow)});
    byKey_.emplace(std::move(key), blocks_.begin());
    return blocks_.front().block;
}

TextBlock TextCache::make(const std::string& text, int pixelSize, std::uint32_t ink, int width, int height,
                          TextFlow flow)
{
    if (pixelSize != fontSize_) {
        TTF_SetFontSize(font_.get(), pixelSize);
        fontSize_ = pixelSize;
    }
    TTF_Font* font = font_.get();
    auto measure = [font](const std::string& piece) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0 ? w : 0;
    };
    TextBlock block;
    block.lineHeight = std::max(1, TTF_FontLineSkip(font));
    const std::int64_t lineHeight = block.lineHeight;
    // At least 1, as the width divides below.
    width = std::clamp(width, 1, kMostSide);
    // With lines of 40, a height of 100 gives 100 / 40 + 1 = 3 lines, the last one partly visible.
    const std::int64_t rectLines = std::max<std::int64_t>(height, 0) / lineHeight + 1;
    const std::int64_t roomLines = std::min<std::int64_t>(kMostSide, kMostPixels / width) / lineHeight;
    const auto mostLines = static_cast<std::size_t>(std::max<std::int64_t>(1, std::min(rectLines, roomLines)));
    const std::vector<std::string> lines = breakLines(text, width, flow, mostLines, measure);

    std::vector<int> widths;
    for (const std::string& line : lines)
        widths.push_back(measure(line));
    // breakLines returns at least one line, so there is a maximum and a last width.
    block.width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    block.height = block.lineHeight * static_cast<int>(lines.size());
    // The centred last line's right end: in a block 200 wide, a last line of 100 ends at 150.
    block.caretX = (block.width + widths.back()) / 2;
    block.caretY = block.height - block.lineHeight;
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); }))
        return block;  // only the caret's place
    // A line of one glyph wider than the width it was given can still pass the bound.
    if (block.width > kMostSide || std::int64_t{block.width} * block.height > kMostPixels)
        return block;

    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet)
        return block;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    const SDL_Color colour{static_cast<Uint8>(ink >> 16), static_cast<Uint8>(ink >> 8), static_cast<Uint8>(ink), 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(font, lines[i].c_str(), colour));
        if (!line)
            continue;  // text the font cannot render (broken UTF-8) is left out
        // Copies the glyphs' alpha as it is; blending onto the transparent black sheet would
        // darken their soft edges.
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
        SDL_Rect place{(block.width - widths[i]) / 2, static_cast<int>(i) * block.lineHeight, line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, sheet.get(), &place);
    }
    block.texture.reset(SDL_CreateTextureFromSurface(target_, sheet.get()));
    if (block.texture)
        SDL_SetTextureBlendMode(block.texture.get(), SDL_BLENDMODE_BLEND);
    return block;
}

}  // namespace render
