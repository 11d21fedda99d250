#pragma once

#include "platform/forms/field.h"

#include <filesystem>

// The user's documents folder. Records hold only the bare names of its files.
namespace talvs {

class Workstation;

/// The bare name of a typed path with another extension, within 40 characters. Blank stays blank.
std::string withExtension(std::string_view typed, std::string_view extension);

/// The file of that bare name in the documents folder, whatever its case, or where it would be made.
std::filesystem::path documentPath(const Workstation& station, std::string_view name);

/// Makes a box hold the name of a word-processor document: whatever is typed is stored as its stem and ".doc".
Field documentField(Field box);
/// Opens that document in the word processor, first making a blank one when there is none.
void viewDocument(const Workstation& station, std::string_view name);

} // namespace talvs
