#pragma once
// The sample house plan as a user types it, and its schedule as the command-line
// tool prints it: the tests that build the sample in the window share them.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace house_plan {

struct Row {
  const char* name;
  const char* duration;  // nullptr for a group row
  int groupLevel;
};

inline const Row HouseRows[] = {
    {"SITE WORK", nullptr, 1},
    {"Survey and stake out", "2", 0},
    {"Excavate foundations", "3", 0},
    {"Pour footings and slab", "4", 0},
    {"SHELL", nullptr, 1},
    {"Frame walls", "8", 0},
    {"Roof trusses and sheathing", "5", 0},
    {"Windows and exterior doors", "4", 0},
    {"Services", nullptr, 2},
    {"Plumbing rough-in", "4", 0},
    {"Electrical rough-in", "4", 0},
    {"FINISHES", nullptr, 1},
    {"Insulation and drywall", "6", 0},
    {"Painting", "4", 0},
    {"Floor coverings", "3", 0},
    {"Final inspection", "1", 0},
};

// A link as the precedent panel takes it: the boxes ticked, then the lags typed.
struct Link {
  int dependent;
  int precedent;
  QStringList clicks;
  QString finishToStart, startToStart, finishToFinish;
};

inline const Link HouseLinks[] = {
    {3, 2, {}, "0", {}, {}},
    {4, 3, {}, "0", {}, {}},
    {6, 4, {}, "3", {}, {}},
    {7, 6, {"TaskOverlap", "WorkDayLags"}, {}, "4", {}},
    {8, 7, {}, "0", {}, {}},
    {10, 6, {}, "0", {}, {}},
    {11, 10, {"TaskOverlap", "FtoFbox", "WorkDayLags"}, {}, "1", "1"},
    {13, 8, {}, "0", {}, {}},
    {13, 11, {}, "0", {}, {}},
    {14, 13, {}, "0", {}, {}},
    {15, 14, {"TaskOverlap", "FtoFbox", "StoSbox"}, {}, {}, "2"},
    {16, 15, {}, "0", {}, {}},
};

inline QStringList Schedule(const QString& path) {
  QProcess tool;
  tool.start(QUORVEL_CLI_PATH, {"schedule", path, "--today", "2026-04-01"});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {"failed: " + tool.readAllStandardError()};
  return QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The schedule without the cost column: resources are assigned in the resource window.
inline QStringList WithoutCost(QStringList lines) {
  const int cost = lines.value(0).split('\t').indexOf("cost");
  for (QString& line : lines) {
    QStringList fields = line.split('\t');
    if (cost >= 0 && cost < fields.size()) fields.removeAt(cost);
    line = fields.join('\t');
  }
  return lines;
}

}  // namespace house_plan
