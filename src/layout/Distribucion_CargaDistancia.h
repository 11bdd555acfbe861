#pragma once

#include "layout/FacilityWindow.h"
#include "layout/model/LoadDistance.h"

namespace tremio::layout {

class Distribucion_CargaDistancia : public FacilityWindow {
public:
    static constexpr char kName[] = "Distribucion_CargaDistancia";

    explicit Distribucion_CargaDistancia(Navigator& navigator);

    /// Meaningful once the fields have passed their checks.
    LoadDistanceProblem problem() const;

private:
    static constexpr int kMostProducts = 8;
    static constexpr int kPositions = 5;
    static constexpr int kMostDistances = 17;

    void Form_Load() override;
    void nuevo_Click() override;
    void RediseñarTabla_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    Grid* arrangeProducts() const;
    Grid* arrangeDistances() const;

    Checks countChecks() const;
    Checks firstDepartmentCheck(int product) const;
    Checks departmentChecks() const;
    Checks amountChecks() const;

    CountList* const NumActividades = new CountList(this, "NumActividades", 1, kMostProducts);
    CountList* const NumDistancias = new CountList(this, "NumDistancias", 1, kMostDistances);
    const Labels LblActividadesAnteriores = columnHeadings("LblActividadesAnteriores", 1, "Secuencias");
    const Labels LbltiemposOperacion = columnHeadings("LbltiemposOperacion", 1, "Producción");
    const Labels LblDepartamentos = columnHeadings("LblDepartamentos", 2, "Departamentos");
    const Labels Lbldistancias = columnHeadings("Lbldistancias", 2, "Distancia");
    const Labels LblActividades = rowHeadings(kMostProducts, "Producto");
    const std::vector<TextBoxes> C =
        cellRows(this, "C", kMostProducts, kPositions, kCodeSize);  ///< The sequence of each product.
    const TextBoxes Produccion = cellArray(this, "Produccion", kMostProducts, kAmountSize);
    const TextBoxes D1 = cellArray(this, "D1", kMostDistances, kCodeSize);
    const TextBoxes D2 = cellArray(this, "D2", kMostDistances, kCodeSize);
    const TextBoxes Distancias = cellArray(this, "Distancias", kMostDistances, kAmountSize);
};

}  // namespace tremio::layout
