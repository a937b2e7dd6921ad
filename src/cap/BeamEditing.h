#pragma once

#include "cap/ElementEditing.h"

// The working copy of "New Beam" (TdlgNewBeam): node 1 and node 2 (fields 0
// and 1, node numbers as typed, used rounded), the cross section (field 2,
// the list's item + 1), the end zones at node 1 and node 2 (3, 4), the
// offsets X, Y, Z (5 to 7) and the section rotation in degrees (8); the
// fields follow the flags vch1 to vch9 and the marks k1 to k9. In add mode
// the beam being typed is drawn by the 3D view (addingbeams).
class TBeamEditing : public TElementEditing {
public:
    enum TField { Node1 = 0, Node2 = 1, Section = 2, EndZone1 = 3, Rotation = 8 };

    TBeamEditing();

    int Rows() const override;
    int NumberOf(int row) const override;
    // The cross sections offered: 1 to nsectpr.
    int Sections() const;

protected:
    std::vector<double> Read(int row) const override;
    std::string CheckAdd(int number) const override;
    std::string CheckOne(int row) const override;
    std::string CheckSelected(const std::vector<int>& rows) const override;
    bool WriteAdd(int number) override;
    bool WriteOne(int row, int number) override;
    bool WriteSelected(const std::vector<int>& rows) override;
    void Activated() override;
    void Entered(int field) override;
    void Closed() override;

private:
    std::string CheckConnect(int exceptRow) const;
    // The beam being typed into the 3D view.
    void ShowAdded() const;
};
