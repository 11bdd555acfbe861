#include "platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTranslator>
#include <QUrl>

#include "platform/Accessibility.h"
#include "platform/Theme.h"

namespace tremio {

void setUpApplication() {
    QApplication::setApplicationName("Tremio");
    QApplication::setDesktopFileName("tremio");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* spanish = new QTranslator(qApp);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(spanish);
    }
    theme::apply();
    describeControlsOnDemand();
}

void openHelp() {
    const QString path = QDir(QApplication::applicationDirPath()).filePath("TremioAyuda.hlp");
#ifdef Q_OS_WIN
    QProcess::startDetached("rundll32.exe", {"url.dll,FileProtocolHandler", QDir::toNativeSeparators(path)});
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

}  // namespace tremio
