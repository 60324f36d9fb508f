#include "model/refusal.h"

namespace model {

const char* CaptionText(Caption caption) {
  switch (caption) {
    case Caption::InvalidAction: return "INVALID ACTION";
    case Caption::PleaseConfirm: return "Please Confirm";
    case Caption::Caution: return "Caution";
    case Caption::Sorry: return "Sorry";
    case Caption::InvalidFile: return "INVALID FILE";
    case Caption::UnableToSave: return "UNABLE TO SAVE";
    case Caption::ReadOnly: return "ACCESS IS READ-ONLY";
    case Caption::DamagedFile: return "DAMAGED FILE";
    case Caption::OutOfRange: return "VALUES OUT OF RANGE";
    case Caption::CannotOpenFile: return "CANNOT OPEN FILE";
    case Caption::FileExists: return "File exists";
    case Caption::FileNotFound: return "File not found";
    case Caption::ImportTasks: return "Import Tasks?";
    case Caption::PrecedentAdding: return "PRECEDENT ADDING";
    case Caption::LastRow: return "Last Row";
    case Caption::MustUseLaterDate: return "Must use later date";
    case Caption::KeyMustBeUnique: return "Key must be unique";
    case Caption::ZeroDuration: return "Cannot use zero duration";
    case Caption::NegativeDuration: return "Cannot use negative duration";
    case Caption::ExitConfirmation: return "Exit confirmation (Cancel to cancel exit)";
    case Caption::Print: return "Print";
    case Caption::ProjectXml: return "Microsoft Project XML";
  }
  return "";
}

}  // namespace model
