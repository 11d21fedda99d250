#include "assignments/calendar_fixture.h"

namespace talvs::assignments {
namespace {

using testing::ElementsAre;
using Scheduling = CalendarTest;

TEST(ShiftRules, HoursRunPastMidnightAndIgnoreANegativeBreak)
{
    EXPECT_EQ((ShiftTimes{22 * 60, 6 * 60}.hours()), 8);
    EXPECT_EQ((ShiftTimes{8 * 60 + 30, 17 * 60 + 15}.hours(0.5_d)), 8.25_d);
    EXPECT_EQ((ShiftTimes{22 * 60 + 30, 22 * 60 + 15}.hours(-1)), 23.75_d);
    EXPECT_EQ((ShiftTimes{480, 480}.hours()), 0);
    EXPECT_EQ((DayCount{0, 1}.text()), "0" + std::string(15, ' ') + "1");
    EXPECT_EQ((DayCount{0, 10}.text()), "0" + std::string(13, ' ') + "10");
}

TEST_F(Scheduling, ShiftsKeepTheirClockTimesAcrossAChangeOfTheClocks)
{
    // Clocks in most of the United States go forward at 2 AM on 8 March 2026.
    createShifts(db, shiftOf(order, 7, hours(22, 6)), everyDay({march(7), march(9)}), 1);
    EXPECT_THAT(shifts(), ElementsAre("7 22:00-06:00", "8 22:00-06:00", "9 22:00-06:00"));
    for (const AssgAppt& shift : db.from(assg_appt).all())
        EXPECT_EQ(shift.end_time - shift.start_time, 8 * 3'600) << shift.schedule;
    EXPECT_EQ(scheduledHours(db, {CalendarScope::Of::JobOrder, order.jobno}, {march(7), march(9)}), 24);
}

TEST_F(Scheduling, AnyOverlapConflictsAndSoDoTouchingEnds)
{
    addShift(elsewhere, 10, hours(8, 12), ann);
    addShift(elsewhere, 12, hours(22, 6), ann);
    addShift(elsewhere, 16, hours(8, 12), bob);
    addShift({.jobno = "GONE-0001", .custno = "GONE"}, 17, hours(8, 12), ann);
    for (const auto& [day, times, free] : {std::tuple{10, hours(12, 16), false},
                                           {10, hours(7, 17), false},
                                           {10, hours(9, 10), false},
                                           {10, hours(13, 17), true},
                                           {9, hours(23, 8), false},
                                           {13, hours(5, 9), false},
                                           {13, hours(7, 9), true},
                                           {16, hours(8, 12), true},
                                           {17, hours(8, 12), true}}) {
        ConflictCheck check(db, ann.emp_number, {march(day), march(day)});
        EXPECT_EQ(check.conflict_check(shiftOf(order, day, times)), free) << day << " from minute " << times.start;
    }
}

TEST_F(Scheduling, FillTestsEachDateWithItsOwnTimesAndAgainstItsOwnFills)
{
    addShift(elsewhere, 9, hours(8, 10), ann);
    addShift(order, 9, hours(9, 12));
    addShift(order, 10, hours(22, 6));
    addShift(order, 11, hours(5, 9));
    addShift(order, 12, hours(13, 17));
    const Prassign earlier = addAssignment(ann, order, [](Prassign& row) { row.emp_status = status::pending; });

    const Conflicts conflicts = fillShifts(db, order.jobno, everyDay({march(9), march(12)}), ann.emp_number);
    EXPECT_THAT(shifts(),
                ElementsAre("9 09:00-12:00", "10 22:00-06:00 111111111", "11 05:00-09:00", "12 13:00-17:00 111111111"));
    ASSERT_EQ(conflicts.size(), 2);
    EXPECT_EQ(conflicts[0].name + " " + conflicts[0].starttime, "BAKER FOODS 03/09/2026 08:00 AM");
    EXPECT_THAT(valuesOf(prassign, &Prassign::emp_status), ElementsAre("CON"));
    EXPECT_EQ(valuesOf(assg_appt, &AssgAppt::prassg_id).back(), std::to_string(earlier.record_id));
}

TEST_F(Scheduling, AShiftThatSomeoneElseHasTakenIsRefusedAndNothingIsWritten)
{
    addShift(order, 9, hours(8, 17));
    const AssgAppt taken = addShift(order, 10, hours(8, 17));
    fillShift(db.connect(), taken.record_id, bob.emp_number, 0);
    const auto before = dump(db);
    EXPECT_THROW(fillShift(db, taken.record_id, ann.emp_number, 0), Stale);
    const std::vector days{march(9), march(10)};
    EXPECT_THAT([&] { fillShifts(db, order.jobno, days, ann.emp_number); },
                testing::ThrowsMessage<Stale>(testing::EndsWith("ADAMS, ANN has not been scheduled.")));
    EXPECT_THROW(retimeShift(db, taken, hours(9, 10)), Stale);
    EXPECT_EQ(dump(db), before);
}

TEST_F(Scheduling, ExpressMakesAnAssignmentOnlyWhenAShiftComesOfIt)
{
    addShift(elsewhere, 7, hours(23, 1), ann);
    const AssgAppt nights = shiftOf(order, 7, hours(22, 6));
    EXPECT_EQ(expressShifts(db, nights, {march(7)}, ann.emp_number).size(), 1);
    expressShifts(db, nights, {march(7)}, "999999999");
    EXPECT_EQ(db.from(prassign).count(), 0);

    expressShifts(db, nights, everyDay({march(7), march(9)}), ann.emp_number);
    EXPECT_THAT(shifts(), ElementsAre("8 22:00-06:00 111111111", "9 22:00-06:00 111111111"));
    EXPECT_THAT(valuesOf(assg_appt, &AssgAppt::record_id), ElementsAre(2, 3, 4));
    EXPECT_EQ(findShift(db, 4)->end_time, DateTime(march(10), 6));
    const Prassign made = db.from(prassign).first().value();
    EXPECT_EQ(std::tie(made.emp_status, made.number, made.pay), std::tuple("CON", "10001", 12_d));
}

TEST_F(Scheduling, ADaysFillLeavesTheChosenAssignmentsStatus)
{
    addAssignment(ann, order);
    const Prassign chosen = addAssignment(ann, order, [](Prassign& row) { row.emp_status = status::pending; });
    const AssgAppt shift = addShift(order, 9, hours(8, 17));
    fillShift(db, shift.record_id, ann.emp_number, chosen.record_id);
    EXPECT_EQ(stored(assg_appt, shift).prassg_id, std::to_string(chosen.record_id));
    EXPECT_EQ(stored(prassign, chosen).emp_status, "PEN");

    const AssgAppt next = addShift(order, 10, hours(8, 17));
    db.from(prassign).remove();
    fillShift(db, next.record_id, ann.emp_number, chosen.record_id);
    EXPECT_EQ(stored(assg_appt, next).prassg_id, std::to_string(db.from(prassign).first().value().record_id))
        << "an assignment deleted meanwhile is made anew";
}

TEST_F(Scheduling, ARemovalReachesOnlyItsOwnEmployeeOrderAndDays)
{
    const CalendarScope job{CalendarScope::Of::JobOrder, order.jobno};
    const CalendarScope employee{CalendarScope::Of::Employee, ann.emp_number};
    // Of the shifts added below, the first two are the ones that can be chosen.
    for (const auto& [scope, chosen, reach, gone] : {std::tuple{job, 0, Reach::Once, std::vector{0}},
                                                     {job, 0, Reach::SameTimes, {0, 3}},
                                                     {job, 0, Reach::All, {0, 3, 4}},
                                                     {employee, 0, Reach::SameTimes, {0, 3, 5}},
                                                     {job, 1, Reach::Once, {1}},
                                                     {job, 1, Reach::SameTimes, {1, 2}},
                                                     {job, 1, Reach::All, {1, 2, 6}}}) {
        db.from(assg_appt).remove();
        const std::vector all{addShift(order, 10, hours(8, 12), ann),  addShift(order, 10, hours(8, 12)),
                              addShift(order, 10, hours(8, 12)),       addShift(order, 20, hours(8, 12), ann),
                              addShift(order, 11, hours(13, 17), ann), addShift(elsewhere, 12, hours(8, 12), ann),
                              addShift(order, 12, hours(13, 17)),      addShift(order, 9, hours(8, 12), ann),
                              addShift(order, 21, hours(8, 12), ann),  addShift(order, 11, hours(8, 12), bob)};
        removeShifts(db, scope, march(10), {{all[chosen]}, Fate::Deleted, reach, march(20)});
        std::vector<int> missing;
        for (int index = 0; index < std::ssize(all); ++index) {
            if (!findShift(db, all[index].record_id))
                missing.push_back(index);
        }
        EXPECT_EQ(missing, gone);
    }
}

} // namespace
} // namespace talvs::assignments
