#pragma once

#include "quality/SampleWindow.h"

namespace tremio::quality {

/// Control by variables: the mean of each sample, and its standard deviation or its range.
class ControlCal_V : public SampleWindow {
public:
    static constexpr char kName[] = "ControlCal_V";

    explicit ControlCal_V(Navigator& navigator);

    ControlProblem problem(ChartKind kind) const override;

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Rediseñar_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;
    const TextBox* sizeBox() const override { return Tmuestras; }

    void showSpreadHeadings();
    void chooseSpread();
    Checks checks() const;

    TextBox* const Tmuestras = withTip(new TextBox(this, "Tmuestras"), "Tamaño de esas muestras");
    OptionButton* const Option1 = new OptionButton(this, "Option1", "Gráfico de Medias junto con Desviaciones Típicas");
    OptionButton* const Option2 = new OptionButton(this, "Option2", "Gráfico de Medias junto con Recorridos");
    Label* const LblMkSk = new Label(this, "LblMkSk", "Mk: Medias muestrales    Sk: Desviaciones típicas");
    Label* const LblMkRk = new Label(this, "LblMkRk", "Mk: Medias muestrales    Rk: Recorridos medios muestrales");
    const SampleColumn& M = samples.first;
    const SampleColumn& S = samples.second;
    const Labels Lblr = SampleGrid::makeHeadings(this, "Lblr", "Rk");
};

}  // namespace tremio::quality
