/*
 * Drives the GL window wrapper through a recording window that logs GL calls as text in Calls, so
 * a test can compare their order and arguments or show that none was made. Bad arguments must
 * raise ERangeError before anything is logged. A capability change makes the context current,
 * switches, reads the GL errors and then, outside a paint, releases the context and asks for a
 * repaint. Tests clear Calls just before the step they judge, since earlier steps leave entries in
 * the same list. Mouse state and glyph lists are checked through the same window.
 */
#include "support/RecordingGlWindow.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TCalls = std::vector<std::string>;

// The two codes rest at opposite values. Reading the init code leaves 1 behind until ResetInitKode
// brings back 0, while reading the other code leaves 0 behind until SetOtherKode brings back 1. A
// second read therefore can't see the same event again.
TEST(GlWindowTest, TheInitAndOtherCodesAreReadOnce) {
    TRecordingGlWindow gl;
    EXPECT_EQ(gl.getInitKode(), 0);
    gl.ResetInitKode();
    EXPECT_EQ(gl.getInitKode(), 0);
    EXPECT_EQ(gl.getInitKode(), 1);
    EXPECT_EQ(gl.getOtherKode(), 0);
    gl.SetOtherKode();
    EXPECT_EQ(gl.getOtherKode(), 1);
    EXPECT_EQ(gl.getOtherKode(), 0);
}

TEST(GlWindowTest, ANegativeEnumerantListOrNameReachesNoGl) {
    TRecordingGlWindow gl;
    // The arrays are big enough for what the calls need (16 values for a matrix, 12 for the
    // control points), so the negative argument is what each call is refused for.
    std::array<int, 16> ints{};
    std::array<double, 16> reals{};
    const std::array<double, 4> vector{1.0, 0.5, 0.25, 1.0};
    std::array<unsigned, 64> buffer{};
    const std::vector<std::function<void()>> calls = {
        [&] { gl.MatrixMode(-1); },
        [&] { gl.RenderMode(-1); },
        [&] { gl.Clear(-1); },
        [&] { gl.Enable(-1); },
        [&] { gl.Disable(-1); },
        [&] { gl.glBegins(-1); },
        [&] { gl.BlendFunc(GLC::SRC_ALPHA, -1); },
        [&] { gl.BlendFunc(-1, GLC::ONE_MINUS_SRC_ALPHA); },
        [&] { gl.NewList(-1, GLC::COMPILE); },
        [&] { gl.NewList(1, -1); },
        [&] { gl.CallList(-1); },
        [&] { gl.ShadeModels(-1); },
        [&] { gl.GetIntegerv(-1, ints); },
        [&] { gl.GetDoubleV(-1, reals); },
        [&] { gl.Lightfv(-1, GLC::POSITION, vector); },
        [&] { gl.Materialfv(GLC::FRONT, -1, vector); },
        [&] { gl.Materialf(GLC::FRONT, -1, 10.0); },
        [&] { gl.ColorMaterial(-1, GLC::AMBIENT_AND_DIFFUSE); },
        [&] { gl.StencilFunc(GLC::ALWAYS, 1, -1); },
        [&] { gl.StencilMask(-1); },
        [&] { gl.Map2(-1, 0, 1, 3, 2, 0, 1, 6, 2, reals); },
        [&] { gl.Map2(GLC::MAP2_VERTEX_3, 0, 1, -3, 2, 0, 1, 6, 2, reals); },
        [&] { gl.EvalMesh2(-1, 0, 10, 0, 10); },
        [&] { gl.PushName(-1); },
        [&] { gl.LoadName(-1); },
        [&] { gl.SelectBuffer(-1, buffer); },
    };
    // Clearing the log in every round ties a call that slips through to its own index in the
    // failure message.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        gl.Calls.clear();
        EXPECT_THROW(calls[i](), ERangeError) << "call " << i;
        EXPECT_TRUE(gl.Calls.empty()) << "call " << i;
    }
    // Zero is a valid value.
    gl.LoadName(0);
    EXPECT_EQ(gl.Calls, TCalls{"LoadName 0"});
}

