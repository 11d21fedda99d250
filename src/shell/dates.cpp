/*
 * Shows a calendar, a date box and day arrows over one date, and hands that date back when the
 * dialog closes. A change in the calendar is copied to the date, and each refresh copies the date
 * back to the calendar with its signals held, so the two do not chase each other. The public
 * functions differ in whether a typed date is questioned when it lies far from today; the box
 * helpers hang the same dialog on a right click.
 */
#include "shell/dates.h"

#include "platform/forms/kit.h"
#include "platform/forms/theme.h"
#include "shell/day_spinner.h"
#include "shell/workstation.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QToolButton>

namespace talvs {
namespace {

constexpr int usualDays = 90;

// Decides whether the date box of the dialog questions what is typed into it.
enum class Purpose { AnyDate, PostingDate };

/// "Monday -- March  5, 2007"
std::string longDate(Date date)
{
    if (date.empty())
        return {};
    return date.weekdayName() + " -- " + date.monthName() + " " + fixed(date.day(), 2) + ", " + date.text("yyyy");
}

/// An American month in the colours of the theme.
void dress(QCalendarWidget& calendar)
{
    calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar.setFirstDayOfWeek(Qt::Sunday);
    calendar.setSelectedDate(calendar.selectedDate()); // the highlight is still where the system's week had it
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setMinimumSize(380, 250);
    QTextCharFormat weekend;
    weekend.setForeground(inkOf(Tone::Accent));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar.setWeekdayTextFormat(day, weekend);
    calendar.setStyleSheet("QToolButton { color: white; font-weight: bold; padding: 4px 8px; border: none }"
                           "QToolButton::menu-indicator { image: none }");
    for (const auto& [name, arrow] : {std::pair{"qt_calendar_prevmonth", "‹"}, {"qt_calendar_nextmonth", "›"}}) {
        // These are the object names that Qt gives the two buttons inside its calendar. If one is
        // not found, the button simply keeps its own look.
        if (auto* button = calendar.findChild<QToolButton*>(name)) {
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setText(arrow);
            button->setStyleSheet("font-size: 18px; padding: 0 10px 2px");
        }
    }
}

/// A double click on a day of the calendar, on the day that its first click chose. A click on a day of another month
/// brings that month in, so that another day lies under the second click, which the calendar itself would take.
class DoubleClickOnDay : public QObject {
public:
    DoubleClickOnDay(QCalendarWidget& calendar, std::function<void(QDate)> onDay)
        : QObject(&calendar), onDay_(std::move(onDay))
    {
        // The mouse events of an item view arrive at its viewport, so a filter on the view itself
        // would miss them.
        if (auto* days = calendar.findChild<QAbstractItemView*>())
            days->viewport()->installEventFilter(this);
        connect(&calendar, &QCalendarWidget::clicked, this, [this](QDate day) { clicked_ = day; });
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A double click arrives as press, release, double click. The press forgets the former
        // day, the release makes the calendar report the new one, and the double click then uses
        // it. A first click on a heading reports no day and so leaves nothing to use.
        if (event->type() == QEvent::MouseButtonPress)
            clicked_ = {};
        if (event->type() != QEvent::MouseButtonDblClick ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Without a day clicked first, the click was not on a day.
        if (const QDate day = std::exchange(clicked_, {}); day.isValid())
            onDay_(day);
        return true;
    }

    std::function<void(QDate)> onDay_;
    // Invalid while no day has been clicked since the last press.
    QDate clicked_;
};

class DateDialog : public Form {
public:
    DateDialog(const Workstation& station, Date start, const std::string& title, Purpose purpose)
        : Form(title), date_(start.empty() ? station.today() : start)
    {
        Field box = field(date_).onReturn([this] { accept(); });
        if (purpose == Purpose::PostingDate) {
            // The comma stores the checked date in the box's value and then accepts the change. A
            // refused date is thus replaced by today and not left standing in the box.
            box.acceptChange([&station](Value& typed) { return typed = within90Days(station, typed.date()), true; });
        }
        setContents(Column{
            Label{[this] { return longDate(date_); }}.heading(),
            makeCalendar(),
            Row{Fields{{"Date", box, DaySpinner{&date_}}},
                Button{"&Today", [this, &station] { date_ = station.today(); }}, Stretch{}},
        });
        onRefresh([this] { showInCalendar(); });
        onOpen([this] { moveFocusTo(calendar_); });
        // Has to follow setContents, since makeCalendar sets calendar_ while the contents are
        // being put together.
        showInCalendar();
    }

