#pragma once

#include "platform/forms/field.h"
#include "platform/forms/form.h"

class QPlainTextEdit;

namespace talvs {

/// What the widgets of a Field have in common: when a value is shown, locked, checked and stored.
/// It is a child of its widget and dies with it.
class BoundControl : public QObject, public Editor {
public:
    BoundControl(Form& form, Field::Options options, QWidget* widget);

    void enter() override;
    bool leave() override;
    bool store() override;

protected:
    /// Puts a value into the widget.
    virtual void show(const Value& value) = 0;
    /// The widget's value. Throws Refusal when what was typed is none.
    virtual Value read() const = 0;
    virtual void showReadOnly(bool readOnly) = 0;

    /// A widget that is typed into reports each change; it is stored when the widget is left.
    void typed();
    /// A widget that is clicked reports its new value, which is stored at once.
    void picked(const Value& value);
    bool isReadOnly() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Form& form_;
    const Field::Options options_;
    bool storesAtOnce_ = false;

private:
    enum class Contents { Stored, Typed, EmptiedByRule };

    void refresh();
    void revert();
    /// Puts what was entered, or else what is stored, to the rule, and stores what is new.
    bool offer(const std::optional<Value>& entered);
    bool isAccepted(Value& value);
    void write(const Value& value);
    std::string name() const { return widget_->accessibleName().toStdString(); }
    RowId currentRow() const { return options_.binding.cursor ? options_.binding.cursor->key() : 0; }

    QWidget* widget_;
    Contents contents_ = Contents::Stored;
    RowId typedInRow_ = 0;
    bool ruling_ = false; // the acceptance rule is running
};

// Each makes a widget with its control.
QWidget* makeTextBox(Form& form, const Field::Options& options);
QWidget* makeMemoBox(Form& form, const Field::Options& options);
QWidget* makeCheckBox(Form& form, const Field::Options& options);
QWidget* makeDropDown(Form& form, const Field::Options& options);
QWidget* makeRadios(Form& form, const Field::Options& options);

/// Takes the row's lock at the first key typed. A row held elsewhere is refused only when the change is stored, at the
/// leave: a message that came up at the first key would be closed unread by the keys typed after it.
void lockForTyping(AnyCursor& cursor);

/// Whether a box of several lines holds no more than `limit` characters (0 for no limit). When it holds more, what was
/// typed or pasted past that is taken back: `fitting`, the text as it last fitted, comes back under `quiet`.
bool keepsWithinLimit(QPlainTextEdit* box, int limit, QString& fitting, bool& quiet);

/// The width that so many characters of data take in the widget's font.
int widthOfCharacters(const QWidget* widget, int count);
/// Doubles an ampersand that marks no access key, as in "Validate & Process".
QString captionWithAccessKey(const std::string& caption);
/// The caption as it is read.
QString captionAsRead(const std::string& caption);

} // namespace talvs
