#pragma once

#include "quality/SampleWindow.h"

namespace tremio::quality {

/// Control by attributes: the defective units of each sample, with its size (p chart) or one for all (np chart).
class ControlCal_AtribP : public SampleWindow {
public:
    static constexpr char kName[] = "ControlCal_AtribP";

    explicit ControlCal_AtribP(Navigator& navigator);

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Rediseñar_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;
    const TextBox* sizeBox() const override { return NPTMuestra; }

    bool sizesVary() const { return Option1->isChecked(); }
    ChartKind chartKind() const { return sizesVary() ? ChartKind::Proportion : ChartKind::Defectives; }
    void chooseChart();
    void showLegend();
    Checks checks() const;

    OptionButton* const Option1 = new OptionButton(this, "Option1", "Gráfico p");
    OptionButton* const Option2 = new OptionButton(this, "Option2", "Gráfico np");
    Label* const Label5 = new Label(this, "Label5", "(Tamaño de la muestra constante)");
    Label* const Label6 = new Label(this, "Label6", "Tamaño de la muestra");
    TextBox* const NPTMuestra = withTip(new TextBox(this, "NPTMuestra"), "Tamaño de la muestra constante");
    Label* const Labelr = new Label(this, "Labelr", "rk: Número de productos defectuosos");
    Label* const labelrn = new Label(this, "labelrn", "rk: Número de productos defectuosos   nk: Tamaño muestral");
    const SampleColumn& r = samples.first;
    const SampleColumn& tamano = samples.second;
};

}  // namespace tremio::quality
