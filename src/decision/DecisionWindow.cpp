#include "decision/DecisionWindow.h"

#include "core/NumberSyntax.h"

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

ComboBox* DecisionWindow::countList(const QString& name) {
    return new ComboBox(this, name, ComboBox::Typing::Allowed, countEntries(1, kLargestCount));
}

Labels DecisionWindow::makeHeadings(const Headings& headings, int count) {
    return controlArray(headings.name, count, [&](const QString& element, int index) {
        return (new Label(this, element, headings.caption + QString::number(index + 1)))
            ->asHeading(headings.color, kWideCellSize);
    });
}

void DecisionWindow::setUpBody(const Items& extraFields, const Items& notes) {
    Items fields = {
        titleField("Label6"),
        field(new Label(this, "Label3", "Estados de la Naturaleza"), NumEstados),
        field(new Label(this, "Label4", "Alternativas"), NumAlternativas),
        field(new Button(this, "RediseñarTabla", "Rediseñar Tabla", [this] { RediseñarTabla_Click(); })),
    };
    fields.insert(fields.end(), extraFields.begin(), extraFields.end());
    Items data = {row({table.layOut(spring()), spring()}, 0)};
    data.insert(data.end(), notes.begin(), notes.end());
    setBody({card(row(fields)), tableCard(column(data))});
}

void DecisionWindow::Form_Load() {
    nuevo_Click();
}

void DecisionWindow::nuevo_Click() {
    table.clear();
    NumEstados->choose(design_.firstStates - 1);
    NumAlternativas->choose(kFirstAlternatives - 1);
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
        file.text(table.cell(state, column)).shown(table.cell(state, column));
    }
    file.shown(alternativeHeadings[column]);
}

int DecisionWindow::states() const {
    return parseWhole(NumEstados->value(), 1, kLargestCount).value_or(0);
}

int DecisionWindow::alternatives() const {
    return parseWhole(NumAlternativas->value(), 1, kLargestCount).value_or(0);
}

DecisionTable DecisionWindow::results() const {
    return transposed(table.numbers(states(), alternatives()));
}

}  // namespace tremio::decision
