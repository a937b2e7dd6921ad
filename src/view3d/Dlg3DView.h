#pragma once

#include "model/DialogFactories.h"
#include "view3d/GlWindow.h"
#include "view3d/PictureLayout.h"
#include "view3d/ResultExtremes.h"
#include "view3d/View3DRecord.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TGridTable;

// What the 3D view needs of the main window.
struct T3DViewHost {
    // The main window's DrawGraph: set by the commands that show a result
    // graph, cleared by those that open a dialog.
    std::function<bool()> DrawGraph;
    // Refreshes every toolbar and the view's menu items.
    std::function<void()> EnableAllButtons;
    // The view has closed: the main window forgets it.
    std::function<void()> Close3DView;
    // Refreshes the view tools (the history steps, the mouse modes).
    std::function<void()> CheckTransformButtons;
    // Shows the hiding pop-up menu at the mouse cursor with these captions of
    // its four items (hide selected, hide all but the selected, reverse
    // hiding, show all).
    std::function<void(const std::array<std::string, 4>& captions)> PopupHidingMenu;
};

// What the selection of the 3D view tells the main window (each may be
// empty).
struct T3DViewSelectionHost {
    // Panel 0 of the status bar: the summary of the selection.
    std::function<void(const std::string& text)> ShowSelectionStatus;
    // The selection changed: the copy and paste buttons follow it.
    std::function<void()> UdpateCopyToolButtons;
    // A pick reached an object of a kind (0 piles, 1 nodes, 2 plates, 3
    // beams) with this number: the main window's add and edit windows of
    // that kind follow it.
    std::function<void(int kind, int number)> ObjectPicked;
};

// What the animation needs of the main window: its timer and its current
// push-over step (each may be empty).
struct T3DViewAnimationHost {
    // Starts or stops the timer, at this interval (ms).
    std::function<void(bool running, int interval)> RunTimer;
    // A new interval, whether the timer runs or not.
    std::function<void(int interval)> SetTimerInterval;
    std::function<void(int step)> SetCurrentStepPush;
};

// The picture commands need the window system: the window that holds the
// view installs them (view3d/ui/ViewPicture.h).
struct T3DViewPictureCommands {
    std::function<void()> Print;
    std::function<void()> PageSetup;
    std::function<void()> SaveBitmap;
};

// The display lists of the scene, by their fixed names.
namespace SceneList {
constexpr int SoilLayers = 1;
constexpr int Cap = 2;
constexpr int Piles = 3;
constexpr int GridLines = 4;
constexpr int CapResponse = 5;
constexpr int Loading = 6;
constexpr int DistLoad = 7;
constexpr int PileDiagrams = 8;
constexpr int DistLoadPlates = 9;
constexpr int DistLoadBeams = 10;
constexpr int BeamDiagrams = 11;
constexpr int ConcLoadBeams = 12;
} // namespace SceneList

// The 3D view: the record of what it shows and of what the user picked
// (T3DViewRecord, whose Selection the view draws and opens to the cap's
// editing as ViewSelection()), its window events, redraws and commands. There
// is at most one, reached through Dlg3DView(); the main window and the
// drawers reach the view through it, the layers below through its selection.
// Every GL call goes through its control GL; the window that holds it
// (view3d/ui/Dlg3DViewWindow.h) forwards its events here.
//
// The frame (display lists, projection, model and cap boxes, grid lines), the
// camera with its mouse handling and history, and the picture for printing
// and saving are here, and so are picking, selection, hiding and the openers
// of the companion windows. The drawers of the soil, cap, piles, loads and
// results come with their own code. A companion window opens once its subsystem has
// registered its factory; until then its flag stays False.
class TDlg3DView : public T3DViewRecord, public ISelectionView {
public:
    static constexpr const char* Caption = "Torvi - 3D View";
    // The client area of a new window, and the control within it.
    static constexpr int ClientWidth = 503;
    static constexpr int ClientHeight = 400;
    static constexpr int GLWidth = 500;
    static constexpr int GLHeight = 400;

    // The window's creation: every default of the record and of the view,
    // the control's settings and paint handler, the selection lists sized
    // to the tables' maxima and empty. The view becomes Dlg3DView().
    TDlg3DView(TglWindow& gl, T3DViewHost host);
    ~TDlg3DView();
    TDlg3DView(const TDlg3DView&) = delete;
    TDlg3DView& operator=(const TDlg3DView&) = delete;

    // The OpenGL control.
    TglWindow& GL;
    void SetSelectionHost(T3DViewSelectionHost host) { fSelectionHost = std::move(host); }
    void SetAnimationHost(T3DViewAnimationHost host) { fAnimationHost = std::move(host); }

    // ---- Window events ----
    // The view became the active child window. The first time: the boxes,
    // extremes, default section cut and font (the GL steps wait for a
    // context); always: a
    // repaint, FormActive, and with a model the toolbar and the texts of an
    // SI or 3-D model.
    void FormActivate();
    // Another window became active: only while the main window's DrawGraph is
    // set, FormActive := False and the toolbar is refreshed.
    void FormDeActivate();
    // The window closes and frees itself: Dlg3DView() is nullptr from here
    // and the main window's Close3DView runs.
    void FormClose();
    // The window's client area (the window reports it before FormResize).
    void SetClientSize(int width, int height);
    // Boxes recomputed, the control fitted to the client area, the display
    // lists marked for rebuilding. ResizeWindow (called by the main window
    // each time it shows the view) is the same.
    void FormResize();
    void ResizeWindow() { FormResize(); }

    // ---- Redraws ----
    // Repaint only: the display lists are reused (after a camera change).
    void RedrawFigure();
    // The display lists are rebuilt at the next paint: after every change of
    // model, results or display options.
    void RedrawComplete() override;
    // As RedrawComplete, after a change of piles, cap or drawing style.
    void ReDrawPileChanges() override;
    // Every selection cleared, then ReDrawPileChanges.
    void ReDrawResetSelectPile() override;
    // The paint handler of the control: the display lists rebuilt when the
    // control's init code is 0, then one frame.
    void glRender();

    // ---- The frame (Dlg3DViewScene.cpp) ----
    // Projection and fit scale; unless ImmediateMode is 1, the twelve display
    // lists compiled from the drawers.
    void glSetupRC();
    // One frame with the current camera: the lists replayed or, in immediate
    // mode, the drawers called.
    void DrawFigure(int kode);
    // The orthographic projection of the control: one unit a pixel, the
    // origin at the centre.
    void SetOrtho();
    // The grid lines of the model box, when showgrid is True.
    void DrawGridLines();
    // The frame drawn once without display lists into whatever surface is
    // bound (printing, saving), with the fit scale of the current window.
    void DrawPicture();

    // ---- The boxes (Dlg3DViewBoxes.cpp) ----
    // The model box from the pile heads and tips, the soil layers and the
    // cap mesh, with its margins; without panning the pan centres it.
    void GetMaxDims() override;
    // The box of the cap: from the cap size or, where it is 0, from the pile
    // heads.
    void GetCapDims() override;

