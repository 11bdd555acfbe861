#include "queueing/TeoriaColas.h"

#include "core/Messages.h"
#include "core/NumberSyntax.h"
#include "core/Numeric.h"
#include "queueing/TeoriaColas_Solucion.h"

namespace tremio::queueing {
namespace {

constexpr int kLargest = 255;
constexpr double kSmallestRate = 1e-30;
constexpr char kUnstable[] = "El sistema no se encuentra en fase estable";

/// How the two messages of a field name it: when it holds no number, and when the number is out of range.
struct Quantity {
    std::string_view missing;
    std::string_view wrong = missing;
};

struct ServiceTexts {
    const char* caption;
    const char* tip;
    Quantity quantity;
};

/// In the order of `Service`, which is that of the list.
constexpr std::array<ServiceTexts, 3> kServiceTexts = {{
    {"Tasa de Servicios", "Número medio de clientes atendidos por hora", {"a la tasa de servicios"}},
    {"Valor esperado", "Número medio de clientes atendidos por hora", {"al valor esperado del tiempo de servicios"}},
    {"Tiempo de Servicio",
     "Número de clientes atendidos por hora",
     {"al tiempo de servicio", "al tiempo de de servicio"}},
}};

const ServiceTexts& textsOf(Service service) {
    return kServiceTexts.at(static_cast<std::size_t>(service));
}

void checkField(Checks& checks, TextBox* box, const Quantity& quantity, bool inRange, const std::string& lowest) {
    const std::string opening = "El valor correspondiente ";
    const std::string advice = ", introduzca un valor comprendido entre " + lowest + " y 255";
    checks.require(box->holdsNumber(), opening + std::string(quantity.missing) + " no existe" + advice, box);
    checks.require(inRange, opening + std::string(quantity.wrong) + " no es correcto" + advice, box);
}

std::optional<int> countIn(const TextBox* box) {
    return parseWhole(box->value(), 1, kLargest);
}

void checkCount(Checks& checks, TextBox* box, const Quantity& quantity) {
    checkField(checks, box, quantity, countIn(box).has_value(), "1");
}

void checkAmount(Checks& checks, TextBox* box, const Quantity& quantity, double smallest) {
    checkField(checks, box, quantity, within(box->number(), smallest, kLargest), "0");
}

}  // namespace

TeoriaColas::TeoriaColas(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Teoría de Colas",
                             .heading = {"Label1", "Teoría de Colas"},
                             .description = {"Label2",
                                             "La formación de líneas de espera es una situación muy habitual que "
                                             "acontece siempre que la demanda actual de servicio excede a la "
                                             "capacidad actual de proporcionarlo. Este tipo de problemas propocionan "
                                             "información crucial para la toma de decisiones relativa al diseño del "
                                             "sistema de colas"}}) {
    const auto unit = [&](const char* name, const char* text) { return label(name, text)->asUnit(); };
    Card* const queueTypes =
        (new Card(this, "Frame2"))->holding(topLeft(column({ColaIlimitada, ColaLimitada, FuenteFinita})));
    Card* const distributions = card(column({
        field(label("DisTLL", "Distribución tiempo entre llegadas"), LLegadas),
        field(label("DisSer", "Distribución tiempo entre servicios"), Servicios),
        spring(),
    }));
    Grid* const quantities = grid(
        {
            {label("Label7", " Número de  Servidores"), S},
            {label("LblLambda", " Tasa de Llegadas"), Lambda, unit("Label4", "Accesos/unidad de           tiempo")},
            {LblNu, Nu, unit("Label5", "Servicios/unidad de           tiempo")},
            {LblVar, VarTS},
            {TamañoCola, K},
            {Label8, N},
        },
        kSpacing);
    setBody({
        card(titleField("Label6")),
        grow(flow({grow(column({queueTypes, grow(distributions)})), grow(card(topLeft(quantities)), 2)})),
    });

    ColaIlimitada->onChosen([this] { chooseQueueType(QueueType::Unlimited); });
    ColaLimitada->onChosen([this] { chooseQueueType(QueueType::LimitedLine); });
    FuenteFinita->onChosen([this] { chooseQueueType(QueueType::FiniteSource); });
    Servicios->onChosen([this] { Servicios_Click(); });
}

