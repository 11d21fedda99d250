/*
 * Makes up the agency's clients with their departments, contact logs, job orders and search
 * criteria, and hands the orders back grouped by state. ClientMaker runs addClient once per client
 * and then addOwnOffice; both pass their orders through take, which queues the order with its
 * criteria. Rows gather in one Batch per table and reach the database when a batch fills or at the
 * final writeAll. The company record is read when the maker is built, so it has to be in the
 * database by then.
 */
#include "sample/clients.h"

#include "assignments/margin.h"
#include "clients/departments.h"
#include "clients/tables.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/skill_catalogue.h"
#include "platform/core/text.h"
#include "sample/batch.h"
#include "sample/company.h"

namespace talvs::sample {
namespace {

constexpr const char* salesNotes[] = {
    "Called to ask how our people are doing. Pleased so far.",
    "Expects to need more help next quarter. Send current rates.",
    "Toured the site and met the supervisors.",
    "Asked for invoices to show the department.",
    "Left a message about the open order.",
};
constexpr const char* potentials[] = {"Very Good", "Good", "Good", "Fair"};

/// Five digits, scattered, and different for each n.
std::string clientNumber(int n)
{
    // The remainder is taken before 10,000 is added, so results stay within 10,000 to 99,999.
    // 7,919 is prime and does not divide 90,000, so 90,000 consecutive values of n give no
    // repeats. For n = 0 the number is 17919; for n = 11, 95,028 leaves 5,028 and gives 15028.
    return std::to_string(10'000 + (n + 1) * 7'919LL % 90'000);
}

/// Asks for the trade's ticks, and switches on the sections that they lie in.
Cquery criteriaFor(const std::string& jobno, const Trade& trade)
{
    Cquery criteria;
    criteria.jobno = jobno;
    for (const auto tick : trade.needs)
        criteria.*tick = true;
    // One ticked item in any group is enough to switch on its section. This reads the ticks set
    // above, so it has to run after them.
    const auto weigh = [&](const std::vector<SkillSection>& sections, bool& included) {
        for (const SkillSection& section : sections) {
            for (const SkillGroup& group : section.groups) {
                if (std::ranges::any_of(group.items, [&](const SkillItem& item) { return criteria.*item.column; })) {
                    criteria.*section.weight = 1;
                    included = true;
                }
            }
        }
    };
    weigh(industrialSections(), criteria.includei);
    weigh(clericalSections(), criteria.includec);
    return criteria;
}

class ClientMaker {
public:
    explicit ClientMaker(Founding& founding) : founding_(founding) {}

    Orders addAll()
    {
        for (int n = 0; n < founding_.size.clients; ++n)
            addClient(n);
        addOwnOffice();
        // A batch writes by itself only on reaching its capacity, so without this call the rows
        // still waiting would be lost.
        writeAll(clients_, departments_, titles_, contacts_, jobOrders_, criteria_, screenCriteria_);
        return std::move(orders_);
    }

private:
    Arcustmr clientIn(const Town& town, int n, std::string name)
    {
        Arcustmr client;
        client.number = clientNumber(n);
        client.name = std::move(name);
        client.location = town.name;
        client.address1 = client.baddress = invent_.street();
        client.city = client.bcity = town.name;
        client.state = client.bstate = town.state;
        client.zipcode = client.bzip = town.zip;
        client.start = invent_.dayBefore(founding_.booksOpened, 400, 2'000);
        client.cstatus = true;
        client.lednum = company_.ilednum;
        client.ledname = company_.iledname;
        return client;
    }

    void addClient(int n)
    {
        const Business& business = businesses()[n % businesses().size()];
        const Town& town = invent_.oneOf(towns());
        Arcustmr client = clientIn(town, n, Inventor::firm(n) + " " + business.name);
        // Has to come before addOrders, which copies the client's default rates and marks pay up
        // by its defamark.
        setTerms(client, *business.trades[0], n);

        // The departments are made before the client is queued, because their ids and contacts are
        // copied into its row.
        const Arcldept personnel = addDepartment(client, town, personnelDepartment, "HR MANAGER");
        const Arcldept payables = addDepartment(client, town, payablesDepartment, "CONTROLLER");
        const Arcldept site = addDepartment(client, town, business.department, "SUPERVISOR");
        clients::copyFirstContact(personnel, client);
        clients::copyBillingContact(payables, client);
        client.mcliid = personnel.cliid;
        client.apcliid = payables.cliid;
        client.dirc = "Park in the visitors' lot and ask for " + proper(site.contact) + " at the front desk.";

        addContacts(client);
        addOrders(client, site, business, n);
        // Comes last, since addContacts may still set the callback and the move gives the client
        // away.
        clients_.add(std::move(client));
    }

    void setTerms(Arcustmr& client, const Trade& trade, int n)
    {
        client.type = trade.type;
        client.defaone = "D";
        client.defapay = client.defapay0 = invent_.quarters(trade.lowestPay, trade.highestPay);
        client.defamark = client.defamark0 = 5 * invent_.between(8, 12);
        client.csalesman = client.salesman = invent_.oneOf(salespeople);
        client.potential = invent_.oneOf(potentials);
        client.invoice = client.prstate = client.mailit = true;
        // The remainders give a fixed mix: clients 1, 5 and 9 are charged sales tax, clients 0, 3,
        // 6 and 9 finance charges.
        client.salestax = n % 4 == 1;
        client.staxper = company_.stax;
        client.financechg = n % 3 == 0;
        client.fchgrt = company_.fchgrt;
        client.chgdaysold = company_.fterm;
        if (!isBlank(trade.certificate))
            titles_.add({.number = client.number, .sname = trade.certificate});
    }

    // Ids are counted on in memory, because rows waiting in the batch are not yet in the database
    // and asking it again could yield the same id.
    Arcldept addDepartment(const Arcustmr& client, const Town& town, const char* name, const char* title)
    {
        const PersonName contact = invent_.person();
        const Arcldept department{.number = client.number,
                                  .deptname = name,
                                  .contact = contact.natural(),
                                  .title = title,
                                  .phone = invent_.phone(town),
                                  .ext = std::to_string(invent_.between(100, 399)),
                                  .email = Inventor::email(contact),
                                  .cliid = nextDepartmentId_++};
        departments_.add(department);
        return department;
    }

    void addContacts(Arcustmr& client)
    {
        // Three contacts at the longest step of 29 days reach day 87 of these 90, so none is dated
        // after today.
        Date day = founding_.today - 90;
        for (int count = invent_.between(1, 3); count > 0; --count) {
            day += invent_.between(1, 29);
            const DateTime moment = invent_.duringOfficeHours(day);
            const std::string initials = founding_.someUser().intial;
            Arcontac contact = clientContact(client.number, moment, initials, invent_.oneOf(salesNotes));
            // The count runs down, so 1 marks the latest contact, the only one that can ask for a
            // call back.
            if (count == 1 && invent_.chance(50))
                contact.callback = client.callback = founding_.today + invent_.between(0, 14);
            contacts_.add(std::move(contact));
        }
    }

    Joborder orderOf(const Arcustmr& client, const Trade& trade, int sequence, Date start)
    {
        // The cast limits the copy to the default rates; other client fields that share a name
        // with an order field stay out.
        auto order = copyByName<Joborder>(static_cast<const DefaultRates&>(client));
        order.jobno = client.number + "-" + zeroFilled(sequence, 4);
        order.custno = client.number;
        order.skillcode = trade.skillCode;
        order.qtype = trade.type;
        order.startdate = start;
        // Taking the earlier date keeps the order date in the past: an order starting ten days
        // from now was still placed one to six days before today.
        order.orddate = std::min(start, founding_.today) - invent_.between(1, 6);
        order.empneed = invent_.between(1, 4);
        order.payrate = invent_.quarters(trade.lowestPay, trade.highestPay);
        order.billrate = assignments::markedUp(order.payrate, client.defamark);
        order.esthrs = 40;
        order.hours = "8:00 AM TO 5:00 PM";
        order.shift_1 = order.full_mon = order.full_tues = order.full_wed = order.full_thr = order.full_fri = true;
        order.reportat = client.address1;
        order.tookit = founding_.someUser().name;
        order.lednum = client.lednum;
        order.ledname = client.ledname;
        return order;
    }

    // Callers set enddate, emphave and empneed first, since the openings follow from them. The row
    // is queued here, so later changes to the returned order do not reach the database. The result
    // points at the trade, which has to outlive it.
    TakenOrder take(Joborder order, const Trade& trade)
    {
        order.openings = order.enddate.empty() && order.emphave < order.empneed;
        settleStatus(order);
        order.jobstatusd = order.openings ? order.orddate : order.startdate;
        jobOrders_.add(order);
        criteria_.add(criteriaFor(order.jobno, trade));
        if (trade.type == screen_.wskill) {
            auto asked = copyByName<Jquery>(screen_);
            asked.jobno = order.jobno;
            asked.include = asked.l[0] = true;
            asked.pri_[0] = 1;
            screenCriteria_.add(std::move(asked));
        }
        return {std::move(order), &trade};
    }

    void addOrders(const Arcustmr& client, const Arcldept& site, const Business& business, int n)
    {
        int sequence = 0;
        // The sequence is shared by reference, so numbers follow the calls: 0001 for the ended
        // order, 0002 for the running one, 0003 for the unfilled one.
        const auto orderFor = [&](const Trade& trade, Date start) {
            Joborder order = orderOf(client, trade, ++sequence, start);
            order.title = trade.title;
            order.cliid = site.cliid;
            order.reportto = site.contact;
            order.dressreq = business.dressCode;
            order.descript = proper(trade.title) + " work in " + proper(site.deptname) + ", Monday to Friday.";
            return order;
        };
        const auto [usual, other] = business.trades;

        Joborder ended = orderFor(*other, invent_.dayBefore(founding_.booksOpened, 200, 390));
        // The latest start is 200 days before the books open and the longest run 150 days, so at
        // least 50 days lie between.
        ended.enddate = ended.startdate + invent_.between(14, 150);
        orders_.ended.push_back(take(ended, *other));

        const Size& size = founding_.size;
        Joborder running = orderFor(*usual, invent_.dayBefore(founding_.booksOpened, 0, 60));
        // Shares out everyone at work without a remainder: 50 people among 12 clients give 4 each,
        // and clients 0 and 1 take the 2 left over.
        running.emphave = size.working / size.clients + (n < size.working % size.clients ? 1 : 0);
        const bool onCalendar = n % 4 == 0;
        // One person more than it has gives every fourth client's running order an opening in
        // take; the others are exactly filled.
        running.empneed = running.emphave + (onCalendar ? 1 : 0);
        running.ponumber = n % 3 == 2 ? "PO-" + std::to_string(invent_.between(1'000, 9'999)) : "";
        orders_.running.emplace_back(take(running, *usual)).onCalendar = onCalendar;

        if (n % 3 != 2)
            orders_.unfilled.push_back(take(orderFor(*other, founding_.today + invent_.between(2, 12)), *other));
    }

    void addOwnOffice()
    {
        // The index one past the last client gives the office a number that no client has.
        Arcustmr office = clientIn(towns().front(), founding_.size.clients, companyName);
        office.location = "RESTRICTED";
        office.address1 = office.baddress = company_.l_addr;
        office.type = officeTrade().type;
        Joborder order = orderOf(office, officeTrade(), 1, office.start);
        order.title = "OFFICE STAFF";
        // Replaces the rates that orderOf has just drawn.
        order.payrate = 26;
        order.billrate = 0;
        order.empneed = order.emphave = staffCount;
        orders_.ownStaff = take(order, officeTrade());
        clients_.add(std::move(office));
    }

    Founding& founding_;
    Inventor& invent_ = founding_.invent;
    // Members are initialised in the order declared, so db_ has to stay ahead of the company, the
    // department id and the batches that use it.
    const Database& db_ = founding_.db;
    const Prclient company_ = readCompany(db_);
    const Jskill screen_ = healthCareScreen();
    std::int64_t nextDepartmentId_ = newDepartmentId(db_);
    Orders orders_;

    Batch<Arcustmr> clients_{db_, arcustmr};
    Batch<Arcldept> departments_{db_, arcldept};
    Batch<Aradskl> titles_{db_, aradskl};
    Batch<Arcontac> contacts_{db_, arcontac};
    Batch<Joborder> jobOrders_{db_, joborder};
    Batch<Cquery> criteria_{db_, cquery};
    Batch<Jquery> screenCriteria_{db_, jquery};
};

} // namespace

Orders addClients(Founding& founding)
{
    return ClientMaker(founding).addAll();
}

} // namespace talvs::sample
