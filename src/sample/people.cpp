/*
 * Makes the sample's people and the rows that hang on them: interviews, skills, tests, contacts,
 * deductions and placements. addAll decides for each index whether the person works or is idle;
 * both paths build the person through person(), which queues the side rows and returns the master
 * record for the caller to finish and queue last. The rows gather in batches that addAll writes
 * out at the end, after the placements are finished. Orders must already hold running, ended and
 * unfilled jobs, because people are matched to them.
 */
#include "sample/people.h"

#include "data/benefits.h"
#include "data/contacts.h"
#include "data/direct_deposit.h"
#include "data/statuses.h"
#include "data/tax_tables.h"
#include "employees/hiring.h"
#include "platform/core/text.h"
#include "sample/company.h"
#include "sample/placements.h"

namespace talvs::sample {
namespace {

constexpr const char* interviewNotes[] = {
    "On time and well prepared. Wants steady weekday work.",
    "Pleasant manner, good references. Would take a temp-to-hire job.",
    "Quick to learn. Relies on the bus, so keep assignments near a route.",
    "Back at work after caring for family. Flexible about hours.",
};
constexpr const char* contactNotes[] = {
    "Called in available for next week.", "Left a message about an opening.",   "Confirmed address and phone number.",
    "Asked about longer assignments.",    "Came in to update the application.",
};
constexpr const char* reasonsForLeaving[] = {"LAID OFF", "MOVED", "SEASON ENDED", "BETTER HOURS"};
// Repeats set the odds: five in eight are available, one pending and two inactive.
constexpr const char* idleStatuses[] = {status::available, status::available, status::available, status::available,
                                        status::available, status::pending,   status::inactive,  status::inactive};
constexpr const char* filingStatuses[] = {tax_code::single, tax_code::single, tax_code::married,
                                          tax_code::headOfHousehold};

// Fills what the deductions have in common. The amount or percentage is left at its default, for
// the caller to set.
Prdeduct deductionTo(const DeductionPayee& payee, const Premploy& employee)
{
    constexpr int mostPaydaysInAMonth = 5;
    return {.ded_empnum = employee.emp_number,
            .emp_name = employee.emp_name,
            .ded_code = payee.code,
            .ded_intrvl = dedinterval::eachCheck,
            .ded_freq = mostPaydaysInAMonth,
            .ded_type = dedtype::regular,
            .apcode = payee.number,
            .apname = payee.name};
}

class PeopleMaker {
public:
    PeopleMaker(Founding& founding, const Orders& orders) : founding_(founding), orders_(orders) {}

    void addAll()
    {
        const Size& size = founding_.size;
        // Whole-number division spreads the workers evenly. With 100 people and 30 working it is
        // 3, so n = 0, 3, ... 87 work; 90 would be worker 30 and is idle because of the second
        // test below. working must be at least 1 and no more than people, or a division by zero
        // follows.
        const int oneWorksIn = size.people / size.working;
        for (int n = 0; n < size.people; ++n) {
            const int worker = n / oneWorksIn;
            if (n % oneWorksIn == 0 && worker < size.working)
                addWorker(n, orders_.running[worker % size.clients]);
            else
                addIdle(n);
        }
        // The indexes carry on after the last person, so the SSNs made from them do not repeat
        // earlier ones while the total stays within mostPeople.
        for (int n = 0; n < staffCount; ++n)
            addWorker(size.people + n, orders_.ownStaff);

        placements_.finish();
        // The one place where the class writes its batches out; a new batch has to be named here
        // too.
        writeAll(masters_, interviews_, names_, benefits_, checkLists_, screens_, tests_, certificates_, locations_,
                 resumes_, contacts_, deductions_);
    }

private:
    void addWorker(int n, const TakenOrder& job)
    {
        Premploy employee = person(n, *job.trade, job.order.orddate);
        employee.emp_status = status::confirmed;
        // Own staff are recognized by the address of the order, so job must be passed by reference
        // all the way: a copy would fall through to the blank cycle.
        employee.pcycle = &job == &orders_.ownStaff ? staffCycle : "";
        // Overrides the draw made in describe, so nobody is at work with these two unset.
        employee.inine = employee.wfour = true;
        if (invent_.chance(60))
            addDirectDeposit(employee);
        addDeductions(employee);
        placements_.confirm(employee, job);
        // The record is moved away, so this has to stay the last use of it.
        masters_.add(std::move(employee));
    }

