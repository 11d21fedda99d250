/*
 * Builds one client's gross profit window: a panel of figures, a chart of twelve month bars, and
 * the buttons that change or print them. The constructor reads the lookups, the factors and the
 * client's lines and puts them into figures_, which from then on holds the chosen year, month and
 * order. Labels and bars ask figures_ for their numbers through lambdas, so the button handlers
 * change figures_ and touch no widget. Choosing a year reads the client's lines again, and both
 * printouts first put the stored factors back.
 */
#include "profitability/forms/profit_screen.h"

#include "platform/core/progress_caption.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"
#include "platform/store/query.h"
#include "shell/dates.h"
#include "shell/prompts.h"

#include <QPainter>

#include <optional>
#include <set>

namespace talvs::profitability {
namespace {

/// The width of a bar that holds the whole year's billing, at the window's opening size.
constexpr int fullBar = 226;
// Wide enough for 99,999,999.99, which takes 13 characters, and the two parentheses that asCost
// adds.
constexpr int amountCharacters = 15;
const QColor barColour(255, 221, 51);
const QColor emptyBarColour(200, 200, 200);

// Puts the parentheses on whatever the sign, so a loss must be negated before it is passed in.
std::string asCost(Decimal amount)
{
    return "(" + amount.grouped() + ")";
}

/// A month's bar: its share of the year's billing, as long as the widget is wide for the whole year.
class MonthBar : public QWidget {
public:
    // Takes functions instead of amounts, so that one widget serves every year and order chosen
    // later. Whatever the functions capture must outlive the widget.
    MonthBar(std::function<Decimal()> month, std::function<Decimal()> year)
        : month_(std::move(month)), year_(std::move(year))
    {
        setMinimumSize(fullBar, 18);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Worked out anew at each call from the present amounts and width; nothing is stored that a
    // resize or a new year could leave stale.
    int length() const { return barLength(month_(), year_(), width()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int bar = length();
        // At least 2 pixels wide, so that a month without billing still leaves a grey stub. With
        // the height of 18, the 3 pixels above and below leave a box 12 high.
        const QRect box(0, 3, std::max(bar, 2), height() - 6);
        if (bar > 0) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(barColour);
            // A one-pixel pen draws the right and bottom edges just outside the rectangle given;
            // taking 1 off both keeps the outline within the box.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(box, emptyBarColour);
        }
    }

private:
    std::function<Decimal()> month_;
    std::function<Decimal()> year_;
};

/// The scale under the bars: 10 to 100 per cent of the bars' full width.
class BarScale : public QWidget {
public:
    BarScale()
    {
        // The same least width and size policy as MonthBar, so that the marks stay in line with
        // the bars when the column stretches.
        setMinimumSize(fullBar, 20);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(ruleColour());
        painter.drawLine(0, 2, width() - 1, 2);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        for (int tenth = 1; tenth <= 10; ++tenth) {
            // Multiplies before dividing, so rounding does not add up from mark to mark. At a
            // width of 226 the first mark is at 226 / 10 - 1 = 21 and the last at 225, the final
            // pixel.
            const int x = width() * tenth / 10 - 1;
            const QString label = QString::number(tenth * 10);
            painter.drawLine(x, 0, x, 5);
            // Each label ends at its mark, so that "90" and "100" keep apart on the narrowest chart.
            painter.drawText(std::max(0, x - metrics.horizontalAdvance(label)), height() - 3, label);
        }
    }
};

/// An item for a widget that the layout owns.
template <class Widget, class... Args>
Item widgetItem(const std::string& name, Args... args)
{
    // Keeps the arguments until the form calls build, as the widget does not exist yet when the
    // item is described.
    struct Part {
        std::string name;
        std::tuple<Args...> args;
        QWidget* build(Form&) const
        {
            // The stored arguments are passed as const, so the widget gets copies and the part
            // keeps its own.
            auto* widget = std::apply([](const auto&... given) { return new Widget(given...); }, args);
            widget->setObjectName(QString::fromStdString(name));
            return widget;
        }
    };
    return Part{name, std::tuple<Args...>(std::move(args)...)};
}

} // namespace

// figures_ has to be filled before setContents, because figuresPanel gives its fields references
// to the factors inside it. For the same reason it is filled once and afterwards changed in place,
// not emplaced again.
ProfitScreen::ProfitScreen(Workstation& station, Picked client) : Screen(station, "GROSS PROFIT GRAPH"), client_(client)
{
    // Optional only so that it can be filled inside the block below and outlive it; the block's
    // end closes the first progress window before the second one opens.
    std::optional<Lookups> lookups;
    {
        ProgressWindow retrieving;
        retrieving.phase("Retrieving Data -- Please Wait", 1);
        lookups = Lookups::read(db());
        retrieving.step();
    }
    const Factors factors = Factors::of(db());
    {
        ProgressWindow progress;
        progress.phase("Part -- 1", 5);
        std::vector<Cusjob> lines = profitLines(db(), client_.number, *lookups);
        progress.step();
        figures_.emplace(std::move(lines), factors, today().year(), &progress);
    }
    // A function rather than a fixed text, since the year in it changes with chooseYear.
    setTitle(
        [this] { return "Gross Profit Margin  --  " + client_.name + " --  " + std::to_string(figures_->year()); });
    setContents(Column{
        Row{figuresPanel(), chart()}.shares({0, 1}),
        buttons(),
        yearButtons(),
    });
}

Item ProfitScreen::figuresPanel()
{
    GrossProfit& state = *figures_;
    const auto amount = [](std::function<std::string()> text, const std::string& name) {
        return shown(std::move(text)).characters(amountCharacters).named(name);
    };
    // Binds the field to the factor in figures_ itself. What is typed changes this window's copy,
    // and restoreFactors overwrites it before a printout.
    const auto factor = [this](Decimal& value, const std::string& name) {
        return field(value).mask("9.99999").characters(8).named(name).tip("A fraction: 0.15000 is 15 per cent");
    };
    // Used for both the text and the tone of PROFIT, so the two cannot disagree. A profit of
    // exactly zero is no loss.
    const auto isLoss = [this] { return figures_->profit().myprofit < 0; };
    return Group{
        "Figures",
        Fields{
            {"BILLING", Stretch{}, amount([this] { return figures_->current().bill.grouped(); }, "BILLING")},
            {"PAY", Stretch{}, amount([this] { return asCost(figures_->current().pay); }, "PAY")},
            {"WORKER COMP", Stretch{}, amount([this] { return asCost(figures_->current().workcomp); }, "WORKER COMP")},
            {"OVR %", factor(state.factors.addbperc, "OVR %"), Stretch{},
             amount([this] { return asCost(figures_->profit().ovramt); }, "Overhead amount")},
            {"TAX %", factor(state.factors.addperc, "TAX %"), Stretch{},
             amount([this] { return asCost(figures_->profit().taxamp); }, "Tax amount")},
            {"ADDITIONAL $", Stretch{},
             field(state.factors.adddoll).mask("99,999,999.99").characters(amountCharacters).named("ADDITIONAL $")},
            {Label{"PROFIT"}.bold(), Stretch{},
             amount(
                 [this, isLoss] {
                     // A loss loses its minus sign and gets parentheses instead: -250 is handed to
                     // asCost as 250.
                     const Decimal profit = figures_->profit().myprofit;
                     return isLoss() ? asCost(-profit) : profit.grouped();
                 },
                 "PROFIT")
                 .tone([isLoss] { return isLoss() ? Tone::Alert : Tone::Normal; })},
            {"Job orders", shown([this] { return figures_->selection(); }).characters(amountCharacters)},
            {"Period", shown([this] { return figures_->period(); }).characters(amountCharacters)},
        }};
}

Item ProfitScreen::chart()
{
    std::vector<Labelled> rows;
    for (int month = 1; month <= 12; ++month) {
        const std::string name = monthNames.at(static_cast<std::size_t>(month - 1));
        // Captures the month by value and looks up its billing at each call; January is element 0.
        // The button, the amount and the bar of a row share it. A negative month shows its amount,
        // yet its button stays disabled, as that needs billing above zero.
        const auto billing = [this, month] { return figures_->months().at(static_cast<std::size_t>(month - 1)).bill; };
        rows.emplace_back(
            Button{name, [this, month] { figures_->chooseMonth(month); }}
                .characters(4)
                .enabledIf([billing] { return billing() > 0; })
                .tip("The month's figures"),
            shown([billing] { return billing() == 0 ? std::string{} : billing().grouped(); })
                .characters(amountCharacters)
                .named(name + " billing"),
            widgetItem<MonthBar>(name + " bar", std::function<Decimal()>(billing),
                                 std::function<Decimal()>([this] { return figures_->yearFigures().bill; })));
    }
    // The scale takes the bars' place in the last row, which puts it under them in the same
    // column.
    rows.emplace_back("Total",
                      shown([this] {
                          const Decimal total = figures_->billTotal();
                          return total == 0 ? std::string{} : total.grouped();
                      })
                          .characters(amountCharacters)
                          .named("Total billing"),
                      widgetItem<BarScale>("Scale"));
    return Group{"Billing by Month", Fields{std::move(rows)}};
}

Item ProfitScreen::buttons()
{
    return Row{
        Button{"ALL", [this] { figures_->chooseWholeYear(); }}.tip("The year's figures"),
        Button{"ALL ORDERS", [this] { withMonthProgress([this] { figures_->allOrders(); }); }}.tip(
            "Every job order of the year"),
        Button{"ONE ORDER", [this] { chooseOrder(); }}
            .enabledIf([this] { return !figures_->lines().empty(); })
            .tip("One job order's year and months"),
        Stretch{},
        Button{"GRAPH", [this] { printProfitPage(); }}
            .enabledIf([this] { return figures_->current().bill > 0; })
            .tip("Print the profit page"),
        Button{"HIST", [this] { printHistory(); }}.tip("Print every line invoiced in a period"),
        CloseButton{},
    };
}

Item ProfitScreen::yearButtons()
{
    Items years;
    for (const int year : offeredYears(today().year()))
        years.push_back(Button{std::to_string(year), [this, year] { chooseYear(year); }}.compact());
    return Group{"Year", Tiles{15, std::move(years)}};
}

// Reads the client's lines afresh and lets figures_ work out the year from them. The window for
// the reading is closed before withMonthProgress opens its own.
void ProfitScreen::chooseYear(int year)
{
    // These four years rebuild the lines without a word, and show only the months' progress.
    static const std::set<int> quietYears{2001, 2002, 2007, 2008};
    std::vector<Cusjob> lines;
    if (quietYears.contains(year)) {
        lines = profitLines(db(), client_.number);
    } else {
        ProgressWindow progress;
        progress.phase("Part -- 1", 5);
        lines = profitLines(db(), client_.number);
        progress.step();
        recaption(progress, "Part -- 2");
    }
    // Capturing the local lines by reference works because withMonthProgress runs the function
    // before it returns.
    withMonthProgress([&] { figures_->chooseYear(std::move(lines), year); });
}

void ProfitScreen::withMonthProgress(const std::function<void()>& work)
{
    ProgressWindow progress;
    figures_->monthProgress = &progress;
    // A shared_ptr runs its deleter even for a null pointer, so this clears monthProgress on
    // leaving, also when work throws. Declared after the window, it is destroyed first, and
    // figures_ is never left pointing to a closed window.
    const std::shared_ptr<void> done(nullptr, [this](void*) { figures_->monthProgress = nullptr; });
    work();
}

void ProfitScreen::chooseOrder()
{
    const std::string chosen = getjobno(figures_->jobNumbers(), figures_->selection());
    // This answer ends in the same call as the ALL ORDERS button, but without a progress window.
    if (chosen == allJobOrders)
        figures_->allOrders();
    else
        figures_->oneOrder(chosen);
}

void ProfitScreen::restoreFactors()
{
    // The assignment keeps the object that the fields are bound to, so the typed factors are
    // replaced there too, even if the user then picks no print target.
    figures_->factors = Factors::of(db());
}

void ProfitScreen::printProfitPage()
{
    restoreFactors();
    // May find no record; the page is then made from the picked name and an empty client.
    const std::optional<Arcustmr> client = db().find(arcustmr, &Arcustmr::number, client_.number);
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    printTo(target, cprofit(*figures_, client_.name, client));
}

void ProfitScreen::printHistory()
{
    restoreFactors();
    const std::optional<Arcustmr> client = db().find(arcustmr, &Arcustmr::number, client_.number);
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    // Seven days counting both ends: on the 12th the period runs from the 6th to the 12th. The
    // workstation's dates are set only once a target is chosen, so backing out leaves them as they
    // were.
    const Date start = today() - 6;
    station().workingDate = start;
    station().reportDates = {start, start + 6};
    const DateRange period = drange(*this);
    printTo(target, profitHistory(*figures_, period, client ? client->location : ""));
}

} // namespace talvs::profitability
