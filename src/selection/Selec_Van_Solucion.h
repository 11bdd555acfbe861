#pragma once

#include "selection/ComparisonWindow.h"
#include "selection/Selec_Van.h"

namespace tremio::selection {

class Selec_Van_Solucion : public ComparisonWindow {
public:
    static constexpr char kName[] = "Selec_Van_Solucion";

    explicit Selec_Van_Solucion(Navigator& navigator);

private:
    Checks solvability() const override { return data_.solvability(); }
    void writeBody(Report& report, Medium medium) const override;

    const Selec_Van& data_;
};

}  // namespace tremio::selection