    /// Somebody who has worked for the agency, has been offered a job, or has only applied.
    void addIdle(int n)
    {
        // Four equal stories: 1 has finished a job, 2 is offered one in 40 percent of cases, and
        // everybody else has only applied. That makes 25 percent finished, 10 percent proposed and
        // 65 percent with an idle status.
        const int story = invent_.between(1, 4);
        // Stories 3 and 4 take an order too, but only for its date, which the application must
        // precede. Neither list may be empty, or there is nothing to pick.
        const TakenOrder& job = invent_.oneOf(story == 1 ? orders_.ended : orders_.unfilled);
        const Trade& trade = story <= 2 ? *job.trade : *invent_.oneOf(trades());
        Premploy employee = person(n, trade, job.order.orddate);
        if (story == 1)
            placements_.recordFinished(employee, job);
        else if (story == 2 && invent_.chance(40))
            placements_.propose(employee, job);
        else
            employee.emp_status = invent_.oneOf(idleStatuses);
        masters_.add(std::move(employee));
    }

    /// Adds every row of the person but the master record, which it returns.
    Premploy person(int n, const Trade& trade, Date appliedBy)
    {
        const Town& town = invent_.oneOf(towns());
        Premploy employee = employees::newEmployee(impossibleSsn(n));
        // Set before the helpers run, because setPriorJob counts back from this date and
        // addContacts counts forward from it. addSkills in turn comes after describe and
        // setPriorJob, since the resume quotes the name and the prior job.
        employee.emp_avail = invent_.dayBefore(appliedBy, 1, 500);
        describe(employee, town);
        setWishes(employee, trade);
        setPriorJob(employee, trade);
        setTaxes(employee, town);

        const std::string& number = employee.emp_number;
        names_.add({.emp_number = number, .emp_name = employee.emp_name});
        interviews_.add({.emp_number = number,
                         .empdate = employee.emp_avail,
                         .intvrate = invent_.between(1, 4),
                         .iintial = founding_.someUser().intial,
                         .ds = invent_.chance(50) ? employee.emp_avail : Date()});
        benefits_.add({.emp_number = number, .holiday = true});
        locations_.add({.emp_number = number, .city = town.name});
        addSkills(employee, trade);
        addContacts(employee);
        return employee;
    }

    void describe(Premploy& employee, const Town& town)
    {
        const PersonName name = invent_.person();
        // Gives the form "O'BRIEN, SEAN K.", which addSkills later splits again for the resume.
        // The cast is needed because between returns an int.
        employee.emp_name = name.last + ", " + name.first + " " + static_cast<char>(invent_.between('A', 'W')) + ".";
        employee.emp_addr = invent_.street();
        employee.emp_city = town.name;
        employee.emp_state = town.state;
        employee.emp_zip = town.zip;
        employee.emp_phone = invent_.phone(town);
        employee.phone2 = invent_.phone(town);
        employee.email = Inventor::email(name);
        employee.emer_name = invent_.person().first + " " + name.last;
        employee.emrg_tele = digitsOf(invent_.phone(town));
        // Years are counted as 365 days, so the oldest are about two weeks short of 62.
        employee.emp_birth = invent_.dayBefore(founding_.today, 22 * 365, 62 * 365);
        employee.hearof = invent_.oneOf(referrals);
        employee.emp_genmem = invent_.oneOf(interviewNotes);
        employee.citizen = true;
        employee.refcheck = invent_.chance(70);
        // One draw sets both flags, so they agree.
        employee.inine = employee.wfour = invent_.chance(90);
    }

    void setWishes(Premploy& employee, const Trade& trade)
    {
        employee.position_a = trade.title;
        employee.emp_min_ra = trade.lowestPay;
        employee.avil_tm_st = "07:00AM";
        employee.avil_tm_fn = "06:00PM";
        employee.shift_1 = employee.fulltime = true;
        employee.full_mon = employee.full_tue = employee.full_wed = employee.full_thr = employee.full_fri = true;
        // Each wish has its own draw, so they vary independently.
        for (const auto wish : {&Premploy::shift_2, &Premploy::full_sat, &Premploy::same_day, &Premploy::long_term,
                                &Premploy::car, &Premploy::permjob, &Premploy::partime})
            employee.*wish = invent_.chance(50);
    }

