#pragma once

#include "cap/ElementEditing.h"

#include <array>

// The working copy of "New Plate" (TdlgNewPlate): nodes 1 to 4 (fields 0 to
// 3, node numbers as typed, used rounded), the property set (field 4, the
// list's item + 1) and the offsets X, Y, Z (fields 5 to 7); the fields
// follow the flags vch1 to vch8 and the marks k1 to k8. In add mode the
// plate being typed is drawn by the 3D view (addingelemns).
class TPlateEditing : public TElementEditing {
public:
    enum TField { Node1 = 0, Node4 = 3, Section = 4, OffsetX = 5, OffsetZ = 7 };

    TPlateEditing();

    int Rows() const override;
    int NumberOf(int row) const override;
    // The property sets offered: 1 to nmater, at least one.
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
    std::vector<int> Nodes() const;
    std::string CheckConnect(int exceptRow) const;
    // The plate being typed into the 3D view.
    void ShowAdded() const;
};
