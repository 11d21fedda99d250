#pragma once

#include "shell/locators.h"
#include "shell/screen.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

/// Shows one timecard line at a time, of the worksheet or of the posted lines, and checks it after every change.
/// As it stands it is the editor of the posted-time screen; CardPage adds what the pay cycle brings to it.
///
/// A card is keyed with the code, Enter, the hours, Enter, and Enter on NEXT CARD.
class CardEditor {
public:
    CardEditor(Screen& screen, const CardTable& table, Order order);
    virtual ~CardEditor() = default;

    /// The boxes and the card buttons. `ticks` stand under the rates.
    Item layOut(Items ticks);
    /// A check box over a flag of the line, which Tab passes by.
    Field flag(const char* caption, const ColumnRef& column);
    /// Checks the current line and puts the cursor on its code.
    void showCard();

protected:
    const TimecardLine& line() const { return static_cast<const TimecardLine&>(cards_.record()); }
    void edit(const std::function<void(TimecardLine&)>& change);
    void check();

    // The boxes, for a page to add to
    virtual Field employeeBox();
    virtual Field clientBox();
    virtual Field dateBox(const ColumnRef& column);
    virtual Field codeBox();
    virtual Field hoursBox();
    virtual Field payBox();
    virtual Field billBox();
    virtual Labelled jobOrderLine();
    virtual std::vector<Labelled> referenceLines();
    virtual std::vector<Labelled> rateLines();
    /// The box that runs on to NEXT CARD.
    Field lastBox(Field box);
    Field jobOrderBox();

    // The commands that differ
    virtual void blankCard();
    virtual void pickJobOrder();
    virtual void markUp();
    virtual Button findButton();
    /// Whether a line can be added where there is none.
    virtual bool startsEmpty() const { return false; }
    virtual void takeClient(const std::string& number);

    void addBlankCard();
    void takeEmployee(const Pick& employee);
    /// Lets the user pick a line from the list in that order.
    void find(const Order& order, SortBy firstColumn);

    Screen& screen_;
    const CardTable& table_;
    AnyCursor cards_;
    bool hoursAreFixed_ = false;
    Handle employee_, client_, code_, pay_, bill_, next_;

private:
    /// What stands beside a box that holds the key of another table.
    struct Locator {
        std::string subject;
        std::function<void(By)> locate;
        std::function<std::string()> name;
        ColumnRef validity;
        bool startsCard = false; // it works without a current line
    };

    Item whoAndWhere();
    Item cardButtons();
    Labelled locatorLine(const char* caption, Field box, const Locator& locator);

    void locateEmployee(By by);
    void locateClient(By by);
    void locateSkill(By by);

    void requireValidCard();
    void nextCard();
    void copyCard();
    void eraseCard();
    void move(Navigator::Move where);
    std::string position() const;
};

} // namespace talvs::timecards
