/*
 * Builds two lists with buttons between them, and splits values into the two sides. Both lists
 * work on the same two vectors, crosswise, so that a move changes only the vectors. The widgets
 * catch up when the form refreshes: each list compares what it last showed with its own vector and
 * refills itself where they differ. Between a move and that refresh, the rows on screen may lag
 * behind the values.
 */
#include "platform/forms/mover.h"

#include "platform/core/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/theme.h"

#include <QListWidget>

namespace talvs {
namespace {

using Values = std::vector<std::string>;

/// One of the two lists.
class Side : public QListWidget {
public:
    Side(Form& form, const std::string& title, Values& own, Values& other) : form_(form), own_(own), other_(other)
    {
        setAccessibleName(toQt(title));
        setSelectionMode(ExtendedSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMinimumSize(200, 180);
        setStyleSheet(QString("QListWidget::item { border: 0; padding: 4px; } QListWidget::item:selected { background: "
                              "%1; color: %2; }")
                          .arg(washOf(Tone::Accent).name(), inkOf(Tone::Normal).name()));
        connect(this, &QListWidget::doubleClicked, this, [this] { moveByKey(); });
        form.onRefresh([this] { follow(); }, this);
    }

    bool hasValues() const { return !own_.empty(); }

    // Matches rows to values by index alone, so the order on screen must be that of `own_`. A
    // value that has no row yet stays. With A, B, C and a highlight on A and C, B is kept, and A
    // and C go to the end of the other list.
    void moveHighlighted()
    {
        Values kept;
        for (int row = 0; row < std::ssize(own_); ++row)
            (row < count() && item(row)->isSelected() ? other_ : kept).push_back(own_[row]);
        own_ = std::move(kept);
    }

    void moveAll()
    {
        other_.insert(other_.end(), own_.begin(), own_.end());
        own_.clear();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            moveByKey();
        else
            QListWidget::keyPressEvent(event);
    }

private:
    void moveByKey()
    {
        form_.command("Move", [this] { moveHighlighted(); });
    }

    /// The highlight keeps its place, so that the next value is ready to be moved.
    void follow()
    {
        // Refilling would drop the highlight, so a refresh that changed nothing here leaves the
        // widget alone.
        if (shown_ == own_)
            return;
        // Read before clear(), which loses the current row.
        const int place = currentRow();
        shown_ = own_;
        clear();
        for (const std::string& value : own_)
            addItem(toQt(value));
        // With three rows left, a former place of 4 becomes 2. With no rows the result is -1,
        // which is no current row.
        setCurrentRow(std::min(std::max(place, 0), count() - 1));
    }

    Form& form_;
    Values& own_;
    Values& other_;
    Values shown_;
};

} // namespace

MoverLists MoverLists::of(const Values& all, Values chosen)
{
    std::set<std::string> taken;
    for (const std::string& value : chosen)
        taken.insert(trimmed(value));
    // `chosen` is given away here, so the set above has to be filled first.
    MoverLists lists{.chosen = std::move(chosen)};
    // The left side keeps the order and spelling of `all`. Blanks are trimmed for the comparison
    // only: "A " is left out when "A" is chosen.
    std::ranges::copy_if(all, std::back_inserter(lists.available),
                         [&](const std::string& value) { return !taken.contains(trimmed(value)); });
    return lists;
}

QWidget* Mover::build(Form& form) const
{
    auto* left = new Side(form, leftTitle_, lists_->available, lists_->chosen);
    auto* right = new Side(form, rightTitle_, lists_->chosen, lists_->available);
    // The list and the method are captured by value, because a click comes long after build() has
    // returned.
    const auto button = [](const char* caption, const char* name, Side* from, void (Side::*move)()) {
        return Button{caption, [=] { (from->*move)(); }}.named(name).enabledIf([from] { return from->hasValues(); });
    };
    QWidget* mover = Row{Column{Label{leftTitle_}.bold(), left},
                         Column{Stretch{}, button("Add  ›", "Add", left, &Side::moveHighlighted),
                                button("Add All  »", "Add All", left, &Side::moveAll),
                                button("‹  Remove", "Remove", right, &Side::moveHighlighted),
                                button("«  Remove All", "Remove All", right, &Side::moveAll), Stretch{}},
                         Column{Label{rightTitle_}.bold(), right}}
                         .shares({1, 0, 1})
                         .build(form);
    traits_.apply(form, mover);
    return mover;
}

} // namespace talvs
