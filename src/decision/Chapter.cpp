#include "decision/Chapter.h"

#include "decision/DecisionIncertidumbre.h"
#include "decision/DecisionIncertidumbre_solucion.h"
#include "decision/DecisionRiesgoNobayesiano.h"
#include "decision/DecisionRiesgoNobayesiano_solucion.h"

namespace tremio::decision {

void registerWindows(Navigator& navigator) {
    navigator.add<DecisionIncertidumbre, DecisionIncertidumbre_solucion>();
    navigator.add<DecisionRiesgoNobayesiano, DecisionRiesgoNobayesiano_solucion>();
}

}  // namespace tremio::decision
