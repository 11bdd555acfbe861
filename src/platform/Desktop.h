#pragma once

namespace tremio {

/// Names the running QApplication, gives it the theme and makes Qt's own dialogs speak Spanish.
void setUpApplication();

/// Hands the help file in the program's folder to the desktop's opener. Nothing is tested or reported.
void openHelp();

}  // namespace tremio
