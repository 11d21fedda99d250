/*
 * Carries a value between a field's binding and the widget that a derived class shows and reads.
 * Typing marks the box as Typed and waits until store or leave passes it to offer, while a picked
 * value goes to offer at once. There the acceptance rule judges the value, and may change it,
 * before it is written. The row typed in is remembered, so that a refresh on another row drops the
 * typing.
 */
#include "platform/forms/bound_control.h"

#include "platform/forms/held_row.h"
#include "platform/forms/messages.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace talvs {

BoundControl::BoundControl(Form& form, Field::Options options, QWidget* widget)
    : QObject(widget), form_(form), options_(std::move(options)), widget_(widget)
{
    form.addEditor(widget, this);
    form.onRefresh([this] { refresh(); }, widget);
    widget->installEventFilter(this);
}

bool BoundControl::isReadOnly() const
{
    // Without a setter there is nowhere to store, so the field is read-only whatever its rule
    // says.
    return !options_.binding.set || options_.format.kind == Kind::DateTime ||
           (options_.readOnlyIf && options_.readOnlyIf());
}

void BoundControl::refresh()
{
    showReadOnly(isReadOnly());
    // Without a cursor both sides are 0, so the row never counts as changed. While the rule runs
    // no message comes, since the rule itself may have moved the cursor.
    const bool rowChanged = typedInRow_ != currentRow();
    if (contents_ == Contents::Typed && rowChanged && !ruling_)
        notify("What you had typed was not stored, because its record is no longer shown.");
    if (contents_ == Contents::Stored || rowChanged)
        revert();
}

void BoundControl::revert()
{
    contents_ = Contents::Stored;
    show(options_.binding.get());
}

void BoundControl::typed()
{
    const bool isFirstChange = std::exchange(contents_, Contents::Typed) != Contents::Typed;
    if (isFirstChange)
        typedInRow_ = currentRow();
    AnyCursor* cursor = options_.binding.cursor;
    // As long as the row is not locked, each further key tries again. Only a failure at the first
    // change takes the typing back.
    if (!cursor || cursor->isLocked())
        return;
    if (!form_.act(name(), [&] { lockForTyping(*cursor); }) && isFirstChange)
        revert();
}

void BoundControl::picked(const Value& value)
{
    if (!form_.prepareCommandOn(widget_)) {
        revert();
        return;
    }
    // Whether the field is read-only is asked anew, as the answer may have changed since the last
    // refresh.
    form_.act(name(), [&] {
        if (!isReadOnly())
            offer(value);
    });
}

bool BoundControl::offer(const std::optional<Value>& entered)
{
    // When nothing was entered, the stored value still goes to the rule, so merely passing through
    // a field checks it.
    const Value offered = entered ? *entered : options_.binding.get();
    Value value = offered;
    if (!isAccepted(value)) {
        if (!storesAtOnce_ && value != offered) {
            // A box that the rule has emptied may be left without emptying what is stored.
            contents_ = value.empty() ? Contents::EmptiedByRule : Contents::Typed;
            // If nothing had been typed, the remembered row may be an older one, and the next
            // refresh would take this text away.
            typedInRow_ = currentRow();
            show(value);
        }
        return false;
    }

    // Say "A" was stored and left alone, and "C" has arrived since: value and offered are both
    // "A", so "C" stays. If the rule turned "A" into "B", "B" is written.
    const Value before = options_.binding.get();
    // What nobody here has changed is not written back over what another workstation has stored meanwhile.
    if (value != before && (entered || value != offered))
        write(value);
    // Marked before onChange runs, so that a refresh from there shows the stored value. The
    // comparison reads the binding again, so a setter that changes nothing causes no onChange.
    contents_ = Contents::Stored;
    if (options_.onChange && options_.binding.get() != before)
        options_.onChange();
    return true;
}

/// A rule may go to another row, where the typing does not belong.
bool BoundControl::isAccepted(Value& value)
{
    // The flag is put back even when the rule throws.
    const QScopedValueRollback ruling(ruling_, true);
    const bool unchanged = options_.acceptsChangesOnly && value == options_.binding.get();
    const bool accepted = !options_.accept || unchanged || options_.accept(value);
    if (typedInRow_ != currentRow())
        contents_ = Contents::Stored;
    return accepted;
}

/// When the row is held elsewhere or the database fails, the typing stays in the box for another try, unless the
/// screen deals with a held row itself: then the box shows the stored value again.
void BoundControl::write(const Value& value)
{
    // Marked as stored before the setter runs, so that a refresh during the write does not report
    // lost typing.
    const Contents before = std::exchange(contents_, Contents::Stored);
    try {
        options_.binding.set(value);
    } catch (const HeldElsewhere&) {
        // The mark stays at Stored here, so the next refresh replaces the typing.
        throw;
    } catch (const InUse&) {
        contents_ = before;
        throw;
    } catch (const StoreError&) {
        contents_ = before;
        throw;
    }
}

void BoundControl::enter()
{
    if (options_.onEnter)
        form_.act(name(), options_.onEnter);
}

bool BoundControl::store()
{
    // A box that the rule has emptied counts as done here; only typing is read and offered.
    return contents_ != Contents::Typed || offer(read());
}

bool BoundControl::leave()
{
    const AnyCursor* cursor = options_.binding.cursor;
    if (isReadOnly() || (cursor && !cursor->hasRow()))
        return true;
    // A widget that stores at once has already offered its value when it was picked. onLeave runs
    // only after the value has been accepted.
    if (!storesAtOnce_ && !offer(contents_ == Contents::Typed ? std::optional(read()) : std::nullopt))
        return false;
    if (options_.onLeave)
        options_.onLeave();
    return true;
}

bool BoundControl::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && options_.onDoubleClick) {
        if (form_.prepareCommandOn(widget_))
            form_.act(name(), options_.onDoubleClick);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape is used up only while there is something to take back, so a second one goes on to the
    // form. In a modal form without a cursor the first does so too.
    if (key == Qt::Key_Escape && contents_ != Contents::Stored && (options_.binding.cursor || !form_.isModal())) {
        revert();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && options_.onReturn) {
        form_.command(name(), options_.onReturn);
        return true;
    }
    return false;
}

void lockForTyping(AnyCursor& cursor)
{
    try {
        cursor.lock();
    } catch (const InUse&) {
        // Told when the change is stored.
    }
}

int widthOfCharacters(const QWidget* widget, int count)
{
    // Short texts are codes, which may be all wide capitals; long ones average out.
    const QFontMetrics metrics = widget->fontMetrics();
    const int digit = metrics.horizontalAdvance('0');
    // With digits 7 wide and an M of 11, two characters get 14 + 8 = 22, and ten get 70 + 12 = 82.
    return count * digit + std::min(count, 3) * (metrics.horizontalAdvance('M') - digit);
}

QString captionWithAccessKey(const std::string& caption)
{
    // The doubled sign is matched first, so a caption that already has "&&" keeps just two.
    static const QRegularExpression plainAmpersand("&&|&(?!\\w)");
    return toQt(caption).replace(plainAmpersand, "&&");
}

QString captionAsRead(const std::string& caption)
{
    // "&Save" becomes "Save", and "Validate && Process" becomes "Validate & Process".
    static const QRegularExpression marker("&(.)");
    return captionWithAccessKey(caption).replace(marker, "\\1");
}

} // namespace talvs
