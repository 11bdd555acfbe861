#include "platform/Field.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/TableName.h"

namespace tremio {

SpokenName::SpokenName(std::initializer_list<Part> parts) {
    Q_ASSERT(parts.size() <= kMostParts);
    std::copy_n(parts.begin(), std::min(parts.size(), kMostParts), parts_.begin());
}

std::vector<const QWidget*> SpokenName::captions() const {
    std::vector<const QWidget*> captions;
    for (const Part& part : parts_) {
        if (part.caption) captions.push_back(part.caption);
    }
    return captions;
}

QString SpokenName::said(bool emptyHeadingsSayTheirNames) const {
    QStringList said;
    for (const Part& part : parts_) {
        if (!part.caption && !*part.lead) break;
        QString text;
        if (part.caption) {
            text = spokenText(part.caption);
            const auto* heading = dynamic_cast<const NamedField*>(part.caption);
            if (text.isEmpty() && heading && emptyHeadingsSayTheirNames) text = heading->spokenName().said(false);
            if (text.isEmpty()) continue;
        }
        text = (QString::fromUtf8(part.lead) + text).trimmed();
        if (part.number > 0) text += (text.isEmpty() ? "" : " ") + QString::number(part.number);
        said << text;
    }
    return said.join(", ");
}

QString spokenText(const QWidget* caption) {
    QString text;
    if (const auto* ours = dynamic_cast<const Label*>(caption)) {
        text = ours->spoken();
    } else if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        text = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    } else if (const auto* box = qobject_cast<const QLineEdit*>(caption)) {
        text = box->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(caption)) {
        text = button->text();
    } else if (const auto* cell = dynamic_cast<const GridCell*>(caption)) {
        text = cell->text();
    } else if (caption) {
        text = caption->accessibleName();
    }
    return spokenLine(text);
}

QString spokenLine(const QString& text) {
    QString line = text.simplified();
    if (line.endsWith(':')) line = line.chopped(1).trimmed();
    return line;
}

void nameBy(QWidget* field, const SpokenName& name) {
    auto* const named = dynamic_cast<NamedField*>(field);
    if (!named) return;
    named->setSpokenName(name);
}

}  // namespace tremio
