#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/Window.h"

class QDialog;

namespace tremio {

/// The application on a virtual 1366 x 768 screen, with settings of its own.
class HeadlessApplication {
public:
    HeadlessApplication(int& argc, char** argv);

private:
    QTemporaryDir settings_;
    std::unique_ptr<QApplication> application_;
};

/// Works a freshly started program as a student would, through its real widgets and Qt's real dialogs. Controls are
/// named by their objectName in the front window. Whatever a student could not do, such as clicking a hidden button,
/// throws.
class Driver : public QObject {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    Driver();
    ~Driver() override;

    /// Clicks its way from the main menu to a menu or a data window.
    void open(const std::string& name);
    /// Makes another visible window the front one, as a click on it would.
    void switchTo(const std::string& name);

    Window& window() const { return *front_; }
    std::string windowName() const { return front_->objectName().toStdString(); }
    /// Their names, sorted.
    std::vector<std::string> visibleWindows() const;

    template <typename Control = QWidget>
    Control& control(const std::string& name) const {
        for (QWidget* found : front_->findChildren<QWidget*>(toQt(name))) {
            if (auto* wanted = dynamic_cast<Control*>(found)) return *wanted;
        }
        throw std::logic_error(windowName() + " has no such control: " + name);
    }

    /// Clicks a button, an option or a check box. Returns the messages that this showed, one on each line.
    std::string click(const std::string& name);
    /// Types over the text of a text box or an editable list.
    void type(const std::string& name, const std::string& text);
    void fill(const Entries& entries);
    /// Types into the elements 0, 1, 2… of an array.
    void fillArray(const std::string& array, const std::vector<std::string>& texts);
    /// Picks an entry from a drop-down list.
    void pick(const std::string& name, const std::string& entry);
    /// Presses a key on the focused control. Returns the messages that this showed.
    std::string press(Qt::Key key);

    /// Of a text box, list, label, button or report area.
    std::string text(const std::string& name) const;
    bool shown(const std::string& name) const { return control(name).isVisible(); }
    bool enabled(const std::string& name) const { return control(name).isEnabled(); }
    /// The name of the control that has the focus.
    std::string focus() const;
    /// The report area's lines, with a tab for each jump.
    std::string report() const;

    /// Saves through `guardar` and returns the file's contents.
    std::string save();
    /// Loads these contents through `abrir`. Returns the message, if there was one.
    std::string load(const std::string& contents);
    /// The contents of the example of the front window, or of the named one.
    std::string example(const std::string& name = {}) const;
    /// The front window's problem in tests/largest/, or its example if its size is fixed.
    std::string largestProblem() const;
    /// Prints through `Imprimir` and returns the PDF's text as laid out, with a form feed after each page.
    std::string print();

    /// Clicks a button and gives the file or printer dialog that opens this path, or cancels it if the path is empty.
    /// A path that ends in "/" only chooses the folder, and keeps the name that the dialog proposes. Returns the
    /// messages that followed.
    std::string clickAndChoose(const std::string& name, const QString& path);

    /// One step of a script, as snapshot.cpp lists them. Returns the messages that it showed.
    std::string take(const std::string& step);

    /// A path in a folder that is removed with the driver.
    QString scratch(const QString& name) const { return folder_.filePath(name); }

    Navigator navigator;
    /// If set, sees each dialog before it is answered.
    std::function<void(QDialog&)> inspectDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QDialog& dialog);
    std::string settle();
    QWidget& usable(const std::string& name) const;

    QTemporaryDir folder_;
    Window* front_ = nullptr;
    QString chosenPath_;
    std::string messages_;
};

/// The buttons that lead from the main menu to a menu or a data window.
std::vector<std::string> routeTo(const std::string& name);
/// Every window that a menu opens and that is no menu itself.
std::vector<std::string> dataWindows();
/// A window's name as file names spell it.
std::string unaccented(const std::string& name);

std::string readFile(const QString& path);
/// The text of a PDF as laid out, with a form feed after each page.
std::string pdfText(const QString& path);

}  // namespace tremio
