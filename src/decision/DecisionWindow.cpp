#include "decision/DecisionWindow.h"

namespace tremio::decision {
namespace {

constexpr int kFirstAlternatives = 4;
constexpr QSize kWideCellSize(108, theme::kControlHeight);

}  // namespace

DecisionWindow::DecisionWindow(Navigator& navigator, const Frame& frame, const Design& design)
    : DataWindow(navigator, frame),
      stateHeadings(makeHeadings(design.states, kLargestCount + design.extraColumns)),
      alternativeHeadings(makeHeadings(design.alternatives, kLargestCount + design.extraColumns)),
      table(this, "C", stateHeadings, alternativeHeadings, kWideCellSize),
      design_(design) {}

Labels DecisionWindow::makeHeadings(const Headings& headings, int count) {
    return headingArray(this, headings.name, count, headings.caption + QString("%1"), headings.color, kWideCellSize);
}

void DecisionWindow::setUpBody(const Items& extraFields, const Items& notes) {
    Label* const Label3 = label("Label3", "Estados de la Naturaleza");
    Label* const Label4 = label("Label4", "Alternativas");
    if (design_.countCaptionColor) {
        for (Label* caption : {Label3, Label4}) caption->setBackColor(*design_.countCaptionColor);
    }
    Items fields = {
        titleField("Label6"),
        field(Label3, NumEstados),
        field(Label4, NumAlternativas),
        field(new Button(this, "RediseñarTabla", "Rediseñar Tabla", [this] { RediseñarTabla_Click(); })),
    };
    fields.insert(fields.end(), extraFields.begin(), extraFields.end());
    Items data = {row({table.layOut(spring()), spring()}, 0)};
    data.insert(data.end(), notes.begin(), notes.end());
    setBody({card(flow(fields)), tableCard(column(data))});
}

void DecisionWindow::Form_Load() {
    nuevo_Click();
}

void DecisionWindow::nuevo_Click() {
    table.clear();
    NumEstados->chooseCount(design_.firstStates);
    NumAlternativas->chooseCount(kFirstAlternatives);
    drawBlock();
}

void DecisionWindow::drawBlock() {
    table.showBlock(states(), columns());
}

void DecisionWindow::RediseñarTabla_Click() {
    if (accept(countChecks())) drawBlock();
}

void DecisionWindow::Resolver_Click() {
    if (!accept(countChecks())) return;
    if (!table.showsBlock(states(), columns())) drawBlock();
    if (accept(dataChecks())) goTo(design_.reportName);
}

void DecisionWindow::describeColumn(FileFields& file, int column) const {
    file.shown(stateHeadings[column]);
    for (int state = 0; state < kLargestCount; ++state) {
        file.textAndShown(table.cell(state, column));
    }
    file.shown(alternativeHeadings[column]);
}

DecisionTable DecisionWindow::results() const {
    return transposed(table.numbers(states(), alternatives()));
}

}  // namespace tremio::decision
