#pragma once

#include "callbacks/forms/month_map.h"
#include "callbacks/tables.h"
#include "callbacks/work_list.h"
#include "shell/screen.h"
#include "shell/screens/callbacks.h"

namespace talvs::callbacks {

namespace calendar_text {
inline constexpr auto appointments = "Appointments";
inline constexpr auto callbacks = "Callback Calendar";
inline constexpr auto caption = " -- Callback Calendar/Appointments";
inline constexpr auto attention = "Attention";
inline constexpr auto addAppointment = "Do you want to add a new appointment?";
inline constexpr auto deleteAppointment = "Do you want to delete this appointment?";
inline constexpr auto addTask = "Do you want to add a new task?";
inline constexpr auto deleteTask = "Do you want to delete this task?";
} // namespace calendar_text

/// `showappt`: the month map of a staffer's callbacks or appointments, the chosen day's callbacks from the contact
/// logs, and the staffer's appointments and tasks.
class CallbackCalendar : public Screen {
public:
    CallbackCalendar(Workstation& station, Date start);

    /// The chosen day, `cddate`.
    Date result() const { return cddate_; }

    MonthMap& map() const { return *map_; }
    const std::vector<Callback>& workList() const { return work_; }

private:
    enum class Front { Appointments, Callbacks };

    Item dateControls();
    Item appointmentsPage();
    Item callbacksPage();
    Item detailPanel();
    Field stafferList(std::string& staffer, Action chosen);

    /// `mapit`: the marks of the page in front, the lists set to the chosen day, then the refresh step.
    void paint();
    void refreshStep();
    void choose(Date day);
    void reload();

    Term callbackSelection() const;
    Term appointmentSelection() const;
    Term taskSelection() const;

    // Appointments page
    void stafferChosenOnDiary();
    void initialsLeftOnDiary();
    void everyStafferOnDiary();
    void addAppointment(const std::string& initials);
    void deleteAppointment();
    void printAppointments(bool onlyTheDay);
    void addTask();
    void deleteTask();
    void printTasks();
    void pickTaskDate();

    // Callback page
    void stafferChosenOnCallbacks();
    void everyStafferOnCallbacks();
    void callbackMoved();
    void showNotes();
    void openEmployee();
    void openClient();

    Date cddate_;
    std::string thestaffer_;
    std::string thestaffer2_;
    bool allCallbacks_ = false;
    bool allAppointments_ = false;
    bool allTasks_ = false;
    Front front_ = Front::Appointments;
    Choices staffers_;
    std::vector<Callback> work_;
    std::string lastClient_; // the client last chosen with "Clients"

    MonthMap* map_;
    Cursor<Callback> list_{*this, Order{}};
    Cursor<Apptstaf> appointments_;
    Cursor<Taskstaf> tasks_;
    Handle dateBox_, callbackGrid_, appointmentGrid_, taskGrid_;
};

} // namespace talvs::callbacks
