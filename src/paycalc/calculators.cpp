/*
 * Works out a check's state, local and unemployment tax by running calculator texts against that
 * check's figures. readCalculators loads the texts by file name; withhold chooses one for each tax
 * that applies, and run parses it at first use and evaluates it with a CalculatorScope, which
 * resolves the names and table calls in the text. State comes before local and local before
 * unemployment, and each result goes into Working at once, so a later calculator can read the
 * earlier taxes. The pay, deduction and federal figures that a text reads must therefore stand in
 * Working before withhold is called.
 */
#include "paycalc/calculators.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

constexpr auto stateStem = "PWCAL";
constexpr auto localStem = "PWCLC";
constexpr auto unemploymentName = "GETUNEMP";

using Reader = Value (*)(const Working&);

template <auto member>
Value running(const Working& working)
{
    return working.*member;
}

template <auto member>
Value ofCheck(const Working& working)
{
    return working.check.*member;
}

template <auto member>
Value ofYear(const Working& working)
{
    return working.year.*member;
}

// The fixed names that a calculator text may use, each read from Working at the moment the text
// asks. Some differ from their column: m_ytdmdcr reads the year's snp_locwh while m_ytdlocwh reads
// locwh, and m_localflg and m_otelig both read emp_otelig. Texts are matched to these keys at run
// time, so renaming a key breaks the texts that use it without any error when building.
const ByKey<Reader> workingValues = {
    {"m_net", running<&Working::m_net>},
    {"m_adjgros", running<&Working::m_adjgros>},
    {"m_ficagrs", running<&Working::m_ficagrs>},
    {"p_adjgros", running<&Working::p_adjgros>},
    {"m_newadj", running<&Working::m_newadj>},
    {"m_child", running<&Working::m_child>},
    {"m_fica", running<&Working::m_fica>},
    {"m_fedwh", running<&Working::m_fedwh>},
    {"m_statwh", running<&Working::m_statwh>},
    {"m_locwh", running<&Working::m_locwh>},
    {"l_local", running<&Working::l_local>},
    {"u_amount", running<&Working::u_amount>},
    {"m_locname", ofCheck<&Check::local>},

    {"m_gross", ofCheck<&Check::snp_gross>},
    {"m_regpay", ofCheck<&Check::snp_regpay>},
    {"m_otpay", ofCheck<&Check::snp_otpay>},
    {"m_dtpay", ofCheck<&Check::snp_dtpay>},
    {"m_vcpay", ofCheck<&Check::snp_vcpay>},
    {"m_skpay", ofCheck<&Check::snp_skpay>},
    {"m_holpay", ofCheck<&Check::holpay>},
    {"m_othpay", ofCheck<&Check::snp_othpay>},
    {"m_nontax", ofCheck<&Check::snp_nontax>},
    {"m_reghrs", ofCheck<&Check::snp_reghrs>},
    {"m_othrs", ofCheck<&Check::snp_othrs>},
    {"m_dthrs", ofCheck<&Check::snp_dthrs>},
    {"m_vchrs", ofCheck<&Check::snp_vchrs>},
    {"m_skhrs", ofCheck<&Check::snp_skhrs>},
    {"m_holhrs", ofCheck<&Check::holhrs>},

    {"m_ytdgross", [](const Working& working) -> Value { return working.year.taxableWages(); }},
    {"m_ytdfica", ofYear<&Check::snp_fica>},
    {"m_ytdskpay", ofYear<&Check::snp_skpay>},
    {"m_ytdmdcr", ofYear<&Check::snp_locwh>},
    {"m_ytdlocwh", ofYear<&Check::locwh>},

    {"m_empnum", ofCheck<&Check::snp_number>},
    {"m_fedtax", ofCheck<&Check::emp_fedtax>},
    {"m_fedded", ofCheck<&Check::emp_fedded>},
    {"m_sttax", ofCheck<&Check::emp_sttax>},
    {"m_sttded", ofCheck<&Check::emp_sttded>},
    {"m_lctax", ofCheck<&Check::emp_lctax>},
    {"m_lctded", ofCheck<&Check::emp_lctded>},
    {"m_uetax", ofCheck<&Check::emp_uetax>},
    {"m_ueded", ofCheck<&Check::emp_ueded>},
    {"m_freqny", ofCheck<&Check::emp_freqny>},
    {"m_period", [](const Working& working) -> Value { return getfreq(working.check.emp_freqny); }},
    {"ismarried", [](const Working& working) -> Value { return working.ismarried(); }},
    {"resalien", [](const Working& working) -> Value { return working.employee.parttime; }},
    {"m_ficaflg", ofCheck<&Check::emp_fica>},
    {"m_sick", ofCheck<&Check::emp_sick>},
    {"m_localflg", ofCheck<&Check::emp_otelig>},
    {"m_otelig", ofCheck<&Check::emp_otelig>},
    {"mresident", ofCheck<&Check::resident>},
    {"munemp", ofCheck<&Check::unemp>},
};

