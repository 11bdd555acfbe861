#pragma once

#include <array>

#include "games/model/SmallGameReport.h"
#include "platform/ReportArea.h"
#include "shell/DataWindow.h"

namespace tremio::games {

/// The data window of a game with two decisions for each player. It works out the equilibria itself, and forgets them
/// as soon as a payoff changes.
class SmallGameWindow : public DataWindow {
public:
    TypedPayoffs typedPayoffs() const;
    /// Meaningful once an equilibrium command has accepted the payoffs.
    SmallGameSolution solution() const;

protected:
    /// The names of the headings of a block of four profiles.
    struct BlockHeadings {
        std::array<const char*, 2> players;
        std::array<const char*, 2> rows;
        std::array<const char*, 2> columns;
    };

    SmallGameWindow(Navigator& navigator, const Frame& frame, int players, QString reportName);

    virtual void EstPuras_Click() = 0;
    virtual void EstMixtas_Click() = 0;
    virtual void forgetResults();

    /// J1's decisions down and J2's across; the second block is that of J3's second decision, under its heading.
    Grid* layOutBlock(int block, const BlockHeadings& names, const Label* thirdDecision = nullptr);
    Label* decisionHeading(const QString& name, int decision);
    Label* playerHeading(const QString& name, int player);
    /// It keeps its room while it is hidden.
    Card* resultFrame(const QString& name, const QString& title, ReportArea* area);
    void setUpBody(const QString& titleCaptionName, const Item& table, const Items& resultFrames);

    /// The game, if every cell holds a payoff; that also lets `Resolver` through. Otherwise a message is shown.
    std::optional<SmallGame> acceptGame();
    /// Marks these profiles and no others.
    void mark(const std::vector<int>& equilibria);

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    Button* const EstPuras =
        new Button(this, "EstPuras", "Equilibrios en Estrategias Puras", [this] { EstPuras_Click(); });
    Button* const EstMixtas =
        new Button(this, "EstMixtas", "Equilibrios en Estrategias Mixtas", [this] { EstMixtas_Click(); });
    ReportArea* const SMixtas = new ReportArea(this, "SMixtas");
    Card* const EquilibriosMixtas = resultFrame("EquilibriosMixtas", EstMixtas->text(), SMixtas);

    /// As the last command left it.
    std::optional<MixedEquilibrium> mixedEquilibrium;

private:
    /// Each player's payoff, by the decisions of the profile.
    static void nameCells(const TextBoxes& cells, const Label* j1Decision, const Label* j2Decision,
                          const Label* j3Decision);

    struct Profile {
        TextBoxes cells;
        QWidget* marker;
    };

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    SmallGame game() const;

    int players_;
    QString reportName_;
    std::vector<Profile> profiles_;
    TextBoxes cells_;  ///< Of all the profiles, in the order of the keyboard and the file.
    bool Calculado = false;
};

}  // namespace tremio::games
