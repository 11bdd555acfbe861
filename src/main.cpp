#include <QApplication>

#include "Chapters.h"
#include "platform/Desktop.h"
#include "shell/AInicio.h"

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    tremio::setUpApplication();

    tremio::Navigator navigator;
    tremio::registerChapters(navigator);
    tremio::AInicio splash(navigator);
    splash.show();
    return QApplication::exec();
}
