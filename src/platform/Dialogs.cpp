#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "core/Text.h"
#include "platform/Controls.h"

namespace tremio {
namespace {

// A problem file needs no extension, so both entries list every file: Qt filters by the last parentheses, and the
// dialog hides them.
constexpr char kAllFiles[] = "All Files (*.*) (*)";
constexpr char kTextFiles[] = "Text _Files (*.txt) (*)";

/// A name that can't lead out of the folder that the dialog shows.
QString asFileName(const QString& title) {
    QString name = toQt(onOneLine(title.toStdString())).replace('/', '_').replace('\\', '_');
#ifdef Q_OS_WIN
    name.replace(':', '_');
#endif
    if (name.startsWith('~') || name == "." || name == "..") name[0] = '_';
    return name;
}

std::optional<QString> ask(QFileDialog& dialog, const QStringList& filters) {
    dialog.setObjectName("CommonDialog1");
    dialog.resize(800, 500);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.last());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

void showError(QWidget* window, std::string_view message) {
    QMessageBox box(QMessageBox::Warning, "Error", toQt(message), QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> askSavePath(QWidget* window, const QString& proposedName) {
    QFileDialog dialog(window);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(asFileName(proposedName));
    return ask(dialog, {kAllFiles, kTextFiles});
}

std::optional<QString> askOpenPath(QWidget* window) {
    QFileDialog dialog(window);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog, {kAllFiles});
}

}  // namespace tremio
