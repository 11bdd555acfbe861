#pragma once

#include "queueing/model/Queue.h"
#include "shell/DataWindow.h"

namespace tremio::queueing {

class TeoriaColas : public DataWindow {
public:
    static constexpr char kName[] = "TeoriaColas";

    explicit TeoriaColas(Navigator& navigator);

    /// Meaningful once the fields have passed their checks.
    QueueProblem problem() const;

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void chooseQueueType(QueueType type);
    void Servicios_Click();
    Checks checks() const;

    TextBox* const Título = makeTitleBox("Título", "Problema 1");
    OptionButton* const ColaIlimitada = new OptionButton(this, "ColaIlimitada", "Línea de Espera Ilimitada");
    OptionButton* const ColaLimitada = new OptionButton(this, "ColaLimitada", "Línea de Espera Limitada");
    OptionButton* const FuenteFinita = new OptionButton(this, "FuenteFinita", "Fuente de Entrada Finita");
    ListBox* const LLegadas = new ListBox(this, "LLegadas", {"M"});
    ComboBox* const Servicios = new ComboBox(this, "Servicios", ComboBox::Typing::Refused, {"M", "G", "D"});
    TextBox* const S = new TextBox(this, "S");
    TextBox* const Lambda = new TextBox(this, "Lambda");
    Label* const LblNu = new Label(this, "LblNu");
    TextBox* const Nu = new TextBox(this, "Nu");
    Label* const LblVar = new Label(this, "LblVar", "Varianza");
    TextBox* const VarTS = new TextBox(this, "VarTS");
    Label* const TamañoCola = new Label(this, "TamañoCola", "Tamaño        Línea de Espera");
    TextBox* const K = new TextBox(this, "K");
    Label* const Label8 = new Label(this, "Label8", "Tamaño         Fuente de entrada");
    TextBox* const N = new TextBox(this, "N");

    QueueType Estado = QueueType::Unlimited;
    Service DistribuciónTS = Service::Exponential;
};

}  // namespace tremio::queueing
