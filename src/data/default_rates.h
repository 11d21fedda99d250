#pragma once

#include "platform/store/record.h"

namespace talvs {

/// Default pay rates and markups (per cent), which a client has and hands on to each new job order.
struct DefaultRates : Record {
    RECORD(DefaultRates);
    COLUMN(defaone, Text<1>); // the active set: "D" for the standard one, or a shift's "1", "2" or "3"

    // Each set is a pay rate and a markup percent: a copy of the active one, the standard one, then the three shifts'
    COLUMN(defapay, Number<9, 2>);
    COLUMN(defamark, Number<5, 2>);
    COLUMN(defapay0, Number<9, 2>);
    COLUMN(defamark0, Number<5, 2>);
    COLUMN(defapay1, Number<9, 2>);
    COLUMN(defamark1, Number<5, 2>);
    COLUMN(defapay2, Number<9, 2>);
    COLUMN(defamark2, Number<5, 2>);
    COLUMN(defapay3, Number<9, 2>);
    COLUMN(defamark3, Number<5, 2>);
};

} // namespace talvs
