#pragma once

#include "quality/SampleWindow.h"

namespace tremio::quality {

/// Control by number of defects: those of each sample, with one size for all (c chart) or its own (u chart).
class ControlCal_NDef : public SampleWindow {
public:
    static constexpr char kName[] = "ControlCal_NDef";

    explicit ControlCal_NDef(Navigator& navigator);

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Rediseñar_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;
    const TextBox* sizeBox() const override { return TMuestra; }

    bool sizesVary() const { return Option2->isChecked(); }
    ChartKind chartKind() const { return sizesVary() ? ChartKind::DefectsPerUnit : ChartKind::Defects; }
    void Option1_Click();
    void Option2_Click();
    void showCase();
    Checks checks() const;

    OptionButton* const Option1 = new OptionButton(this, "Option1", {});
    OptionButton* const Option2 = new OptionButton(this, "Option2", {});
    Label* const Label6 = new Label(this, "Label6", "Tamaño de la muestra");
    TextBox* const TMuestra = withTip(new TextBox(this, "TMuestra"), "Tamaño de las muestras");
    Label* const Labelr = new Label(this, "Labelr", "rk: Número de defectos");
    Label* const labelrn = new Label(this, "labelrn", "rk: Número de defectos     nk:Tamaños muestrales");
    const SampleColumn& r = samples.first;
    const SampleColumn& N = samples.second;
};

}  // namespace tremio::quality
