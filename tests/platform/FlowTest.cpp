#include "platform/Flow.h"

#include <gmock/gmock.h>

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace tremio {
namespace {

/// A control of a least and a preferred size, which keeps its height.
class Box : public QWidget {
public:
    Box(int least, int preferred, int height) : least_(least, height), preferred_(preferred, height) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize minimumSizeHint() const override { return least_; }
    QSize sizeHint() const override { return preferred_; }

private:
    QSize least_;
    QSize preferred_;
};

struct Case {
    const char* name;
    int width;
    std::vector<QRect> places;  ///< Of the three boxes, in their order.
    int height;
};

/// Three boxes of 100 to 150 pixels, 20, 30 and 40 high, `spacing` 10 apart; the first grows where `growing`.
class FlowTest : public testing::Test {
protected:
    explicit FlowTest(Qt::Alignment lines = Qt::AlignLeft, bool growing = false) : flow_(new Flow(10, lines)) {
        for (const int height : {20, 30, 40}) boxes_.push_back(new Box(100, 150, height));
        for (Box* box : boxes_) flow_->insert(-1, grow(box, growing && box == boxes_.front() ? 1 : 0));
        host_.setLayout(flow_);
    }

    void expectPlaces(const Case& laid) {
        SCOPED_TRACE(laid.name);
        EXPECT_EQ(flow_->heightForWidth(laid.width), laid.height);
        flow_->setGeometry({0, 0, laid.width, laid.height});
        std::vector<QRect> places;
        for (const Box* box : boxes_) places.push_back(box->isHidden() ? QRect() : box->geometry());
        EXPECT_EQ(places, laid.places);
    }

    QWidget host_;
    Flow* flow_;
    std::vector<Box*> boxes_;
};

// A line's room goes to its items up to their preferred widths, and what is left stays at its end. The items stand at
// the bottom of their line.
TEST_F(FlowTest, WrapsWhatDoesntFitAtItsLeastWidthOntoTheNextLine) {
    const std::vector<Case> cases = {
        {"all on one line, at their preferred widths",
         500,
         {{0, 20, 150, 20}, {160, 10, 150, 30}, {320, 0, 150, 40}},
         40},
        {"two lines, the first sharing what it has beyond their least widths",
         300,
         {{0, 10, 145, 20}, {155, 0, 145, 30}, {0, 40, 150, 40}},
         80},
        {"a line each", 150, {{0, 0, 150, 20}, {0, 30, 150, 30}, {0, 70, 150, 40}}, 110},
    };
    for (const Case& laid : cases) expectPlaces(laid);
}

TEST_F(FlowTest, AHiddenItemTakesNoRoom) {
    boxes_[1]->hide();
    expectPlaces({"the others on one line", 300, {{0, 20, 145, 20}, {}, {155, 0, 145, 40}}, 40});
}

class FlowAtTheRight : public FlowTest {
protected:
    FlowAtTheRight() : FlowTest(Qt::AlignRight) {}
};

TEST_F(FlowAtTheRight, LeavesWhatIsLeftOfALineAtItsStart) {
    expectPlaces({"one line", 500, {{30, 20, 150, 20}, {190, 10, 150, 30}, {350, 0, 150, 40}}, 40});
}

class FlowWithATitle : public FlowTest {
protected:
    FlowWithATitle() : FlowTest(Qt::AlignLeft, true) {}
};

// As a title over the fields that follow it.
TEST_F(FlowWithATitle, AGrowingItemTakesWhatIsLeftAndALineOfItsOwnWhereTheItemsWrap) {
    const std::vector<Case> cases = {
        {"one line", 500, {{0, 20, 180, 20}, {190, 10, 150, 30}, {350, 0, 150, 40}}, 40},
        {"the title alone", 300, {{0, 0, 300, 20}, {0, 40, 145, 30}, {155, 30, 145, 40}}, 70},
    };
    for (const Case& laid : cases) expectPlaces(laid);
}

}  // namespace
}  // namespace tremio
