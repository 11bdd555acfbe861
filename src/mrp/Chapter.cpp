#include "mrp/Chapter.h"

#include "mrp/GI_MRP.h"
#include "mrp/GI_MRP_Solucion1.h"

namespace tremio::mrp {

void registerWindows(Navigator& navigator) {
    navigator.add<GI_MRP, GI_MRP_Solucion1>();
}

}  // namespace tremio::mrp
