#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/precedence_view.h"
#include "editing/row_operations.h"
#include "model/link_queries.h"
#include "model/project_data.h"
#include "model/shown_text.h"

// Adding, editing and deleting the precedents of a task, and the link class
// masks. The window's precedent panel keeps a new link out of the plan until
// its OK: the plan never holds a link without a precedent.
namespace editing {

constexpr const char* NoValidPrecedentsText = "There are no valid precedents to add.";
// Why the last ticked of the two overlap boxes cannot be unticked: a click on it ticks the other.
constexpr const char* OverlapRuleText =
    "When the tasks may overlap, at least one of Start to Start and Finish to Finish is used.";
constexpr const char* AddingRowNumberText = "0";
// The largest lag a link can hold: one more working day would read as "not used".
constexpr int32_t MaxLag = 65534;
constexpr int LinkClassCount = 7;  // regular, Special A..F

// The link the precedent panel works on: `link` 0 is a new one, not in the plan yet.
struct EditedLink {
  int dependent = 0;
  int link = 0;
};

// One item of the panel's choice list: "j name".
struct PrecedentChoice {
  int task = 0;
  std::string text;
};

struct PrecedentChoices {
  std::vector<PrecedentChoice> items;
  int preselected = -1;  // index of the edited link's precedent, -1 for none
};

// The tasks that may become the precedent of the edited link: not `dependent`
// itself, no header row, no task already a precedent of `dependent` through
// another link, and none reached from `dependent` along links of any class
// (it would close a circle).
PrecedentChoices PrecedentChoicesFor(const model::ProjectData& plan, const EditedLink& edited);

// The panel's inputs.
struct LinkEditInput {
  int precedent = 0;  // the chosen item's task
  std::string finishToStart = "0";
  std::string startToStart = "0";
  std::string finishToFinish = "0";
  bool workingDays = false;      // "Check here if lags are working days"
  bool overlap = false;          // "Check here if tasks may overlap"
  bool startToStartBox = false;  // StoSbox
  bool finishToFinishBox = false;
  int classIndex = 0;  // 0 regular, 1..6 Special A..F
};

// The inputs as the panel opens on `link` (0: a new link, a plain precedence),
// before the overlap rules are applied.
LinkEditInput InputForLink(const model::ProjectData& plan, int link);

// Which lag inputs the panel shows.
struct OverlapDisplay {
  bool finishToStart = false;  // label and input
  bool startToStartBox = false;
  bool startToStartInput = false;
  bool finishToFinishBox = false;
  bool finishToFinishInput = false;
};

// Applies the overlap rules to `input`: with overlap one of the two boxes stays
// ticked (start-to-start when neither is); each shown input whose text sorts
// before "0" (empty, a blank, a sign) reads "0" again. Returns what shows.
OverlapDisplay ShowOverlap(LinkEditInput& input);
// The start-to-start box was clicked: unticking both boxes ticks finish-to-finish.
OverlapDisplay StartToStartClicked(LinkEditInput& input);

struct LinkFields {
  int32_t dependent = 0;
  int32_t precedent = 0;
  int32_t lagFS = model::LagUnused;
  int32_t lagSS = model::LagUnused;
  int32_t lagFF = model::LagUnused;
  uint32_t linkClass = model::LinkClassRegular;
};

// The link the inputs describe. Lags are read with the integer reader and
// negated for working days; a typed lag beyond MaxLag days is held at MaxLag,
// so it never reads as an unused relation. The class bits above 0x7F of
// `oldClass` are kept.
LinkFields LinkFromInput(int dependent, uint32_t oldClass, const LinkEditInput& input);

struct LinkEditOutcome : model::Outcome {
  bool done = false;
  int link = 0;  // the link written
};

// OK: writes the inputs into the edited link, or appends it when it is new.
// Refused when the table is full, when the edited link no longer joins
// `dependent`, or when the precedent is no valid choice. A Special class marks
// the plan as holding special links.
LinkEditOutcome ApplyLinkEdit(model::ProjectData& plan, const EditedLink& edited, const LinkEditInput& input);

// Whether Add may append another link; the refusal to show when not.
std::optional<model::Refusal> AddPrecedentRefusal(const model::ProjectData& plan);

// ---- A link drawn on a chart from one task to another ------------------------

constexpr const char* AlreadyLinkedText = QUORVEL_SHOWN_TEXT("model::Refusal", "These tasks are already linked");
constexpr const char* CircularLinkText =
    QUORVEL_SHOWN_TEXT("model::Refusal", "This link would create circular dependencies");

// Why a new link from `precedent` to `dependent` is refused, or nothing: a link already
// joins them in either direction, or the dependent already leads to the precedent.
std::optional<model::Refusal> DrawnLinkRefusal(const model::ProjectData& plan, int precedent, int dependent);

// Appends the link a chart draws: finish-to-start, lag 0, regular class. Refused as
// DrawnLinkRefusal says and when the table is full; not done for a header row.
LinkEditOutcome AddDrawnLink(model::ProjectData& plan, int precedent, int dependent);

// The confirmation asked before deleting `link`; none for a link without a
// named precedent.
std::optional<std::string> DeletePrecedentQuestion(const model::ProjectData& plan, int link);

// Removes `link` when it still has `dependent`; its fields are kept in slot 0
// and the later links move up. Returns whether a link was removed.
bool DeletePrecedentLink(model::ProjectData& plan, int link, int dependent);

// The lag grid with the new link's row added, read "Adding" while the panel is
// open; it takes the place of the "no precedent" row.
void AddPendingLinkRow(PrecedenceView& view);

// ---- Link classes in use and hidden ---------------------------------------

struct LinkClassBoxes {
  std::array<bool, LinkClassCount> use{};   // LinkSel0, LinkSelA..F
  std::array<bool, LinkClassCount> hide{};  // LinkShow0, LinkShowA..F
};

// The boxes that show the masks; regular links are always in use.
LinkClassBoxes BoxesFromMasks(uint32_t linkSelectMask, uint32_t linkShowMask);

struct LinkMasks {
  uint32_t select = model::LinkClassAll;
  uint32_t show = model::LinkClassAll;
};

// The masks the boxes give; bits above the seven classes keep their values.
LinkMasks MasksFromBoxes(const LinkClassBoxes& boxes, const LinkMasks& before);

// ---- A circle of links ----------------------------------------------------

struct CircleQuestion {
  std::string text;
  model::Caption caption = model::Caption::Sorry;
  int task = 0;  // the task whose precedents to edit
  int link = 0;  // its precedent link that closes the circle
};

// The message for a calculation stopped by `circle` (not empty): the tasks
// that form it, and the offer to edit the precedents of its first task.
CircleQuestion CircleQuestionFor(const model::ProjectData& plan, const model::Circle& circle);

}  // namespace editing
