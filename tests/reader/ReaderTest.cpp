#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestsystem.h>
#include <QAccessible>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "platform/Teller.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

/// One thing that a reader is told: what kind, of which object, and where that object's caret stood as it was told.
struct Told {
    QAccessible::Event type;
    QAccessible::Id of;
    int caret;
    QString inserted;
};

std::vector<Told>* heard = nullptr;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* const about = event->accessibleInterface();
    QAccessibleTextInterface* const text = about ? about->textInterface() : nullptr;
    QString inserted;
    if (event->type() == QAccessible::TextInserted) {
        inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextUpdated) {
        inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    heard->push_back(
        {event->type(), about ? QAccessible::uniqueId(about) : 0, text ? text->cursorPosition() : -1, inserted});
}

bool isOfText(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated: return true;
        default: return false;
    }
}

QAccessible::Id idOf(QWidget* control) {
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control));
}

/// A window with a field of each kind, some empty, as a window just opened has them, and a reader that listens.
class ReaderTest : public testing::Test {
protected:
    ReaderTest() {
        QAccessible::setActive(true);
        heard = &told_;
        tellReaderThrough(&hear);
        filled_->setText("2,5");
        auto* const fields = new QVBoxLayout(&window_);
        for (QWidget* control :
             std::initializer_list<QWidget*>{first_, empty_, filled_, count_, choice_, cell_, alsoEmpty_, caption_}) {
            fields->addWidget(control);
        }
    }
    ~ReaderTest() override {
        tellReaderThrough(nullptr);
        heard = nullptr;
        QAccessible::setActive(false);
    }

    void open() {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        first_->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    std::vector<Told> told_;
    QWidget window_;
    TextBox* const first_ = new TextBox(&window_, "Primero", "1");
    TextBox* const empty_ = new TextBox(&window_, "Vacio");
    TextBox* const filled_ = new TextBox(&window_, "Lleno");
    CountList* const count_ = new CountList(&window_, "Cuenta", 1, 9);
    ComboBox* const choice_ = new ComboBox(&window_, "Servicio", ComboBox::Typing::Refused, {"M", "G", "D"});
    GridCell* const cell_ = new GridCell(&window_, "Celda", kCellSize);
    TextBox* const alsoEmpty_ = new TextBox(&window_, "OtroVacio");
    Label* const caption_ = new Label(&window_, "Rotulo", "Tasa");
};

/// On the first pass of a window just opened, each stop is told as the focus before anything of its text, and
/// nothing is told of the text that the focus leaves: a reader told of a caret first takes the focus for a move in a
/// text it already knows, and names nothing.
TEST_F(ReaderTest, EachStopIsToldAsTheFocusBeforeItsTextOnTheFirstPassEitherWay) {
    open();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int stop = 0; stop < 7; ++stop) {
            SCOPED_TRACE((key == Qt::Key_Tab ? "Tab " : "Backtab ") + std::to_string(stop));
            told_.clear();
            QTest::keyClick(QApplication::focusWidget(), key);
            QApplication::processEvents();
            const auto focus = std::find_if(told_.begin(), told_.end(),
                                            [](const Told& told) { return told.type == QAccessible::Focus; });
            ASSERT_NE(focus, told_.end()) << "no focus told";
            EXPECT_EQ(std::count_if(told_.begin(), told_.end(),
                                    [](const Told& told) { return told.type == QAccessible::Focus; }),
                      1);
            for (auto told = told_.begin(); told != told_.end(); ++told) {
                if (!isOfText(told->type)) continue;
                EXPECT_GT(told, focus) << "a text event of type " << told->type << " before the focus";
                EXPECT_EQ(told->of, focus->of) << "a text event of type " << told->type << " of another object";
            }
        }
    }
}

/// What is set up in a window before it is first shown is read as it stands; its controls show and hide with it.
/// Once a reader may know it, a change of a name or a state is told, also while the window is hidden.
TEST_F(ReaderTest, AWindowNoReaderHasMetTellsNothingAndItsControlsShowWithIt) {
    window_.ensurePolished();
    caption_->setText("Tasa de Llegadas");
    empty_->setText("7");
    choice_->choose(1);
    cell_->setEnabled(false);
    alsoEmpty_->hide();
    alsoEmpty_->show();
    EXPECT_TRUE(told_.empty()) << told_.size() << " things told, the first of kind " << told_.front().type;

    open();
    const QAccessible::Id window = idOf(&window_);
    for (const Told& told : told_) {
        if (told.type == QAccessible::ObjectShow) {
            EXPECT_EQ(told.of, window);
        }
    }
    const auto toldOf = [this](QAccessible::Event type, QWidget* control) {
        return std::any_of(told_.begin(), told_.end(),
                           [&](const Told& told) { return told.type == type && told.of == idOf(control); });
    };
    EXPECT_TRUE(toldOf(QAccessible::ObjectShow, &window_));

    told_.clear();
    caption_->setText("Tasa de Servicio");
    alsoEmpty_->hide();
    EXPECT_TRUE(toldOf(QAccessible::NameChanged, caption_));
    EXPECT_TRUE(toldOf(QAccessible::ObjectHide, alsoEmpty_));

    told_.clear();
    window_.hide();
    for (const Told& told : told_) {
        if (told.type == QAccessible::ObjectHide) {
            EXPECT_EQ(told.of, window);
        }
    }
    caption_->setText("Tasa");
    EXPECT_TRUE(toldOf(QAccessible::NameChanged, caption_));
}

