#pragma once

#include "support/RecordingGlWindow.h"

#include <array>
#include <string>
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
    // The rotations, in order.
    struct TTurn {
        double Angle, X, Y, Z;
    };
    std::vector<TTurn> Rotations;
    // The texts written, one per raster position (their glyphs are drawn only
    // once a context reserved them: MakeContext).
    std::vector<std::string> Texts;

    void ClearGeometry() {
        Shapes.clear();
        Colours.clear();
        Translations.clear();
        RasterPositions.clear();
        Rotations.clear();
        Texts.clear();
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
        Texts.emplace_back();
    }
    void DoRotate(double angle, double x, double y, double z) override {
        TRecordingGlWindow::DoRotate(angle, x, y, z);
        Rotations.push_back({angle, x, y, z});
    }
    void DoCallList(unsigned list) override {
        TRecordingGlWindow::DoCallList(list);
        const unsigned base = GlyphBase();
        if (base != 0 && list >= base && list < base + GlyphCount && !Texts.empty())
            Texts.back().push_back(static_cast<char>(FirstGlyph + (list - base)));
    }
};
