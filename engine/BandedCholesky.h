#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

// A symmetric positive definite matrix of band form, factored in place as
// L * L^T (Cholesky). Only the diagonal and the HalfBand entries left of it
// are stored, so a pile of n stations costs O(n) memory and time.
class TBandedCholesky {
public:
    TBandedCholesky(int size, int halfBand);

    int Size() const { return fSize; }
    int HalfBand() const { return fHalfBand; }

    // Adds value to entry (row, col) and, by symmetry, (col, row); entries
    // outside the band raise std::out_of_range.
    void Add(int row, int col, double value) {
        if (col > row)
            std::swap(row, col);
        if (row < 0 || row >= fSize || col < 0 || row - col > fHalfBand)
            throw std::out_of_range("Entry outside the band");
        Entry(row, col) += value;
        fFactored = false;
    }
    double At(int row, int col) const {
        if (col > row)
            std::swap(row, col);
        if (row < 0 || row >= fSize || col < 0 || row - col > fHalfBand)
            return 0.0;
        return Entry(row, col);
    }
    // Sets every entry to zero, keeping the storage.
    void Clear();

    // Factors the matrix; False when a pivot is not positive, that is the
    // matrix is not positive definite (then the object holds no factor).
    bool Factor();
    // Solves A x = b in place with the factor.
    void Solve(std::vector<double>& b) const;

private:
    double& Entry(int row, int col) {
        return fBand[static_cast<size_t>(row) * (fHalfBand + 1) + (col - row + fHalfBand)];
    }
    double Entry(int row, int col) const {
        return fBand[static_cast<size_t>(row) * (fHalfBand + 1) + (col - row + fHalfBand)];
    }

    int fSize;
    int fHalfBand;
    bool fFactored = false;
    // Row-major: row i holds columns i - HalfBand .. i.
    std::vector<double> fBand;
    // 1 / L(i, i) of the factor: a pile's solves multiply rather than divide.
    std::vector<double> fInverseDiagonal;
};