    // ---- The scene's drawers, each drawing through GL both inside a list
    // compile and in immediate mode. The loads of a flexible cap are those
    // of the main window's gatherers (CapLoadSource(), view3d/CapLoadSource.h)
    // and are not drawn while none is registered ----
    void DrawAllSoilLayers();
    void DrawCap();
    void DrawPiles();
    void DrawCapResponse();
    void DrawLoading();
    void DrawDistLoad();
    void DrawDistLoadPlates();
    void DrawDistLoadBeams();
    void DrawConcLoadBeams();
    void DrawPileDiagrams();
    void DrawBeamDiagrams();
    void DrawVerticalLines();
    void DrawAxes();
    void DrawContourLegend();
    void DrawCapContourLegend();
    // The rubber band of a selection or zoom window (Dlg3DViewPicking.cpp).
    void DrawSelectionBox();
    // A pick released at (X, Y) (Dlg3DViewPicking.cpp): the scene drawn once
    // with pick names into a selection buffer around the release point (the
    // box from the press point in a box mode, else 6 x 6 pixels); the hits
    // of the kinds whose mode is on become the selection: a plain pick
    // replaces it, Shift adds, Ctrl toggles, the right button always sets.
    // A pick that hits nothing clears it. kode is not read.
    void ProcessSelection(int X, int Y, int kode, TMouseButton Button, TShiftState Shift);

    // ---- The soil layers (Dlg3DViewSoil.cpp); ns a NewerSoilLayer row,
    // positions in drawing units ----
    // One layer by the ground: a box, a layer whose top follows the ground,
    // or nothing when it lies above the ground.
    void DrawAnySoilLayer(int ns);
    void DrawRectSoilLayer(int ns, double Xpos, double Xpos2);
    void DrawGeneralSoilLayer(int ns, double Xpos, double Xpos2);
    // The labels at Xpos and Xpos2 printing the depths xPosd and xPos2d
    // (model units).
    void DrawSoilLayerLabels(int ns, double Xpos, double Xpos2, double xPosd, double xPos2d);
    // The colour of the layer's soil type with alpha trans.
    void SetColorLayer(int i, double trans);
    std::string GetLayerLabel(int i) const;

    // ---- The cap (Dlg3DViewCap.cpp) ----
    // A rigid rectangular cap whose bottom follows the pile heads.
    void DrawNonRegularCapCoords();

    // ---- Result values (Dlg3DViewResultValues.cpp): what the main window
    // registered (SceneResults()), read in place; i a pile row, k (or j) a
    // station from the head (negative reads as 0); 0 for anything the
    // results lack and for a kind the selection has no results of
    // (SceneResults.h). While ShowPushOverResults the piles and the rigid cap
    // read step CurrentStepPush of the push-over arrays ----
    // Column k of station j of pile i.
    double GetPileResultFloats(int i, int j, int k) const;
    // Column i of row k of the pile-head table PileRes, or its push-over
    // counterpart.
    double GetPileResultFloat(const TGridTable& PileRes, int i, int k) const;
    double DisplX(int i, int k) const;
    double DisplY(int i, int k) const;
    double Displ(int i, int k) const;
    double DisplZ(int i, int k) const;
    double TotalDispl(int i, int k) const;
    double MomentZ(int i, int k) const;
    double Moment(int i, int k) const;
    double MomentY(int i, int k) const;
    double TotalMoment(int i, int k) const;
    double ShearY(int i, int k) const;
    double Shear(int i, int k) const;
    double ShearZ(int i, int k) const;
    double TotalShear(int i, int k) const;
    double SoilReactionY(int i, int k) const;
    double SoilReaction(int i, int k) const;
    double SoilReactionZ(int i, int k) const;
    double TotalSoilReaction(int i, int k) const;
    double AxialForce(int i, int k) const;
    double TotalStress(int i, int k) const;
    double FlexBendZ(int i, int k) const;
    double FlexBend(int i, int k) const;
    double FlexBendY(int i, int k) const;
    // Rotations (radians) about the local z and y axes.
    double RotatZZ(int i, int k) const;
    double RotatYY(int i, int k) const;
    // 1 where a plastic hinge has formed about that axis.
    int HingeZZ(int i, int k) const;
    int HingeYY(int i, int k) const;
    // The head's displacements along X, Y, Z and the tip's along X.
    double DispX(int i) const;
    double DispY(int i) const;
    double DispZ(int i) const;
    double DispXT(int i) const;
    // Rigid-cap displacement i (3-D: 1 to 3 displacements, 4 to 6 rotations;
    // 2-D: 1, 2 displacements, 3 the rotation).
    double GetPileCapResult(int i) const;
    // Pile quantity index (of the contour and diagram windows: 8 in a 2-D
    // model, 17 in a 3-D one) at station j of pile i.
    double GetContourValue(int index, int i, int j) const;
    // The flexible cap's result arrays at [i][j] or [i][j][k]; 0 for a node,
    // plate or beam without results.
    double NodeResults(int i, int j) const;
    double ElemResults(int i, int j, int k) const;
    double BeamResults(int i, int j, int k) const;
    // Cap quantities by variable type and index: at node i (0 displacements,
    // 1 reactions, 2 slab forces, 3 slab stresses), at integration point j
    // of plate i (types 0 and 1 read node i), at station j of beam i (0
    // forces and moments, 1 displacements and rotations).
    double GetCapContourValue(int itype, int index, int i) const;
    double GetCapElemContourValue(int itype, int index, int i, int j) const;
    double GetCapBeamContourValue(int itype, int index, int i, int j) const;
    // The same by name (Dlg3DViewCapResultNames.cpp): at node i
    // displacements, rotations, reactions, slab moments and shears per unit
    // width, stresses at the top and bottom faces; at integration point j of
    // plate i the slab quantities; at station j of beam i forces, moments,
    // displacements and rotations.
    double CapDisplX(int i) const;
    double CapDisplY(int i) const;
    double CapDisplZ(int i) const;
    double CapRotX(int i) const;
    double CapRotY(int i) const;
    double CapRotZ(int i) const;
    double CapForceX(int i) const;
    double CapForceY(int i) const;
    double CapForceZ(int i) const;
    double CapMomX(int i) const;
    double CapMomY(int i) const;
    double CapMomZ(int i) const;
    double CapMomentYY(int i) const;
    double CapMomentZZ(int i) const;
    double CapMomentYZ(int i) const;
    double CapForceQxy(int i) const;
    double CapForceQxz(int i) const;
    double CapSigmaTopYY(int i) const;
    double CapSigmaTopZZ(int i) const;
    double CapSigmaTopYZ(int i) const;
    double CapSigmaBotYY(int i) const;
    double CapSigmaBotZZ(int i) const;
    double CapSigmaBotYZ(int i) const;
    double CapElemMomentYY(int i, int j) const;
    double CapElemMomentZZ(int i, int j) const;
    double CapElemMomentYZ(int i, int j) const;
    double CapElemForceQxy(int i, int j) const;
    double CapElemForceQxz(int i, int j) const;
    double CapElemSigmaTopYY(int i, int j) const;
    double CapElemSigmaTopZZ(int i, int j) const;
    double CapElemSigmaTopYZ(int i, int j) const;
    double CapElemSigmaBotYY(int i, int j) const;
    double CapElemSigmaBotZZ(int i, int j) const;
    double CapElemSigmaBotYZ(int i, int j) const;
    double CapBeamForceX(int i, int j) const;
    double CapBeamForceY(int i, int j) const;
    double CapBeamForceZ(int i, int j) const;
    double CapBeamMomX(int i, int j) const;
    double CapBeamMomY(int i, int j) const;
    double CapBeamMomZ(int i, int j) const;
    double CapBeamDisplX(int i, int j) const;
    double CapBeamDisplY(int i, int j) const;
    double CapBeamDisplZ(int i, int j) const;
    double CapBeamRotX(int i, int j) const;
    double CapBeamRotY(int i, int j) const;
    double CapBeamRotZ(int i, int j) const;
    // Integration point j of plate i, model units.
    double CapElemXc(int i, int j) const;
    double CapElemYc(int i, int j) const;
    double CapElemZc(int i, int j) const;

