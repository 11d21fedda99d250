/*
 * Gathers what a screen says about a grid and its columns, and turns it into a widget. The setters
 * store options or pass on to a more general setter. build() then works on copies: it wraps
 * actions with the permissions they need, hands defaults down to the columns and gives the result
 * to a new view, so the description itself stays unchanged.
 */
#include "platform/forms/grid.h"

#include "platform/forms/grid/view.h"

namespace talvs {

void CellHandle::focus() const
{
    if (grid_)
        static_cast<grid::View*>(grid_.data())->focusColumn(column_);
}

GridColumn& GridColumn::choices(Choices list)
{
    // The closure owns the list and returns the same one at each call, so a fixed list takes the
    // same path as a computed one.
    return choices([list = std::move(list)] { return list; });
}

GridColumn& GridColumn::editable()
{
    return editableIf([] { return true; });
}

GridColumn& GridColumn::readOnly()
{
    return editableIf([] { return false; });
}

GridColumn& GridColumn::onRightClick(std::string name, Action action)
{
    options_.rightClickName = std::move(name);
    options_.onRightClick = std::move(action);
    return *this;
}

GridColumn column(LiveText heading, const ColumnRef& stored)
{
    return GridColumn({.heading = std::move(heading), .stored = stored});
}

GridColumn buttonColumn(LiveText heading, std::string caption, Action onClick)
{
    // As long as it has neither a stored column nor a setter, Model::isEditable() turns such a
    // column down, whatever the grid's condition says.
    return GridColumn({.heading = std::move(heading),
                       .value = [caption] { return caption; },
                       .kind = Kind::Text,
                       .isButton = true,
                       .onClick = std::move(onClick)});
}

GridColumns allColumns(const RecordType& type)
{
    GridColumns columns;
    // Nothing is known of what a number means here, so it is taken as it may be stored, a sign too.
    for (const ColumnInfo& info : type.columns())
        if (info.kind != Kind::Bytes)
            columns.push_back(column(info.name, info.name).withSign());
    return columns;
}

Grid& Grid::editable()
{
    return editableIf([] { return true; });
}

QWidget* Grid::build(Form& form) const
{
    // The grid's actions are handed down to the columns that have none of their own.
    Options options = options_;
    // An empty action stays empty, so that later tests for a missing action still work.
    const auto guarded = [&form](const Action& action, const std::vector<int>& needs) {
        return action ? Traits{.needs = needs}.permitted(form, action) : Action();
    };
    options.onClick = guarded(options.onClick, traits_.needs);
    options.onDoubleClick = guarded(options.onDoubleClick, traits_.needs);
    if (options.rightClickAnywhere)
        options.onRightClickOffRows = guarded(traits_.onRightClick, traits_.needs);
    for (GridColumn& column : options.columns) {
        GridColumn::Options own = column.options();
        own.onClick = guarded(own.onClick, own.needs);
        own.onDoubleClick = guarded(own.onDoubleClick, own.needs);
        own.onRightClick = guarded(own.onRightClick, own.needs);
        if (!own.onRightClick) {
            // The grid's right click comes with the grid's needs, not the column's, and with its
            // name, which the tip shows.
            own.onRightClick = guarded(traits_.onRightClick, traits_.needs);
            own.rightClickName = traits_.rightClickName;
        }
        if (own.tip.empty())
            own.tip = traits_.tip();
        column = GridColumn(std::move(own));
    }

    auto* view = new grid::View(form, std::move(options));
    Traits plain = traits_;
    // The cells answer the right click by now, so the widget as a whole must not be given it as
    // well.
    plain.onRightClick = {};
    plain.rightClickName.clear();
    plain.apply(form, view);
    return view;
}

} // namespace talvs