TEST(GlWindowTest, QueriesNeverWritePastTheCallersArray) {
    TRecordingGlWindow gl;
    std::array<double, 10> ten{};
    // The refusal comes after the part that fits has been written: the ten slots hold 1 to 10 of
    // the sixteen matrix values. A caller that catches the error can't count on its array being
    // unchanged.
    EXPECT_THROW(gl.GetDoubleV(GLC::MODELVIEW_MATRIX, ten), ERangeError);
    for (std::size_t i = 0; i < ten.size(); ++i)
        EXPECT_EQ(ten[i], static_cast<double>(i + 1));
    std::array<double, 16> sixteen{};
    gl.GetDoubleV(GLC::MODELVIEW_MATRIX, sixteen);
    EXPECT_EQ(sixteen[15], 16.0);

    gl.SetWindowSize(500, 400);
    std::array<int, 3> three{-1, -1, -1};
    EXPECT_THROW(gl.GetViewPort(three), ERangeError);
    // The viewport is 0, 0, 500, 400. Three slots take the first three values, and the height is
    // dropped before the error is raised.
    EXPECT_EQ(three, (std::array<int, 3>{0, 0, 500}));
    std::array<int, 4> four{};
    gl.GetViewPort(four);
    EXPECT_EQ(four, (std::array<int, 4>{0, 0, 500, 400}));
}

TEST(GlWindowTest, ShortControlPointsAndSelectionBuffersAreRefused) {
    TRecordingGlWindow gl;
    // Two by two points of three values: the last point starts at
    // 1 * 3 + 1 * 6 = 9 and ends at 12.
    std::vector<double> points(11, 0.0);
    // Eleven values fall one short of the twelve needed and twelve are just enough, so the bound
    // is tested from both sides. The count of 0 shows that the short array was refused before GL
    // could read past its end.
    EXPECT_THROW(gl.Map2(GLC::MAP2_VERTEX_3, 0, 1, 3, 2, 0, 1, 6, 2, points), ERangeError);
    EXPECT_EQ(gl.Count("Map2"), 0);
    points.push_back(0.0);
    gl.Map2(GLC::MAP2_VERTEX_3, 0, 1, 3, 2, 0, 1, 6, 2, points);
    EXPECT_EQ(gl.Count("Map2"), 1);

    std::array<unsigned, 8> buffer{};
    EXPECT_THROW(gl.SelectBuffer(9, buffer), ERangeError);
    gl.SelectBuffer(8, buffer);
    EXPECT_EQ(gl.Count("SelectBuffer 8"), 1);
}

TEST(GlWindowTest, ACapabilityChangedInsideThePaintKeepsTheContextAndAsksNoRepaint) {
    TRecordingGlWindow gl;
    TCalls during;
    // The log is copied inside the handler because Paint goes on adding calls once the handler
    // returns.
    gl.OnPaint = [&] {
        gl.Calls.clear();
        gl.SetBlending(true);
        during = gl.Calls;
        EXPECT_TRUE(gl.Drawing());
    };
    gl.Paint();
    // Neither MakeNotCurrent nor Invalidate may show up here. Releasing the context would take it
    // from the rest of the drawing, and a repaint asked for by every paint would never come to
    // rest.
    EXPECT_EQ(during, (TCalls{"MakeCurrent", "GetError", "Enable 3042", "GetError"}));
    EXPECT_FALSE(gl.Drawing());
    // After the handler: the errors are discarded, the picture flushed and shown.
    EXPECT_EQ(TCalls(gl.Calls.end() - 3, gl.Calls.end()),
              (TCalls{"GetError", "Flush", "SwapBuffers"}));

    gl.Calls.clear();
    gl.SetBlending(false);
    // Outside a paint the same four steps are followed by the release of the context and the
    // request for a repaint.
    EXPECT_EQ(gl.Calls, (TCalls{"MakeCurrent", "GetError", "Disable 3042", "GetError",
                                "MakeNotCurrent", "Invalidate"}));
    EXPECT_FALSE(gl.Blending());
    gl.SetDepthTesting(true);
    EXPECT_TRUE(gl.DepthTesting());
    gl.SetShadeModel(TGLShadeModel::glFlat);
    EXPECT_EQ(gl.ShadeModel(), TGLShadeModel::glFlat);
}

TEST(GlWindowTest, WithoutAPaintHandlerNothingIsDrawn) {
    TRecordingGlWindow gl;
    // Without a handler the paint doesn't even make the context current or swap the buffers.
    gl.Paint();
    EXPECT_TRUE(gl.Calls.empty());
}

TEST(GlWindowTest, AChangeBetweenBeginAndEndRaisesAndStillReleasesTheContext) {
    TRecordingGlWindow gl;
    // Opens a primitive on purpose, since GL accepts no capability change until the matching
    // glEnds.
    gl.glBegins(GLC::LINES);
    gl.Calls.clear();
    try {
        gl.SetLighting(true);
        FAIL() << "no error";
    } catch (const EOpenGL& error) {
        EXPECT_EQ(error.Message(), "operation cannot be performed between glBegin and glEnd");
    }
    // The release and the repaint request must run on the error path too, or the context would
    // stay current after the exception.
    EXPECT_EQ(TCalls(gl.Calls.end() - 2, gl.Calls.end()), (TCalls{"MakeNotCurrent", "Invalidate"}));
    gl.glEnds();
    EXPECT_FALSE(gl.Lighting());
}

