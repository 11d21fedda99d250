/*
 * Edits one deduction record: its flags, its formula and constants, and the ticks that make up its
 * base. The names shown beside the constants and in the legend are live labels that put their text
 * into the formula box by click or drag. They reach the box through the shared handle formula_,
 * which formula() binds to it. The base ticks and the legend are both generated from
 * formulaAmounts(), so a new amount there appears in both places if its part is one they list. The
 * Expression Builder is a second way to edit the same column.
 */
#include "paycalc/forms/formula_form.h"

#include "paycalc/formula.h"
#include "platform/core/text.h"

#include <QDrag>
#include <QMimeData>
#include <QPlainTextEdit>

namespace talvs::paycalc {

namespace {

using Part = FormulaAmount::Part;

/// Puts a label's text into the formula box: where it is dropped, or on a click at the caret or the end.
class NameCarrier : public QObject {
public:
    // The label is the parent, so Qt deletes the carrier with it. The handle is kept by reference,
    // because it may not be bound to the box yet when the label is built; it must therefore
    // outlive the label.
    NameCarrier(QWidget* label, std::string name, const Handle& formula)
        : QObject(label), name_(toQt(name)), formula_(formula)
    {
        label->setCursor(Qt::OpenHandCursor);
        label->installEventFilter(this);
    }

private:
    // Turns the label's mouse events into an insertion or a drag. A press is remembered, a release
    // without a drag inserts the name, and a move beyond Qt's drag distance starts a drag instead.
    bool eventFilter(QObject* label, QEvent* event) override
    {
        // Looked up at every event, since the handle may have no widget yet. The cast relies on
        // the handle being bound to the multi-line formula field and nothing else.
        auto* box = static_cast<QPlainTextEdit*>(formula_.widget());
        if (!box || !box->isEnabled())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressedAt_ = static_cast<QMouseEvent*>(event)->pos();
            // The field being edited is committed before the focus leaves it. Coming from
            // elsewhere, the caret goes to the end of the formula; if the box already has the
            // focus, the caret stays where the user put it.
            if (!box->hasFocus() && Form::of(box)->commit()) {
                formula_.focus();
                box->moveCursor(QTextCursor::End);
            }
            return true;
        }
        // The exchange tests and clears the press in one step. After a drag has begun pressedAt_
        // is already empty, so its release does not insert the name a second time.
        if (event->type() == QEvent::MouseButtonRelease && std::exchange(pressedAt_, std::nullopt)) {
            // At the start of the text there is no character before the caret and Qt returns a
            // null one, so no space is added. After "(" the name follows directly, as in
            // "(TGross", while after "2*" a space goes in first, giving "2* TGross".
            const QChar before = box->document()->characterAt(box->textCursor().position() - 1);
            box->insertPlainText(before.isNull() || before.isSpace() || before == '(' ? name_ : ' ' + name_);
        } else if (event->type() == QEvent::MouseMove && pressedAt_ &&
                   (static_cast<QMouseEvent*>(event)->pos() - *pressedAt_).manhattanLength() >=
                       QApplication::startDragDistance()) {
            // Cleared before the drag starts, because exec() runs its own event loop until the
            // drop.
            pressedAt_.reset();
            startDrag(label);
        }
        return false;
    }

    void startDrag(QObject* label) const
    {
        // The drag takes ownership of the mime data, and Qt disposes of the drag object when it is
        // finished, so neither is deleted here.
        auto* text = new QMimeData;
        text->setText(name_);
        auto* drag = new QDrag(label);
        drag->setMimeData(text);
        drag->exec(Qt::CopyAction);
    }

    QString name_;
    const Handle& formula_;
    std::optional<QPoint> pressedAt_;
};

/// A name that can be carried into the formula.
struct FormulaName {
    std::string name;
    const Handle& formula;

    QWidget* build(Form& form) const
    {
        QWidget* label = Label{name}.tone(Tone::Accent).tip("Click, or drag into the formula").build(form);
        // Not a leak: the carrier becomes a child of the label.
        new NameCarrier(label, name, formula);
        return label;
    }
};

/// The footnote marks of the deductions that come off before tax.
std::string markOf(const FormulaAmount& amount)
{
    // The last character of a deduction amount's name is taken as its deduction code. Other parts
    // get an empty code. Retirement is tested first, so it gets (1) even if the pre-tax rule
    // covers it as well. The marks are explained under the ticks in base().
    const std::string code = amount.part == Part::Deduction ? right(amount.name, 1) : "";
    return code == dedcode::retirement ? " (1)" : dedcode::isPreTax(code) ? " (2)" : "";
}

} // namespace

FormulaForm::FormulaForm(Workstation& station, RowId deduction)
    : Screen(station, "Formula For Adjustment"), deduction_(*this, prdeduct, {}, rowId() == deduction)
{
    setContents(Column{switches(), formula(), Pages{{"Pay Calculation", base()}, {"Legend", legend()}}});

    // The code may have been changed since the flags were set.
    onOpen([this] {
        // These are the same rules that enable the two ticks in switches(). A flag left on under a
        // code that forbids it would sit behind a disabled tick, where the user could not clear
        // it.
        if (deduction_->nontaxable && !dedcode::mayBeNonCash(deduction_->ded_code))
            deduction_.set(&Prdeduct::nontaxable, false);
        if (deduction_->istaxable && !dedcode::mayBeTaxedNonCash(deduction_->ded_code))
            deduction_.set(&Prdeduct::istaxable, false);
    });
}

