#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextBoundaryFinder>

#include "core/Text.h"
#include "platform/Controls.h"

namespace tremio {
namespace {

// A problem file needs no extension, so both entries list every file: Qt filters by the last parentheses, and the
// dialog hides them.
constexpr char kAllFiles[] = "All Files (*.*) (*)";
constexpr char kTextFiles[] = "Text _Files (*.txt) (*)";

/// The longest name, in bytes, that the usual file systems take.
constexpr qsizetype kLongestName = 255;

/// Its longest start of whole characters that fits in a name.
QString shortened(const QString& name) {
    if (name.toUtf8().size() <= kLongestName) return name;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0 && name.first(end).toUtf8().size() <= kLongestName;
         end = characters.toNextBoundary()) {
        fits = end;
    }
    return name.first(fits);
}

/// A name that the dialog takes as one file in the folder that it shows, and the file system as it stands.
QString asFileName(const QString& title) {
    QString name = toQt(onOneLine(title.toStdString())).replace('/', '_').replace('\\', '_');
    // The dialog reads quoted names as a list of files.
    name.replace('"', '\'');
#ifdef Q_OS_WIN
    name.replace(':', '_');
#endif
    if (name.startsWith('~') || name == "." || name == "..") name[0] = '_';
    return shortened(name);
}

std::optional<QString> ask(QFileDialog& dialog, const QStringList& filters) {
    dialog.setObjectName("CommonDialog1");
    dialog.resize(800, 500);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.last());
    const int answer = dialog.exec();
    // Closed by Enter while its list of completions was open, the dialog leaves no window active, though the window
    // system has given the focus back to its window; until that window is active again, a reader hears nothing of it.
    if (QWidget* const window = dialog.parentWidget(); window && !QApplication::activeWindow() && window->isVisible()) {
        QApplication::setActiveWindow(window);
    }
    if (answer != QDialog::Accepted) return std::nullopt;
    // An empty path names no file, so that the command fails and says so.
    return dialog.selectedFiles().value(0);
}

/// A message box that moves the focus to its field as it closes, while it still stands in front: the field's window
/// then only notes it, and its activation goes there without passing the control that it had before. The field's text
/// is selected once the box has gone, so that a reader hears of the window before the field.
class Message : public QMessageBox {
public:
    Message(QWidget* window, const QString& text, QWidget* field)
        : QMessageBox(Warning, "Error", text, Ok, window), field_(field) {
        setTextFormat(Qt::PlainText);
    }

    /// However it is closed, it is hidden so.
    void setVisible(bool visible) override {
        const bool closing = !visible && isVisible() && field_;
        if (closing) moveFocusTo(field_);
        QMessageBox::setVisible(visible);
        // A window that stayed active behind the box isn't activated again.
        if (closing && field_) moveFocusTo(field_);
    }

private:
    QPointer<QWidget> field_;
};

}  // namespace

void showError(QWidget* window, std::string_view message, QWidget* field) {
    Message box(window, toQt(message), field);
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
