#pragma once

#include <array>

#include "mrp/model/Plan.h"
#include "shell/DataWindow.h"

namespace tremio::mrp {

inline constexpr int kMaxItems = 10;
inline constexpr int kMaxWeeks = 9;

/// "X" for the end item, then "A" to "I".
QString letterOf(int item);

/// The texts of an item that its record repeats as they were typed.
struct TypedItem {
    std::string onHand;
    std::string safetyStock;
    std::string leadTime;
    std::string lotSize;
    std::vector<std::string> receipts;
};

class GI_MRP : public DataWindow {
public:
    static constexpr char kName[] = "GI_MRP";

    explicit GI_MRP(Navigator& navigator);

    /// These three are meaningful once the fields have passed their checks.
    PlanProblem problem() const;
    TypedItem typedItem(int item) const;
    std::vector<std::string> typedSchedule() const;

private:
    using ComboBoxes = std::vector<ComboBox*>;

    // Of a column and of its heading.
    static constexpr char kOnHandTip[] = "Inventario Disponible";
    static constexpr char kSafetyStockTip[] = "Stock de Seguridad";
    static constexpr char kScheduleTip[] = "Unidades del Plan Maestro de Producción";

    /// Units week by week, downwards.
    struct WeekTable {
        Labels weeks;
        TextBoxes units;
    };

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Rediseñar_Click();
    void Mostrar_Click();

    ComboBoxes makeParentLists(const QString& name, QStringList (*candidates)(int item));
    TextBoxes makeColumn(const QString& name, const QString& tip = {});
    WeekTable makeWeekTable(const QString& weeksName, const QString& unitsName, const QString& tip = {});
    Label* makeHeading(const QString& text, const QString& tip = {});
    Grid* layOutItems();
    Grid* layOutWeeks(const WeekTable& table, const QString& headingSuffix);
    Grid* layOutTables();
    /// The tables' own order: column by column, the master schedule before the receipts, and the letters last.
    void orderKeyboard();

    std::vector<QWidget*> itemRow(int item) const;
    void showReceiptsOf(int item);
    int itemCount() const { return NArt->listedCount(); }
    int weekCount() const { return NSem->listedCount(); }
    Material material(int item) const;

    bool namesAsParent(int item, int parent) const;
    bool hasMutualParents() const;
    bool offersItemInUse(const ComboBox* list) const;
    void checkParents(Checks& checks) const;
    void checkNumbers(Checks& checks) const;
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    CountList* const NArt = withTip(new CountList(this, "NArt", 2, kMaxItems), "Número de Artículos");
    CountList* const NSem = withTip(new CountList(this, "NSem", 2, kMaxWeeks), "Número de Semanas");
    Button* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar tablas", [this] { Rediseñar_Click(); });

    const TextBoxes Art = makeColumn("Art", "Artículo");
    const ComboBoxes D;
    const TextBoxes NEle = makeColumn("NEle", "Nº de elementos que componen el artículo");
    const ComboBoxes D1;
    const TextBoxes NEle1 = makeColumn("NEle1", "Nº de elementos que componen el artículo");
    const TextBoxes ID = makeColumn("ID", kOnHandTip);
    const TextBoxes Stock = makeColumn("Stock", kSafetyStockTip);
    const TextBoxes Sc = makeColumn("Sc", "Stock comprometido");
    const TextBoxes TS = makeColumn("TS");
    const TextBoxes TamañoLote = makeColumn("TamañoLote", "Tamaño del lote, introduzca L si es lote a lote");

    ComboBox* const NoArticulo = new ComboBox(this, "NoArticulo", ComboBox::Typing::Allowed);
    Button* const Mostrar = new Button(this, "Mostrar", "Mostrar", [this] { Mostrar_Click(); });
    std::array<QWidget*, kMaxItems> FrmArticulo{};
    std::array<WeekTable, kMaxItems> receipts_;
    const WeekTable schedule_ = makeWeekTable("SemPA", "UniPA", kScheduleTip);
};

}  // namespace tremio::mrp
