#include <iostream>

#include "support/Driver.h"

namespace {

constexpr char kUsage[] = R"(Usage: tremio_snapshot WINDOW STEP...
Opens a menu or a data window without a display and takes the steps in order:
  example       loads the window's example
  FILE.txt      loads that problem file
  FILE.png      saves a picture of the front window
  FILE.pdf      prints the front window
  NAME=TEXT     picks that entry of a list, or types the text
  NAME          clicks the control
)";

/// Returns the messages that the step showed.
std::string take(tremio::Driver& driver, const std::string& step) {
    if (step == "example") return driver.load(driver.example());
    if (step.ends_with(".txt")) return driver.load(tremio::readFile(tremio::toQt(step)));
    if (step.ends_with(".pdf")) return driver.clickAndChoose("Imprimir", tremio::toQt(step));
    if (step.ends_with(".png")) {
        QApplication::processEvents();
        return driver.window().grab().save(tremio::toQt(step)) ? "" : "the picture could not be saved";
    }
    const std::size_t equals = step.find('=');
    if (equals == std::string::npos) return driver.click(step);

    const std::string name = step.substr(0, equals);
    const std::string text = step.substr(equals + 1);
    const auto* list = qobject_cast<QComboBox*>(&driver.control(name));
    if (list && list->findText(tremio::toQt(text)) >= 0) {
        driver.pick(name, text);
    } else {
        driver.type(name, text);
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const tremio::HeadlessApplication application(argc, argv);
    tremio::Driver driver;
    driver.open(argv[1]);
    for (int i = 2; i < argc; ++i) {
        if (const std::string shown = take(driver, argv[i]); !shown.empty())
            std::cout << argv[i] << ": " << shown << '\n';
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
