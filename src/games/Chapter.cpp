#include "games/Chapter.h"

#include "games/Juegos_2.h"
#include "games/Juegos_2_Solucion.h"
#include "games/Juegos_3.h"
#include "games/Juegos_3_Solucion.h"
#include "games/Juegos_n.h"
#include "games/Juegos_n_solucion.h"

namespace tremio::games {

void registerWindows(Navigator& navigator) {
    navigator.add<Juegos_2, Juegos_2_Solucion, Juegos_3, Juegos_3_Solucion, Juegos_n, Juegos_n_solucion>();
}

}  // namespace tremio::games
