#include "mrp/GI_MRP.h"

#include "core/Messages.h"
#include "core/NumberSyntax.h"
#include "core/Numeric.h"
#include "mrp/GI_MRP_Solucion1.h"

namespace tremio::mrp {
namespace {

/// Of every table. The file pairs each item with a week line, so there is one line more than can be planned.
constexpr int kLines = kMaxItems;

constexpr char kNoParent[] = "-";
constexpr char kLotForLot[] = "L";

constexpr QSize kBoxSize(58, kSmallCellSize.height());

constexpr char kCycle[] = "Un artículo no puede depender de otro que ya dependa del primero";
constexpr char kParentMissing[] =
    "Las casillas correspondientes a las dependencias deberán contener la letra del artículo en cuestión o en su defecto ";

/// The item that the list's text names, if it is exactly a letter.
std::optional<int> itemNamedIn(const ComboBox* list) {
    for (int item = 0; item < kMaxItems; ++item) {
        if (list->currentText() == letterOf(item)) return item;
    }
    return std::nullopt;
}

/// Any earlier item, or none for a component that only has a second parent. None comes last, where it leaves the
/// letters at the positions that files hold.
QStringList firstParents(int item) {
    QStringList entries;
    for (int parent = 0; parent < item; ++parent) entries << letterOf(parent);
    return entries << kNoParent;
}

/// None, or any other component.
QStringList secondParents(int item) {
    QStringList entries{kNoParent};
    for (int parent = 1; parent < kMaxItems; ++parent) {
        if (parent != item) entries << letterOf(parent);
    }
    return entries;
}

/// In a list that starts on its first entry, no position stands for that entry.
void describeList(FileFields& file, ComboBox* list, bool startsOnFirst) {
    if (file.position(list).lastChoice() < 0 && startsOnFirst) file.then([list] { list->choose(0); });
}

}  // namespace

QString letterOf(int item) {
    return item == 0 ? QChar('X') : QChar('A' + item - 1);
}

GI_MRP::GI_MRP(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "MRP",
                             .heading = {.text = "Inventarios con demanda dependiente: MRP"},
                             .description = {.text = "En este caso los artículos dependen de otros artículos, existirá "
                                                     "un articulo padre a partir del cual se irán calculando las "
                                                     "demandas de los artículos hijos. Este tipo de problemas nos "
                                                     "permitirá conocer las necesidades de materiales para poder "
                                                     "lanzar el pedido de los mismos."},
                             .back = {"volver", "GestiónDeInventarios"}}),
      D(makeParentLists("D", firstParents)),
      D1(makeParentLists("D1", secondParents)) {
    for (int item = 0; item < kMaxItems; ++item) {
        const QString letter = letterOf(item);
        Art[item]->asHeading(kRowHeadingColor, kBoxSize)->setText(letter);
        Art[item]->setReadOnly(true);
        Art[item]->setFocusPolicy(Qt::StrongFocus);
        NoArticulo->addItem("Articulo" + letter);
        receipts_[item] = makeWeekTable("SemRP" + letter, "Unid" + letter);
        FrmArticulo[item] = new QWidget(this);
        FrmArticulo[item]->setObjectName(elementName("FrmArticulo", item));
        FrmArticulo[item]->setLayout(layOutWeeks(receipts_[item], ' ' + letter));
    }
    Art[0]->setToolTip("Articulo");
    withTip(NoArticulo, "Artículo del que se muestran las recepciones programadas")
        ->withSize({110, theme::kControlHeight});

    setBody({
        card(flow({
            titleField({}),
            field(label({}, "Número de Artículos"), NArt),
            field(label({}, "Número de Semanas"), NSem),
            field(withTip(Rediseñar, "Ajusta las tablas al número de artículos y de semanas deseados")),
        })),
        tableCard(layOutTables()),
    });
    orderKeyboard();
}