    void setPriorJob(Premploy& employee, const Trade& trade)
    {
        // The end comes first, a week to four months before the application, and the start is
        // counted back from it, so the job cannot end before it begins.
        employee.p_to_[0] = invent_.dayBefore(employee.emp_avail, 7, 120);
        employee.p_from_[0] = invent_.dayBefore(employee.p_to_[0], 200, 900);
        // Indexes 100 to 400 stay within the 408 different names, so a former employer never
        // shares one with firm(0) to firm(99).
        employee.p_empl_[0] = Inventor::firm(invent_.between(100, 400)) + " INC.";
        employee.p_super_[0] = invent_.person().natural();
        employee.p_posi_[0] = trade.title;
        // In quarter steps from two below the lowest pay: with 15 and 18, anything from 13.00 to
        // 18.00.
        employee.p_pay_[0] = invent_.quarters(trade.lowestPay - 2, trade.highestPay);
        employee.p_leave_[0] = invent_.oneOf(reasonsForLeaving);
        employee.rehire[0] = true;
    }

    void setTaxes(Premploy& employee, const Town& town)
    {
        employee.emp_fedtax = invent_.oneOf(filingStatuses);
        // A head of household is marked "S" here as well; only the married get "M".
        employee.emp_mrtlst = employee.emp_fedtax == tax_code::married ? "M" : "S";
        employee.step_3 = employee.emp_fedtax == tax_code::headOfHousehold ? 2'200 : 0;
        employee.emp_sttax = town.stateTax;
        employee.emp_lctax = town.localTax;
        employee.emp_uetax = town.unemploymentTax;
        employee.emp_fedded = employee.emp_lctded = employee.emp_ueded = "00";
        employee.emp_sttded = zeroFilled(invent_.between(0, 2), 2);
    }

    void addSkills(Premploy& employee, const Trade& trade)
    {
        const std::string& number = employee.emp_number;
        checkLists_.add(checkListOf(number, trade));
        if (trade.type == screen_.wskill) {
            auto answers = copyByName<Equery>(screen_);
            answers.emp_number = number;
            // Items without text are left unanswered as no, and the first item is yes whenever it
            // has text. Neither case uses up a draw.
            for (int item = 0; item < skillItemCount; ++item)
                answers.l[item] = !screen_.t[item].empty() && (item == 0 || invent_.chance(60));
            screens_.add(std::move(answers));
        }
        if (!isBlank(trade.test)) {
            const int score = invent_.between(70, 100);
            tests_.add({{.softname = trade.test, .scrm = score, .scrg = score - 15, .scra = score - 35}, number});
        }
        if (!isBlank(trade.certificate) && invent_.chance(60)) {
            // The range starts 30 days back, so about 4 in 100 certificates have already expired.
            const Date expiry = founding_.today + invent_.between(-30, 700);
            certificates_.add({.emp_number = number, .sname = trade.certificate, .date = expiry});
        }
        employee.resume = invent_.chance(30);
        if (employee.resume) {
            resumes_.add({.emp_number = number,
                          .resume2 = splitName(employee.emp_name).natural() + "\n" + proper(trade.title) + " at " +
                                     proper(employee.p_empl_[0]) + " from " + employee.p_from_[0].text("MMMM yyyy") +
                                     " to " + employee.p_to_[0].text("MMMM yyyy") + ".\nReferences on request."});
        }
    }

    Pallskill checkListOf(const std::string& number, const Trade& trade)
    {
        Pallskill skills;
        skills.emp_number = number;
        for (const auto tick : trade.needs)
            skills.*tick = true;
        // Extras come after needs, so a skill listed in both would end up ticked only half the
        // time.
        for (const auto tick : trade.extras)
            skills.*tick = invent_.chance(50);
        // The string_view makes this compare the characters; between two plain const char*
        // pointers, == would compare addresses.
        if (trade.type == std::string_view(skill_type::clerical)) {
            skills.wpm_s = invent_.between(35, 80);
            skills.wpm_e = invent_.between(0, 5);
            // Errors as a percentage of speed: 3 errors at 60 words give 5. The speed is at least
            // 35, so the divisor is never zero.
            skills.wpm_p = skills.wpm_e * 100 / skills.wpm_s;
            skills.spelling = invent_.between(0, 6);
        }
        return skills;
    }

