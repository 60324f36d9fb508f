#pragma once
#include <string>

namespace model {

// The captions of the program's message boxes, so that a word shown in many places is
// written once.
enum class Caption {
  InvalidAction,     // "INVALID ACTION"
  PleaseConfirm,     // "Please Confirm"
  Caution,           // "Caution"
  Sorry,             // "Sorry"
  InvalidFile,       // "INVALID FILE"
  UnableToSave,      // "UNABLE TO SAVE"
  ReadOnly,          // "ACCESS IS READ-ONLY"
  DamagedFile,       // "DAMAGED FILE"
  OutOfRange,        // "VALUES OUT OF RANGE"
  CannotOpenFile,    // "CANNOT OPEN FILE"
  FileExists,        // "File exists"
  FileNotFound,      // "File not found"
  ImportTasks,       // "Import Tasks?"
  PrecedentAdding,   // "PRECEDENT ADDING"
  LastRow,           // "Last Row"
  MustUseLaterDate,  // "Must use later date"
  KeyMustBeUnique,   // "Key must be unique"
  ZeroDuration,      // "Cannot use zero duration"
  NegativeDuration,  // "Cannot use negative duration"
  ExitConfirmation,  // "Exit confirmation (Cancel to cancel exit)"
  Print,             // "Print"
  ProjectXml,        // "Microsoft Project XML"
};

const char* CaptionText(Caption caption);

// Why an operation was refused, as the user is told it: the message and the caption of
// its box.
struct Refusal {
  std::string text;
  Caption caption = Caption::Sorry;
  // Shown instead of the caption word when the caption is made of data (who holds a lock).
  std::string ownCaption = {};

  std::string ShownCaption() const { return ownCaption.empty() ? CaptionText(caption) : ownCaption; }
};

}  // namespace model
