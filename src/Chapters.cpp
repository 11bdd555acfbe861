#include "Chapters.h"

#include "inventory/Chapter.h"
#include "productivity/Chapter.h"
#include "location/Chapter.h"
#include "decision/Chapter.h"
#include "games/Chapter.h"
#include "layout/Chapter.h"
#include "quality/Chapter.h"
#include "electre/Chapter.h"
#include "mrp/Chapter.h"
#include "queueing/Chapter.h"
#include "selection/Chapter.h"
#include "shell/Menus.h"

namespace tremio {

void registerChapters(Navigator& navigator) {
    registerMenus(navigator);
    location::registerWindows(navigator);
    games::registerWindows(navigator);
    decision::registerWindows(navigator);
    electre::registerWindows(navigator);
    queueing::registerWindows(navigator);
    inventory::registerWindows(navigator);
    productivity::registerWindows(navigator);
    selection::registerWindows(navigator);
    quality::registerWindows(navigator);
    layout::registerWindows(navigator);
    mrp::registerWindows(navigator);
}

}  // namespace tremio
