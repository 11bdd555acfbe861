#include "platform/Label.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <tuple>

#include "platform/ApplicationOwned.h"
#include "platform/ControlLook.h"

namespace tremio {
namespace {

/// The sizes of texts measured so far, by all labels: a table repeats its headings' texts, row after row. They go with
/// the application, as fonts must.
struct TextSizes : QObject {
    using QObject::QObject;
    /// The text, its font, the width of its room and whether it wraps.
    using Key = std::tuple<QString, QFont, int, bool>;
    std::map<Key, QSize> sizes;
};

QSize measured(const QFontMetrics& metrics, const QFont& font, int room, bool wraps, const QString& text) {
    std::map<TextSizes::Key, QSize>& sizes = applicationOwned<TextSizes>().sizes;
    constexpr std::size_t kMostTexts = 512;
    TextSizes::Key key{text, font, room, wraps};
    auto found = sizes.find(key);
    if (found != sizes.end()) return found->second;
    if (sizes.size() >= kMostTexts) sizes.clear();
    const QSize size =
        metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), wraps ? Qt::TextWordWrap : 0, text).size();
    return sizes.emplace(std::move(key), size).first->second;
}

}  // namespace

Label::Label(QWidget* window, const QString& name, const QString& text) : QLabel(window) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
}

Label* Label::asCaption() {
    return withFont(theme::font(theme::kSmallTextSize, QFont::Bold), backColor_ ? theme::kText : theme::kMutedText);
}

Label* Label::asTitle() {
    return withFont(theme::font(theme::kTextSize, QFont::Bold), theme::kBand);
}

Label* Label::asNote() {
    setWordWrap(true);
    return asUnit();
}

Label* Label::asUnit() {
    return withFont(theme::font(), theme::kMutedText);
}

Label* Label::asLegend() {
    keepsBlanks_ = true;
    setWordWrap(true);
    return asUnit();
}

Label* Label::asHeading(Bgr backColor, QSize size) {
    size_ = size;
    setAlignment(Qt::AlignCenter);
    setFontOnce(*this, fontForHeight(size.height(), QFont::Bold));
    return withBackColor(backColor);
}

Label* Label::withBackColor(Bgr color) {
    setBackColor(color);
    return this;
}

Label* Label::speakingAs(const QString& pattern) {
    spokenPattern_ = pattern;
    return this;
}

QString Label::spoken() const {
    if (!spokenPattern_.isEmpty()) return QString(spokenPattern_).replace("%1", text());
    return accessibleName().isEmpty() ? text() : accessibleName();
}

Label* Label::withForeColor(Bgr color) {
    foreColor_ = color;
    return this;
}

Label* Label::withFont(const QFont& font, const QColor& color) {
    setFontOnce(*this, font);
    setEnabledColor(*this, QPalette::WindowText, color);
    return this;
}

Label* Label::elidedToFit() {
    elides_ = true;
    setWordWrap(false);
    updateGeometry();
    return this;
}

void Label::setBackColor(Bgr color) {
    backColor_ = color;
    setEnabledColor(*this, QPalette::WindowText, textColorOn(toColor(color)));
    updateGeometry();
    update();
}

QSize Label::sizeHint() const {
    constexpr int kComfortableLine = 420;
    return sizeWithin(kComfortableLine).expandedTo(size_);
}

QSize Label::minimumSizeHint() const {
    if (wordWrap()) return {sizeWithin(1).width(), sizeWithin(QWIDGETSIZE_MAX).height()};
    if (elides_) {
        const QSize whole = sizeWithin(QWIDGETSIZE_MAX);
        return {std::min(whole.width(),
                         fontMetrics().horizontalAdvance(QChar(0x2026)) + padding().left() + padding().right()),
                whole.height()};
    }
    return sizeWithin(QWIDGETSIZE_MAX).expandedTo(narrowest(size_));
}

int Label::heightForWidth(int width) const {
    return std::max(sizeWithin(width).height(), size_.height());
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (backColor_) {
        const QColor fill = isEnabled() ? toColor(*backColor_) : theme::kDisabledSurface;
        theme::drawPanel(painter, rect(), fill, fill, 4);
    }
    if (foreColor_ && isEnabled()) painter.setPen(toColor(*foreColor_));
    const QRect room = rect() - padding();
    const QString drawn = elides_ ? fontMetrics().elidedText(drawnText(), Qt::ElideRight, room.width()) : drawnText();
    painter.drawText(room, static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), drawn);
}

void Label::mousePressEvent(QMouseEvent* event) {
    auto* const button = qobject_cast<QAbstractButton*>(buddy());
    if (!button || event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    button->click();
}

QString Label::drawnText() const {
    QString drawn = text().trimmed();
    if (keepsBlanks_) {
        // A line breaks only between entries: a blank alone is part of its entry.
        for (qsizetype i = 1; i + 1 < drawn.size(); ++i) {
            if (drawn[i] == ' ' && drawn[i - 1] != ' ' && drawn[i + 1] != ' ') drawn[i] = QChar::Nbsp;
        }
        return drawn;
    }
    for (qsizetype run = 0; (run = drawn.indexOf("    ", run)) >= 0;) {
        while (drawn[run + 1] == ' ') drawn.remove(run, 1);
    }
    return drawn;
}

QMargins Label::padding() const {
    return backColor_ ? QMargins(6, 3, 6, 3) : QMargins();
}

QSize Label::sizeWithin(int width) const {
    // Layouts ask again and again, and a long wrapped text takes long to measure.
    const Measure wanted{width, text(), font(), wordWrap(), padding(), {}};
    for (const Measure& earlier : measures_) {
        if (earlier.sameAs(wanted)) return earlier.size;
    }
    // A text that doesn't wrap takes its own width in any room.
    const int room = wordWrap() ? std::max(1, width - padding().left() - padding().right()) : QWIDGETSIZE_MAX;
    Measure& made = measures_[nextMeasure_++ % measures_.size()];
    made = wanted;
    made.size = measured(fontMetrics(), font(), room, wordWrap(), drawnText()).grownBy(padding());
    return made.size;
}

}  // namespace tremio
