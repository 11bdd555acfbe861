#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace tremio {

/// The program's one kind of message: a modal box titled "Error" with a single button.
void showError(QWidget* window, std::string_view message);

/// The path that the user chose, or none if they cancelled.
std::optional<QString> askSavePath(QWidget* window, const QString& proposedName);
std::optional<QString> askOpenPath(QWidget* window);

}  // namespace tremio
