#pragma once

#include "layout/FacilityWindow.h"
#include "layout/model/LineBalancing.h"

namespace tremio::layout {

/// The activities of an assembly line, in two blocks of seven rows side by side.
class Distribucion_Equlibrado : public FacilityWindow {
public:
    static constexpr char kName[] = "Distribucion_Equlibrado";

    explicit Distribucion_Equlibrado(Navigator& navigator);

    /// Meaningful once the fields have passed their checks.
    Activities activities() const;
    std::string typedCount() const { return NumActividades->value(); }

private:
    static constexpr int kBlocks = 2;
    static constexpr int kBlockRows = kMostActivities / kBlocks;
    static constexpr int kPredecessors = 5;
    static constexpr QSize kHeadingSize{kAmountSize.width(), 44};

    void Form_Load() override;
    void nuevo_Click() override;
    void RediseñarTabla_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    TextBoxes predecessorCells(int activity) const;
    TextBox* cellOf(Precedence precedence) const;
    Grid* arrangeBlock(int block) const;
    void showActivities(int count);
    Checks countCheck() const;
    Checks checks() const;

    CountList* const NumActividades = new CountList(this, "NumActividades", 1, kMostActivities);
    const Labels LblActividadesAnteriores =
        columnHeadings("LblActividadesAnteriores", kBlocks, "Actividades Inmediatamente Anteriores", kHeadingSize);
    const Labels LbltiemposOperacion =
        columnHeadings("LbltiemposOperacion", kBlocks, "             Tiempos de Operación", kHeadingSize);
    const Labels LblActividades = rowHeadings(kMostActivities, "Actividad");
    /// Each array is a line across both blocks: the predecessors of an activity, then those of the one seven later.
    const std::vector<TextBoxes> C = cellRows(this, "C", kBlockRows, kBlocks* kPredecessors, kCodeSize);
    const TextBoxes TiempoOperacion = cellArray(this, "TiempoOperacion", kMostActivities, kAmountSize);
};

}  // namespace tremio::layout