GI_MRP::ComboBoxes GI_MRP::makeParentLists(const QString& name, QStringList (*candidates)(int item)) {
    return controlArray(name, kMaxItems, [&](const QString& element, int item) {
        const QStringList entries = item == 0 ? QStringList{kNoParent} : candidates(item);
        auto* list = new ComboBox(this, element, ComboBox::Typing::Allowed, entries);
        list->setFixedHeight(kBoxSize.height());
        return withTip(list->withSize(kBoxSize), "Artículo del que depende");
    });
}

TextBoxes GI_MRP::makeColumn(const QString& name, const QString& tip) {
    return withTips(cellArray(this, name, kLines, kBoxSize), tip);
}

GI_MRP::WeekTable GI_MRP::makeWeekTable(const QString& weeksName, const QString& unitsName, const QString& tip) {
    return {headingArray(this, weeksName, kLines, "%1", kRowHeadingColor, kBoxSize, "Semana %1"),
            makeColumn(unitsName, tip)};
}

Label* GI_MRP::makeHeading(const QString& text, const QString& tip) {
    return withTip(label({}, text)->asHeading(kColumnHeadingColor, kBoxSize), tip);
}

Grid* GI_MRP::layOutItems() {
    // The first parent's columns and the second's have the same headings: a reader hears them numbered.
    const auto numbered = [](Label* heading, int parent) {
        return heading->speakingAs("%1 " + QString::number(parent));
    };
    const auto parent = [&](int parent) { return numbered(makeHeading("Dep", "Articulo del que depende "), parent); };
    const auto units = [&](int parent) {
        return numbered(makeHeading("Nº E", "Nº de Elementos que componen el producto"), parent);
    };
    std::vector<Items> rows = {{
        makeHeading("Artículo"),
        parent(1),
        units(1),
        parent(2),
        units(2),
        makeHeading("Inventario", kOnHandTip),
        makeHeading("S.S.", kSafetyStockTip),
        makeHeading("S.C.", "Stock  Comprometido"),
        makeHeading("Ts", "Tiempo de Suministro"),
        makeHeading("Tamaño", "Tamaño del lote"),
    }};
    for (int item = 0; item < kMaxItems; ++item) {
        const std::vector<QWidget*> controls = itemRow(item);
        rows.emplace_back(controls.begin(), controls.end());
    }
    return grid(rows);
}

Grid* GI_MRP::layOutWeeks(const WeekTable& table, const QString& headingSuffix) {
    std::vector<Items> rows = {{makeHeading("Semana" + headingSuffix), makeHeading("Unidades" + headingSuffix)}};
    for (int week = 0; week < kLines; ++week) rows.push_back({table.weeks[week], table.units[week]});
    return grid(rows);
}

Grid* GI_MRP::layOutTables() {
    const auto caption = [this](const char* text, const char* tip) {
        return withTip(label({}, text)->asCaption(), tip);
    };
    const auto atTop = [](Items tables) {
        tables.push_back(spring());
        return column(tables, 0);
    };
    Grid* const tables = grid({
        {spring(),
         field(caption("Recepciones Programadas", "Recepciones de Unidades Programadas"),
               row({grow(NoArticulo), Mostrar}, kCellSpacing)),
         aligned(caption("Plan Maestro de Producción", kScheduleTip), Qt::AlignBottom)},
        {atTop({layOutItems()}), atTop({FrmArticulo.begin(), FrmArticulo.end()}), atTop({layOutWeeks(schedule_, {})})},
    });
    tables->setHorizontalSpacing(2 * kSpacing);
    tables->setVerticalSpacing(2 * kCellSpacing);
    return tables;
}

void GI_MRP::orderKeyboard() {
    std::vector<Stops> order;
    for (int item = 0; item < kMaxItems; ++item) order.insert(order.end(), {D[item], NEle[item]});
    for (int item = 0; item < kMaxItems; ++item) order.insert(order.end(), {D1[item], NEle1[item]});
    order.insert(order.end(), {ID, Stock, Sc, TS, TamañoLote, NoArticulo, Mostrar, schedule_.units});
    for (const WeekTable& table : receipts_) order.emplace_back(table.units);
    order.emplace_back(Art);
    setKeyboardOrder(order);
}

