/*
 * Holds one text per row and hands it out unchanged, while the default text and the minimum width
 * belong to the column as a whole. Both settings make up its kind part, which lets a definition be
 * taken from one column and set on another.
 */
#pragma once

#include "tables/ValueColumn.h"

#include <memory>
#include <string>

// The text column: texts are stored as typed, without evaluation.
class TStringColumn : public TValueColumn<std::string> {
public:
    static const TColumnClass Class;
    explicit TStringColumn(TGridTable& AOwner);
    const TColumnClass& ClassType() const override { return Class; }

    const std::string& Default() const { return fDefault; }
    // Texts already stored stay as they are; the default matters only where NewValue is asked for.
    void SetDefault(const std::string& value) { fDefault = value; }
    // Minimum display width in inches.
    double MinWidth() const { return fMinWidth; }
    void SetMinWidth(double value) { fMinWidth = value; }

    std::string GetStringValue(int iValue) const override { return ValueAt(iValue); }
    void SetStringValue(int iValue, const std::string& Value) override;

    int GetMinWidth(const ICanvas& Canvas) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

protected:
    TColumnKindPart KindPart() const override;
    void SetKindPart(const TColumnKindPart& Part) override;
    std::string NewValue() const override { return fDefault; }

private:
    std::string fDefault;
    double fMinWidth = 1.0;
};
