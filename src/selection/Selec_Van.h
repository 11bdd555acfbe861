#pragma once

#include "selection/model/Comparison.h"
#include "shell/DataWindow.h"

namespace tremio::selection {

class Selec_Van : public DataWindow {
public:
    static constexpr char kName[] = "Selec_Van";

    explicit Selec_Van(Navigator& navigator);

    /// The few checks without which there is nothing to report. A text that is no number passes as its leading number.
    Checks solvability() const;
    InvestmentProblem problem() const;

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Rediseñar_Click();
    CountList* makeDurationList(const QString& name);
    TextBox* makeAmountBox(const QString& name, const QString& tip);
    TextBoxes makeFlowBoxes(const QString& name);
    Grid* makeTable();
    Checks durationCheck() const;
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    CountList* const NVarA = makeDurationList("NVarA");
    CountList* const NVarB = makeDurationList("NVarB");
    Button* const Rediseñar = withTip(new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); }),
                                      "Ajusta la tabla al número de años deseados");
    TextBox* const InicialA = makeAmountBox("InicialA", "Inversión Inicial");
    TextBox* const InicialB = makeAmountBox("InicialB", "Inversión Inicial");
    TextBox* const txtDescuento = new TextBox(this, "txtDescuento");

    // The elements of these arrays are named after their year: AX1[0] is "AX1(1)".
    Labels X;
    const TextBoxes AX1 = makeFlowBoxes("AX1");
    const TextBoxes AX2 = makeFlowBoxes("AX2");
};

}  // namespace tremio::selection