    // ---- Primitives (Dlg3DViewScene.cpp, Dlg3DViewPrimitives.cpp) ----
    // They draw in the current transformation with the caller's colour. Back
    // faces are culled, so the vertex order of every filled primitive is part
    // of its contract: a caller picks the winding (or a negative size) that
    // faces outward. Elliptic sections lie in the plane x = 0, half-axes Rad1
    // along Y and Rad2 along Z, nSec segments closed by a repeated first point.
    // One GL_LINES segment.
    void DrawLine(double x, double y, double z, double x1, double y1, double z1);
    // A round point of 6 pixels.
    void DrawNode(double x, double y, double z);
    // Many of them: the state of a round point of 6 pixels set once, the
    // points, the state undone.
    void BeginNodePoints();
    void DrawNodePoint(double x, double y, double z);
    void EndNodePoints();
    // The quadrilateral P0..P3 as a fan from its centroid.
    void DrawSolidRect(double x0, double x1, double x2, double x3, double y0, double y1, double y2,
                       double y3, double z0, double z1, double z2, double z3);
    // Rectangles centred on an axis in the plane x, y or z (X1: the opposite
    // winding of X).
    void DrawSolidRectX(double x, double Capy, double Capz);
    void DrawSolidRectX1(double x, double Capy, double Capz);
    void DrawSolidRectY(double capx, double y, double Capz);
    void DrawSolidRectZ(double capx, double Capy, double z);
    // Their outlines, through the same corners in the same order.
    void DrawRectX(double x, double Capy, double Capz);
    void DrawRectY(double capx, double y, double Capz);
    void DrawRectZ(double capx, double Capy, double z);
    // The box of full sizes centred at the origin: six faces facing outward,
    // or its twelve edges.
    void DrawSolidPara3D(double capx, double Capy, double Capz);
    void DrawPara3D(double capx, double Capy, double Capz);
    void DrawEllipse(double Rad1, double Rad2, int nSec);
    // Rad1 is a diameter.
    void DrawCircumference(double Rad1, int nSec);
    // A filled ellipse; dir 1 the opposite winding.
    void DrawSolidEllipse(double Rad1, double Rad2, int nSec, int dir);
    void DrawCircle(double Rad1, int nSec, int dir);
    // An arc of radius Rad1 in the plane z = 0 from Ang1 to Ang2 degrees,
    // angle 0 along Y and 90 along X.
    void DrawArcZ(double Rad1, double Ang1, double Ang2, int nSec);
    // The side of an elliptic cylinder along X from -Height/2 to Height/2.
    void DrawSideShaft(double Rad1, double Rad2, double Height, int nSec, int dir);
    void DrawWireSideShaft(double Rad1, double Rad2, double Height, int nSec);
    // A cylinder along X of length capx and diameters Capy, Capz centred at
    // the origin.
    void DrawSolidCylinderX(double capx, double Capy, double Capz, int nSec);
    void DrawWireCylinderX(double capx, double Capy, double Capz, int nSec);
    // The quadrilateral or segment within the depth band [xmin, xmax]: none
    // wholly outside it; one crossing its boundary only when the mean of its
    // x lies in the band. kodes 1 adds its copy at x = xmax (the quadrilateral
    // reversed).
    void DrawSolidRectDepth(double x0, double x1, double x2, double x3, double y0, double y1,
                            double y2, double y3, double z0, double z1, double z2, double z3,
                            double xmin, double xmax, int kodes);
    void DrawLineDepth(double x0, double y0, double z0, double x1, double y1, double z1,
                       double xmin, double xmax, int kodes);
    // The general-shape rigid cap: one prism per CapSurfaces row.
    void DrawGeneralShapeWireCap();
    void DrawGeneralShapeSolidCap();
    // The angle in degrees that a direction at x radians shows once one of
    // its components is scaled by d; 90 when cos x is 0.
    static double GetDefAngle(double d, double x);

    // ---- Colours, axes and connection symbols (Dlg3DViewColours.cpp,
    // Dlg3DViewSymbols.cpp) ----
    // Pile i by selection, highlight and layout pile, else grey.
    void SetPileColor(int i);
    // The stretch of pile i at depth x (drawing units): as SetPileColor, else
    // by the pile-colour scheme (black by default). k1 is the increment.
    void SetPileColorSect(int k1, int i, double x);
    void SetBeamColor(int i);
    // k1 0 is the darker plain blue.
    void SetBeamColorSect(int k1, int i, double x);
    void SetElemColor(int i);
    void SetNodeColor(int i);
    // Any of the load and spring displays that make the cap translucent.
    bool AnyLoadDisplay() const;
    // The local axes at the current origin, 40 pixels; kode 1 the X axis black.
    void DrawAxesLocal(int kode);
    // The connection symbols of pile np at the current origin (local X down
    // the pile).
    void DrawPileHeadConnections(int np);
    // One symbol in the plane of local X and Y (ikode 1) or Z (ikode 2).
    void DrawPinned(int ikode);
    void DrawFixed(int ikode);
    void DrawSpring(int ikode);
    // Drawing units per screen pixel at the current zoom and fit.
    double PixelSize() const;

