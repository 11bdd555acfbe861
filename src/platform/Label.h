#pragma once

#include <QLabel>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Colors.h"
#include "platform/Field.h"

namespace tremio {

/// Plain text. A long run of blanks in a caption only marks where it may break, and is drawn as one blank.
class Label : public QLabel {
public:
    Label(QWidget* window, const QString& name, const QString& text = {});

    /// Small and bold, above or beside a field.
    Label* asCaption();
    /// Bold, at the top of a card.
    Label* asTitle();
    /// Quiet text that wraps: a description or a legend.
    Label* asNote();
    /// Quiet text on one line, after a field.
    Label* asUnit();
    /// Quiet text whose runs of blanks are drawn in full: they part its entries. It takes one line where it fits, and
    /// otherwise breaks between its entries.
    Label* asLegend();
    /// Bold and centred on a colour, at the head of a table's row or column. It is never smaller than its text.
    Label* asHeading(Bgr backColor, QSize size = kCellSize);
    Label* withBackColor(Bgr color);
    /// What a field that it heads says of it, where "%1" stands for its text: a heading that shows only a number
    /// says "Muestra 3".
    Label* speakingAs(const QString& pattern);
    /// Holds over the colour of any look.
    Label* withForeColor(Bgr color);
    Label* withFont(const QFont& font, const QColor& color);
    /// On one line that is shortened with "…" where the room is narrower than its text, as a title bar does. Its
    /// text, and what a reader hears, stay whole.
    Label* elidedToFit();

    std::optional<Bgr> backColor() const { return backColor_; }
    /// The text turns white on a dark colour.
    void setBackColor(Bgr color);

    std::string value() const { return text().toStdString(); }
    void setValue(std::string_view value) { setText(toQt(value)); }
    /// Its text as a field that it heads says it.
    QString spoken() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A click on the caption of an option or a check box, its buddy, counts as a click on that.
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The size of the text within a width, as it was last measured.
    struct Measure {
        int width = -1;
        QString text;
        QFont font;
        bool wraps = false;
        QMargins padding;
        QSize size;

        bool sameAs(const Measure& other) const {
            return width == other.width && wraps == other.wraps && padding == other.padding && text == other.text &&
                   font == other.font;
        }
    };

    QString drawnText() const;
    QMargins padding() const;
    QSize sizeWithin(int width) const;

    mutable std::array<Measure, 4> measures_;
    mutable std::size_t nextMeasure_ = 0;
    std::optional<Bgr> backColor_;
    std::optional<Bgr> foreColor_;
    QString spokenPattern_;
    QSize size_{0, 0};
    bool keepsBlanks_ = false;
    bool elides_ = false;
};

}  // namespace tremio