// Goes through the record type's own column list, so a column added to the record can be read
// without a change here. An unknown name gives nothing rather than an error.
template <class R>
std::optional<Value> columnOf(const R& record, std::string_view name)
{
    const ColumnInfo* column = recordType<R>().find(std::string(name));
    return column ? std::optional(column->get(record)) : std::nullopt;
}

/// bracket(code, wages) and taxrow(code, column [, wages]) over the rows of one code.
template <class R>
Value lookUp(const std::vector<R>& rows, std::string_view function, std::span<const Value> arguments)
{
    // The wages are the last argument in both calls that can fail this way, bracket(code, wages)
    // and taxrow(code, column, wages).
    const auto noBracket = [&] {
        return Refusal("The tax code " + arguments[0].text() + " has no bracket for " + arguments.back().display() +
                       ".");
    };
    if (function == "bracket") {
        const std::optional<Decimal> tax = annualTax(rows, arguments[1].number());
        return tax ? *tax : throw noBracket();
    }
    // Without wages the first row of the code is read. front() needs at least one row, which
    // readTables makes sure of.
    const R* row = arguments.size() == 2 ? &rows.front() : bracketFor(rows, arguments[2].number());
    if (!row)
        throw noBracket();
    const std::optional<Value> value = columnOf(*row, arguments[1].text());
    return value ? *value : throw Refusal("The tax table has no column " + arguments[1].text() + ".");
}

// Refers to Working and the tables instead of copying them, so it must not outlive them. run makes
// one as a temporary for a single evaluation.
class CalculatorScope : public Scope {
public:
    /// A code that both tables hold is read from the local one when `prefersLocal`.
    CalculatorScope(const Working& working, const TaxTables& tables, bool prefersLocal)
        : working_(working), tables_(tables), prefersLocal_(prefersLocal)
    {
    }

    // Tries the fixed names first, then record.column, then the names that end in a deduction
    // code. "pcheck.local" splits at the dot into the record pcheck and the column local, while
    // "m_dedz" has no dot and goes to ofDeductionCode.
    std::optional<Value> variable(std::string_view name) const override
    {
        if (const Reader read = rowOrBlank(workingValues, name))
            return read(working_);
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos)
            return ofDeductionCode(name);

        const std::string_view record = name.substr(0, dot);
        const std::string_view column = name.substr(dot + 1);
        if (record == "premploy")
            return columnOf(working_.employee, column);
        if (record == "pcheck")
            return columnOf(working_.check, column);
        return record == "sy" ? columnOf(working_.year, column) : std::nullopt;
    }

    // A known function with the wrong number of arguments gives nothing, the same as an unknown
    // one. These counts are also what lets lookUp index its arguments without testing them.
    std::optional<Value> call(std::string_view name, std::span<const Value> arguments) const override
    {
        const std::size_t count = arguments.size();
        if (name == "getfreq" && count == 0)
            return getfreq(working_.check.emp_freqny);
        // An unknown code gives false here where bracket and taxrow throw, so a text can test a
        // code before it reads the tables.
        if (name == "hastax" && count == 1)
            return tables_.national.contains(codeIn(arguments)) || tables_.local.contains(codeIn(arguments));
        if ((name == "bracket" && count == 2) || (name == "taxrow" && (count == 2 || count == 3)))
            return readTables(name, arguments);
        return std::nullopt;
    }

private:
    static std::string codeIn(std::span<const Value> arguments) { return trimmedRight(arguments[0].text()); }

    /// m_dedz, m_ben7, m_payc and their like.
    std::optional<Value> ofDeductionCode(std::string_view name) const
    {
        // The last character is the code and the rest is the family: "m_dedz" gives "m_ded" and,
        // in capitals, "Z".
        const std::string_view family = name.substr(0, name.size() - 1);
        const DeductionCode* code = findDeductionCode(upper(name.substr(family.size())));
        if (code && family == "m_ded")
            return working_.m_ded[code->code];
        if (code && family == "m_ben")
            return working_.m_ben[code->code];
        // A code without a payee column gives a blank text, not an unknown name.
        if (code && family == "m_pay")
            return code->payee ? working_.check.*code->payee : "";
        return std::nullopt;
    }

    // Chooses one table for the code and does not mix the rows of the two. When both hold the
    // code, a state calculator reads the national rows, and a local or unemployment calculator
    // reads the local ones. When one table lacks the code, the other serves whatever the
    // preference.
    Value readTables(std::string_view function, std::span<const Value> arguments) const
    {
        const std::string code = codeIn(arguments);
        const std::vector<Prtaxtab>& national = rowOrBlank(tables_.national, code);
        const std::vector<Prloctab>& local = rowOrBlank(tables_.local, code);
        if (!local.empty() && (prefersLocal_ || national.empty()))
            return lookUp(local, function, arguments);
        if (national.empty())
            throw Refusal("The tax tables have no code " + code + ".");
        return lookUp(national, function, arguments);
    }

    const Working& working_;
    const TaxTables& tables_;
    bool prefersLocal_;
};