    // ---- Load, spring and specified-displacement symbols
    // (Dlg3DViewLoadSymbols.cpp). Each draws at (cx, cy, cz) of the caller's
    // frame, along axis 1 (X), 2 (Y) or 3 (Z), sized from the smaller cap box
    // side and its kind's options, and gives back the caller's matrix with
    // depth testing on. A zero force, moment or spring draws nothing; the
    // specified displacements and rotations are drawn also for 0. cxx
    // receives the far-end offset of a distributed symbol ----
    void DrawForce(int axis, double Value, double cx, double cy, double cz);
    void DrawNForce(int axis, double Value, double cx, double cy, double cz);
    void DrawForceB(int axis, double Value, double cx, double cy, double cz);
    void DrawResForce(double Valuex, double Valuey, double Valuez, double cx, double cy, double cz);
    void DrawDForce(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                    double& cxx);
    void DrawDForceB(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                     double& cxx);
    void DrawCSpring(int axis, double Value, double cx, double cy, double cz);
    void DrawDSpring(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                     double& cxx);
    void DrawDSpringB(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                      double& cxx);
    void DrawMoment(int axis, double Value, double cx, double cy, double cz);
    void DrawMomentB(int axis, double Value, double cx, double cy, double cz);
    void DrawNMoment(int axis, double Value, double cx, double cy, double cz);
    // cxx receives the arc diameter; left alone for a value of 0.
    void DrawDMoment(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                     double& cxx);
    void DrawDMomentB(int axis, bool ShowVal, double Value, double cx, double cy, double cz,
                      double& cxx);
    void DrawCMSpring(int axis, double Value, double cx, double cy, double cz);
    void DrawResMoment(double Valuex, double Valuey, double Valuez, double cx, double cy,
                       double cz);
    void DrawSpecRotation(int axis, double Value, double cx, double cy, double cz);
    void DrawSpecRotationNode(int axis, double Value, double cx, double cy, double cz);
    void DrawSpecDispla(int axis, double Value, double cx, double cy, double cz);
    void DrawSpecDisplaNode(int axis, double Value, double cx, double cy, double cz);
    // The line joining the far ends (cxx1 at the first point, cxx at the
    // second) of two symbols of a cap beam drawn in the beam frame turned by
    // angler about X, angler2 about Z and angles about X.
    void DrawLineDForce(int axis, double angler, double angler2, double angles, double cx,
                        double cy, double cz, double cx1, double cy1, double cz1, double cxx,
                        double cxx1);
    // The side of a frustum along X centred at the origin, diameter Diam1 at
    // -Height/2 and Diam2 at +Height/2, one four-vertex fan a facet; dir 0
    // and any other dir wind opposite ways.
    void DrawSideShaft2(double Diam1, double Diam2, double Height, int nSec, int dir);
    // The flat ring between two diameters in the plane x = 0.
    void DrawSolidRing(double Diam1, double Diam2, int nSec, int dir);
    // A tube of diameter Diam2 bent around z at centre-line radius Diam1 from
    // Ang1 to Ang2 degrees (angle 0 along +Y, 90 along -X), nSec pieces.
    void DrawTorousZ(double Diam1, double Diam2, double Ang1, double Ang2, int nSec, int dir);
    // The largest specified displacement and rotation of the cap-point
    // record last drawn: the references of its scaled symbols (forces and
    // moments are other units).
    double CapSpecDispMax = 0.0;
    double CapSpecRotMax = 0.0;
    // The specified-load record of the 1-based case at its point
    // (Dlg3DViewLoading.cpp): forces and moments where its switches say so,
    // else specified displacements and rotations.
    void DrawSpecifiedRecord(int loadcase);
    // The load diagrams of DistLoadCasesDataSet row i in the pile frame set
    // (Dlg3DViewDistLoad.cpp): A the largest load shown, b the width unit,
    // the directions of local y, local z, global Y and global Z in that frame.
    void DrawPileDistLoads(int i, double A, double b,
                           const std::array<std::array<double, 3>, 4>& directions);

    // ---- Section look-ups (Dlg3DViewSections.cpp): index a pile property
    // row, x a depth below the pile head; for beams index a cap beam, x the
    // distance from its first end and xl its length; all in drawing units ----
    // A float Sections column, interpolated along tapered segments.
    double GetParam(int param, int index, double x) const;
    // A float column of the section's nonlinear record, constant within a
    // segment.
    double GetParamNL(int param, int index, double x) const;
    // An integer column of the section of the segment at x.
    int GetParamInt(int param, int index, double x) const;
    int GetParamNLInt(int param, int index, double x) const;
    // The Sections row of the segment at x.
    int GetSectIndex(int index, double x) const;
    double GetDiam(int index, double x) const;
    double GetDiamInt(int index, double x) const;
    double GetWidthS(int index, double x) const;
    double GetDepthS(int index, double x) const;
    double GetWidthSInt(int index, double x) const;
    double GetDepthSInt(int index, double x) const;
    double GetFlangeTh(int index, double x) const;
    double GetWebth(int index, double x) const;
    double GetCornerCh(int index, double x) const;
    int GetSectType(int index, double x) const;
    int GetAISCitype(int index, double x) const;
    int GetAISCRound(int index, double x) const;
    // The nonlinear kind; 0 for a linear section.
    int GetNlSectType(int index, double x) const;
    double GetBeamParam(int param, int index, double x, double xl) const;
    int GetBeamParamInt(int param, int index, double x, double xl) const;
    double GetBeamDiam(int index, double x, double xl) const;
    double GetBeamDiamInt(int index, double x, double xl) const;
    double GetBeamWidthS(int index, double x, double xl) const;
    double GetBeamDepthS(int index, double x, double xl) const;
    double GetBeamWidthSInt(int index, double x, double xl) const;
    double GetBeamDepthSInt(int index, double x, double xl) const;
    double GetBeamFlangeTh(int index, double x, double xl) const;
    double GetBeamWebth(int index, double x, double xl) const;
    int GetBeamSectType(int index, double x, double xl) const;
    int GetBeamAISCitype(int index, double x, double xl) const;
    int GetBeamAISCRound(int index, double x, double xl) const;

    // ---- Ground and cap-bottom surfaces (Dlg3DViewSurfaces.cpp) ----
    // A model length in drawing units.
    double AdjustDepth(double val) const;
    // The ground table (coordx..): ground depth and head Y, Z per pile.
    void InitDepthCoords();
    // The ground depth at (y0, z0); 0 while the table is empty.
    double GetDepthCoords(double y0, double z0) const;
    // The cap-bottom table (coordcx..): the pile heads.
    void InitDepthCoordsCap();
    double GetDepthCoordsCap(double y0, double z0) const;
    // The highest pile head (smallest X) in model units; 0 without piles.
    double GetCapBottom() const;
    // Every pile head at the first one's level within 1e-12.
    bool SameCapBottom() const;
    // The cells along Y and along Z in which the soil and cap drawings sample
    // the surfaces: twice the nearest integer to the root of the pile count,
    // from 20 to 50.
    int SurfaceGridCells() const;

