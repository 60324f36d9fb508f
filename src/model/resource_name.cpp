/*
 * Fits a resource name to its field width first; replacing single-byte controls by blanks
 * afterwards cannot lengthen it.
 */
#include "model/resource_name.h"

#include "model/project_data.h"
#include "model/text_encoding.h"

namespace model {

std::string ResourceNameFromText(std::string_view text) {
  std::string name = FitToField(text, ResourceNameWidth);
  for (char& c : name)
    if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = ' ';
  return name;
}

}  // namespace model
