/*
 * Checks that each caption listed here turns into its exact text, capitals and punctuation
 * included.
 */
#include "model/refusal.h"

#include <gtest/gtest.h>

using model::Caption;

// The message boxes show these words exactly as they always have.
TEST(RefusalTest, CaptionWords) {
  // The table is written by hand, not derived from the enumeration, so a caption added there is
  // tested only once it gets a line here. Capitals differ from entry to entry and must not be
  // evened out.
  const struct {
    Caption caption;
    const char* text;
  } cases[] = {
      {Caption::InvalidAction, "INVALID ACTION"},
      {Caption::PleaseConfirm, "Please Confirm"},
      {Caption::Caution, "Caution"},
      {Caption::Sorry, "Sorry"},
      {Caption::InvalidFile, "INVALID FILE"},
      {Caption::UnableToSave, "UNABLE TO SAVE"},
      {Caption::ReadOnly, "ACCESS IS READ-ONLY"},
      {Caption::DamagedFile, "DAMAGED FILE"},
      {Caption::CannotOpenFile, "CANNOT OPEN FILE"},
      {Caption::FileExists, "File exists"},
      {Caption::FileNotFound, "File not found"},
      {Caption::ImportTasks, "Import Tasks?"},
      {Caption::PrecedentAdding, "PRECEDENT ADDING"},
      {Caption::LastRow, "Last Row"},
      {Caption::MustUseLaterDate, "Must use later date"},
      {Caption::KeyMustBeUnique, "Key must be unique"},
      {Caption::ZeroDuration, "Cannot use zero duration"},
      {Caption::NegativeDuration, "Cannot use negative duration"},
      {Caption::ExitConfirmation, "Exit confirmation (Cancel to cancel exit)"},
      {Caption::Print, "Print"},
      {Caption::ProjectXml, "Microsoft Project XML"},
  };
  // Compares the characters; a plain equality check on two C strings would compare their
  // addresses.
  for (const auto& c : cases) EXPECT_STREQ(model::CaptionText(c.caption), c.text);
}
