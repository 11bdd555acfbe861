#include "platform/Accessibility.h"

#include <QAccessible>

#include "platform/Controls.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// Until something listens, a box is described plainly; from then on in full, the box made before as well.
TEST(Accessibility, ControlsAreDescribedInFullOnceSomethingListens) {
    QWidget window;
    window.setAccessibleName("Ventana");
    auto* const before = new TextBox(&window, "Before", "12");
    auto* const caption = new Label(&window, "Caption", "Stock");
    window.show();

    QAccessibleInterface* const plain = QAccessible::queryAccessibleInterface(before);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), "Ventana");

    QAccessible::setActive(true);
    auto* const after = new TextBox(&window, "After", "7");
    for (const auto& [box, text] : {std::pair(before, "12"), std::pair(after, "7")}) {
        QAccessibleInterface* const full = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->role(), QAccessible::EditableText);
        ASSERT_NE(full->textInterface(), nullptr) << box->objectName().toStdString();
        EXPECT_EQ(full->text(QAccessible::Value), text);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), "Stock");
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace tremio
