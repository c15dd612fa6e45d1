// The artwork model: for each symbol, its frame count and what is placed on each of its frames.
//
// File format (JSON, UTF-8):
// {
//   "format": 3,                         // 1 and 2 are read too. 1 has no "points", "width",
//                                        // "radius", "gradient" and no shapes "polygon" and
//                                        // "line"; 1 and 2 have no short forms (marked 3 below)
//   "ticksPerSecond": 24,
//   "canvas": [720, 1280],
//   "symbols": {
//     "<symbol name>": {
//       "frames": <frame count, >= 1>,
//       "placements": [
//         {
//           "name": "q7_btn",            // instance name; required but for "picture"
//           "kind": "button" | "textField" | "clip" | "picture",  // 3: left out, a picture
//           "symbol": "<symbol name>",   // clips only: the symbol the clip instantiates
//           "frames": [first, last],     // the span of frames it is placed on, 1-based, inclusive
//                                        // (3: one frame N may be written N)
//           "rect": [x, y, w, h],        // on the container's canvas, at the first frame
//           "to": [x, y, w, h],          // optional: rect at the last frame (linear tween)
//           "alpha": [from, to],         // optional: opacity 0..1 across the span, default [1, 1]
//                                        // (3: an opacity a that does not change may be written a)
//           "look": {                    // optional
//             "shape": "rect" | "roundRect" | "ellipse" | "polygon" | "line" | "none",
//             "fill": "#rrggbb", "ink": "#rrggbb", "label": "text", "fontSize": 32,
//             "points": [[u, v], ...],   // polygon (>= 3) and line (>= 2) only, and required
//                                        // there: vertices in the rect's unit box, 0..1 each,
//                                        // so that they follow a tweened rect
//             "width": 6,                // line only, and required there: stroke width in
//                                        // canvas px, above 0; the line is drawn in "fill"
//             "radius": 12,              // roundRect only: corner radius in canvas px, >= 0;
//                                        // without it a quarter of the rect's shorter side
//             "gradient": {              // optional, not on "line" or "none": a linear blend
//               "to": "#rrggbb",         // from "fill" at the start to this colour at the end,
//               "direction": "down"      // "down" (top to bottom, the default) or "right"
//             }
//           },
//           "multiline": false,          // text fields only
//           "text": ""                   // text fields only: the text it starts with
//         }
//       ]
//     }
//   }
// }
// The label is drawn over the shape, centred and wrapped to the rect's width.
// A placement is one object for its whole span: it keeps its handlers and, for a clip, its own
// frame and mode while its container moves within the span.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace artwork {

enum class PlacementKind { Button, TextField, Clip, Picture };

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

enum class Shape { Rect, RoundRect, Ellipse, Polygon, Line, None };

// A vertex of a polygon or line in its placement's unit box: (0, 0) the rect's top left corner,
// (1, 1) its bottom right one.
struct Point {
    double u = 0, v = 0;
    bool operator==(const Point&) const = default;
};

enum class GradientDirection { Down, Right };

// A linear blend across the shape's rect, from the look's fill to `to`.
struct Gradient {
    std::uint32_t to = 0;
    GradientDirection direction = GradientDirection::Down;
    bool operator==(const Gradient&) const = default;
};

struct Look {
    Shape shape = Shape::Rect;
    std::uint32_t fill = 0x202020;  // 0xRRGGBB
    std::uint32_t ink = 0xffffff;
    std::string label;
    int fontSize = 32;
    std::vector<Point> points;     // polygon and line
    double width = 0;              // line: stroke width in canvas px
    std::optional<double> radius;  // roundRect: corner radius in canvas px
    std::optional<Gradient> gradient;

    // The corner radius a roundRect of this look has in `rect`: its radius, or a quarter of the
    // shorter side without one, and never more than half the shorter side.
    double cornerRadius(const Rect& rect) const;
    bool operator==(const Look&) const = default;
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
    // Most placements neither move nor fade: those are answered here, without the tween.
    Rect rectAt(int frame) const { return to ? tweenedRect(frame) : rect; }
    double alphaAt(int frame) const { return alphaFrom == alphaTo ? alphaFrom : tweenedAlpha(frame); }
    // The tweens themselves; tweenedRect only for a placement with `to`.
    Rect tweenedRect(int frame) const;
    double tweenedAlpha(int frame) const;
    bool operator==(const Placement&) const = default;
};

struct Symbol {
    std::string name;
    int frameCount = 1;
    std::vector<Placement> placements;
    // The frames run by run: a run starts where the placements that cover a frame change
    // (runStarts, ascending, the first 1) and holds the indices of those placements in placement
    // order, which is also paint order (later ones lie on top). Kept by run rather than by frame
    // so that a long symbol with few placements costs little.
    std::vector<int> runStarts;
    std::vector<std::vector<std::size_t>> runs;
    // For each placement, a number it shares with every placement of the same name, kind and
    // symbol (one object can pass from one to the next), or kUnnamed for an unnamed one.
    static constexpr std::size_t kUnnamed = static_cast<std::size_t>(-1);
    std::vector<std::size_t> sameObject;

    void index();  // fills runStarts, runs and sameObject from placements
    // The placements on a frame from 1 to frameCount, in paint order; std::out_of_range beyond.
    const std::vector<std::size_t>& onFrame(int frame) const;
    bool operator==(const Symbol&) const = default;
};

struct Artwork {
    int ticksPerSecond = 24;
    double canvasWidth = 720;
    double canvasHeight = 1280;
    std::map<std::string, Symbol> symbols;

    const Symbol* find(const std::string& name) const;
    bool operator==(const Artwork&) const = default;
};

}  // namespace artwork
