/*
 * Lets a user fill in a query box by box, run it and work on the rows that come back. The boxes
 * edit one SavedQuery, which running, saving and restoring share, while the rows live in the
 * caller's result behind current_. The bar holds a cursor into that result, so an action that may
 * replace the result releases the bar first and rebuilds it afterwards, on failure too. Actions
 * that read the rows go through requireResult, which stores the bar's view first.
 */
#include "documents/forms/query_builder_form.h"

#include "platform/core/text.h"
#include "shell/dates.h"

namespace talvs::documents {

QueryBuilderForm::QueryBuilderForm(Workstation& station, screens::CurrentResult current)
    : Screen(station, "TALVS SQL"), current_(std::move(current)), bar_(*this, current_)
{
    // The caller may hand over a result that already exists; the count then covers all its rows,
    // whatever filter it carries.
    if (*current_.result)
        selected_ = static_cast<std::int64_t>((*current_.result)->rows().size());
    setContents(Column{
        Group{"Query", Fields{{"Fields", field(query_.fields, Unstored::QuerySetting).lines(2)},
                              {"Group By", field(query_.groupBy, Unstored::QuerySetting)},
                              {"Order By", field(query_.orderBy, Unstored::QuerySetting)},
                              {"Table Names", field(query_.tables, Unstored::QuerySetting)},
                              {"How Related", field(query_.where, Unstored::QuerySetting).lines(2)},
                              {"Must Have", field(query_.having, Unstored::QuerySetting)},
                              {"Output To", field(query_.outputTo, Unstored::MergeName)}}},
        Row{Fields{{"Top", field(query_.top).places(2).range(0, Decimal::parse("9999999.99").value()).characters(12)}},
            tick("Distinct", query_.distinct), tick("Percent", query_.percent), Stretch{},
            Fields{{"SDATE", dateField(station, field(station.reportDates.first))},
                   {"FDATE", dateField(station, field(station.reportDates.last))}}
                .across(2),
            Fields{{"# Selected", shownValue([this] { return Value(selected_); }).places(0).characters(10)}}},
        Row{bar_.widget(), Stretch{}},
        Row{Button{"Run", [this] { run(); }}.primary().tip("Run the query and keep its rows as the current data"),
            Button{"Save", [this] { save(); }}.tip("Save the query to a file"),
            Button{"Restore", [this] { restore(); }}.tip("Read a saved query into the boxes"), Stretch{},
            Button{"View", [this] { view(); }}.tip("View and tick the current data"),
            Button{"Only OK", [this] { onlyOk(); }}.tip("Keep only the ticked rows in view"),
            Button{"XLS", [this] { xls(); }}.tip("Write the rows in view to a worksheet"),
            Button{"DBF", [this] { dbf(); }}.tip("Copy the rows in view to a data file named by Output To"),
            CloseButton{}},
    });
}

void QueryBuilderForm::run()
{
    // A refused query leaves the current result as it was, and the bar is built again over whichever is current.
    bar_.release();
    try {
        // False means that a required box was blank and nothing ran, so the earlier count stays.
        if (runAsBuilder(*this, query_, current_))
            selected_ = static_cast<std::int64_t>((*current_.result)->rows().size());
    } catch (...) {
        bar_.rebuild();
        throw;
    }
    bar_.rebuild();
}

void QueryBuilderForm::save()
{
    if (const auto file = askQueryFile(station(), true))
        writeSavedQuery(*file, query_);
}

void QueryBuilderForm::restore()
{
    // The file's values over the defaults; a dialog closed without a name changes nothing.
    if (const auto file = askQueryFile(station(), false))
        query_ = readSavedQuery(*file);
}

ResultFile& QueryBuilderForm::requireResult()
{
    // Every action on the current rows passes this check, so the dereference below never meets an
    // empty optional.
    if (!*current_.result)
        throw Refusal("You must create data first", "Error");
    // The user's latest filter and order sit in the cursor until this copies them into the result,
    // where the callers read them.
    bar_.keepView();
    return **current_.result;
}

void QueryBuilderForm::view()
{
    requireResult();
    open(screens::mailgrid, current_, [this] { bar_.rebuild(); });
}

void QueryBuilderForm::onlyOk()
{
    ResultFile& result = requireResult();
    // This replaces the user's filter and is not combined with it. It has to follow requireResult,
    // whose keepView would otherwise overwrite it with the bar's old filter.
    result.filter = "ok";
    bar_.rebuild();
}

void QueryBuilderForm::xls()
{
    const ResultFile& result = requireResult();
    const auto file = sheetPath(query_.outputTo, station().home.directory());
    writeResultSheet(result, file);
    openSheet(file);
}

void QueryBuilderForm::dbf()
{
    requireResult();
    // copyResult gets the optional itself, so the cursor must let go of the rows before they can
    // be replaced.
    bar_.release();
    try {
        copyResult(*current_.result, query_.outputTo, station().home.directory());
    } catch (...) {
        bar_.rebuild();
        throw;
    }
    selected_ = static_cast<std::int64_t>((*current_.result)->rows().size());
    bar_.rebuild();
}

} // namespace talvs::documents