    Date date() const { return date_; }

private:
    QWidget* makeCalendar()
    {
        calendar_ = new QCalendarWidget;
        calendar_->setAccessibleName("Calendar");
        dress(*calendar_);

        connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { takeFromCalendar(); });
        // Clicking the day that is already selected does not change the selection. The click is
        // still needed when the date box has been emptied, as the calendar goes on highlighting
        // its last day.
        connect(calendar_, &QCalendarWidget::clicked, this, [this] { takeFromCalendar(); });
        // Enter; a double click comes to the filter.
        connect(calendar_, &QCalendarWidget::activated, this, [this] {
            takeFromCalendar();
            accept();
        });
        // The calendar is the filter's parent and deletes it. The day comes from the filter and
        // not from the calendar's selection, which the second click could have moved.
        new DoubleClickOnDay(*calendar_, [this](QDate day) {
            take(day);
            accept();
        });
        return calendar_;
    }

    void takeFromCalendar() { take(calendar_->selectedDate()); }
    void take(QDate day)
    {
        act("Calendar", [&] { date_ = Date(day.year(), day.month(), day.day()); });
    }

    void showInCalendar()
    {
        const QDate day(date_.year(), date_.month(), date_.day());
        // Selecting a day would otherwise emit selectionChanged, and the date would be taken from
        // the calendar in the middle of showing it there.
        const QSignalBlocker quiet(calendar_);
        // An empty date makes an invalid day and leaves the calendar where it is.
        if (day.isValid() && day != calendar_->selectedDate())
            calendar_->setSelectedDate(day);
    }

    Date date_;
    QCalendarWidget* calendar_ = nullptr;
};

Date askDate(Workstation& station, Date start, const std::string& title, Purpose purpose)
{
    DateDialog dialog(station, start, title, purpose);
    dialog.exec();
    return station.workingDate = dialog.date();
}

Field withDialog(Workstation& station, Field box, const std::string& title, Purpose purpose, Action then)
{
    // The action keeps a copy of the box's binding, as the box passed in here is gone by the time
    // of the click. The workstation is held by reference and must outlive the box. An empty box
    // opens the dialog on today.
    return box.onRightClick(chooseADate, [&station, binding = box.binding(), title, purpose, then] {
        binding.set(askDate(station, binding.get().date(), title, purpose));
        if (then)
            then();
    });
}

} // namespace

Date datepick(Workstation& station, Date start, const std::string& title)
{
    return askDate(station, start, title, Purpose::AnyDate);
}

Date datepickf(Workstation& station, Date start, const std::string& title)
{
    return askDate(station, start, title, Purpose::PostingDate);
}

Date within90Days(const Workstation& station, Date date)
{
    const Date today = station.today();
    const DateRange usual{today - usualDays, today + usualDays};
    // The question is put just for a date outside the range. With today at March 5, 2007 the range
    // is December 5, 2006 to June 3, 2007, so July 1 asks and May 1 passes silently.
    return usual.contains(date) || confirm("Date outside 90 day range: " + date.text(), "Continue") ? date : today;
}

Field dateField(Workstation& station, Field box, const std::string& title, Action then)
{
    return withDialog(station, std::move(box), title, Purpose::AnyDate, std::move(then));
}

Field postingDateField(Workstation& station, Field box, const std::string& title, Action then)
{
    return withDialog(station, std::move(box), title, Purpose::PostingDate, std::move(then));
}

} // namespace talvs