    // ---- The flexible cap (Dlg3DViewFlexibleCap.cpp, Dlg3DViewCapBeams.cpp,
    // Dlg3DViewBeamSolids.cpp, Dlg3DViewRigidLinks.cpp,
    // Dlg3DViewAddingPreview.cpp) ----
    // A cap with FLEXCAP > 0 (DrawCap hands it over): plates, edges, nodes,
    // numbers, plate offsets, integration points of the highlighted plate,
    // the beams and rigid links, and the section cut; nodes and plates under
    // their pick names.
    void DrawFlexibleCap();
    // The subdivisions per plate side: 10, or 4 above 1000 plates.
    static int PlateSubdivisions(int nelemns);
    // Every cap beam in its frame, wire or solid, under its pick name; then
    // the offset connectors and the beam being added.
    void DrawBeams();
    // Length and frame angles (degrees) of beam i, drawing units: the frame
    // is angler about X, then angler2 about Z, then angles about X.
    void GetBeamParams(int i, double& pLength, double& angler, double& angler2,
                       double& angles) const;
    // End jj + 1 of beam i (jj 0 or 1), drawing units.
    void GetBeamCoord(int i, int jj, double& Xc, double& Yc, double& Zc) const;
    // Inside a beam frame: the drawing moved by -(tempdx, tempdy, tempdz)
    // along the global axes (kode 0) or back by it (kode 1). The offset and
    // the point have no effect.
    void AdjustTrans(int kode, double angles, double angler2, double angler, double offx,
                     double offy, double offz, double tempdx, double tempdy, double tempdz,
                     double tempx, double tempy, double tempz);
    // The rigid links of the first ntlinks rigid sets, teal.
    void DrawRigidLinks();
    // The link between nodes numbered node1 and node2.
    void DrawRigidLink(int node1, int node2);
    // The yellow preview of a beam or plate being added (node numbers).
    void DrawAddingBeam(int node1, int node2);
    void DrawAddingElem(int node1, int node2, int node3, int node4);

    // ---- Cap results of the drawing (Dlg3DViewCapResults.cpp) ----
    // Beam i's result column j + 7 at x (drawing units) from end 1, between
    // its result stations; 0 without results.
    double BeamDefInt(int i, int j, double x) const;
    // Distance from end 1 (table units) of result station j of beam i.
    double CapBeamPosX(int i, int j) const;
    // The value at the point (X, Y, Z) of plate ielem whose four corners
    // are at (xxc, yyc, zzc) with the values valc, all in drawing units,
    // from value interpolated there: while the cap contour or the section
    // cut shows slab results read at the integration points, the
    // inverse-distance average in plan (weights 1/d^4) of the corner and
    // integration-point values, or the value of one nearer than 1e-5.
    // Otherwise value itself.
    double getnewval(int ielem, double value, double X, double Y, double Z,
                     const std::array<double, 4>& xxc, const std::array<double, 4>& yyc,
                     const std::array<double, 4>& zzc, const std::array<double, 4>& valc) const;
    // The element functions at local coordinates in [-1, 1]: the linear
    // shape values of a two-node beam, the bilinear ones of a four-node
    // plate (corners at (-1, -1), (1, -1), (1, 1), (-1, 1)) and their
    // derivatives by psi and by eta; dmult2 and dmult4 sum them with nodal
    // values.
    static std::array<double, 2> shape2(double psi);
    static std::array<double, 4> shape4(double psi, double eta);
    static std::array<double, 4> dshape4psi(double psi, double eta);
    static std::array<double, 4> dshape4eta(double psi, double eta);
    static double dmult2(const std::array<double, 2>& N, const std::array<double, 2>& v);
    static double dmult4(const std::array<double, 4>& N, const std::array<double, 4>& v);
    // The first plate row that holds the point (model units) and the
    // point's local coordinates in it; ielem -1 when none does (psi and eta
    // then mean nothing).
    void FindElem(double xxc, double yyc, double zzc, int& ielem, double& psi, double& eta) const;

    // ---- The section cut across the flexible cap (Dlg3DViewSectionCut.cpp);
    // each does nothing without a model ----
    // The cut across the mesh along Y, halfway along Z, in both copies;
    // then its stations.
    void InitSectionCut();
    // The CapCutNinc + 1 stations of the cut: plate, local coordinates and
    // distance from the start.
    void GetSectionCut();
    // The station values of the cap contour quantity (0 off the plates).
    void GetSectionCutValues();

    // The text of every number the view shows (i_numbermode,
    // i_numberdigits), always with ".".
    std::string GetValueLabel(double Value) const;

    // ---- Result diagrams (Dlg3DViewDiagrams.cpp) ----
    // The largest and smallest value of each member of the diagram being
    // drawn and the distance (drawing units) from the member's start of the
    // station of each; the pile and the beam diagrams share them, so each
    // drawing sizes them for the larger of the pile rows and the beams.
    std::vector<double> PileDiagramMaxValues;
    std::vector<double> PileDiagramMaxDepths;
    std::vector<double> PileDiagramMinValues;
    std::vector<double> PileDiagramMinDepths;

    // ---- The pile-head response (Dlg3DViewCapResponse.cpp) ----
    // Quantity val of pile row i in axes mode local (0 local pile axes, 1
    // global axes, 2 reduction factors); 0 for "None", anything outside the
    // quantity lists and a selection without results.
    double GetCapResponseValue(int i, int val, int local) const;
    // The extremes of CapResponseSelected over the piles the filter passes
    // into valuemax, valuemin, pilemax and pilemin; -1 for no pile.
    void GetMaxCapResponse();
    // "Max: " (or "Min: ") valuemax (valuemin), ", Pile: " and the number;
    // empty for no pile.
    std::string GetCapResponseMaxLabels() const;
    std::string GetCapResponseMinLabels() const;
    // The results hold reduction factors: a RedFactors row for every pile
    // row.
    bool HasReductionFactors() const;
    // Pile row i is shown by the response's filter
    // (ShowValuesCapResponseOnlyView).
    bool CapResponsePileShown(int i) const;
    // Node nn of the flexible cap is hidden: at least one plate or beam meets
    // it and every one of them is hidden (Dlg3DViewCapLoads.cpp).
    bool HiddenNode(int nn) const;
    // The diameters along Y and Z of a circular rigid cap (Dlg3DViewCap.cpp).
    std::array<double, 2> CircularCapDiameters() const;

    // ---- Model queries (Dlg3DViewQueries.cpp); i is a 0-based pile row ----
    // The piles drawn: the smaller of the row counts of the layout table and
    // of the head coordinates of the analysis mode; 0 without a model.
    int GetNumberPile() const;
    // Piles drawn for row i: 1 in 3-D; in 2-D the row's pile count, or 1
    // while ShowOnly1Row; 0 without a model.
    int GetPileCount(int i) const;
    // The pile property row (PileType, from 0) of pile row i.
    int GetPropertyIndex(int i) const;
    // The pile's total length in drawing units; 0 for a property row that
    // does not exist.
    double GetPileLength(int i) const;
    // 2-D: the pile-to-pile spacing of row i in drawing units, two section
    // diameters where the row gives 0; 0 in 3-D.
    double GetPileSpacing(int i) const;
    // The largest section diameter of all pile properties, drawing units.
    double GetMaxDiam() const;
    int GetNumberPileProp() const;
    int GetNumberCrossSect() const;
    // The cap mesh's nodes, plates, beams and plate sections.
    int GetNumberNodes() const;
    int GetNumberElem() const;
    int GetNumberBeams() const;
    int GetNumberElemProp() const;
    // The generated load-displacement and torque-rotation curve sets.
    int GetNumberLDCurve() const;
    int GetNumberTRCurve() const;
    // 1 + the largest increments of the pile properties (1 with none).
    int GetMaxIncr() const;
    // The increments of pile row i's property; 0 for none.
    int GetNumberIncr(int i) const;
    // The pile-head connection codes (1 pinned, 2 fixed, 3 elastically
    // restrained): of a 2-D row, and of a 3-D pile about z-z and y-y.
    int GetConnection2D(int i) const;
    int GetConnection3Dz(int i) const;
    int GetConnection3Dy(int i) const;
    // The generated curve set of pile row i, from 0 (-1 none); TR 0 in 2-D.
    int GetPropertyLDCurve(int i) const;
    int GetPropertyTRCurve(int i) const;
    // From the pile top to the ground line, drawing units.
    double GetDistanceGround(int i) const;

