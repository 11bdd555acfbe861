#include "electre/Chapter.h"

#include "electre/DecisionElectra1_solucion.h"
#include "electre/DecisionElectra2_solucion.h"

namespace tremio::electre {

void registerWindows(Navigator& navigator) {
    navigator.add<DecisionElectra1, DecisionElectra1_solucion, DecisionElectra2, DecisionElectra2_solucion>();
}

}  // namespace tremio::electre
