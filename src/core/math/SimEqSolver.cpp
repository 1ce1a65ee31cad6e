/*
 * Reduces a copy of the equations to the identity, then reads the answers from the last column.
 * Rows and columns are never moved: pivoting swaps entries of _rm and _cm, and At looks positions
 * up through them. Solve checks the shape, sets up the copy, clears below each pivot and then
 * above it.
 */
#include "core/math/SimEqSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace MathHelper {

void SimEqSolver::SetSize(int numEqs, int numUnknowns) {
    SetNumRowsColumns(numEqs, (numUnknowns < 0 ? numEqs : numUnknowns) + 1);
}

void SimEqSolver::SetNumRowsColumns(int nr, int nc) {
    if (nr == _nr && nc == _nc) return;
    _nr = nr;
    _nc = nc;
    _lm.assign(nr, std::vector<float>(nc));
    _rm.assign(nr, 0);
    _cm.assign(nc, 0);
    _cmi.assign(nc, 0);
    _sv.assign(nr, 0);
}

void SimEqSolver::Initialise(const Matrix& m) {
    SetNumRowsColumns(static_cast<int>(m.size()), static_cast<int>(m[0].size()));
    _lm = m;
    // The previous solve left both maps permuted, so they start again from the identity.
    std::iota(_rm.begin(), _rm.end(), 0);
    std::iota(_cm.begin(), _cm.end(), 0);
}

void SimEqSolver::FindPivot(int sr) {
    _pr = _pc = -1;
    _pv = 0;
    for (int i = sr; i < _nr; ++i) {
        // Stops before the last column, as the right-hand side can't supply a pivot.
        for (int j = sr; j < _nr; ++j) {
            if (std::abs(At(i, j)) > std::abs(_pv)) {
                _pr = i;
                _pc = j;
                _pv = At(i, j);
            }
        }
    }
}

void SimEqSolver::Eliminate(int row, int pivot) {
    // Copied first, because the loop's first step overwrites this entry.
    const float factor = At(row, pivot);
    if (factor == 0) return;
    for (int j = pivot; j < _nc; ++j) At(row, j) -= factor * At(pivot, j);
}

const std::vector<float>* SimEqSolver::Solve(const Matrix& m) {
    const auto isWellFormed = [&](const auto& row) { return row.size() == m[0].size() && row.size() > m.size(); };
    if (m.empty() || !std::ranges::all_of(m, isWellFormed)) return nullptr;

    Initialise(m);
    for (int sr = 0; sr < _nr; ++sr) {
        FindPivot(sr);
        if (_pv == 0) return nullptr;
        std::swap(_rm[sr], _rm[_pr]);
        std::swap(_cm[sr], _cm[_pc]);
        for (int j = sr; j < _nc; ++j) At(sr, j) /= _pv;
        for (int i = sr + 1; i < _nr; ++i) Eliminate(i, sr);
    }
    // Goes from the last row up, so each row used is already cleared of later pivots.
    for (int i = _nr - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) Eliminate(j, i);
    }
    for (int j = 0; j < _nc; ++j) _cmi[_cm[j]] = j;
    // For x + 2y = 5 and 3x + 4y = 11 the first pivot is 4, so y sits at position 0 and x at 1;
    // _cmi is {1, 0, 2} and _sv becomes {1, 2}.
    for (int k = 0; k < _nr; ++k) _sv[k] = At(_cmi[k], _nc - 1);
    return &_sv;
}

}  // namespace MathHelper
