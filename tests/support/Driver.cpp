#include "support/Driver.h"

#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include "Chapters.h"
#include "platform/Desktop.h"
#include "shell/Menus.h"

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

namespace tremio {
namespace {

/// Returns what went wrong, if anything.
std::string chooseFile(QFileDialog& dialog, const QString& path) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!path.endsWith('/')) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
        return {};
    }
    // Only the folder is chosen, and the dialog's own button takes the name as it stands.
    dialog.setDirectory(path);
    QAbstractButton* const button = dialog.findChild<QDialogButtonBox*>("buttonBox")->buttons().first();
    if (button->isEnabled()) button->click();
    if (!dialog.isVisible()) return {};
    dialog.reject();
    return "the dialog took no file by that name";
}

void printToFile(QPrintDialog& dialog, const QString& path) {
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(path);
    dialog.done(QDialog::Accepted);
}

}  // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TREMIO_SOURCE_DIR "/tests/support/screen.json");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) qputenv(folder, settings_.path().toLocal8Bit());
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support")) standard(type, context, message);
        });
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    application_ = std::make_unique<QApplication>(argc, argv);
    setUpApplication();
}

Driver::Driver() {
    qApp->installEventFilter(this);
    registerChapters(navigator);
    navigator.window(kMainMenu).present();
    settle();
}

Driver::~Driver() {
    qApp->removeEventFilter(this);
}

void Driver::open(const std::string& name) {
    if (windowName() != kMainMenu) click("gohome");
    for (const std::string& entry : routeTo(name)) click(entry);
}

void Driver::switchTo(const std::string& name) {
    Window& other = navigator.window(toQt(name));
    if (!other.isVisible()) throw std::logic_error(name + " is not visible");
    other.activateWindow();
    settle();
}

std::vector<std::string> Driver::visibleWindows() const {
    std::vector<std::string> names;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) names.push_back(top->objectName().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Driver::click(const std::string& name) {
    QWidget& button = usable(name);
    if (button.focusPolicy() & Qt::ClickFocus) button.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
    return settle();
}

void Driver::type(const std::string& name, const std::string& text) {
    QWidget& control = usable(name);
    // A drawn cell takes typing in the box that it makes.
    auto* const cell = dynamic_cast<GridCell*>(&control);
    QWidget& field = cell ? cell->editor() : control;
    const auto* list = qobject_cast<QComboBox*>(&field);
    QLineEdit* const box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(&field);
    if (!box || box->isReadOnly()) throw std::logic_error(name + " takes no typing");
    field.setFocus();
    box->selectAll();
    QTest::sendKeyEvent(QTest::Click, &field, text.empty() ? Qt::Key_Delete : Qt::Key_unknown, toQt(text), {});
}

void Driver::fill(const Entries& entries) {
    for (const auto& [name, text] : entries) type(name, text);
}

void Driver::fillArray(const std::string& array, const std::vector<std::string>& texts) {
    for (int i = 0; i < std::ssize(texts); ++i) type(elementName(toQt(array), i).toStdString(), texts[i]);
}

void Driver::pick(const std::string& name, const std::string& entry) {
    auto& list = dynamic_cast<QComboBox&>(usable(name));
    const int position = list.findText(toQt(entry));
    if (position < 0) throw std::logic_error(name + " has no entry " + entry);
    list.setFocus();
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(position, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    settle();
}

std::string Driver::press(Qt::Key key) {
    QTest::keyClick(front_->focusWidget(), key);
    return settle();
}

std::string Driver::text(const std::string& name) const {
    const QWidget& found = control(name);
    if (const auto* cell = dynamic_cast<const GridCell*>(&found)) return cell->value();
    for (const char* property : {"text", "currentText", "plainText"}) {
        if (const QVariant value = found.property(property); value.isValid()) return value.toString().toStdString();
    }
    throw std::logic_error(name + " holds no text");
}

std::string Driver::focus() const {
    return front_->focusWidget() ? front_->focusWidget()->objectName().toStdString() : "";
}

std::string Driver::report() const {
    const auto* area = front_->findChild<QTextEdit*>();
    if (!area) throw std::logic_error(windowName() + " has no report area");
    return area->toPlainText().toStdString();
}

std::string Driver::save() {
    const QString path = scratch("saved");
    QFile::remove(path);
    clickAndChoose("guardar", path);
    return readFile(path);
}

std::string Driver::load(const std::string& contents) {
    QFile file(scratch("loaded"));
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("the scratch folder can't be written");
    file.write(contents.data(), std::ssize(contents));
    file.close();
    return clickAndChoose("abrir", file.fileName());
}

std::string Driver::example(const std::string& name) const {
    return readFile(toQt(TREMIO_SOURCE_DIR "/examples/" + unaccented(name.empty() ? windowName() : name) + ".txt"));
}

std::string Driver::largestProblem() const {
    const QString path = toQt(TREMIO_SOURCE_DIR "/tests/largest/" + unaccented(windowName()) + ".txt");
    return QFile::exists(path) ? readFile(path) : example();
}

std::string Driver::print() {
    const QString path = scratch("printed.pdf");
    QFile::remove(path);
    clickAndChoose("Imprimir", path);
    return pdfText(path);
}

std::string Driver::clickAndChoose(const std::string& name, const QString& path) {
    chosenPath_ = path;
    std::string messages = click(name);
    chosenPath_.clear();
    return messages;
}

std::string Driver::take(const std::string& step) {
    if (step == "example") return load(example());
    if (step == "largest") return load(largestProblem());
    if (step.starts_with('>')) return clickAndChoose("guardar", toQt(step.substr(1)));
    if (step.ends_with(".txt")) return load(readFile(toQt(step)));
    if (step.ends_with(".pdf")) return clickAndChoose("Imprimir", toQt(step));
    static const QRegularExpression size(R"((\d+)x(\d+))");
    if (const QRegularExpressionMatch match = size.match(toQt(step));
        match.hasMatch() && match.capturedLength() == ssize(step)) {
        window().resize(match.captured(1).toInt(), match.captured(2).toInt());
        QApplication::processEvents();
        return {};
    }
    if (step.ends_with(".png")) {
        QApplication::processEvents();
        return window().grab().save(toQt(step)) ? "" : "the picture could not be saved";
    }
    const std::size_t equals = step.find('=');
    if (equals == std::string::npos) return click(step);

    const std::string name = step.substr(0, equals);
    const std::string entry = step.substr(equals + 1);
    const auto* list = qobject_cast<QComboBox*>(&control(name));
    if (list && list->findText(toQt(entry)) >= 0) {
        pick(name, entry);
    } else {
        type(name, entry);
    }
    return {};
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::Show) return false;
    if (auto* raised = dynamic_cast<Window*>(watched)) {
        front_ = raised;
    } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show) {
        QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
    }
    return false;
}