/// An arrow that picks another entry of a list tells the new entry once: a list whose text can't be typed as a move
/// of its caret over the new entry, which a reader reads as the line it moved to; one whose text can be typed as the
/// text of its box replaced. Nothing is told where the arrow picks nothing new.
TEST_F(ReaderTest, AnArrowInAListTellsTheEntryThatItPicksOnce) {
    open();
    count_->chooseCount(4);
    choice_->choose(0);
    struct Case {
        ComboBox* list;
        Qt::Key key;
        const char* picked;  ///< Nothing if empty.
    };
    const Case cases[] = {
        {choice_, Qt::Key_Down, "G"}, {choice_, Qt::Key_Down, "D"},    {choice_, Qt::Key_Down, ""},
        {choice_, Qt::Key_Up, "G"},   {choice_, Qt::Key_Home, "M"},    {count_, Qt::Key_Down, "5"},
        {count_, Qt::Key_Up, "4"},    {count_, Qt::Key_PageDown, "5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.list->objectName().toStdString() + " " + QKeySequence(test.key).toString().toStdString());
        test.list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        told_.clear();
        QTest::keyClick(test.list, test.key);
        EXPECT_EQ(test.list->currentText(), *test.picked ? test.picked : test.list->currentText());
        std::vector<Told> ofText;
        std::copy_if(told_.begin(), told_.end(), std::back_inserter(ofText),
                     [](const Told& told) { return isOfText(told.type) || told.type == QAccessible::ValueChanged; });
        if (!*test.picked) {
            EXPECT_TRUE(ofText.empty());
            continue;
        }
        if (test.list->isEditable()) {
            const auto inserted =
                std::find_if(ofText.begin(), ofText.end(), [](const Told& told) { return !told.inserted.isEmpty(); });
            ASSERT_NE(inserted, ofText.end());
            EXPECT_EQ(inserted->inserted, test.picked);
            EXPECT_EQ(inserted->of, idOf(test.list->lineEdit()));
            for (const Told& told : ofText) {
                EXPECT_NE(told.type, QAccessible::TextCaretMoved);
                EXPECT_NE(told.type, QAccessible::ValueChanged);
            }
        } else {
            ASSERT_EQ(ofText.size(), 1u);
            EXPECT_EQ(ofText[0].type, QAccessible::TextCaretMoved);
            EXPECT_EQ(ofText[0].of, idOf(test.list));
            EXPECT_EQ(ofText[0].caret, QString(test.picked).size());
        }
    }
}

/// A list whose text is typed in a box is one object to a reader: the caret and the typing are the list's.
TEST_F(ReaderTest, TheTypingOfAListIsToldAsTheListsOwn) {
    open();
    count_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    told_.clear();
    QTest::keyClick(count_, Qt::Key_End);
    QTest::keyClick(count_, Qt::Key_Left);
    QTest::keyClicks(count_, "3");
    ASSERT_FALSE(told_.empty());
    for (const Told& told : told_) {
        if (isOfText(told.type)) {
            EXPECT_EQ(told.of, idOf(count_)) << "kind " << told.type;
        }
    }
    EXPECT_TRUE(std::any_of(told_.begin(), told_.end(),
                            [](const Told& told) { return told.type == QAccessible::TextCaretMoved; }));
}

/// An option is named by its caption or by the label beside it, which is not also given as what labels it: a reader
/// would say it again as the caption of the option's group.
TEST(OptionForAReader, IsNamedByItsCaptionOnce) {
    QWidget window;
    auto* const captioned = new OptionButton(&window, "Option1", "Línea de Espera Ilimitada");
    auto* const besideLabel = new OptionButton(&window, "Option2", {});
    (new Label(&window, "Label3", "Constante"))->setBuddy(besideLabel);
    for (const auto& [option, name] : {std::pair(captioned, "Línea de Espera Ilimitada"), {besideLabel, "Constante"}}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* const described = QAccessible::queryAccessibleInterface(option);
        EXPECT_EQ(described->role(), QAccessible::RadioButton);
        EXPECT_EQ(described->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_TRUE(described->relations(QAccessible::Label).isEmpty());
    }
}

}  // namespace
}  // namespace tremio
