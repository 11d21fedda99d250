#pragma once

#include "platform/store/table.h"

namespace talvs {

/// A cell-phone carrier. A text message is an e-mail to the carrier's gateway.
struct Cellphone : Record {
    RECORD(Cellphone);
    COLUMN(record_id, Integer<10>); // never given twice
    COLUMN(carrier, Text<50>);      // the carrier's name
    COLUMN(address, Text<60>);      // the at sign and the gateway's domain
};
extern const Table<Cellphone> cellphone;

/// The carrier of those who want no text messages. Its address is empty.
inline constexpr auto textMessageOptOut = "Text Message Opt Out";

/// Where a text message to that cell phone goes; nothing unless the number is complete and the carrier has a gateway.
std::optional<std::string> textMessageAddress(std::string_view phone, const Cellphone& carrier);

} // namespace talvs