    // ---- Selection and hiding ----
    // One kind cleared: flags 0, list entries -1 for the existing objects,
    // count 0 (the pile reset also forgets copied piles and the reference
    // pile).
    void ResetSelectPile();
    void ResetSelectFEMnode();
    void ResetSelectFEMelem();
    void ResetSelectFEMbeam();
    // No pile hidden.
    void ResetHidingPiles();
    // Each kind cleared, then ReDrawPileChanges.
    void ReDrawResetSelectPiles();
    void ReDrawResetSelectNodes();
    void ReDrawResetSelectPlates();
    void ReDrawResetSelectBeams();
    // As ReDrawPileChanges, after a change of the grid options.
    void ReDrawGridChanges() { ReDrawPileChanges(); }
    // The list (ascending 1-based positions) and count of a kind from its
    // flags; the pile sum also moves a deselected reference pile to the
    // lowest selected one and keeps ReferX..Z at its head.
    void SumSelectedPile();
    void SumSelectedFEMnodes();
    void SumSelectedFEMelemns();
    void SumSelectedFEMbeams();
    // Panel 0 after a selection mode was switched off.
    void UpdateSelected();

    // ---- Selection by rule and by list (Dlg3DViewSelectRules.cpp) ----
    // ni 0 one object nj, 1 by pile property or plate section nj, 2 all, 3
    // and 4 piles by generated LD or TR curve nj, 5 by named set nj (1 "ALL":
    // all). Then the sum, panel 0 with the count and up to eight positions,
    // the redraw and the copy buttons.
    void SelectPiles(int ni, int nj);
    void SelectElemns(int ni, int nj);
    void SelectNodes(int ni, int nj);
    void SelectBeams(int ni, int nj);
    // With ni 0 the kind's flags become exactly the list's positions; any ni
    // then finishes as the selection by rule.
    void SelectPileNumbers(int ni, const std::string& ss);
    void SelectElemNumbers(int ni, const std::string& ss);
    void SelectNodeNumbers(int ni, const std::string& ss);
    void SelectBeamNumbers(int ni, const std::string& ss);
    // With ni 0 the kind's highlight entries become exactly the list's
    // positions; other ni do nothing. The caller redraws.
    void HighlightPileNumbers(int ni, const std::string& ss);
    void HighlightElemNumbers(int ni, const std::string& ss);
    void HighlightNodeNumbers(int ni, const std::string& ss);
    void HighlightBeamNumbers(int ni, const std::string& ss);

    // ---- Hiding (Dlg3DViewHiding.cpp); each redraws, the selection stays ----
    void HideSelectedPiles();
    void HideSelectedElemns();
    void HideSelectedBeams();
    void HideExceptSelectedPiles();
    void HideExceptSelectedElemns();
    void HideExceptSelectedBeams();
    void ShowAllPiles();
    void ShowAllElemns();
    void ShowAllBeams();
    void ReverseHidingPiles();
    void ReverseHidingElemns();
    void ReverseHidingBeams();
    // No plate (beam) hidden; no redraw.
    void ResetHidingFEMelemns();
    void ResetHidingFEMbeams();
    // numberhideFEMElemns and numberhideFEMBeams from the flags.
    void SumHideFEMelemns();
    void SumHideFEMbeams();

    // ---- Highlighting by rule (Dlg3DViewSets.cpp) ----
    // The highlight entries of one kind: np -1 all, np 0 none, whatever ni;
    // otherwise by rule ni: 4 named set np (1 "ALL": all; a set the table
    // does not hold: none), 1 plates or beams of section np. Other rules
    // leave the entries as they are. The caller sets i_highlightmode and
    // redraws.
    void HighlightPiles(int ni, int np) override;
    void HighlightElemns(int ni, int np) override;
    void HighlightNodes(int ni, int np) override;
    void HighlightBeams(int ni, int np) override;

    // ---- Display toggles: each inverts its flag and redraws ----
    void ShowLocalAxesOption();
    void ShowPileLocalAxesOption();
    void ShowBeamLocalAxesOption();
    void ShowPileHeadConnectionsOption();
    void ShowPilesOption();
    // Also refits the drawing to the window.
    void ShowOnly1RowOption();
    void ShowPileCapOption();
    void ShowPileCapThicknessOption();
    void ShowPileCapFEMNodesOption();
    void ShowPileCapFEMEdgesOption();
    void ShowPileCapFEMElemnsOption();
    void ShowPileCapNodeNumbersOption();
    void ShowPileCapElemnNumbersOption();
    void ShowPileCapFEMBeamsOption();
    void ShowPileCapRigidLinksOption();
    void ShowPileCapBeamNumbersOption();
    void ShowPileCapOffsetsOption();
    void ShowPileCapEndZonesOption();
    void ShowPileNumbersOption();
    void ShowPilePropertiesOption();
    void ShowSoilLayersOption();
    void ShowLayerLabelsOption();
    void ShowLayerDepthLabelsOption();
    // ShowPileColors := kode (0 default, 1 by pile properties, 2 by cross
    // sections, 3 by pile numbers, 4 and 5 by generated load-displacement and
    // torque-rotation curves).
    void ShowPileColorOption(int kode);

    // ---- Camera and view history ----
    // The preset views: the rotations set and the view recorded.
    void XYViewClick();
    void XYZViewClick();
    void XYZViewReverseClick();
    void XY1ViewClick();
    void XZViewClick();
    void XZ1ViewClick();
    void YZViewClick();
    void YZ1ViewClick();
    // One step back or forward in the history (at either end the current
    // view is shown again).
    void PreviousViewClick();
    void NextViewClick();
    // Rotations 0, zoom 1, centred on the model box, no highlight, an empty
    // history.
    void RestartViewButtonClick();
    // The zoom multiplied by factor, the view recorded.
    void Zooming(double factor);
    // Records a view after the current one; later views are dropped.
    void AddViewVal(double RotX, double RotY, double RotZ, double zscal, double panx, double pany,
                    double panz);
    // The rotations into the open rotate view window (which may move them
    // to its bars' whole degrees).
    void SetRotationValues();

