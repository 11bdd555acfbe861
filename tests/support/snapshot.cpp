#include <iostream>

#include "support/Driver.h"

namespace {

constexpr char kUsage[] = R"(Usage: tremio_snapshot WINDOW STEP...
Opens a menu or a data window without a display and takes the steps in order:
  example       loads the window's example
  largest       loads its largest problem
  FILE.txt      loads that problem file
  >FILE         saves the problem
  FILE.png      saves a picture of the front window
  WIDTHxHEIGHT  resizes the front window, within its limits
  FILE.pdf      prints the front window
  NAME=TEXT     picks that entry of a list, or types the text
  NAME          clicks the control
)";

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
        if (const std::string shown = driver.take(argv[i]); !shown.empty())
            std::cout << argv[i] << ": " << shown << '\n';
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
