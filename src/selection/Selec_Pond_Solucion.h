#pragma once

#include "selection/ComparisonWindow.h"
#include "selection/Selec_Pond.h"

namespace tremio::selection {

class Selec_Pond_Solucion : public ComparisonWindow {
public:
    static constexpr char kName[] = "Selec_Pond_Solucion";

    explicit Selec_Pond_Solucion(Navigator& navigator);

private:
    Checks solvability() const override { return data_.solvability(); }
    void writeBody(Report& report, Medium medium) const override;

    const Selec_Pond& data_;
};

}  // namespace tremio::selection