    // ---- The mouse on the control (Dlg3DViewMouse.cpp) ----
    void OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void OnMouseMove(TShiftState Shift, int X, int Y);
    void OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The camera from the press values and the drag to (X, Y) by mouseoption.
    void UpdateMouseMove(TShiftState Shift, int X, int Y);

    // ---- The picture: printed or saved by the commands the window installed
    // (nothing without them) ----
    void SetPictureCommands(T3DViewPictureCommands commands) { fPicture = std::move(commands); }
    void SaveBitmapButtonClick();
    void PageSetupButtonClick();
    void PrintButtonClick();
    // The page set-up margins of the next print, thousandths of an inch.
    TPageMargins PageMargins;

    // ---- The companion windows (Dlg3DViewCompanions.cpp): each made by the
    // factory its subsystem registers under the window class's name (nothing
    // opens while none is), owned by the view, its flag set, its fields set
    // and shown without waiting; a window already open is shown again. The
    // window clears its flag when it closes ----
    void DeformedShapeWindow();
    void ContourPlotWindow();
    void PileDiagramsWindow();
    void CapResponseWindow();
    // Also SelectPileEnabled := True (it stays so after the window closed).
    void PileTopWindow();
    void PileLateralWindow();
    void CapContourPlotWindow();
    void CapSectionCutWindow();
    void BeamDiagramsWindow();
    void CapNodeResultsWindow();
    void CapPlateResultsWindow();
    void CapBeamResultsWindow();
    void RotateViewWindow();
    void DrawLoadingWindow();
    void DrawSpringWindow();
    void OptionValuesWindow();
    // The highlight window of a kind and its select twin share one window.
    void HighLightPileWindow();
    void SelectPileWindow();
    void HighLightElemWindow();
    void SelectElemWindow();
    void HighLightBeamWindow();
    void SelectBeamWindow();
    void HighLightNodeWindow();
    void SelectNodeWindow();
    // The open companion window of that class; nullptr when none is.
    IDialogWindow* CompanionWindow(const std::string& instance);
    // The named-sets window of settype (0 piles, 1 plates, 2 nodes, 3
    // beams), owned by the view: made when DefineSetsExists is False (which
    // it then sets), given the type and shown without waiting. The window
    // clears the flag when it closes.
    void DefineSets(int settype) override;
    void DefineSetsClosed() override { DefineSetsExists = false; }
    // The display switches and the grid that the selection's users ask for
    // (Dlg3DViewSelectionView.cpp).
    bool Shows(TViewObject kind, bool numbers) const override;
    void SetShows(TViewObject kind, bool numbers, bool show) override;
    void GetGrid(double& x, double& y, double& z, bool& snap) const override;
    void SetGrid(double x, double y, double z, bool snap) override;
    // The open pile-top, pile lateral and contour windows refresh their
    // values for the current load case.
    void UpdateOtherWindows();

    // ---- Contour colours (Dlg3DViewContourColours.cpp): each sets the
    // current colour from the ramp at the value's percentage of its kind's
    // range, only while that contour is on and its results can be shown
    // (SceneResults.h); otherwise the colour stays as it was. Station -1
    // reads station 0 ----
    // Quantity k at station j of pile i; (Int) at end jp of half jj of an
    // increment: jj 1, jp 2 the mean of stations j - 1 and j, jj 2, jp 1 that
    // of j and j + 1, any other pair station j.
    void SetContourColor(int i, int j, int k);
    void SetContourColorInt(int i, int j, int k, int jj, int jp);
    // A cap value computed by the caller.
    void SetContourCapColor(double temp);
    // Beam quantity (type k, index jj) at station j of beam i; (Int) as for
    // piles with type k and index kj.
    void SetBeamContourColor(int i, int j, int k, int jj);
    void SetBeamContourColorInt(int i, int j, int k, int kj, int jj, int jp);
    // The ramp's colour at temp percent (clipped to 0 to 100), alpha 0.
    void SetColorContours(double temp);

    // ---- The extremes (Dlg3DViewExtremes.cpp): three families by three
    // scopes. A scan resets its set and visits its items in order; the first
    // value visited starts both extremes, a later one replaces them only when
    // strictly beyond. A family whose results cannot be shown visits nothing;
    // without a flexible cap the cap and beam sets are reset only ----
    TPileExtremes PileExtremesAll, PileExtremesView, PileExtremesSel;
    TCapExtremes CapExtremesAll, CapExtremesView, CapExtremesSel;
    TBeamExtremes BeamExtremesAll, BeamExtremesView, BeamExtremesSel;
    // The items holding the largest and smallest value of one quantity.
    struct TExtremeObjects {
        int Max = -1;
        int Min = -1;
    };
    // The set of a scope code (0 all, 1 visible, any other selected).
    const TPileExtremes& PileExtremesOf(int scope) const;
    const TCapExtremes& CapExtremesOf(int scope) const;
    const TBeamExtremes& BeamExtremesOf(int scope) const;
    // Piles: every station of every pile of the scope (View: not hidden;
    // Sel: selected), the pile row recorded.
    void GetMaxContour();
    void GetMaxContourView();
    void GetMaxContourSel();
    // Cap: the nodes (all; or those of the plates of the scope, a shared
    // node visited once a plate), then, while CapContourInterType is 1 or
    // more, the slab forces and stresses afresh at the integration points of
    // the plates of the scope.
    void GetMaxCapContour();
    void GetMaxCapContourView();
    void GetMaxCapContourSel();
    // Beams: every station of every beam of the scope.
    void GetMaxBeamContour();
    void GetMaxBeamContourView();
    void GetMaxBeamContourSel();
    // The nine scans, as the view's first activation and a new selection of
    // results need them.
    void GetAllMaxContours();
    // The pile (cap) contour range from the all-scope extremes of the
    // quantity shown, 10 divisions; left alone for a quantity the sets do
    // not hold.
    void SetDefaultContourValues();
    void SetDefaultCapContourValues();

    // ---- Extreme labels (Dlg3DViewExtremeLabels.cpp): "Max: " or "Min: ",
    // the value (15 significant digits, the user's decimal separator), the
    // item text and its number; empty for no item, and for the minimum of a
    // quantity without one (PileQuantityHasMinimum) ----
    // Pile labels of ContourSelected, of PileDiagramsSelected.
    std::string GetContourMaxLabels() const;
    std::string GetContourMinLabels() const;
    std::string GetContourMaxLabelsView() const;
    std::string GetContourMinLabelsView() const;
    std::string GetContourMaxLabelsSel() const;
    std::string GetContourMinLabelsSel() const;
    std::string GetMaxLabels() const;
    std::string GetMinLabels() const;
    std::string GetMaxLabelsView() const;
    std::string GetMinLabelsView() const;
    std::string GetMaxLabelsSel() const;
    std::string GetMinLabelsSel() const;
    // Beam labels of (BeamContourType, BeamDiagramsSelected).
    std::string GetBeamMaxLabels() const;
    std::string GetBeamMinLabels() const;
    std::string GetBeamMaxLabelsView() const;
    std::string GetBeamMinLabelsView() const;
    std::string GetBeamMaxLabelsSel() const;
    std::string GetBeamMinLabelsSel() const;
    // Cap labels of (CapContourType, CapContourSelected): the node by its
    // number, or for slab quantities read at the integration points the
    // plate by its number.
    std::string GetCapContourMaxLabels() const;
    std::string GetCapContourMinLabels() const;
    std::string GetCapContourMaxLabelsView() const;
    std::string GetCapContourMinLabelsView() const;
    std::string GetCapContourMaxLabelsSel() const;
    std::string GetCapContourMinLabelsSel() const;
    // What the windows show while the selection has no results; empty while
    // it has (NoSceneResultsText).
    std::string NoResultsText() const;

