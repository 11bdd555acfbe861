#include "Chapters.h"

#include "queueing/Chapter.h"
#include "shell/Menus.h"

namespace tremio {

void registerChapters(Navigator& navigator) {
    registerMenus(navigator);
    queueing::registerWindows(navigator);
}

}  // namespace tremio
