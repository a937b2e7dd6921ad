/*
 * Stores the lower band of a symmetric matrix, overwrites it with its Cholesky factor and solves
 * with that factor. The order is to fill, Factor, then Solve as often as needed; Clear makes the
 * object ready for new entries.
 */
#include "BandedCholesky.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

TBandedCholesky::TBandedCholesky(int size, int halfBand)
    : fSize(size), fHalfBand(halfBand),
      fBand(static_cast<size_t>(size) * static_cast<size_t>(halfBand + 1), 0.0) {
    if (size < 0 || halfBand < 0)
        throw std::invalid_argument("A band matrix needs a size and a half band of at least 0");
}

void TBandedCholesky::Clear() {
    std::ranges::fill(fBand, 0.0);
    fFactored = false;
}

// Works row by row, as each entry needs the finished rows above it. For 4, 2, 5 (lower triangle) L
// becomes 2, 1, 2.
bool TBandedCholesky::Factor() {
    fInverseDiagonal.resize(static_cast<size_t>(fSize));
    for (int i = 0; i < fSize; ++i) {
        const int first = std::max(0, i - fHalfBand);
        for (int j = first; j <= i; ++j) {
            double sum = Entry(i, j);
            const int kFirst = std::max(first, j - fHalfBand);
            for (int k = kFirst; k < j; ++k)
                sum -= Entry(i, k) * Entry(j, k);
            if (j < i) {
                Entry(i, j) = sum * fInverseDiagonal[j];
            } else {
                // Written negated so that a NaN pivot fails too. Rows already done stay
                // overwritten, so the matrix must be refilled before another attempt.
                if (!(sum > 0.0))
                    return false;
                Entry(i, i) = std::sqrt(sum);
                fInverseDiagonal[i] = 1.0 / Entry(i, i);
            }
        }
    }
    fFactored = true;
    return true;
}

void TBandedCholesky::Solve(std::vector<double>& b) const {
    if (!fFactored || static_cast<int>(b.size()) != fSize)
        throw std::logic_error("Solve needs a factored matrix and a right side of its size");
    // L y = b.
    for (int i = 0; i < fSize; ++i) {
        double sum = b[i];
        for (int k = std::max(0, i - fHalfBand); k < i; ++k)
            sum -= Entry(i, k) * b[k];
        b[i] = sum * fInverseDiagonal[i];
    }
    // L^T x = y.
    for (int i = fSize - 1; i >= 0; --i) {
        double sum = b[i];
        // Row i of L^T is column i of L, hence the swapped indices.
        for (int k = i + 1; k <= std::min(fSize - 1, i + fHalfBand); ++k)
            sum -= Entry(k, i) * b[k];
        b[i] = sum * fInverseDiagonal[i];
    }
}