Item FormulaForm::switches()
{
    const std::optional<Prdedtxt> text = db().find(prdedtxt, &Prdedtxt::t_dedcode, deduction_->ded_code);
    // Wraps a rule on codes as a condition that reads the record's code when it is evaluated, not
    // when the screen is built. The inner lambda copies the rule, so it can outlive this call.
    const auto codeAllows = [this](bool (*rule)(std::string_view)) {
        return [this, rule] { return rule(deduction_->ded_code); };
    };
    return Column{
        Row{field(deduction_, &Prdeduct::ded_code).readOnly().named("Code"),
            Label{text ? text->t_dedtext : "Deduction "}.heading(), Stretch{}},
        Row{tick("Use Advanced Calculation", deduction_, &Prdeduct::addtogross),
            tick("Non Cash Benefit", deduction_, &Prdeduct::nontaxable).enabledIf(codeAllows(dedcode::mayBeNonCash)),
            tick("Tax It", deduction_, &Prdeduct::istaxable).enabledIf(codeAllows(dedcode::mayBeTaxedNonCash)),
            Stretch{}, Fields{{"Calculation Order", field(deduction_, &Prdeduct::seq).withSign()}}}};
}

Item FormulaForm::formula()
{
    // This is the column behind "Use Advanced Calculation": without that tick the formula and its
    // six constants are disabled.
    const Condition lightcalc = [this] { return deduction_->addtogross; };
    const auto named = [this](const char* name, Decimal Prdeduct::*column) {
        return field(deduction_, column).characters(12).named(name);
    };
    // The caption is itself a carried name, so the text put into the formula is exactly the
    // caption, such as "Percent1". Changing a caption here also changes what a click inserts.
    const auto constant = [&](const char* name, Decimal Prdeduct::*column, const char* mask) {
        return Labelled{FormulaName{name, formula_}, named(name, column).mask(mask).enabledIf(lightcalc)};
    };
    const char* percent = "999.9999";
    const char* amount = "9,999,999.99";
    // Binding the formula field to formula_ with as() is what lets the name labels, here and in
    // the legend, find the box. TGross is read-only but can still be carried into the formula.
    return Group{
        "Formula",
        field(deduction_, &Prdeduct::formula1)
            .lines(3)
            .named("Formula")
            .enabledIf(lightcalc)
            .onRightClick("Expression Builder", [this] { buildFormula(); })
            .as(formula_),
        Row{Fields{constant("Percent1", &Prdeduct::percent1, percent), constant("Limit1", &Prdeduct::limit1, amount),
                   constant("Amount1", &Prdeduct::amount1, amount), constant("Percent2", &Prdeduct::percent2, percent),
                   constant("Limit2", &Prdeduct::limit2, amount), constant("Amount2", &Prdeduct::amount2, amount)}
                .across(3),
            Stretch{}, Fields{{FormulaName{"TGross", formula_}, named("TGross", &Prdeduct::tgross).readOnly()}}}};
}

Item FormulaForm::base()
{
    // Makes a tick for each amount of one part, bound to the record's column that the amount's
    // flag points to.
    const auto ticks = [this](Part part, int across) {
        Items boxes;
        for (const FormulaAmount& amount : formulaAmounts()) {
            if (amount.part == part)
                boxes.emplace_back(tick(amount.caption + markOf(amount), deduction_, amount.flag));
        }
        return Tiles{across, boxes}.downwards();
    };
    return Column{Row{Group{"Pay Base", ticks(Part::Pay, 2)}, Group{"Taxes", ticks(Part::Tax, 1)},
                      Group{"Voluntary Deductions", ticks(Part::Deduction, 3)}}
                      .shares({2, 1, 3}),
                  Row{Label{"TGross is the ticked pay, less the ticked taxes and deductions."}.tone(Tone::Muted),
                      Stretch{}, Label{"1-401k"}.tone(Tone::Muted), Label{"2-Tax Exempt"}.tone(Tone::Muted)}};
}

Item FormulaForm::legend()
{
    const auto pairs = [this](Part part) {
        std::vector<Labelled> lines;
        for (const FormulaAmount& amount : formulaAmounts()) {
            if (amount.part == part)
                lines.emplace_back(FormulaName{amount.name, formula_}, Label{amount.meaning});
        }
        // SoFar is added by hand at the end of the tax names, apart from the entries taken from
        // formulaAmounts().
        if (part == Part::Tax)
            lines.emplace_back(FormulaName{"SoFar", formula_}, Label{"Amount So Far"});
        return Group{"", Fields{lines}};
    };
    return Column{Row{pairs(Part::Tax), pairs(Part::Hours), pairs(Part::Pay)},
                  Row{Label{"M,Q,Y For Month,Quarter,Year"}.tone(Tone::Muted),
                      Label{"i.e. MFICA is Monthly FICA"}.tone(Tone::Muted), Stretch{}}};
}

void FormulaForm::buildFormula()
{
    // The builder works on the columns of a record type, so the formula names are dressed up as
    // numeric columns of a record that exists only for this call.
    std::vector<ColumnInfo> names;
    for (const std::string& name : formulaNames())
        names.push_back({.name = name, .kind = Kind::Number, .width = 14, .places = 2});
    // The formula is stored from inside the builder, so that a refusal leaves it open with what was typed.
    buildExpression("Expression Builder", *RecordType::make(names), deduction_->formula1, &Prdeduct::formula1,
                    [this](const std::string& text) {
                        // A blank text skips the check and is stored as an empty formula, which is
                        // how a formula is removed.
                        if (!isBlank(text))
                            checkFormula(text);
                        deduction_.set(&Prdeduct::formula1, trimmed(text));
                    });
}

} // namespace talvs::paycalc
