// Text drawn once into textures and kept: each block of text (a label, a field's text) at a
// pixel size, in an ink, wrapped to a width. The least recently used blocks are dropped past a
// bound, so that a game showing ever new text keeps a fixed amount of texture memory.
#pragma once

#include "render/sdl_handles.h"
#include "render/text_layout.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace render {

// Text laid out in lines, each centred, in one texture; sizes in output pixels.
struct TextBlock {
    TexturePtr texture;  // null when there is nothing to draw
    int width = 0, height = 0;
    // Where a caret after the last character goes, from the block's top left corner.
    int caretX = 0, caretY = 0, lineHeight = 0;
};

class TextCache {
public:
    static constexpr std::size_t kMostBlocks = 256;
    // The largest block drawn, in pixels across and in all: more than any output shows. Text
    // past these is not laid out, so that a long text costs no more than what can be seen.
    static constexpr int kMostSide = 8192;
    static constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;

    // Throws std::runtime_error naming the font file when it cannot be opened.
    TextCache(SDL_Renderer* target, const std::string& fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The block for the text, made on first use, for a rect `width` by `height` pixels: wrapped
    // text is laid out only as far as the lines that the rect holds (one at least, and one
    // more for a part of a line). Valid until the next call.
    const TextBlock& block(const std::string& text, int pixelSize, std::uint32_t ink, int width, int height,
                           TextFlow flow);
    void clear();  // drops every texture (after the renderer lost them)
    std::size_t size() const { return blocks_.size(); }

private:
    TextBlock make(const std::string& text, int pixelSize, std::uint32_t ink, int width, int height, TextFlow flow);

    SDL_Renderer* target_;
    FontPtr font_;
    int fontSize_ = 0;
    struct Entry {
        std::string key;
        TextBlock block;
    };
    std::list<Entry> blocks_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
};

}  // namespace render
