#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "exchange/mspdi_format.h"
#include "model/refusal.h"

// Typed elements of a Microsoft Project XML document. A value that is not of its
// element's type refuses the whole document: the reading stops at once with a
// model::Refusal thrown, which the import catches and turns into its outcome, so
// nothing of it leaves the import.
namespace exchange::mspdi {

// A faulty document ("INVALID FILE").
[[noreturn]] void Refuse(const std::string& message);
// A document too large for a plan rather than faulty ("Sorry").
[[noreturn]] void RefuseOverLimit(const std::string& message);

// Each is nothing when the element is missing; `owner` begins the refusal's message.
std::optional<long long> IntegerElement(pugi::xml_node node, const char* element, const std::string& owner);
std::optional<double> DecimalElement(pugi::xml_node node, const char* element, const std::string& owner);
std::optional<bool> FlagElement(pugi::xml_node node, const char* element, const std::string& owner);
// An empty date element counts as missing, as some writers leave them so.
std::optional<DateTime> DateElement(pugi::xml_node node, const char* element, const std::string& owner);

// Document text as the plan holds text: UTF-8 (other bytes read as Windows-1252),
// control characters as blanks, line breaks and tabs kept only when asked.
std::string PlanText(std::string_view raw, bool keepLineBreaks = false);
// A text in quotes for a message, cut after 64 characters.
std::string Quoted(std::string_view text);

}  // namespace exchange::mspdi
