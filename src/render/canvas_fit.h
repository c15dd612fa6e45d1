// The canvas fitted into an output of any size: scaled as large as it fits, keeping its aspect,
// and centred, with bars on the two sides that are left over. The one transform between the
// canvas and the output, both ways: in the output's pixels, which the drawing takes, and in the
// points that a pointer's position and a place on the output are given in (a window's own
// coordinates, several pixels each on a high-DPI display).
#pragma once

#include <algorithm>

namespace render {

struct CanvasSize {
    double width = 0, height = 0;
};

// An output's size in its pixels, and in its points.
struct OutputSize {
    double pixelWidth = 0, pixelHeight = 0;
    double pointWidth = 0, pointHeight = 0;
};

struct Point {
    double x, y;
};

struct CanvasFit {
    double scale = 1;                 // output pixels per canvas pixel
    double originX = 0, originY = 0;  // where the canvas's top left corner lies in the output
    double pixelsPerPointX = 1, pixelsPerPointY = 1;

    // An output whose points are its pixels.
    static CanvasFit of(CanvasSize canvas, double outputWidth, double outputHeight)
    {
        return of(canvas, {outputWidth, outputHeight, outputWidth, outputHeight});
    }

    static CanvasFit of(CanvasSize canvas, OutputSize output)
    {
        CanvasFit fit;
        fit.scale = std::max(std::min(output.pixelWidth / canvas.width, output.pixelHeight / canvas.height), 1e-6);
        fit.originX = (output.pixelWidth - canvas.width * fit.scale) / 2;
        fit.originY = (output.pixelHeight - canvas.height * fit.scale) / 2;
        if (output.pixelWidth > 0 && output.pixelHeight > 0 && output.pointWidth > 0 && output.pointHeight > 0) {
            fit.pixelsPerPointX = output.pixelWidth / output.pointWidth;
            fit.pixelsPerPointY = output.pixelHeight / output.pointHeight;
        }
        return fit;
    }

    // Canvas <-> output pixels.
    double outputX(double canvasX) const { return originX + canvasX * scale; }
    double outputY(double canvasY) const { return originY + canvasY * scale; }
    double canvasX(double outputX) const { return (outputX - originX) / scale; }
    double canvasY(double outputY) const { return (outputY - originY) / scale; }

    // Canvas <-> output points.
    Point canvasAtPoint(double pointX, double pointY) const
    {
        return {canvasX(pointX * pixelsPerPointX), canvasY(pointY * pixelsPerPointY)};
    }
    Point pointAt(double canvasX, double canvasY) const
    {
        return {outputX(canvasX) / pixelsPerPointX, outputY(canvasY) / pixelsPerPointY};
    }
};

}  // namespace render
