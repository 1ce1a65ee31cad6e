/// Solves small systems of linear equations by elimination with full pivoting.
#pragma once

#include <vector>

namespace MathHelper {

/// Solving a system of the same size again allocates nothing.
class SimEqSolver {
public:
    /// One row for each equation: the factors of the unknowns, then the right-hand side.
    using Matrix = std::vector<std::vector<float>>;

    SimEqSolver() = default;
    /// By default there are as many unknowns as equations.
    explicit SimEqSolver(int numEqs, int numUnknowns = -1) { SetSize(numEqs, numUnknowns); }

    void SetSize(int numEqs, int numUnknowns = -1);
    /// One value for each equation, valid until the next call; none when there is no unique solution.
    const std::vector<float>* Solve(const Matrix& m);

private:
    void SetNumRowsColumns(int nr, int nc);
    void Initialise(const Matrix& m);
    void FindPivot(int sr);
    /// Takes a multiple of the pivot row from another row, to clear that row's entry in the pivot's column.
    void Eliminate(int row, int pivot);
    float& At(int row, int column) { return _lm[_rm[row]][_cm[column]]; }

    Matrix _lm;              // the working copy
    int _nr = 0;             // rows
    int _nc = 0;             // columns
    std::vector<int> _rm;    // position to row of _lm
    std::vector<int> _cm;    // position to column of _lm
    std::vector<int> _cmi;   // the inverse of _cm
    int _pr = -1;            // the pivot's row position
    int _pc = -1;            // its column position
    float _pv = 0;           // its value
    std::vector<float> _sv;  // the solution
};

}  // namespace MathHelper
