#include "Chapters.h"

#include "decision/Chapter.h"
#include "electre/Chapter.h"
#include "games/Chapter.h"
#include "inventory/Chapter.h"
#include "layout/Chapter.h"
#include "location/Chapter.h"
#include "mrp/Chapter.h"
#include "productivity/Chapter.h"
#include "quality/Chapter.h"
#include "queueing/Chapter.h"
#include "selection/Chapter.h"
#include "shell/Menus.h"

namespace tremio {

void registerChapters(Navigator& navigator) {
    registerMenus(navigator);
    games::registerWindows(navigator);
    decision::registerWindows(navigator);
    electre::registerWindows(navigator);
    location::registerWindows(navigator);
    queueing::registerWindows(navigator);
    inventory::registerWindows(navigator);
    mrp::registerWindows(navigator);
    selection::registerWindows(navigator);
    productivity::registerWindows(navigator);
    quality::registerWindows(navigator);
    layout::registerWindows(navigator);
}

}  // namespace tremio
