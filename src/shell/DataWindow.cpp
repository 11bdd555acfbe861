#include "shell/DataWindow.h"

#include "core/Messages.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace tremio {

DataWindow::DataWindow(Navigator& navigator, const Frame& frame) : Window(navigator, frame) {
    constexpr auto kPlain = PictureButton::Look::Plain;
    addHelpButton();
    addAction(new PictureButton(this, "nuevo", kPlain, "new", "Nuevo", [this] { nuevo_Click(); }));
    addAction(new PictureButton(this, "abrir", kPlain, "open", "Abrir", [this] { abrir_Click(); }));
    addAction(new PictureButton(this, "guardar", kPlain, "save", "Guardar", [this] { guardar_Click(); }));
    addMainAction("Resolver", "solve", [this] { Resolver_Click(); });
}

TextBox* DataWindow::makeTitleBox(const QString& name, const QString& text) {
    titleBox_ = (new TextBox(this, name, text))->withSize({300, theme::kControlHeight});
    // Room for a title of a few words; a row of fields too narrow for it and them puts it on a line of its own.
    titleBox_->setMinimumWidth(240);
    return titleBox_;
}

bool DataWindow::accept(const Checks& checks) {
    const std::optional<Fault>& fault = checks.fault();
    if (!fault) return true;
    const bool reachable = fault->focus && fault->focus->isVisible() && fault->focus->isEnabled();
    showError(this, fault->message, reachable ? fault->focus : nullptr);
    return false;
}

void DataWindow::abrir_Click() {
    const std::optional<QString> path = askOpenPath(this);
    if (!path) return;
    try {
        ProblemReader reader(readProblemFile(*path));
        FileFields file(reader);
        describeFile(file);
        file.apply();
    } catch (const UnreadableFile&) {
        showError(this, kCouldNotRead);
    } catch (const FileError&) {
        showError(this, kCouldNotOpen);
    }
}

void DataWindow::guardar_Click() {
    const std::optional<QString> path = askSavePath(this, titleBox_->text());
    if (!path) return;
    try {
        ProblemWriter writer;
        FileFields file(writer);
        describeFile(file);
        writeProblemFile(*path, writer.bytes());
    } catch (const FileError&) {
        showError(this, kCouldNotSave);
    }
}

}  // namespace tremio