void TeoriaColas::Form_Load() {
    nuevo_Click();
}

void TeoriaColas::nuevo_Click() {
    clearAll({S, K, N, Lambda, Nu, VarTS});
    ColaIlimitada->choose();
    Servicios->choose(static_cast<int>(Service::Exponential));
}

void TeoriaColas::chooseQueueType(QueueType type) {
    Estado = type;
    setAllEnabled({TamañoCola, K}, type == QueueType::LimitedLine);
    setAllEnabled({Label8, N}, type == QueueType::FiniteSource);
    if (type != QueueType::Unlimited) Servicios->choose(static_cast<int>(Service::Exponential));
    Servicios->setEnabled(type == QueueType::Unlimited);
}

void TeoriaColas::Servicios_Click() {
    DistribuciónTS = static_cast<Service>(Servicios->position());
    LblNu->setText(textsOf(DistribuciónTS).caption);
    Nu->setToolTip(textsOf(DistribuciónTS).tip);
    setAllEnabled({LblVar, VarTS}, DistribuciónTS == Service::General);
    if (DistribuciónTS != Service::Exponential) S->setValue("1");
    S->setEnabled(DistribuciónTS == Service::Exponential);
}

QueueProblem TeoriaColas::problem() const {
    return {.type = Estado,
            .service = DistribuciónTS,
            .arrivalRate = single(Lambda->number()),
            .serviceRate = single(Nu->number()),
            .servers = countIn(S).value_or(1),
            .capacity = countIn(Estado == QueueType::FiniteSource ? N : K).value_or(0),
            .variance = single(VarTS->number())};
}

Checks TeoriaColas::checks() const {
    Checks checks;
    checkCount(checks, S, {"al número de servidores", "al numero de servidores"});
    if (Estado == QueueType::LimitedLine) checkCount(checks, K, {"al tamaño de la línea de espera"});
    if (Estado == QueueType::FiniteSource) {
        checkCount(checks, N, {"al tamaño de fuente de entrada", "al tamaño de la fuente de entrada"});
    }
    checkAmount(checks, Lambda, {"a la tasa de llegadas"}, kSmallestRate);
    checkAmount(checks, Nu, textsOf(DistribuciónTS).quantity, kSmallestRate);
    if (checks.fault()) return checks;

    // The model works on the rates rounded to single, which can move ρ across 1 either way.
    const float Ro = single(Lambda->number() / (S->number() * Nu->number()));
    const std::optional<QueueSolution> solution = steadyState(problem());
    checks.require(solution && (Estado != QueueType::Unlimited || Ro < 1), kUnstable, Lambda);
    if (DistribuciónTS == Service::General) checkAmount(checks, VarTS, {"a la varianza del tiempo de servicios"}, 0);
    return checks.require(solution && isFinite(*solution), kResultOutOfRange);
}

void TeoriaColas::Resolver_Click() {
    if (accept(checks())) goTo(TeoriaColas_Solucion::kName);
}

void TeoriaColas::describeFile(FileFields& file) {
    file.text(Título).text(S).oneOf({ColaIlimitada, ColaLimitada, FuenteFinita});
    const auto type = static_cast<QueueType>(file.lastChoice());
    // The reactions of the queue type and of the service enable the fields, as a click on them would.
    file.derivedEnabled(TamañoCola).derivedEnabled(K).text(K);
    file.derivedEnabled(Label8).derivedEnabled(N).text(N);
    file.text(Lambda).text(Nu);
    file.derivedEnabled(LblVar).derivedEnabled(VarTS).text(VarTS);
    const int service = file.position(Servicios).lastChoice();
    file.require(type == QueueType::Unlimited ? service >= 0 : service == static_cast<int>(Service::Exponential));
    file.derivedEnabled(Servicios);
}

}  // namespace tremio::queueing
