#include "queueing/Chapter.h"

#include "queueing/TeoriaColas.h"
#include "queueing/TeoriaColas_Solucion.h"

namespace tremio::queueing {

void registerWindows(Navigator& navigator) {
    navigator.add<TeoriaColas, TeoriaColas_Solucion>();
}

}  // namespace tremio::queueing
