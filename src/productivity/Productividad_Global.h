#pragma once

#include "productivity/Side.h"
#include "shell/DataWindow.h"

namespace tremio::productivity {

class Productividad_Global : public DataWindow {
public:
    static constexpr char kName[] = "Productividad_Global";

    explicit Productividad_Global(Navigator& navigator);

    /// The stored rows only: what is still in the edit boxes doesn't count.
    GlobalProblem problem() const;

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void AÑADIR_Click();
    void Sustituir_Click();
    void eliminar_Click();
    /// Whether either side designates a row. If not, shows the message.
    bool requireDesignatedRow(const char* message);

    TextBox* const Titulo1 = withTip(makeTitleBox("Titulo1", "Problema 1"), "Título del Problema");
    TextBox* const TxtCasoO = new TextBox(this, "TxtCasoO");
    TextBox* const TxtCaso1 = new TextBox(this, "TxtCaso1");
    Side* const inputs_;
    Side* const outputs_;
};

}  // namespace tremio::productivity