// A change made before the context is ready is dropped without an error: Blending still reads
// false and the log stays empty.
TEST(GlWindowTest, WithoutAContextCapabilitiesReachNoGl) {
    TRecordingGlWindow gl;
    gl.Ready = false;
    gl.SetBlending(true);
    EXPECT_FALSE(gl.Blending());
    EXPECT_TRUE(gl.Calls.empty());
}

TEST(GlWindowTest, TheLightsAreCapabilitiesFromLight0) {
    TRecordingGlWindow gl;
    gl.GetLights(7).SetEnabled(true);
    // Light n is switched as capability 16384 + n, so light 7 gives 16391.
    EXPECT_EQ(gl.Count("Enable 16391"), 1);
    EXPECT_TRUE(gl.GetLights(7).Enabled());
    EXPECT_FALSE(gl.GetLights(0).Enabled());
    // LightCount itself is one past the last valid index.
    EXPECT_THROW(gl.GetLights(TglWindow::LightCount), ERangeError);
}

TEST(GlWindowTest, MouseEventsAreStoredAndPassedOn) {
    TRecordingGlWindow gl;
    std::vector<std::string> events;
    gl.OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    gl.OnMouseMove = [&](TShiftState, int, int) { events.push_back("move"); };
    gl.MouseDown(TMouseButton::mbRight, ssRight | ssShift, 10, 20);
    EXPECT_EQ(gl.GetKodeMouse(), 1);
    EXPECT_EQ(gl.GetButtonMouse(), TMouseButton::mbRight);
    EXPECT_EQ(gl.GetShiftMouse(), ssRight | ssShift);
    // The press ends by reading the GL errors.
    EXPECT_EQ(gl.Calls.back(), "GetError");
    gl.ResetKodeMouse();
    gl.MouseMove(ssLeft, 30, 40);
    gl.MouseUp(TMouseButton::mbLeft, 0, 31, 41);
    // The move and the release leave the mouse code at the 0 set by the reset, though the release
    // still updates the position to 31, 41. With no handler set for it, the release adds nothing
    // to events.
    EXPECT_EQ(gl.GetKodeMouse(), 0);
    EXPECT_EQ(gl.GetxMouse(), 31);
    EXPECT_EQ(gl.GetyMouse(), 41);
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,20", "move"}));
}

TEST(GlWindowTest, TextCallsOneGlyphListPerCharacterFrom32To127) {
    TRecordingGlWindow gl;
    bool ready = false;
    gl.OnContextReady = [&] { ready = true; };
    // Uses up the init code, so the 0 read further down must come from MakeContext.
    gl.getInitKode();
    gl.MakeContext(13);
    EXPECT_TRUE(ready);
    EXPECT_EQ(gl.getInitKode(), 0);
    EXPECT_EQ(gl.GlyphBase(), 13u);

    gl.Calls.clear();
    // The list is the glyph base plus the character code minus 32. With base 13, "1" (code 49)
    // calls 13 + 17 = 30 and the space calls 13 itself.
    gl.WriteText(1.0, 2.0, 3.0, "12,3 (+)");
    EXPECT_EQ(gl.Calls,
              (TCalls{"RasterPos3", "CallList 30", "CallList 31", "CallList 25", "CallList 32",
                      "CallList 13", "CallList 21", "CallList 24", "CallList 22"}));
    gl.Calls.clear();
    // Code 127 is the last with a glyph: 13 + 95 = 108. The two bytes above it and the control
    // code 31 are skipped, but the raster position is still set.
    gl.WriteText(0, 0, 0, "\x7f\xc3\xa9\x1f");
    EXPECT_EQ(gl.Calls, (TCalls{"RasterPos3", "CallList 108"}));
    // The base of glCallLists for character codes.
    gl.MakeContext(40);
    gl.Calls.clear();
    gl.ListBase();
    // Adding a character code to 40 - 32 = 8 gives that character's list.
    EXPECT_EQ(gl.Calls, TCalls{"ListBase 8"});
}

TEST(GlWindowTest, WithoutGlyphNamesTextDrawsNothing) {
    TRecordingGlWindow gl;
    // No MakeContext has run, so there is no glyph base to count from.
    gl.WriteText(0, 0, 0, "abc");
    EXPECT_EQ(gl.Count("CallList"), 0);
}

} // namespace
