#pragma once
#include <optional>
#include <string>
#include <utility>

#include "model/refusal.h"

namespace model {

// The part every core operation's outcome shares: the refusal, when the operation was
// refused for a reason the user is to hear. An outcome without one may still have done
// nothing (nothing to do, nothing to say); each outcome says how it tells.
struct Outcome {
  std::optional<Refusal> refusal;

  // The refusal's message and caption, empty without a refusal (for a line of text).
  std::string RefusalText() const { return refusal ? refusal->text : std::string(); }
  std::string RefusalCaption() const { return refusal ? refusal->ShownCaption() : std::string(); }
};

// An outcome of type O refused for `refusal`; its other fields keep their defaults.
template <class O>
O Refused(Refusal refusal) {
  O outcome;
  outcome.refusal = std::move(refusal);
  return outcome;
}

}  // namespace model
