#pragma once

#include "cap/ViewSelection.h"

#include <string>
#include <vector>

// The record of the 3D view: every public field through which the main
// window, the view's tool windows and the editing commands tell the view what
// to show and learn what the user picked. A caller writes fields and then asks
// the view for a redraw (RedrawComplete, or RedrawFigure after a camera change
// only). The defaults are those of a new view; nothing survives its closing.
// Lengths of the drawing are in drawing units (inches in English models, the
// model's length unit in SI).
struct T3DViewRecord {
    // ---- Deformed shape and animation scale ----
    // magnification of displacements in deformed shapes; 1 at creation
    double dFactor = 1.0;
    // magnification of the current animation frame
    double dFactorAnimate = 0.0;
    // dFactor saved while an animation runs, restored when it stops
    double dFactorBack = 0.0;
    // animation step counterpart of dFactorAnimate
    int dIncAnimate = 0;
    // push-over step saved while an animation runs, restored when it stops
    int dIncBack = 0;

    // ---- Companion windows: True while the window exists; set by its opener,
    // cleared by the window when it closes ----
    // pile lateral results window
    bool PileLateralResultsExists = false;
    // cap-beam results chart window
    bool BeamResultsExists = false;
    // pile-top results window
    bool PileTopResultsExists = false;
    // loads display window
    bool DrawLoadingExists = false;
    // springs display window
    bool DrawSpringsExists = false;
    // pile-head response window
    bool CapResponseExists = false;
    // deformed-shape window
    bool DeformedShapeExists = false;
    // pile contour window
    bool ContourPlotExists = false;
    // cap contour window
    bool CapContourPlotExists = false;
    // beam contour window
    bool BeamContourPlotExists = false;
    // cap section-cut window
    bool CapSectionCutExists = false;
    // cap node results window
    bool CapNodeResultsExists = false;
    // cap plate results window
    bool CapPlateResultsExists = false;
    // cap beam results window
    bool CapBeamResultsExists = false;
    // pile diagrams window
    bool PileDiagramsExists = false;
    // beam diagrams window
    bool BeamDiagramsExists = false;
    // rotate-view window
    bool RotateViewExists = false;
    // define-sets window
    bool DefineSetsExists = false;
    // highlight or select piles window
    bool HighLightPileExists = false;
    // highlight or select plates window
    bool HighLightElemExists = false;
    // highlight or select beams window
    bool HighLightBeamExists = false;
    // highlight or select nodes window
    bool HighLightNodeExists = false;
    // values-format window
    bool OptionValuesExists = false;

    // ---- Result display switches ----
    // draw the deformed shape of the current result
    bool ShowDeformedShape = false;
    // with a deformed shape, also draw the undeformed model
    bool ShowUndeformedModel = false;
    // colour the piles by the selected pile result
    bool ShowContourPlot = false;
    // draw the pile contour legend
    bool ShowContourLegend = true;
    // pile contour: label only the extremes
    bool ShowContourPlotOnlyMaxs = false;
    // pile contour extremes over all (0), visible (1) or selected (2) piles
    int ShowContourPlotOnlyView = 0;
    // colour the flexible cap by the selected cap result
    bool ShowCapContourPlot = false;
    // draw the cap contour legend
    bool ShowCapContourLegend = true;
    // cap contour: label only the extremes
    bool ShowCapContourPlotOnlyMaxs = false;
    // cap contour extremes over all (0), visible (1) or selected (2) plates
    int ShowCapContourPlotOnlyView = 0;
    // colour the cap beams by the selected beam result
    bool ShowBeamContourPlot = false;
    // draw the beam contour legend
    bool ShowBeamContourLegend = false;
    // beam contour: label only the extremes
    bool ShowBeamContourPlotOnlyMaxs = false;
    // beam contour extremes over all (0), visible (1) or selected (2) beams
    int ShowBeamContourPlotOnlyView = 0;
    // draw result diagrams along the piles
    bool ShowPileDiagrams = false;

