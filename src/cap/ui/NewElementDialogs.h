#pragma once

#include "cap/BeamEditing.h"
#include "cap/NodeEditing.h"
#include "cap/PlateEditing.h"
#include "cap/ui/ElementDialog.h"

// "New Node": adds a cap node, edits one, or moves the selected nodes.
class TdlgNewNode : public TElementDialog {
    Q_OBJECT
public:
    explicit TdlgNewNode(QWidget* parent = nullptr);

protected:
    std::function<void(int)>* PickCallback() const override;

private:
    TNodeEditing fNode;
};

// "New Plate": adds a four-node plate, edits one, or the selected plates.
class TdlgNewPlate : public TElementDialog {
    Q_OBJECT
public:
    explicit TdlgNewPlate(QWidget* parent = nullptr);

protected:
    int ListCount() const override { return fPlate.Sections(); }
    std::function<void(int)>* PickCallback() const override;

private:
    TPlateEditing fPlate;
};

// "New Beam": adds a two-node beam, edits one, or the selected beams.
class TdlgNewBeam : public TElementDialog {
    Q_OBJECT
public:
    explicit TdlgNewBeam(QWidget* parent = nullptr);

protected:
    int ListCount() const override { return fBeam.Sections(); }
    std::function<void(int)>* PickCallback() const override;

private:
    TBeamEditing fBeam;
};
