#pragma once

#include "platform/core/progress.h"

#include <chrono>
#include <string>
#include <vector>

// A client of SOAP 1.1 services over HTTPS, for operations that take texts and answer one text.
namespace talvs {

struct SoapCall {
    /// The service as the user knows it; every error names it, and nothing else of the call.
    std::string service;
    /// Where its description (WSDL) lies. Only https addresses are taken.
    std::string description;
    std::string operation;
    /// In the order of the operation's parts.
    std::vector<std::string> arguments;
    /// For the description and the call each.
    std::chrono::milliseconds timeout{300'000};
};

/// Reads the description for the operation's address and action, posts the envelope and returns the one text of
/// the answer. Throws Refusal for an address that is not https, an unreachable service or one that does not answer
/// within the time-out, an HTTP or TLS error, a fault and a description or answer that cannot be read. The message
/// names the service only: the addresses and the arguments may carry a password.
///
/// While it waits it shows `progress`'s phase, and the program's windows repaint; they take no input meanwhile.
std::string callSoap(const SoapCall& call, Progress& progress);

/// The two readers of callSoap, of what the service sends it, as they read without the network: its description,
/// which must offer the call's operation at an https address with as many parts as the call has arguments, and its
/// answer, whose one text they give. Each throws Refusal as callSoap does.
namespace soap {
void readDescription(const SoapCall& call, const std::string& description);
std::string readAnswer(const SoapCall& call, const std::string& answer);
} // namespace soap

} // namespace talvs
