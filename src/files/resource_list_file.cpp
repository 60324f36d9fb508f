/*
 * Stores a plan's resource names and daily costs as a binary list: a count, then fixed-size
 * records. Loading checks the count and reads the records into scratch arrays before it touches
 * the plan, so a refusal leaves the plan unchanged. Saving builds the whole image in memory first.
 */
#include "files/resource_list_file.h"

#include <array>

#include "files/atomic_file.h"
#include "files/binary_io.h"
#include "model/resource_name.h"

namespace files {
namespace {
constexpr size_t RecordBytes = model::ResourceNameWidth + 4;

ResourceListOutcome Refused(const std::string& message) {
  ResourceListOutcome outcome = model::Refused<ResourceListOutcome>({message, model::Caption::InvalidFile});
  outcome.ok = false;
  return outcome;
}
}  // namespace

bool SaveResourceListFile(const std::string& path, const model::ProjectData& plan) {
  if (plan.resourceCount < 0 || plan.resourceCount > model::MaxResources) return false;
  ByteWriter out;
  out.Int(plan.resourceCount);
  // The bound is inclusive because row 0 is stored too: a count of 3 writes four records.
  for (int i = 0; i <= plan.resourceCount; ++i) {
    out.Text(plan.resources.name[i], model::ResourceNameWidth);
    out.Int(plan.resources.costPerDay[i]);
  }
  return WriteFileAtomically(path, out.Data());
}

ResourceListOutcome LoadResourceListFile(const std::string& path, model::ProjectData& plan) {
  std::string bytes;
  // Caps the read at the largest valid list: the 4-byte count plus MaxResources + 1 records, row 0
  // included.
  if (!ReadFilePrefix(path, 4 + RecordBytes * (model::MaxResources + 1), bytes))
    return Refused("Unable to open file: " + path);
  ByteReader in(bytes);
  int32_t count = 0;
  if (!in.Int(count)) return Refused("The resource list " + path + " is empty.");
  // Must come before the loops, since count bounds the indexes into the fixed-size arrays.
  if (count < 0 || count > model::MaxResources)
    return Refused("The resource list " + path + " claims " + std::to_string(count) +
                   " resources; a plan holds from 0 to " + std::to_string(model::MaxResources) + ".");

  // Read into a scratch list first so a short file changes nothing.
  std::array<std::string, model::ResourceTable::Rows> names;
  std::array<int32_t, model::ResourceTable::Rows> costs{};
  for (int i = 0; i <= count; ++i) {
    if (!in.Text(model::ResourceNameWidth, names[i]) || !in.Int(costs[i]))
      return Refused("The resource list " + path + " is shorter than the " + std::to_string(count) +
                     " resources it claims.");
  }
  // No refusal can happen from here on. Rows above count are not cleared.
  for (int i = 0; i <= count; ++i) {
    plan.resources.name[i] = model::ResourceNameFromText(names[i]);
    plan.resources.costPerDay[i] = costs[i];
  }
  plan.resourceCount = count;
  return {};
}

}  // namespace files
