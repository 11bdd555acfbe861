#pragma once

#include <vector>

namespace tremio {

/// Row by row. The rows are equally long, and neither they nor the matrix are empty.
using Matrix = std::vector<std::vector<double>>;

Matrix transposed(const Matrix& matrix);

std::vector<double> rowMinima(const Matrix& matrix);
std::vector<double> rowMaxima(const Matrix& matrix);
std::vector<double> columnMaxima(const Matrix& matrix);

}  // namespace tremio
