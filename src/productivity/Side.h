#pragma once

#include "platform/Form.h"
#include "productivity/ValueList.h"
#include "productivity/model/GlobalProductivity.h"
#include "shell/Checks.h"

namespace tremio::productivity {

/// The inputs or the outputs of global productivity: three sister lists that are edited a whole row at a time.
class Side : public Card {
public:
    static constexpr int kMostRows = 255;

    /// As typed: the first year's units, the price and the second year's units.
    using Row = std::array<std::string, 3>;

    struct Control {
        const char* name;
        const char* caption;
    };

    struct Texts {
        Control frame;
        std::array<Control, 3> lists;
        Control rowBox;
        Control countBox;
        const char* noun;
        const char* addOpening;  ///< The `firstOpening` of `add`.
        const char* fullMessage;
    };

    Side(QWidget* window, const Texts& texts);

    std::vector<Row> rows() const;
    std::vector<Good> goods() const;
    /// Replaces all the rows. None is chosen unless `chosen` is the position of one.
    void setRows(const std::vector<Row>& rows, int chosen = -1);

    /// The position of the row that the edit boxes address, or -1 for a new one.
    int chosenRow() const { return lists_.front()->currentIndex(); }
    bool designatesRow() const { return chosenRow() >= 0; }

    // The commands. Each changes nothing if one of the checks that it returns has failed.
    Checks add();
    Checks replace();
    void remove();

    TextBox* const rowBox;
    TextBox* const countBox;

private:
    int rowCount() const { return lists_.front()->count(); }
    bool anyNumberTyped() const;
    /// `firstOpening` begins the message for first-year units that are out of range.
    Checks storeTyped(const char* firstOpening);
    void chooseRow(int position);
    void addressNewRowIfBlank();
    void showPosition();
    void finishCommand();

    Texts texts_;
    std::array<ValueList*, 3> lists_{};
};

}  // namespace tremio::productivity
