// The artwork model: for each symbol, its frame count and what is placed on each of its frames.
//
// File format (JSON, UTF-8):
// {
//   "format": 1,
//   "ticksPerSecond": 24,
//   "canvas": [720, 1280],
//   "symbols": {
//     "<symbol name>": {
//       "frames": <frame count, >= 1>,
//       "placements": [
//         {
//           "name": "q7_btn",            // instance name; required but for "picture"
//           "kind": "button" | "textField" | "clip" | "picture",
//           "symbol": "<symbol name>",   // clips only: the symbol the clip instantiates
//           "frames": [first, last],     // the span of frames it is placed on, 1-based, inclusive
//           "rect": [x, y, w, h],        // on the container's canvas, at the first frame
//           "to": [x, y, w, h],          // optional: rect at the last frame (linear tween)
//           "alpha": [from, to],         // optional: opacity 0..1 across the span, default [1, 1]
//           "look": {                    // optional
//             "shape": "rect" | "roundRect" | "ellipse" | "none",
//             "fill": "#rrggbb", "ink": "#rrggbb", "label": "text", "fontSize": 32
//           },
//           "multiline": false,          // text fields only
//           "text": ""                   // text fields only: the text it starts with
//         }
//       ]
//     }
//   }
// }
// A placement is one object for its whole span: it keeps its handlers and, for a clip, its own
// frame and mode while its container moves within the span.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class PlacementKind { Button, TextField, Clip, Picture };

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

enum class Shape { Rect, RoundRect, Ellipse, None };

struct Look {
    Shape shape = Shape::Rect;
    std::uint32_t fill = 0x202020;  // 0xRRGGBB
    std::uint32_t ink = 0xffffff;
    std::string label;
    int fontSize = 32;
};

struct Placement {
    std::string name;
    PlacementKind kind = PlacementKind::Picture;
    std::string symbol;  // clips only
    int firstFrame = 1;
    int lastFrame = 1;
    Rect rect;
    std::optional<Rect> to;
    double alphaFrom = 1.0;
    double alphaTo = 1.0;
    Look look;
    bool multiline = false;  // text fields only
    std::string text;        // text fields only

    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    // The rect and opacity at a frame of the span, tweened linearly from first to last frame.
    Rect rectAt(int frame) const;
    double alphaAt(int frame) const;
};

struct Symbol {
    std::string name;
    int frameCount = 1;
    std::vector<Placement> placements;
    // For each frame (index frame - 1), the indices of the placements that cover it, in
    // placement order (which is also paint order: later ones lie on top).
    std::vector<std::vector<std::size_t>> byFrame;

    void index();  // fills byFrame from placements
};

struct Artwork {
    int ticksPerSecond = 24;
    double canvasWidth = 720;
    double canvasHeight = 1280;
    std::map<std::string, Symbol> symbols;

    const Symbol* find(const std::string& name) const;
};

}  // namespace platform
