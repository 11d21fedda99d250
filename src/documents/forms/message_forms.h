#pragma once

#include "data/carriers.h"
#include "data/job_orders.h"
#include "documents/messages.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

namespace talvs::documents {

/// `email_it`, "Send Email": a draft to the mail program. It answers with what it handed over last.
class ComposeForm : public Screen {
public:
    ComposeForm(Workstation& station, screens::MailCall call);
    const std::string& result() const { return message_; }

private:
    void send();

    screens::MailCall call_;
    std::string addresses_;
    std::string subject_;
    std::string body_;
    std::string attachment_;
    std::string message_;
};

/// `email_job_list` and `text_job_list`: the employees of a job order, offered the job by e-mail or text message.
class OfferListForm : public Screen {
public:
    OfferListForm(Workstation& station, const std::string& jobno, Channel channel);

private:
    void filterByStatus();
    void send();
    void log(const OfferList& rows, const std::string& message);

    Channel channel_;
    Joborder order_;
    Cursor<OfferLine> lines_{*this};
};

enum class Audience { Employees, Clients };

/// `email_employees`, "Employee Mass Email", and `email_clients`, "Client Mass Email": one draft to all of them.
class MassMailForm : public Screen {
public:
    MassMailForm(Workstation& station, Audience audience);

private:
    void send();

    Cursor<MassLine> lines_{*this};
};

/// `mod_cellphone`, "Cell Phone Carriers".
class CarrierForm : public Screen {
public:
    explicit CarrierForm(Workstation& station);

private:
    void add();
    void erase();
    void search();
    void toggleEditing();

    Cursor<Cellphone> carriers_{*this, cellphone, {&Cellphone::carrier}};
    CellHandle firstCell_;
    bool editing_ = false;
};

/// `empmail`, "Send Email": a file mailed to one address.
class FileMailForm : public Screen {
public:
    FileMailForm(Workstation& station, std::string address);

private:
    void chooseAttachment();
    void send();

    std::string subject_ = "Transfer To Orlavex ";
    std::string body_ = "Here is the \"Paydata.Txt\" File.";
    std::string address_;
    std::string attachment_ = R"(c:\talvs\paydata.txt)";
};

} // namespace talvs::documents
