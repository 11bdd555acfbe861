#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/Theme.h"

// What every field of a form shares: its name to a reader, its tip and its usual sizes.
namespace tremio {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A control's own flags, whatever the state of its window or its frame.
inline bool isShown(const QWidget* control) {
    return !control->isHidden();
}

inline bool isSwitchedOn(const QWidget* control) {
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

template <typename Control>
Control* withTip(Control* control, const QString& tip) {
    control->setToolTip(tip);
    return control;
}

/// What a reader calls a field: the texts of its captions (a label, a heading, a box that names a row), each after
/// its lead and before its number, read as one line and joined by ", ": "Tasa de Llegadas", "Muestra 3, Media",
/// "Opción 2, Costes Fijos", "J1, Decisión 3". A part without a caption is its lead and number alone. The captions are
/// read when a reader asks, so the name follows them as they change; a heading box left empty says its own name.
class SpokenName {
public:
    struct Part {
        const QWidget* caption = nullptr;
        const char* lead = "";
        int number = 0;  ///< None if 0: the field's place among those that share the caption, from 1.
    };

    SpokenName() = default;
    SpokenName(std::initializer_list<Part> parts);

    bool isEmpty() const { return !parts_.front().caption && !*parts_.front().lead; }
    QString text() const { return said(true); }
    /// The captions that it reads, in their order.
    std::vector<const QWidget*> captions() const;

private:
    /// An empty heading box's own name is said without going further.
    QString said(bool emptyHeadingsSayTheirNames) const;

    static constexpr std::size_t kMostParts = 4;
    std::array<Part, kMostParts> parts_{};
};

/// A caption's text as a reader says it: on one line, without the colon that ends it for the eye.
QString spokenLine(const QString& text);
/// What a caption says to a reader: its text as a spoken line.
QString spokenText(const QWidget* caption);

/// A control that a reader names by its captions.
class NamedField {
public:
    const SpokenName& spokenName() const { return spokenName_; }
    void setSpokenName(const SpokenName& name) { spokenName_ = name; }

protected:
    ~NamedField() = default;

private:
    SpokenName spokenName_;
};

/// Names the field, if it is one, by its captions.
void nameBy(QWidget* field, const SpokenName& name);

/// Usual sizes of a text box or a table heading. Where room is short they narrow by a third before the form scrolls.
inline constexpr QSize kFieldSize{140, theme::kControlHeight};
inline constexpr QSize kCellSize{88, theme::kControlHeight};
inline constexpr QSize kSmallCellSize{66, 24};
/// In a table whose rows are a name and its numbers.
inline constexpr QSize kNameCellSize{260, kSmallCellSize.height()};
inline constexpr QSize kNumberCellSize{110, kSmallCellSize.height()};

}  // namespace tremio