    // ---- The animation (Dlg3DViewAnimation.cpp): the main window's timer
    // calls TimerAnimate; the deformed shape window starts, pauses and sets
    // it up. The frame counter is kept between runs, so a paused animation
    // resumes from its frame ----
    // Starts (kode True) or stops the animation and its timer at framerate.
    // A start saves dFactor and the current push-over step, a stop puts them
    // back; a start while running, or a stop while stopped, saves or restores
    // nothing, so that the values saved first are not lost.
    void AnimateDeformedShape(bool kode);
    // One frame: the next frame of stepsanimate by directionloop; in
    // push-over mode (ShowPushOverResults) the push-over step of the frame
    // (within the current case's steps) becomes current and dIncAnimate,
    // otherwise dFactor becomes the frame's share of dFactorBack. The open
    // deformed shape window shows it; the scene is rebuilt.
    void TimerAnimate();
    void SetPushOverResults(bool kode) { ShowPushOverResults = kode; }
    // "Apply" of the deformed shape window: the frame interval, frames per
    // sweep and direction, and the timer's interval at once, also while the
    // animation runs (which goes on from its frame).
    void ApplyAnimation(int rate, int steps, int direction);
    // The main window's current push-over step (0 while there is no results
    // source), and a new one.
    int CurrentStepPush() const;
    void SetCurrentStepPush(int step);
    // The push-over steps of the current load case; 0 for a combination
    // and for a case without push-over results.
    int CurrentCasePushSteps() const;

    // ---- The view's own state ----
    // 0 while the scene is drawn from display lists.
    int ImmediateMode = 0;
    // The camera besides the rotations of the record.
    double FitScale = 1.0;
    double ViewZoom = 1.0;
    double ViewPanX = 0.0;
    double ViewPanY = 0.0;
    double ViewPanZ = 0.0;
    // The model box, in drawing units, and its derived values.
    double ModelXMax = 0.0;
    double ModelYMax = 0.0;
    double ModelZMax = 0.0;
    double ModelXMin = 0.0;
    double ModelYMin = 0.0;
    double ModelZMin = 0.0;
    double ModelXRange = 0.0;
    double ModelYRange = 0.0;
    double ModelMaxExtent = 0.0;
    double ModelMinExtent = 0.0;
    double ModelCenterX = 0.0;
    double ModelCenterY = 0.0;
    int NumberOfPiles = 0;
    // The cap box, in drawing units: thickness, length along Y, width along
    // Z, the X of its face at the pile heads and of its top.
    double CapBoxThickness = 0.0;
    double CapBoxLength = 0.0;
    double CapBoxWidth = 0.0;
    double CapBoxBottomX = 0.0;
    double CapBoxTopX = 0.0;
    double CapBoxYMin = 0.0;
    double CapBoxYMax = 0.0;
    double CapBoxZMin = 0.0;
    double CapBoxZMax = 0.0;
    // The complete camera transform of the last frame, column-major as GL
    // gives it.
    std::array<double, 16> ModelViewMatrix{};
    // The mouse: 0 idle, 1 a button down, 3 while a release is handled.
    int MouseState = 0;
    int MouseStartX = 0;
    int MouseStartY = 0;
    // The moving corner of a rubber band.
    int MouseCurrentX = 0;
    int MouseCurrentY = 0;
    // The camera at the press: the pan (pan, zoom window), the zoom (zoom),
    // the rotations (rotate).
    double PressValue1 = 0.0;
    double PressValue2 = 0.0;
    double PressValue3 = 0.0;
    double PressZoom = 1.0;
    // A selection or zoom-window band is being dragged.
    bool SelectionBoxActive = false;
    bool ZoomBoxActive = false;
    // The first activation has run; the glyph lists exist in the context.
    bool ViewInitialised = false;
    bool FontSelected = false;
    // The text the selection last wrote into panel 0 of the status bar.
    std::string SelectionStatus;

private:
    enum class TRedraw { Complete, PileChanges };
    void Toggle(bool& flag, TRedraw redraw);
    // The rotations of a preset view.
    void PresetView(double x, double y, double z);
    // The camera of history entry ncurview.
    void ShowCurrentView();
    // Records the current camera in the history.
    void RecordView();
    // The model-space vector that shows on the screen as (a, b).
    std::array<double, 3> ScreenToModel(double a, double b) const;
    void CompileList(int list, void (TDlg3DView::*drawer)());
    // The immediate-mode scene of step 7 of a frame.
    void DrawSceneImmediate();
    void CheckTransformButtons();
    void SizeSelectionLists();
    // The GL steps of the first activation: the init code 0 and the glyph
    // lists, in a context current.
    void InitialiseContext();
    // A context was made (or made again): its glyphs must be built anew.
    void ContextReady();
    // With a model: "* m *" for an SI model and "Deflection_y" for a 3-D one,
    // while the texts hold their creation defaults.
    void SetModelTextDefaults();

    // The flags and lists of one kind of selection (ProcessSelection, sums).
    struct TSelectionKind;
    TSelectionKind SelectionKind(int kind);
    // The end of every selection by rule or list of a kind.
    void FinishRuleSelection(int kind);
    // One pick into a selection buffer; the hit count (negative after an
    // overflow the largest buffer could not hold).
    int PickHits(int X, int Y, std::vector<unsigned>& buffer, int& width, int& height);
    void RestoreAfterPick(int width, int height);
    void HandPickedToWindows();
    // The selection changed: the Sel-scope extremes follow it.
    void RescanSelectedExtremes();
    void ShowSelectionStatus(const std::string& text);
    void OpenCompanion(const std::string& instance, const std::string& windowClass,
                       bool T3DViewRecord::*flag,
                       const std::vector<std::pair<std::string, TDialogValue>>& fields);

    T3DViewHost fHost;
    T3DViewSelectionHost fSelectionHost;
    T3DViewAnimationHost fAnimationHost;
    // The companion windows by instance name (one class may have several).
    std::unordered_map<std::string, std::unique_ptr<TDialogSlot>> fCompanions;
    // The viewport of the last pick, device pixels.
    std::array<int, 4> fPickViewport{};
    T3DViewPictureCommands fPicture;
    TDialogSlot fDefineSets{"TDlgDefineSets"};
    int fClientWidth = ClientWidth;
    int fClientHeight = ClientHeight;
};

// The open 3D view; nullptr when none is open.
TDlg3DView* Dlg3DView();
