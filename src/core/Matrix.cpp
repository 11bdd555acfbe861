#include "core/Matrix.h"

#include <algorithm>

namespace tremio {

Matrix transposed(const Matrix& matrix) {
    Matrix columns(matrix.front().size());
    for (const auto& row : matrix) {
        for (std::size_t column = 0; column < columns.size(); ++column) columns[column].push_back(row[column]);
    }
    return columns;
}

std::vector<double> rowMinima(const Matrix& matrix) {
    std::vector<double> minima;
    for (const auto& row : matrix) minima.push_back(std::ranges::min(row));
    return minima;
}

std::vector<double> rowMaxima(const Matrix& matrix) {
    std::vector<double> maxima;
    for (const auto& row : matrix) maxima.push_back(std::ranges::max(row));
    return maxima;
}

std::vector<double> columnMaxima(const Matrix& matrix) {
    return rowMaxima(transposed(matrix));
}

}  // namespace tremio
