#pragma once
#include <string>
#include <vector>

#include "exchange/report_lines.h"

namespace exchange {

// The report as a Rich Text document: a fixed-pitch font, one paragraph per line,
// bold and italic as the preview shows them. Pure ASCII output: Windows-1252
// characters as \'hh, everything else as \uN?.
std::string WriteRtf(const std::vector<ReportLine>& lines);

// One text run escaped for Rich Text.
std::string EscapeRtf(const std::string& utf8);

}  // namespace exchange
