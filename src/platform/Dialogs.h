#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace tremio {

/// The program's one kind of message: a modal box titled "Error" with a single button. A message about a field gives
/// it the focus as the box closes, so that its window, when active again, returns straight to the field.
void showError(QWidget* window, std::string_view message, QWidget* field = nullptr);

/// The path that the user chose, or none if they cancelled.
std::optional<QString> askSavePath(QWidget* window, const QString& proposedName);
std::optional<QString> askOpenPath(QWidget* window);

}  // namespace tremio
