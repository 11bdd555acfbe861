#include "selection/Select_C_Totales.h"

#include "core/Numeric.h"
#include "selection/Select_C_Totales_Sol.h"

namespace tremio::selection {
namespace {

constexpr char kNoNumber[] = "Debe introducir un valor numérico";
constexpr char kBadVariableCosts[] = "Valores no válidos de costes variables";

bool isInRange(const CostOption& option) {
    return within(option.fixed, 0, kLargestAmount) && within(option.variable, 0, kLargestAmount);
}

}  // namespace

Select_C_Totales::Select_C_Totales(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Costes Totales",
                             .heading = {.text = "Costes Totales"},
                             .description = {.text = "A la hora de elegir entre distintas alternativas tecnológicas "
                                                     "podremos hacerlo a partir del cálculo de los costes totales que "
                                                     "suponen cada una de ellas, seleccionando aquella cuyo menor "
                                                     "coste suponga para la empresa."},
                             .back = {"volver", "SelecEquipos"}}) {
    for (OptionButton* option : {Option1, Option2}) option->setMinimumHeight(theme::kControlHeight);
    setBody({
        card(flow({titleField({}),
                   field(label("lblpregunta", "¿Entre cuántas alternativas debe elegir?"), row({Option1, Option2}))})),
        grow(flow({grow(cards_[0].frame), grow(cards_[1].frame), grow(cards_[2].frame)})),
    });
    Option1->onChosen([this] { cards_.back().frame->hide(); });
    Option2->onChosen([this] { cards_.back().frame->show(); });
}

Select_C_Totales::OptionCard Select_C_Totales::makeOptionCard(const QString& number) {
    const OptionCard option{.frame = new Card(this, "FrmOpcion" + number, "Opción " + number + " :"),
                            .fixed = new TextBox(this, "txtCF" + number),
                            .variable = new TextBox(this, "txtCV" + number)};
    // The options share their captions: a reader hears each cost after its option.
    const auto costRow = [&](const QString& caption, TextBox* box) {
        box->setToolTip(caption + " de la opción " + number);
        Label* const costCaption = label({}, caption);
        nameBy(box, {{option.frame->title()}, {costCaption}});
        return Items{costCaption, box, label({}, "u.m.")->asUnit()};
    };
    option.frame->holding(
        topLeft(grid({costRow("Costes Fijos", option.fixed), costRow("Costes Variables", option.variable)}, kSpacing)));
    return option;
}

void Select_C_Totales::Form_Load() {
    nuevo_Click();
}

void Select_C_Totales::nuevo_Click() {
    Option1->choose();
    for (const OptionCard& option : cards_) clearAll({option.fixed, option.variable});
}

CostOptions Select_C_Totales::options() const {
    CostOptions options(hasThirdOption() ? 3 : 2);
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = {cards_[i].fixed->number(), cards_[i].variable->number()};
    }
    return options;
}

Checks Select_C_Totales::checks() const {
    const auto isFilled = [this](int i) { return cards_[i].fixed->holdsNumber() && cards_[i].variable->holdsNumber(); };
    const CostOptions costs = options();
    const auto differ = [&](int i, int j) { return costs[i].variable != costs[j].variable; };
    Checks checks;
    checks.require(isFilled(0) && isFilled(1), kNoNumber).require(differ(0, 1), kBadVariableCosts);
    if (hasThirdOption()) {
        checks.require(differ(0, 2) && differ(1, 2), kBadVariableCosts).require(isFilled(2), kNoNumber);
    }
    checks.require(std::ranges::all_of(costs, isInRange), "Los costes deben estar entre 0 y 999999999");
    if (checks.fault()) return checks;
    return checks.require(isFinite(compareCosts(costs)), kBadVariableCosts);
}

void Select_C_Totales::Resolver_Click() {
    if (accept(checks())) goTo(hasThirdOption() ? Select_C_Totales_Sol1::kName : Select_C_Totales_Sol::kName);
}

void Select_C_Totales::describeFile(FileFields& file) {
    file.text(Titulo1).oneOf({Option1, Option2});
    for (const OptionCard& option : cards_) file.text(option.fixed).text(option.variable);
}

}  // namespace tremio::selection
