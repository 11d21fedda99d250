/*
 * Builds the rows that a test starts from and stores them through the fixture's `db`. The
 * constructor adds the starter rows first, because changeCompany and addClient read the company
 * row back. The builders then chain by what they return: a client leads to a job order, an
 * employee and an order to an assignment, and an assignment to posted time. Rates and keys are
 * copied along that chain, so an adjustment made to an order reaches the assignment and the time
 * posted on it.
 */
#include "support/agency.h"

#include "data/benefits.h"
#include "data/new_agency.h"
#include "data/schema.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "data/tax_tables.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"

namespace talvs {

AgencyTest::AgencyTest() : db(agencySchema())
{
    // Set before addUser can call storedPassword, so that users are stored at the trivial cost.
    setPasswordCost(PasswordCost::Trivial);
    clock.set(DateTime(today, 9, 30));
    addStarterRows(db);
    changeCompany([](Prclient& company) {
        company.clt_name = company.l_name = companyName;
        company.clt_addr = company.l_addr = "410 MARKET STREET";
        company.clt_city = company.l_city = "SPRINGFIELD";
        company.clt_state = company.l_state = "PA";
        company.clt_zip = company.l_zip = "19064";
        company.clt_phone = company.l_phone = "(610)555-0100";
        company.clt_fid = "12-3456789";
    });
}

void AgencyTest::changeCompany(const Adjust<Prclient>& adjust)
{
    // The whole row is read first, so that columns which `adjust` leaves alone are written back as
    // they were.
    Prclient company = readCompany(db);
    // Called without a check, unlike the builders' `adjust`: an empty function throws
    // std::bad_function_call here.
    adjust(company);
    db.update(prclient, company);
}

Datadict AgencyTest::addUser(const std::string& name, const Rights& rights)
{
    Datadict user{.name = name, .password = storedPassword(name), .intial = left(name, 3)};
    setRights(user, rights);
    return add(datadict, user);
}

Premploy AgencyTest::addEmployee(const std::string& number, const std::string& name, const Adjust<Premploy>& adjust)
{
    Premploy employee;
    employee.emp_number = number;
    // addPostedTime derives its `ss` from the number in the same way, so the two agree unless
    // `adjust` sets another.
    employee.emp_socsec = ssnText(number);
    employee.emp_name = name;
    employee.emp_addr = "12 ELM STREET";
    employee.emp_city = "SPRINGFIELD";
    employee.emp_state = "PA";
    employee.emp_zip = "19064";
    employee.emp_status = status::available;
    employee.emp_freqny = "W";
    employee.emp_fica = employee.emp_sick = true;
    employee.emp_fedtax = tax_code::single;
    // Taken back as stored, so that the rows below carry the number and other values that `adjust`
    // may have changed.
    employee = add(premploy, employee, adjust);
    add(premplo2, {.emp_number = employee.emp_number, .empdate = today});
    add(pradmin, copyByName<Pradmin>(employee));
    add(benefit, {.emp_number = employee.emp_number});
    add(pallskill, {.emp_number = employee.emp_number});
    return employee;
}

Arcustmr AgencyTest::addClient(const std::string& number, const std::string& name, const Adjust<Arcustmr>& adjust)
{
    const Prclient company = readCompany(db);
    Arcustmr client;
    client.number = number;
    client.name = name;
    client.address1 = client.baddress = "900 INDUSTRY DRIVE";
    client.city = client.bcity = "MEDIA";
    client.state = client.bstate = "PA";
    client.zipcode = client.bzip = "19063";
    client.type = skill_type::clerical;
    client.cstatus = client.invoice = client.prstate = true;
    client.start = today;
    // Read from the company row as it stands now, so a changeCompany that sets these must come
    // before the client. addJobOrder passes them on from the client.
    client.lednum = company.ilednum;
    client.ledname = company.iledname;
    return add(arcustmr, client, adjust);
}

Joborder AgencyTest::addJobOrder(const Arcustmr& client, const Adjust<Joborder>& adjust)
{
    // Numbers each client's orders separately: with two orders stored for client 1001, the next is
    // 1001-0003.
    const std::int64_t earlier = db.from(joborder).where(&Joborder::custno, client.number).count();
    Joborder order;
    order.jobno = client.number + "-" + zeroFilled(earlier + 1, 4);
    order.custno = client.number;
    order.skillcode = skill;
    order.qtype = client.type;
    // 8 March less 6 days is Monday 2 March 2026, so the order covers the whole week that
    // addPostedTime posts to.
    order.orddate = order.startdate = weekEnding - 6;
    order.empneed = 1;
    order.payrate = 12;
    order.billrate = 18;
    order.openings = true;
    order.jobstatus = job_status::open;
    order.lednum = client.lednum;
    order.ledname = client.ledname;
    return add(joborder, order, adjust);
}

Prassign AgencyTest::addAssignment(const Premploy& employee, const Joborder& order, const Adjust<Prassign>& adjust)
{
    // Brings over the columns whose names match; those named differently, such as custno to number
    // and payrate to pay, are set by hand below.
    auto assignment = copyByName<Prassign>(order);
    assignment.record_id = newAssignmentId(db);
    assignment.emp_number = employee.emp_number;
    assignment.number = order.custno;
    assignment.emp_status = status::confirmed;
    assignment.pay = order.payrate;
    assignment.bill = order.billrate;
    // Run here and not by add(), because updatePriority must see the adjusted assignment. The
    // add() below is given no `adjust`, so it does not run twice.
    if (adjust)
        adjust(assignment);
    updatePriority(assignment, employee.emp_name);
    return add(prassign, assignment);
}

Postempt AgencyTest::addPostedTime(const Prassign& assignment, Decimal hours, const Adjust<Postempt>& adjust)
{
    auto line = copyByName<Postempt>(assignment);
    line.employee = assignment.emp_number;
    line.emplname = employeeName(db, assignment.emp_number);
    line.ss = ssnText(assignment.emp_number);
    // A client that is not found leaves the name of a default row here, where a bare value() would
    // throw. The order's ponumber below works likewise.
    line.c_name = findClient(db, assignment.number).value_or(Arcustmr{}).name;
    line.joborder = assignment.jobno;
    line.ponumber = findJobOrder(db, assignment.jobno).value_or(Joborder{}).ponumber;
    line.timecard = "1001";
    line.transcode = paycode::regular;
    line.units = hours;
    line.payrate = assignment.pay;
    line.billrate = assignment.bill;
    line.batchdate = today;
    line.wkenddate = weekEnding;
    line.del_flag = "N";
    line.vemp = line.vcust = line.vscode = line.vtcode = line.vrec = true;
    return add(postempt, line, adjust);
}

} // namespace talvs