    void addContacts(const Premploy& employee)
    {
        // Keeps contacts between the application and yesterday: someone who applied 40 days ago
        // was contacted 1 to 40 days ago. The application must lie at least a day back for the
        // range to hold.
        const int daysKnown = founding_.today - employee.emp_avail;
        for (int count = invent_.between(0, 2); count > 0; --count) {
            const DateTime moment = invent_.duringOfficeHours(invent_.dayBefore(founding_.today, 1, daysKnown));
            // Drawn in a statement of its own, because C++ does not fix the order in which
            // arguments are evaluated and the note below draws from the same generator.
            const std::string initials = founding_.someUser().intial;
            contacts_.add(employeeContact(employee.emp_number, moment, initials, invent_.oneOf(contactNotes)));
        }
    }

    void addDirectDeposit(Premploy& employee)
    {
        const BankAccount account = invent_.bankAccount();
        employee.emp_pay = true;
        employee.accttype = accounttype::checking;
        employee.bankname = account.bank;
        employee.trnum = account.routing;
        employee.trcheck = account.checkDigit;
        employee.bankacct = account.number;
        if (invent_.chance(20))
            addSavingsAccount(employee);
    }

    void addSavingsAccount(const Premploy& employee)
    {
        const BankAccount account = invent_.bankAccount();
        Dirdep2 savings = secondAccountOf(db_, employee.emp_number);
        savings.accttype = accounttype::savings;
        savings.bankname = account.bank;
        savings.trnum = account.routing;
        savings.trcheck = account.checkDigit;
        savings.bankacct = account.number;
        savings.amount = 25 * invent_.between(1, 4);
        savings.log3 = true;
        // Written at once and not through a batch, while the employee's master row is queued only
        // later, in addWorker.
        db_.update(dirdep_2, savings);
    }

    void addDeductions(const Premploy& employee)
    {
        const bool heavy = founding_.size.load == Load::Heavy;
        // Under a heavy load everybody gets this deduction, and the draw is skipped.
        if (heavy || invent_.chance(50)) {
            Prdeduct health = deductionTo(healthPlan, employee);
            health.ded_amount = invent_.quarters(18, 42);
            deductions_.add(std::move(health));
        }
        // Support and retirement exclude each other. Support takes 15 percent; retirement takes 40
        // percent of the other 85, so 34 percent overall, or all 85 under a heavy load.
        if (invent_.chance(15)) {
            Prdeduct support = deductionTo(supportOffice, employee);
            support.ded_amount = 5 * invent_.between(8, 18);
            support.ap_text = "CASE " + std::to_string(invent_.between(100'000, 999'999));
            deductions_.add(std::move(support));
        } else if (heavy || invent_.chance(40)) {
            Prdeduct savings = deductionTo(retirementPlan, employee);
            savings.ded_type = dedtype::percentage;
            // Stored as a fraction, 0.02 to 0.06.
            savings.ded_percnt = 0.01_d * invent_.between(2, 6);
            deductions_.add(std::move(savings));
        }
    }

    // Members are initialized in the order declared: invent_, db_ and placements_ need founding_,
    // and the batches need db_, so none of them may move above what it uses.
    Founding& founding_;
    const Orders& orders_;
    Inventor& invent_ = founding_.invent;
    const Database& db_ = founding_.db;
    const Jskill screen_ = healthCareScreen();
    Placements placements_{founding_};

    Batch<Premploy> masters_{db_, premploy};
    Batch<Premplo2> interviews_{db_, premplo2};
    Batch<Pradmin> names_{db_, pradmin};
    Batch<Benefit> benefits_{db_, benefit};
    Batch<Pallskill> checkLists_{db_, pallskill};
    Batch<Equery> screens_{db_, equery};
    Batch<Prsoftsk> tests_{db_, prsoftsk};
    Batch<Pradskl> certificates_{db_, pradskl};
    Batch<Prcity> locations_{db_, prcity};
    Batch<Resumes> resumes_{db_, resumes};
    Batch<Prcontac> contacts_{db_, prcontac};
    Batch<Prdeduct> deductions_{db_, prdeduct};
};

} // namespace

void addPeople(Founding& founding, const Orders& orders)
{
    // The maker keeps references to both arguments and lives for this statement only.
    PeopleMaker(founding, orders).addAll();
}

} // namespace talvs::sample
