#include "games/SmallGameWindow.h"

#include "games/Marker.h"

namespace tremio::games {
namespace {

constexpr std::array kProfileNames = {"E1", "E2", "E3", "E4", "E11", "E21", "E31", "E41"};

/// Leaves room for an expected payoff in single precision.
constexpr double kLargestPayoff = 1e37;

constexpr QSize kPlayerHeadingSize(46, theme::kControlHeight);
constexpr QSize kNarrowCellSize(62, theme::kControlHeight);

/// Showing or hiding the control then moves nothing else.
void keepRoomFor(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

bool holdsPayoff(const TextBox* cell) {
    return cell->holdsNumber() && std::abs(cell->number()) <= kLargestPayoff;
}

}  // namespace

SmallGameWindow::SmallGameWindow(Navigator& navigator, const Frame& frame, int players, QString reportName)
    : DataWindow(navigator, frame), players_(players), reportName_(std::move(reportName)) {
    for (int profile = 0; profile < 1 << players; ++profile) {
        const TextBoxes cells =
            cellArray(this, kProfileNames.at(profile), players, players == 2 ? kCellSize : kNarrowCellSize);
        profiles_.push_back({cells, new Marker(this, "Shape" + QString::number(profile + 1))});
        keepRoomFor(profiles_.back().marker);
        cells_.insert(cells_.end(), cells.begin(), cells.end());
    }
    for (TextBox* cell : cells_) connect(cell, &QLineEdit::textChanged, this, [this] { forgetResults(); });
}

Grid* SmallGameWindow::layOutBlock(int block, const BlockHeadings& names, const Label* thirdDecision) {
    const auto profile = [&](int place) -> const Profile& { return profiles_.at(4 * block + place); };
    const std::array rowHeadings = {decisionHeading(names.rows[0], 0), decisionHeading(names.rows[1], 1)};
    const std::array columnHeadings = {decisionHeading(names.columns[0], 0), decisionHeading(names.columns[1], 1)};
    for (int place = 0; place < 4; ++place) {
        nameCells(profile(place).cells, rowHeadings.at(place / 2), columnHeadings.at(place % 2), thirdDecision);
    }
    const auto cells = [&](int place) {
        return row(Items(profile(place).cells.begin(), profile(place).cells.end()), 1);
    };
    const auto marker = [&](int place) {
        return aligned(profile(place).marker, place < 2 ? Qt::AlignTop : Qt::AlignBottom);
    };
    QBoxLayout* const corner = row({playerHeading(names.players[0], 0), playerHeading(names.players[1], 1)}, 1);
    Grid* const table = grid({
        {corner, spring(), columnHeadings[0], spring(), columnHeadings[1]},
        {rowHeadings[0], marker(0), cells(0), spring(), cells(1), marker(1)},
        {rowHeadings[1], marker(2), cells(2), spring(), cells(3), marker(3)},
    });
    table->setColumnMinimumWidth(3, kCellSpacing);  // Sets one profile apart from the next.
    return table;
}

void SmallGameWindow::nameCells(const TextBoxes& cells, const Label* j1Decision, const Label* j2Decision,
                                const Label* j3Decision) {
    constexpr std::array kPayoffs = {"pago de J1", "pago de J2", "pago de J3"};
    for (std::size_t player = 0; player < cells.size(); ++player) {
        if (j3Decision) {
            nameBy(cells[player],
                   {{j1Decision, "J1 "}, {j2Decision, "J2 "}, {j3Decision, "J3 "}, {.lead = kPayoffs.at(player)}});
        } else {
            nameBy(cells[player], {{j1Decision, "J1 "}, {j2Decision, "J2 "}, {.lead = kPayoffs.at(player)}});
        }
    }
}

Label* SmallGameWindow::decisionHeading(const QString& name, int decision) {
    return (label(name, "Decisión " + QString::number(decision + 1)))->asHeading(decision == 0 ? kGreen : kNavy);
}

Label* SmallGameWindow::playerHeading(const QString& name, int player) {
    return (label(name, 'J' + QString::number(player + 1)))
        ->asHeading(player == 0 ? kRed : kDarkOrange, kPlayerHeadingSize);
}

Card* SmallGameWindow::resultFrame(const QString& name, const QString& title, ReportArea* area) {
    area->setAccessibleName(title);
    Card* const frame = (new Card(this, name, title))->holding(area);
    keepRoomFor(frame);
    return frame;
}

void SmallGameWindow::setUpBody(const QString& titleCaptionName, const Item& table, const Items& resultFrames) {
    setBody({
        card(titleField(titleCaptionName)),
        card(row({table, spring()})),
        grow(flow({column({card(column({EstPuras, EstMixtas})), spring()}), grow(row(resultFrames))})),
    });
}

void SmallGameWindow::Form_Load() {
    forgetResults();
}

void SmallGameWindow::nuevo_Click() {
    clearAll(cells_);
    forgetResults();
}

void SmallGameWindow::forgetResults() {
    Calculado = false;
    mixedEquilibrium.reset();
    mark({});
    SMixtas->clear();
    EquilibriosMixtas->hide();
    EstMixtas->setEnabled(true);
}

std::optional<SmallGame> SmallGameWindow::acceptGame() {
    Calculado = accept(Checks().require(std::ranges::all_of(cells_, holdsPayoff),
                                        "Todas las celdas deben contener un valor numérico"));
    return Calculado ? std::optional(game()) : std::nullopt;
}

void SmallGameWindow::mark(const std::vector<int>& equilibria) {
    for (int profile = 0; profile < std::ssize(profiles_); ++profile) {
        const bool marked = std::ranges::count(equilibria, profile) > 0;
        profiles_[profile].marker->setVisible(marked);
        for (TextBox* cell : profiles_[profile].cells) cell->setBackColor(marked ? kYellow : kWhite);
    }
}

SmallGame SmallGameWindow::game() const {
    SmallGame game;
    for (const Profile& profile : profiles_) game.push_back(numbersOf(profile.cells, players_));
    return game;
}

TypedPayoffs SmallGameWindow::typedPayoffs() const {
    TypedPayoffs typed;
    for (const Profile& profile : profiles_) typed.push_back(valuesOf(profile.cells, players_));
    return typed;
}

SmallGameSolution SmallGameWindow::solution() const {
    return {.constantSum = isConstantSum(game()), .pure = pureEquilibria(game()), .mixed = mixedEquilibrium};
}

void SmallGameWindow::Resolver_Click() {
    if (accept(Checks().require(Calculado, "Debe calcular primero los equilibrios en estrategias puras y mixtas"))) {
        goTo(reportName_);
    }
}

void SmallGameWindow::describeFile(FileFields& file) {
    file.text(Titulo1).texts(cells_).then([this] { forgetResults(); });
}

}  // namespace tremio::games