    // ---- Model display switches ----
    // draw each pile's local axes
    bool ShowPileLocalAxes = false;
    // draw the pile-head connection symbols
    bool ShowPileHeadConnections = false;
    // draw the global axes
    bool ShowLocalAxes = true;
    // label piles with their numbers
    bool ShowPileNumbers = false;
    // label piles with their property rows
    bool ShowPileProperties = false;
    // draw each cap beam's local axes
    bool ShowBeamLocalAxes = false;
    // draw result diagrams along the cap beams
    bool ShowBeamDiagrams = false;
    // draw the soil layers
    bool ShowSoilLayers = false;
    // label the soil layers with their soil types
    bool ShowLayerLabels = false;
    // label the soil layers with their depths
    bool ShowLayerDepthLabels = false;
    // draw the pile cap
    bool ShowPileCap = true;
    // draw the piles
    bool ShowPiles = true;
    // 2D model: draw one pile per layout row instead of the row's out-of-plane count
    bool ShowOnly1Row = false;

    // ---- Pile-head response, loads and springs display switches ----
    // pile-head response mode: the response bars replace cap and piles
    bool ShowCapResponse = false;
    // draw the loads of the current load case or combination
    bool ShowLoading = false;
    // arrow placement of concentrated pile loads
    bool ShowTipLoading = false;
    // arrow placement of node loads
    bool ShowTipLoadingNodes = false;
    // arrow placement of plate loads
    bool ShowTipLoadingPlates = true;
    // arrow placement of distributed beam loads
    bool ShowTipLoadingBeams = true;
    // arrow placement of concentrated beam loads
    bool ShowTipConcLoadingBeams = false;
    // draw the resultant of the cap loads
    bool ShowResultantLoading = false;
    // draw the cap loads of the model object instead of the load case
    bool ShowConcLoading = false;
    // colour the value labels of concentrated loads
    bool ShowColorValues = true;
    // colour node-load labels
    bool ShowColorLoadNodesValues = true;
    // colour plate-load labels
    bool ShowColorLoadPlatesValues = true;
    // colour beam-load labels
    bool ShowColorLoadBeamsValues = true;
    // colour concentrated beam-load labels
    bool ShowColorConcLoadBeamsValues = true;
    // colour node-spring labels
    bool ShowColorSpringNodesValues = true;
    // colour plate-spring labels
    bool ShowColorSpringPlatesValues = true;
    // colour beam-spring labels
    bool ShowColorSpringBeamsValues = true;
    // colour specified-displacement labels
    bool ShowColorDispNodesValues = true;
    // draw distributed loads along the piles
    bool ShowDistLoading = false;
    // draw plate loads of the flexible cap
    bool ShowDistLoadingPlates = false;
    // draw plate springs
    bool ShowDistSpringPlates = false;
    // draw distributed loads on cap beams
    bool ShowDistLoadingBeams = false;
    // draw springs on cap beams
    bool ShowDistSpringBeams = false;
    // draw concentrated loads on cap beams
    bool ShowConcLoadingBeams = false;
    // draw specified node displacements
    bool ShowSpecDisp = false;
    // draw node loads
    bool ShowLoadNodes = false;
    // draw node springs
    bool ShowSpringNodes = false;
    // axes of the pile-head response quantity
    int LocalCapResponse = 0;
    // pile-head response quantity (1 at creation)
    int CapResponseSelected = 1;
    // draw the response as bars
    bool ShowBarCapResponse = false;

    // ---- Flexible-cap mesh display switches ----
    // draw the cap plates with their thickness
    bool ShowPileCapThickness = false;
    // draw the cap nodes
    bool ShowPileCapFEMNodes = false;
    // draw the plate edges
    bool ShowPileCapFEMEdges = true;
    // draw the plates
    bool ShowPileCapFEMElemns = true;
    // label the nodes
    bool ShowPileCapNodeNumbers = false;
    // label the plates
    bool ShowPileCapElemnNumbers = false;
    // draw the cap beams
    bool ShowPileCapFEMBeams = true;
    // draw the rigid links
    bool ShowPileCapRigidLinks = false;
    // label the cap beams
    bool ShowPileCapBeamNumbers = false;
    // draw plate and beam offsets
    bool ShowPileCapOffsets = false;
    // draw the beams' rigid end zones
    bool ShowPileCapEndZones = false;

