/*
 * Derives from one set of user choices which parts of the template dialog show and what their
 * captions read. Both functions compute everything afresh and keep no state, so they can be called
 * in either order.
 */
#include "exchange/TemplatePanels.h"

TTemplatePanels TemplatePanels(const TTemplateChoices& c) {
    const bool threeD = c.SectionType != RectangularLayout2D;
    const bool flexible = threeD && c.Flexible;
    // Built on flexible, so RectangularLayout2D with Flexible and Plates both true still gives
    // false here and hides every control that depends on plates.
    const bool plates = flexible && c.Plates;
    const bool beams = flexible && c.Beams;
    TTemplatePanels p;
    p.ZFields = c.SectionType != CircularLayout;
    p.CenterZ = threeD;
    p.CapType = threeD;
    p.CapDimensions = !flexible;
    p.ElementType = flexible;
    p.PlateGroups = plates;
    p.BeamGroups = beams;
    p.InternalBeams = beams && c.SectionType == RectangularLayout3D;
    p.PlateAxisEditable = plates && c.PlateOther;
    p.BeamAxisEditable = beams && c.BeamOther;
    p.PlatePilePicture = plates;
    p.BeamPlatePicture = plates && beams;
    // Shows only where BeamPlatePicture does not: the beam is drawn on the plates when there are
    // any, otherwise on the piles.
    p.BeamPilePicture = beams && !plates;
    p.BeamDepth = !c.CircularBeam;
    return p;
}

TTemplateCaptions TemplateCaptions(const TTemplateChoices& c) {
    const bool circular = c.SectionType == CircularLayout;
    TTemplateCaptions t{};
    t.SpacingY = circular ? "Radial Dir" : "Y direction";
    t.RowsY = circular ? "Radial dir." : "Y direction";
    t.RowsZ = circular ? "Tangential dir." : "Z direction";
    t.ElementsY = t.RowsY;
    t.ElementsZ = t.RowsZ;
    t.CapLength = circular ? "Diameter" : "Y Direction";
    t.BeamWidth = c.CircularBeam ? "Diameter" : "Width";
    t.BeamAlignment = c.Plates ? "Beam-Plate Top Alignment (Vertical)"
                               : "Beam-Pile Head Alignment (Vertical)";
    t.BeamAlignmentLabel = c.Plates ? "Beam/Plate" : "Beam/Pile";
    return t;
}
