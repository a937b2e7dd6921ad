#pragma once

// Which groups and controls of the template dialog show, and their captions,
// as a function of the user's choices.

// The layouts (sectiontype).
enum TTemplateLayout { RectangularLayout2D = 0, RectangularLayout3D = 1, CircularLayout = 2 };

struct TTemplateChoices {
    int SectionType = RectangularLayout3D;
    bool Flexible = false;
    bool Plates = true;
    bool Beams = false;
    // "Other" chosen in the plate and in the beam alignment group.
    bool PlateOther = false;
    bool BeamOther = false;
    // "Circular Section" of a new beam section.
    bool CircularBeam = false;
};

struct TTemplatePanels {
    // The "Z direction" spacing and extra elements at the ends and the cap
    // width (not for the circular layout).
    bool ZFields = true;
    bool CenterZ = true;
    bool CapType = true;
    // A 2-D layout has a rigid cap whatever was chosen for a 3-D one.
    bool CapDimensions = true;
    bool ElementType = false;
    bool PlateGroups = false;
    bool BeamGroups = false;
    bool InternalBeams = false;
    bool PlateAxisEditable = false;
    bool BeamAxisEditable = false;
    // The pictures of plate on pile, beam on plate and beam on pile.
    bool PlatePilePicture = false;
    bool BeamPlatePicture = false;
    bool BeamPilePicture = false;
    bool BeamDepth = true;
};

TTemplatePanels TemplatePanels(const TTemplateChoices& choices);

// Captions that follow the layout (circular: radial and tangential) and the
// element choice (the beam alignment against the plates or the pile heads).
struct TTemplateCaptions {
    const char* SpacingY;
    const char* RowsY;
    const char* RowsZ;
    const char* ElementsY;
    const char* ElementsZ;
    const char* CapLength;
    const char* BeamWidth;
    const char* BeamAlignment;
    const char* BeamAlignmentLabel;
};

TTemplateCaptions TemplateCaptions(const TTemplateChoices& choices);