    // ---- Value labels and scale modes of the symbols: scale mode 0 sizes a
    // symbol by its value relative to the largest one, another value draws all
    // symbols of that kind at one size ----
    // label the response bars with values
    bool ShowValuesCapResponse = true;
    // label only the largest and smallest bar
    bool ShowValuesCapResponseMaximums = true;
    // response extremes over all (0), visible (1) or selected (2) piles
    int ShowValuesCapResponseOnlyView = 0;
    // an animation is running
    bool ShowAnimateDeformedShape = false;
    // show the push-over step results instead of the current case
    bool ShowPushOverResults = false;
    // label concentrated loads with values
    bool ShowConcLoadingValues = false;
    // scale mode of concentrated loads
    int ShowConcLoadingScale = 0;
    // label distributed pile loads
    bool ShowDistLoadingValues = false;
    // scale mode of distributed pile loads
    int ShowDistLoadingScale = 0;
    // label plate loads
    bool ShowDistPlatesValues = false;
    // scale mode of plate loads
    int ShowDistPlatesScale = 0;
    // label distributed beam loads
    bool ShowDistBeamsValues = false;
    // scale mode of distributed beam loads
    int ShowDistBeamsScale = 0;
    // label concentrated beam loads
    bool ShowConcBeamsValues = false;
    // scale mode of concentrated beam loads
    int ShowConcBeamsScale = 0;
    // label plate springs
    bool ShowDistSpringPlatesValues = false;
    // scale mode of plate springs
    int ShowDistSpringPlatesScale = 0;
    // label beam springs
    bool ShowDistSpringBeamsValues = false;
    // scale mode of beam springs
    int ShowDistSpringBeamsScale = 0;
    // label specified displacements
    bool ShowSpecDispValues = false;
    // scale mode of specified displacements
    int ShowSpecDispScale = 0;
    // label node loads
    bool ShowLoadNodesValues = false;
    // scale mode of node loads
    int ShowLoadNodesScale = 0;
    // label node springs
    bool ShowSpringNodesValues = false;
    // scale mode of node springs
    int ShowSpringNodesScale = 0;
    // label pile diagrams with values
    bool ShowPileDiagramsValues = false;
    // pile diagrams: label only the extremes
    bool ShowPileDiagramsOnlyMaxs = false;
    // pile diagram extremes over all (0), visible (1) or selected (2) piles
    int ShowPileDiagramsOnlyView = 0;
    // scale mode of pile diagrams
    int ShowPileDiagramsScale = 0;
    // drawing direction of pile diagrams
    int ShowPileDiagramsDirection = 0;
    // colouring of pile diagrams
    int ShowPileDiagramsColor = 0;
    // label beam diagrams with values
    bool ShowBeamDiagramsValues = false;
    // beam diagrams: label only the extremes
    bool ShowBeamDiagramsOnlyMaxs = false;
    // beam diagram extremes over all (0), visible (1) or selected (2) beams
    int ShowBeamDiagramsOnlyView = 0;
    // scale mode of beam diagrams
    int ShowBeamDiagramsScale = 0;

    // ---- Colour schemes ----
    // pile colour scheme 0 to 5
    int ShowPileColors = 0;
    // cap-beam colour scheme
    int ShowBeamColors = 0;

    // ---- Size factors of symbols and diagrams (multipliers) ----
    // length factor of the pile-head response bars
    double BarLenghtFactor = 2.0;
    // width factor of the response bars
    double BarWidthFactor = 0.2;
    // concentrated loads
    double ConcLoadFactor = 1.0;
    // distributed pile loads
    double DistLoadFactor = 1.0;
    // plate loads
    double DistPlatesFactor = 1.0;
    // distributed beam loads
    double DistBeamsFactor = 1.0;
    // concentrated beam loads
    double ConcBeamsFactor = 1.0;
    // plate springs
    double DistSpringPlatesFactor = 1.0;
    // beam springs
    double DistSpringBeamsFactor = 1.0;
    // specified displacements
    double SpecDispFactor = 1.0;
    // node loads
    double LoadNodesFactor = 1.0;
    // node springs
    double SpringNodesFactor = 1.0;
    // pile diagrams
    double PileDiagramsFactor = 1.0;
    // beam diagrams
    double BeamDiagramsFactor = 1.0;

    // ---- Texts of the legends and labels ----
    // name of the pile diagram quantity
    std::string PileDiagramsString;
    // name of the beam diagram quantity
    std::string BeamDiagramsString;
    // name of the pile contour quantity (legend title)
    std::string ContourString{"Deflection"};
    // units of the pile contour quantity
    std::string ContourUnitsString{"* in *"};
    // name of the cap contour quantity
    std::string CapContourString{"Displacement_X"};
    // units of the cap contour quantity
    std::string CapContourUnitsString{"* in *"};
    // name of the pile-head response quantity
    std::string CapResponseString;