std::vector<QWidget*> GI_MRP::itemRow(int item) const {
    return {Art[item], D[item],     NEle[item], D1[item], NEle1[item],
            ID[item],  Stock[item], Sc[item],   TS[item], TamañoLote[item]};
}

void GI_MRP::Form_Load() {
    nuevo_Click();
}

void GI_MRP::nuevo_Click() {
    for (const TextBoxes& boxes : {NEle, NEle1, ID, Stock, Sc, TS, TamañoLote, schedule_.units}) clearAll(boxes);
    for (int item = 0; item < kMaxItems; ++item) {
        clearAll(receipts_[item].units);
        for (ComboBox* list : {D[item], D1[item]}) list->choose(item == 0 ? 0 : -1);
    }
    for (TextBox* units : {NEle[0], NEle1[0]}) units->setValue("1");
    for (ComboBox* count : {NArt, NSem}) count->choose(0);
    NoArticulo->choose(-1);
    showReceiptsOf(0);
    Rediseñar_Click();
}

void GI_MRP::Rediseñar_Click() {
    const int items = itemCount();
    for (int item = 0; item < kMaxItems; ++item) {
        for (QWidget* control : itemRow(item)) control->setVisible(item < items);
    }
    const int weeks = items > 0 ? static_cast<int>(std::clamp<double>(NSem->number(), 0, kLines)) : 0;
    const auto showWeeks = [weeks](const WeekTable& table) {
        showFirst(table.weeks, weeks);
        showFirst(table.units, weeks);
    };
    showWeeks(schedule_);
    std::ranges::for_each(receipts_, showWeeks);
}

void GI_MRP::Mostrar_Click() {
    showReceiptsOf(NoArticulo->position());
}

void GI_MRP::showReceiptsOf(int item) {
    for (QWidget* frame : FrmArticulo) frame->hide();
    if (item >= 0) FrmArticulo.at(item)->show();
}

Material GI_MRP::material(int item) const {
    // A lead time beyond the horizon releases nothing, however long it is.
    Material material{.onHand = ID[item]->number(),
                      .safetyStock = Stock[item]->number(),
                      .committed = Sc[item]->number(),
                      .leadTime = static_cast<int>(std::clamp<double>(TS[item]->number(), 0, kMaxWeeks)),
                      .lotSize = TamañoLote[item]->number(),
                      .receipts = numbersOf(receipts_[item].units, weekCount())};
    if (item == 0) return material;
    for (const auto& [list, units] : {std::pair(D[item], NEle[item]), std::pair(D1[item], NEle1[item])}) {
        if (const std::optional<int> parent = itemNamedIn(list)) material.parents.push_back({*parent, units->number()});
    }
    return material;
}

PlanProblem GI_MRP::problem() const {
    PlanProblem problem{.schedule = numbersOf(schedule_.units, weekCount()), .items = {}};
    for (int item = 0; item < itemCount(); ++item) problem.items.push_back(material(item));
    return problem;
}

TypedItem GI_MRP::typedItem(int item) const {
    return {.onHand = ID[item]->value(),
            .safetyStock = Stock[item]->value(),
            .leadTime = TS[item]->value(),
            .lotSize = TamañoLote[item]->value(),
            .receipts = valuesOf(receipts_[item].units, weekCount())};
}

std::vector<std::string> GI_MRP::typedSchedule() const {
    return valuesOf(schedule_.units, weekCount());
}

bool GI_MRP::namesAsParent(int item, int parent) const {
    return itemNamedIn(D[item]) == parent || itemNamedIn(D1[item]) == parent;
}

/// Among all the components, also those not in use.
bool GI_MRP::hasMutualParents() const {
    for (int one = 1; one < kMaxItems; ++one) {
        for (int other = one + 1; other < kMaxItems; ++other) {
            if (namesAsParent(one, other) && namesAsParent(other, one)) return true;
        }
    }
    return false;
}

bool GI_MRP::offersItemInUse(const ComboBox* list) const {
    return list->value() == kNoParent || (list->position() >= 0 && itemNamedIn(list) < itemCount());
}

