#pragma once

#include "platform/forms/grid.h"

namespace talvs {

/// A picker for rows of any type.
struct PickRequest {
    /// A button that ends the pick with an answer of its own, or with none.
    struct Extra {
        std::string caption;
        std::optional<AnyRecord> answer;
        Action action;
    };

    std::string title;
    GridColumns columns;
    // The rows are a table's, a cursor's, or else `rows`.
    std::optional<Database> db;
    const TableInfo* table = nullptr;
    AnyCursor* cursor = nullptr;
    const RecordType* type = nullptr;
    std::vector<AnyRecord> rows;

    Order order;
    std::optional<Term> restriction;
    std::optional<Term> start;
    std::vector<Extra> extras;
    OfRow<Tone> rowTone;
    bool closingCancels = false;
    bool closingSelects = false;
    bool offersCancel = false;
    bool clickChooses = false;
    /// The caption of the button that chooses, where the list offers a Cancel.
    std::string selectCaption = "Select";
};

std::optional<AnyRecord> pickRecord(const PickRequest& request);

/// The one pick list. It blocks the program until it is closed.
///
///     Picker{"Locate A Client", db, arcustmr, {column("Name", &Arcustmr::name), column("Number", &Arcustmr::number)}}
///         .orderBy({&Arcustmr::name}).startAt(&Arcustmr::number, current).pick()
///
/// Typing finds a row by the column that the list is sorted on; a pause longer than the typing speed starts the search
/// anew. Enter and a double click give the highlighted row, and so does a single click where the list says so. There
/// is no Select and no Cancel: closing the window, by its close box or by Escape, gives the row that the user has
/// highlighted, if any, and otherwise nothing, so that the caller keeps the value it opened the list with.
template <class R>
class Picker {
public:
    Picker(std::string title, const Database& db, const Table<R>& table, GridColumns columns)
        : request_{.title = std::move(title), .columns = std::move(columns), .db = db, .table = &table}
    {
    }
    Picker(std::string title, const std::vector<R>& rows, GridColumns columns)
        : request_{.title = std::move(title), .columns = std::move(columns), .type = &recordType<R>()}
    {
        for (const R& row : rows)
            request_.rows.emplace_back(row);
    }
    /// Over a cursor's rows as they are. It is left on the row picked, and otherwise where it was.
    Picker(std::string title, Cursor<R>& cursor, GridColumns columns)
        : request_{.title = std::move(title), .columns = std::move(columns), .cursor = &cursor}
    {
    }

    Picker& orderBy(Order order) { return request_.order = std::move(order), *this; }
    /// Conditions add up.
    Picker& where(const Term& condition)
    {
        return request_.restriction = request_.restriction.value_or(Term()) && condition, *this;
    }
    /// Highlights the first row that meets the condition, or none. Without it the first row is highlighted.
    Picker& startAt(Term condition) { return request_.start = std::move(condition), *this; }
    template <class T, class Owner>
    Picker& startAt(T Owner::*key, const std::type_identity_t<T>& value)
    {
        return startAt(col(key) == Term(value));
    }
    Picker& rowTone(OfRow<Tone> source) { return request_.rowTone = std::move(source), *this; }
    /// A button that ends the pick with this answer.
    Picker& button(std::string caption, const R& answer)
    {
        return request_.extras.push_back({std::move(caption), AnyRecord(answer)}), *this;
    }
    /// A button that runs the action and ends the pick with nothing.
    Picker& button(std::string caption, Action action)
    {
        return request_.extras.push_back({std::move(caption), std::nullopt, std::move(action)}), *this;
    }
    /// Closing the window gives nothing, whatever is highlighted: only a choice changes the caller's value.
    Picker& closingCancels() { return request_.closingCancels = true, *this; }
    /// Closing the window gives the highlighted row even when the user has not moved the highlight.
    Picker& closingSelects() { return request_.closingSelects = true, *this; }
    /// A Select and a Cancel, for a list standing in for a file dialog: Cancel, Escape and the close box give nothing.
    /// The Select may carry the caption that the dialog's open button has.
    Picker& offersCancel(std::string select = "Select")
    {
        request_.selectCaption = std::move(select);
        return request_.offersCancel = request_.closingCancels = true, *this;
    }
    /// A single click on a row chooses it and closes the list, as Enter does.
    Picker& choosingOnClick() { return request_.clickChooses = true, *this; }

    std::optional<R> pick() const
    {
        const std::optional<AnyRecord> picked = pickRecord(request_);
        return picked ? std::optional<R>(picked->as<R>()) : std::nullopt;
    }
    /// One column of the row picked: pick(&Arcustmr::number).
    template <class T, class Owner>
    std::optional<T> pick(T Owner::*member) const
    {
        const std::optional<R> picked = pick();
        return picked ? std::optional<T>((*picked).*member) : std::nullopt;
    }

private:
    PickRequest request_;
};

/// What a single click on a row of a list does.
enum class RowClick {
    Highlights, // Enter or a double click then chooses
    Chooses,    // and closes the list, as Enter does
};

/// Picks one of some texts, starting on `current`.
std::optional<std::string> pickText(const std::string& title, const std::string& heading,
                                    const std::vector<std::string>& texts, const std::string& current = {},
                                    RowClick click = RowClick::Highlights);
/// Picks one of some names as a file dialog does, with a Cancel; `select` is the caption of its open button.
std::optional<std::string> pickFile(const std::string& title, const std::string& heading,
                                    const std::vector<std::string>& names, const std::string& current = {},
                                    const std::string& select = "Select");

} // namespace talvs