    // ---- Contour and diagram quantities and ranges (set by the contour and
    // diagram windows) ----
    // pile contour quantity index
    int ContourSelected = 0;
    // pile contour: number of colour divisions
    int ContourDiv = 0;
    // cap contour quantity group
    int CapContourType = 0;
    // cap contour quantity index within its group
    int CapContourSelected = 0;
    // cap contour divisions
    int CapContourDiv = 0;
    // value mode of the cap contour
    int CapContourInterType = 1;
    // beam contour quantity group
    int BeamContourType = 0;
    // beam contour quantity index
    int BeamContourSelected = 0;
    // beam contour divisions
    int BeamContourDiv = 0;
    // beam contour value mode
    int BeamContourInterType = 0;

    // ---- Flexible-cap section cut ----
    // colour index of the cut line
    int CapCutLineColor = 0;
    // width index of the cut line
    int CapCutLineWidth = 0;
    // preset cut line chosen in the section-cut window
    int CapCutLine = 0;
    // number of increments along the cut (stations = increments + 1)
    int CapCutNinc = 100;
    // cut start Y
    double CapCutStartY = 0.0;
    // cut start Z
    double CapCutStartZ = 0.0;
    // cut end Y
    double CapCutEndY = 0.0;
    // cut end Z
    double CapCutEndZ = 0.0;
    // cut start X
    double CapCutStartX = 0.0;
    // cut end X
    double CapCutEndX = 0.0;
    // default cut start Y
    double CapCutStartY0 = 0.0;
    // default cut start Z
    double CapCutStartZ0 = 0.0;
    // default cut end Y
    double CapCutEndY0 = 0.0;
    // default cut end Z
    double CapCutEndZ0 = 0.0;
    // default cut start X
    double CapCutStartX0 = 0.0;
    // default cut end X
    double CapCutEndX0 = 0.0;
    // horizontal grid of the cut chart
    bool CapCutHorGrid = true;
    // vertical grid of the cut chart
    bool CapCutVertGrid = true;
    // plate containing each station
    std::vector<int> CapCutElem;
    // first natural coordinate of each station in its plate
    std::vector<double> CapCutPsi;
    // second natural coordinate of each station
    std::vector<double> CapCuteta;
    // distance of each station from the start
    std::vector<double> CapCutDist;
    // cap quantity at each station
    std::vector<double> CapCutValues;
    // length of the cut
    double CapCutTotalDist = 0.0;
    // distance from the cut start of the position marker
    double CapCutPosition = 0.0;
    // pile diagram quantity index
    int PileDiagramsSelected = 0;
    // beam diagram quantity index
    int BeamDiagramsSelected = 0;
    // pile contour range maximum
    double ContourMax = 0.0;
    // pile contour range minimum
    double ContourMin = 0.0;
    // pile contour increment
    double ContourInc = 0.0;
    // cap contour maximum
    double CapContourMax = 0.0;
    // cap contour minimum
    double CapContourMin = 0.0;
    // cap contour increment
    double CapContourInc = 0.0;
    // beam contour maximum
    double BeamContourMax = 0.0;
    // beam contour minimum
    double BeamContourMin = 0.0;
    // beam contour increment
    double BeamContourInc = 0.0;

    // ---- Camera ----
    // rotation about the model X axis, degrees
    double rotatex = 0.0;
    // rotation about Y, degrees
    double rotatey = 0.0;
    // rotation about Z, degrees
    double rotatez = 0.0;
    // X component of the unit rotation vector (rotatex / rott, 0 when rott is 0)
    double rotax = 0.0;
    // Y component of the unit rotation vector
    double rotay = 0.0;
    // Z component of the unit rotation vector
    double rotaz = 0.0;
    // length of (rotatex, rotatey, rotatez), computed at each frame
    double rott = 0.0;
    // mouse drag action: 0 none (selection modes), 1 pan, 2 zoom, 3 rotate, 4 zoom window; set by
    // the main window's view tools
    int mouseoption = 0;

    // ---- Number format of every value label (GetValueLabel) ----
    // 0 automatic, 1 fixed, 2 scientific
    int i_numbermode = 0;
    // number of decimals (3 at creation)
    int i_numberdigits = 3;

    // ---- Grid of the placement commands ----
    // snap-to-grid flag: kept and shown by the grid options window; no drawing or editing operation
    // reads it
    bool SnaptoGrid = false;
    // grid increment along X (model length unit)
    double GridX = 5.0;
    // grid increment along Y
    double GridY = 5.0;
    // grid increment along Z
    double GridZ = 5.0;