void GI_MRP::checkParents(Checks& checks) const {
    const auto bothParents = [this](auto condition) {
        return holdsForFirst(D, itemCount(), condition) && holdsForFirst(D1, itemCount(), condition);
    };
    checks.require(!hasMutualParents(), kCycle);
    for (int item = 1; item < itemCount(); ++item) {
        const bool twice = itemNamedIn(D[item]) > 0 && D[item]->value() == D1[item]->value();
        checks.require(!twice, "Un artículo no puede depender de otro articulo dos veces al mismo tiempo");
    }
    checks.require(bothParents([](const ComboBox* list) { return !list->value().empty(); }), kParentMissing);
    checks.require(bothParents([](const ComboBox* list) { return !isNumber(list->value()); }),
                   "Las casillas correspondientes a las dependencias no podrán contener un valor numérico ");
}

void GI_MRP::checkNumbers(Checks& checks) const {
    const int items = itemCount();
    const auto requireNumbers = [&](int count, const TextBoxes& boxes, const std::string& quantity) {
        checks.require(holdNumbers(boxes, count),
                       "Las casillas correspondientes " + quantity + " deben contener un valor numérico");
    };
    for (const TextBoxes& units : {NEle, NEle1}) {
        requireNumbers(items, units, "al número de elementos de los artículos");
    }
    requireNumbers(items, ID, "al inventario disponible");
    requireNumbers(items, Stock, "al stock de seguridad");
    requireNumbers(items, Sc, "al stock comprometido");
    requireNumbers(items, TS, "al tiempo de suministro");
    requireNumbers(weekCount(), schedule_.units, "al plan maestro de la producción");

    const auto isLotSize = [](const TextBox* box) { return box->holdsNumber() || box->value() == kLotForLot; };
    const auto isLeadTime = [](const TextBox* box) { return box->number() >= 0 && isWhole(box->number()); };
    checks.require(holdsForFirst(TamañoLote, items, isLotSize),
                   "El tamaño de lote debe ser un valor numérico o la letra L si el pedido es lote a lote");
    checks.require(holdsForFirst(TS, items, isLeadTime),
                   "El tiempo de suministro debe ser un número entero mayor o igual que cero");
}

Checks GI_MRP::checks() const {
    Checks checks;
    checks.require(itemCount() > 0, "El número de artículos debe estar comprendido entre 2 y 10");
    checks.require(weekCount() > 0, "El número de semanas debe estar comprendido entre 2 y 9");
    checkParents(checks);
    checkNumbers(checks);
    for (int item = 1; item < itemCount(); ++item) {
        checks.require(offersItemInUse(D[item]) && offersItemInUse(D1[item]), kParentMissing);
    }
    if (checks.fault()) return checks;

    const std::optional<Plan> plan = explode(problem());
    return checks.require(plan.has_value(), kCycle).require(plan && isFinite(*plan), kResultOutOfRange);
}

void GI_MRP::Resolver_Click() {
    if (accept(checks())) showAbove(GI_MRP_Solucion1::kName);
}

void GI_MRP::describeFile(FileFields& file) {
    file.text(Titulo1);
    for (ComboBox* count : {NArt, NSem}) describeList(file, count, true);
    file.position(NoArticulo);
    for (int line = 0; line < kLines; ++line) {
        file.shown(Art[line]).shown(schedule_.weeks[line]);
        for (const WeekTable& table : receipts_) file.shown(table.weeks[line]);
        for (const auto& [list, units] : {std::pair(D[line], NEle[line]), std::pair(D1[line], NEle1[line])}) {
            describeList(file, list, line == 0);
            file.shown(list);
            file.textAndShown(units);
        }
        for (TextBox* control : {ID[line], Stock[line], Sc[line], TS[line], TamañoLote[line]}) {
            file.textAndShown(control);
        }
        for (const WeekTable& table : receipts_) file.textAndShown(table.units[line]);
        file.textAndShown(schedule_.units[line]);
    }
}

}  // namespace tremio::mrp
