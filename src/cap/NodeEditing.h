#pragma once

#include "cap/ElementEditing.h"

#include <array>

// The working copy of "New Node" (TdlgNewNode): the coordinates X, Y, Z of
// a cap node (fields 0 to 2; loaded values xb, yb, zb, changed flags vchx
// to vchz, marks k1 to k3). All-selected mode shows the averages of the
// selected nodes and moves them only in the coordinates typed.
class TNodeEditing : public TElementEditing {
public:
    enum TField { X = 0, Y = 1, Z = 2 };

    TNodeEditing();

    int Rows() const override;
    int NumberOf(int row) const override;

protected:
    std::vector<double> Read(int row) const override;
    bool ShowsAverages() const override { return true; }
    std::string CheckAdd(int number) const override;
    std::string CheckOne(int row) const override;
    std::string CheckSelected(const std::vector<int>& rows) const override;
    bool WriteAdd(int number) override;
    bool WriteOne(int row, int number) override;
    bool WriteSelected(const std::vector<int>& rows) override;

private:
    std::array<bool, 3> Kodes() const;
};