    // ---- Ground and cap surfaces ----
    // ground grid X values
    std::vector<double> coordx;
    // ground grid Y values
    std::vector<double> coordy;
    // ground grid Z values
    std::vector<double> coordz;
    // largest ground X
    double coordxmax = 0.0;
    // smallest ground X
    double coordxmin = 0.0;
    // largest ground Y
    double coordymax = 0.0;
    // smallest ground Y
    double coordymin = 0.0;
    // largest ground Z
    double coordzmax = 0.0;
    // smallest ground Z
    double coordzmin = 0.0;
    // cap-bottom grid X values
    std::vector<double> coordcx;
    // cap-bottom grid Y values
    std::vector<double> coordcy;
    // cap-bottom grid Z values
    std::vector<double> coordcz;

    // ---- View history ----
    // recorded views, each a ViewHistoryEntry of 7 reals
    std::vector<std::vector<double>> viewvals;
    // number of recorded views
    int nviewvals = 0;
    // index of the current view
    int ncurview = 0;
    // largest cap-bottom X
    double coordcxmax = 0.0;
    // smallest cap-bottom X
    double coordcxmin = 0.0;
    // largest cap-bottom Y
    double coordcymax = 0.0;
    // smallest cap-bottom Y
    double coordcymin = 0.0;
    // largest cap-bottom Z
    double coordczmax = 0.0;
    // smallest cap-bottom Z
    double coordczmin = 0.0;

    // ---- Drawing styles ----
    // shading of spring symbols
    bool shadesprings = true;
    // shading of load symbols
    bool shadeloading = true;
    // draw piles as wire frames
    bool kodewirepile = false;
    // draw cap beams as wire frames
    bool kodewirebeam = true;
    // rigid cap is rectangular (False: circular)
    bool koderectangularcap = true;
    // rigid cap has a general shape
    bool kodegeneralshapecap = false;
    // draw the vertical reference lines
    bool kodeverticallines = false;
    // draw the grid lines
    bool showgrid = false;

    // ---- Counters and animation ----
    // largest number of increments of a pile property row
    int maxincr = 0;
    // set to 1 by every zoom window
    int kodesinit = 0;
    // animation frame interval in milliseconds
    int framerate = 500;
    // number of animation steps
    int stepsanimate = 20;
    // current animation step
    int currentstepanimate = 0;
    // current direction of a back-and-forth animation
    int currentdirectionanimate = 0;
    // animation loop: 0 forward, 1 backward, other values back and forth
    int directionloop = 0;

    // ---- Largest load and spring magnitudes found by the last drawing of
    // loads and springs, used to scale their symbols ----
    // largest concentrated force
    double FMax = 0.0;
    // largest concentrated moment
    double MMax = 0.0;
    // largest node force
    double CFMax = 0.0;
    // largest node moment
    double CMMax = 0.0;
    // largest concentrated beam force
    double FCMax = 0.0;
    // largest concentrated beam moment
    double MCMax = 0.0;
    // largest plate load
    double DFMax = 0.0;
    // largest distributed moment on plates
    double DMMax = 0.0;
    // largest distributed beam load
    double DBMax = 0.0;
    // largest distributed beam moment
    double DMBMax = 0.0;
    // largest specified displacement
    double SPDMax = 0.0;
    // largest specified rotation
    double SPRMax = 0.0;
    // largest plate spring force
    double SPFMax = 0.0;
    // largest plate spring moment
    double SPMMax = 0.0;
    // largest beam spring force
    double BSPFMax = 0.0;
    // largest beam spring moment
    double BSPMMax = 0.0;
    // largest node spring force
    double CSPFMax = 0.0;
    // largest node spring moment
    double CSPMMax = 0.0;

    // ---- Window state ----
    // the view window is the active child window
    bool FormActive = false;

    // ---- Pile-head response extremes ----
    // largest response value
    double valuemax = 0.0;
    // smallest response value
    double valuemin = 0.0;
    // pile of the largest value
    int pilemax = 0;
    // pile of the smallest value
    int pilemin = 0;

    // ---- Camera state ----
    // the user has panned: resizing keeps the pan instead of re-centring
    bool PanningActive = false;

    // ---- What the user picked, hid and highlighted, the copy counters and
    // the selection modes (cap/ViewSelection.h) ----
    TViewSelection Selection;
};
