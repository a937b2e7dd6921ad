#pragma once

#include "support/RecordingGlWindow.h"

#include <array>
#include <vector>

// The recording control that also keeps the geometry: every Begin-End run
// with its mode and vertices, the colours set, the translations and the
// texts written, in order.
class TGeometryGlWindow : public TRecordingGlWindow {
public:
    using TPoint = std::array<double, 3>;
    using TColour = std::array<double, 4>;
    struct TShape {
        unsigned Mode;
        std::vector<TPoint> Points;
        // The colour set last before the shape began.
        TColour Colour;
    };

    std::vector<TShape> Shapes;
    std::vector<TColour> Colours;
    std::vector<TPoint> Translations;
    // Where texts begin.
    std::vector<TPoint> RasterPositions;

    void ClearGeometry() {
        Shapes.clear();
        Colours.clear();
        Translations.clear();
        RasterPositions.clear();
    }
    TColour LastColour() const {
        return Colours.empty() ? TColour{-1, -1, -1, -1} : Colours.back();
    }

protected:
    void DoBegin(unsigned mode) override {
        TRecordingGlWindow::DoBegin(mode);
        Shapes.push_back({mode, {}, LastColour()});
    }
    void DoVertex3(double x, double y, double z) override {
        TRecordingGlWindow::DoVertex3(x, y, z);
        if (!Shapes.empty())
            Shapes.back().Points.push_back({x, y, z});
    }
    void DoColor(double r, double g, double b, double a) override {
        TRecordingGlWindow::DoColor(r, g, b, a);
        Colours.push_back({r, g, b, a});
    }
    void DoTranslate(double x, double y, double z) override {
        TRecordingGlWindow::DoTranslate(x, y, z);
        Translations.push_back({x, y, z});
    }
    void DoRasterPos3(float x, float y, float z) override {
        TRecordingGlWindow::DoRasterPos3(x, y, z);
        RasterPositions.push_back({x, y, z});
    }
};
