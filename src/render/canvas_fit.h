// The canvas fitted into an output of any size: scaled as large as it fits, keeping its aspect,
// and centred, with bars on the two sides that are left over.
#pragma once

#include <algorithm>

namespace sdlfront {

struct CanvasSize {
    double width = 0, height = 0;
};

struct CanvasFit {
    double scale = 1;                 // output pixels per canvas pixel
    double originX = 0, originY = 0;  // where the canvas's top left corner lies in the output

    static CanvasFit of(CanvasSize canvas, double outputWidth, double outputHeight)
    {
        CanvasFit fit;
        fit.scale = std::max(std::min(outputWidth / canvas.width, outputHeight / canvas.height), 1e-6);
        fit.originX = (outputWidth - canvas.width * fit.scale) / 2;
        fit.originY = (outputHeight - canvas.height * fit.scale) / 2;
        return fit;
    }

    double outputX(double canvasX) const { return originX + canvasX * scale; }
    double outputY(double canvasY) const { return originY + canvasY * scale; }
    double canvasX(double outputX) const { return (outputX - originX) / scale; }
    double canvasY(double outputY) const { return (outputY - originY) / scale; }
};

}  // namespace sdlfront