// A tax applies when the check has a code for it and the exemption text is not the one value that
// means exempt.
bool isSubjectTo(const std::string& code, const std::string& exemptions)
{
    return !isBlank(code) && exemptions != exempt;
}

} // namespace

// A missing folder gives an empty map, so later lookups find no calculator. Files directly in the
// folder count, not those in subfolders. "pwcalny.txt" is kept under "PWCALNY", the form in which
// withhold asks for it.
ByKey<std::string> readCalculators(const std::filesystem::path& dataDirectory)
{
    ByKey<std::string> texts;
    const std::optional<std::filesystem::path> folder = findFile(dataDirectory, calculatorsFolder);
    if (!folder)
        return texts;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(*folder)) {
        const std::filesystem::path& file = entry.path();
        if (entry.is_regular_file() && equalsIgnoringCase(file.extension().string(), ".txt"))
            texts[upper(file.stem().string())] = readFile(file);
    }
    return texts;
}

void TaxCalculators::withhold(Working& working)
{
    Check& check = working.check;
    // The first two characters of the code, trimmed and in capitals, complete the name: "ny" and
    // "NYC" both give "PWCALNY" with the state stem.
    const auto named = [](const char* stem, const std::string& code) { return stem + upper(trimmed(left(code, 2))); };

    if (isSubjectTo(check.emp_sttax, check.emp_sttded)) {
        // An empty result means that there is no such calculator, and that is put to ask_. A
        // calculator that ran and failed has already been reported by run and is not asked about.
        // A negative state result is stored as 0.
        if (const auto state = run(named(stateStem, check.emp_sttax), "m_statwh", working))
            working.m_statwh = std::max<Decimal>(state->amount, 0);
        else
            ask_.missingCalculator("State Tax Program Does Not Exist For " + check.emp_sttax);
    }
    if (isSubjectTo(check.emp_lctax, check.emp_lctded)) {
        if (const auto local = run(named(localStem, check.emp_lctax), "l_local", working)) {
            working.l_local = local->amount;
            // Replaces the check's locality with the m_locname that the text gave. While the text
            // runs, the same name still reads the earlier locality.
            check.local = local->locality;
        } else {
            ask_.missingCalculator("Local Tax Program Does Not Exist For " + check.emp_lctax);
        }
    }
    // One calculator serves every unemployment code, and when it is missing the amount is 0
    // without a question to ask_.
    if (isSubjectTo(check.emp_uetax, check.emp_ueded))
        working.u_amount = run(unemploymentName, "u_amount", working).value_or(Outcome()).amount;
}

std::optional<TaxCalculators::Outcome> TaxCalculators::run(const std::string& name, const std::string& result,
                                                           const Working& working)
{
    const auto text = inputs_.calculators.find(name);
    if (text == inputs_.calculators.end())
        return std::nullopt;
    try {
        // try_emplace builds the Calculator when the name is new and otherwise returns the stored
        // one. It stands inside the try so that an error while building is reported like one while
        // running.
        const Calculator& calculator = parsed_.try_emplace(name, name, text->second).first->second;
        const Calculator::Results results =
            calculator.run(CalculatorScope(working, inputs_.taxTables, !name.starts_with(stateStem)));
        // A text that ends without setting the wanted name counts as failed, so that it goes into
        // the error list instead of passing for a tax of 0.
        if (!results.contains(result))
            throw Refusal("No step gives " + result + " a value.");
        return Outcome{resultAmount(results.at(result)), rowOrBlank(results, "m_locname").display()};
    } catch (const CalculatorError& error) {
        working.report(std::string("CALCULATOR FAILED -- TAX NOT WITHHELD: ") + error.what());
    } catch (const Error& error) {
        working.report("CALCULATOR FAILED -- TAX NOT WITHHELD: " + name + ": " + error.what());
    }
    // A failure must not return an empty result, since withhold would take that for a missing
    // calculator.
    return Outcome();
}

} // namespace talvs::paycalc
