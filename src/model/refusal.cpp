/*
 * Turns a caption value into the English text for the title of a message box.
 * Refusal::ShownCaption comes here when a refusal has no caption of its own, and
 * Outcome::RefusalCaption passes the result on. The marking macro expands to its second argument
 * alone, so each case returns a plain string literal and the context never reaches the compiled
 * code.
 */
#include "model/refusal.h"

#include "model/shown_text.h"

namespace model {

// The returned pointer refers to a literal, so it stays valid for the whole run and must not be
// freed. A new Caption value needs a case here as well as its entry in the enum.
const char* CaptionText(Caption caption) {
  switch (caption) {
    case Caption::InvalidAction: return QUORVEL_SHOWN_TEXT("model::Caption", "INVALID ACTION");
    case Caption::PleaseConfirm: return QUORVEL_SHOWN_TEXT("model::Caption", "Please Confirm");
    case Caption::Caution: return QUORVEL_SHOWN_TEXT("model::Caption", "Caution");
    case Caption::Sorry: return QUORVEL_SHOWN_TEXT("model::Caption", "Sorry");
    case Caption::InvalidFile: return QUORVEL_SHOWN_TEXT("model::Caption", "INVALID FILE");
    case Caption::UnableToSave: return QUORVEL_SHOWN_TEXT("model::Caption", "UNABLE TO SAVE");
    case Caption::ReadOnly: return QUORVEL_SHOWN_TEXT("model::Caption", "ACCESS IS READ-ONLY");
    case Caption::DamagedFile: return QUORVEL_SHOWN_TEXT("model::Caption", "DAMAGED FILE");
    case Caption::OutOfRange: return QUORVEL_SHOWN_TEXT("model::Caption", "VALUES OUT OF RANGE");
    case Caption::CannotOpenFile: return QUORVEL_SHOWN_TEXT("model::Caption", "CANNOT OPEN FILE");
    case Caption::FileExists: return QUORVEL_SHOWN_TEXT("model::Caption", "File exists");
    case Caption::FileNotFound: return QUORVEL_SHOWN_TEXT("model::Caption", "File not found");
    case Caption::ImportTasks: return QUORVEL_SHOWN_TEXT("model::Caption", "Import Tasks?");
    case Caption::PrecedentAdding: return QUORVEL_SHOWN_TEXT("model::Caption", "PRECEDENT ADDING");
    case Caption::LastRow: return QUORVEL_SHOWN_TEXT("model::Caption", "Last Row");
    case Caption::MustUseLaterDate: return QUORVEL_SHOWN_TEXT("model::Caption", "Must use later date");
    case Caption::KeyMustBeUnique: return QUORVEL_SHOWN_TEXT("model::Caption", "Key must be unique");
    case Caption::ZeroDuration: return QUORVEL_SHOWN_TEXT("model::Caption", "Cannot use zero duration");
    case Caption::NegativeDuration: return QUORVEL_SHOWN_TEXT("model::Caption", "Cannot use negative duration");
    case Caption::ExitConfirmation:
      return QUORVEL_SHOWN_TEXT("model::Caption", "Exit confirmation (Cancel to cancel exit)");
    case Caption::Print: return QUORVEL_SHOWN_TEXT("model::Caption", "Print");
    case Caption::ProjectXml: return QUORVEL_SHOWN_TEXT("model::Caption", "Microsoft Project XML");
  }
  // Reached only by a value with no case above. It returns an empty text and not null because
  // ShownCaption builds a std::string from the pointer.
  return "";
}

}  // namespace model