void Driver::answer(QDialog& dialog) {
    if (inspectDialog) inspectDialog(dialog);
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages_ += (messages_.empty() ? "" : "\n") + box->text().toStdString();
        box->buttons().first()->click();
    } else if (chosenPath_.isEmpty()) {
        dialog.reject();
    } else if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        const std::string failure = chooseFile(*files, chosenPath_);
        if (!failure.empty()) messages_ += (messages_.empty() ? "" : "\n") + failure;
    } else {
        printToFile(dynamic_cast<QPrintDialog&>(dialog), chosenPath_);
    }
}

std::string Driver::settle() {
    // Only a running event loop would do this; without it a redrawn chart keeps its old axes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // A window manager hands the focus back to the window whose dialog closed.
    const QWidget* active = QApplication::activeWindow();
    if (!(active && active->isVisible()) && front_ && front_->isVisible()) front_->activateWindow();
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    return std::exchange(messages_, {});
}

QWidget& Driver::usable(const std::string& name) const {
    QWidget& found = control(name);
    if (!found.isVisible() || !found.isEnabled()) throw std::logic_error(name + " is hidden or disabled");
    return found;
}

std::vector<std::string> routeTo(const std::string& name) {
    if (name == kMainMenu) return {};
    for (const Menu& menu : menuTree()) {
        for (const MenuEntry& entry : menu.entries) {
            if (entry.target != name) continue;
            std::vector<std::string> route = routeTo(menu.name);
            route.emplace_back(entry.name);
            return route;
        }
    }
    throw std::logic_error("no menu leads to " + name);
}

std::vector<std::string> dataWindows() {
    std::vector<std::string> names;
    for (const Menu& menu : menuTree()) {
        for (const MenuEntry& entry : menu.entries) names.emplace_back(entry.target);
    }
    for (const Menu& menu : menuTree()) std::erase(names, menu.name);
    return names;
}

std::string unaccented(const std::string& name) {
    return toQt(name).normalized(QString::NormalizationForm_D).remove(QRegularExpression("\\p{Mn}")).toStdString();
}

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("no file " + path.toStdString());
    return file.readAll().toStdString();
}

std::string pdfText(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0) throw std::runtime_error("pdftotext found no PDF");
    return reader.readAllStandardOutput().toStdString();
}

}  // namespace tremio
