#pragma once
#include <QString>
#include <functional>
#include <map>

namespace app::ui {

// The main window's named internal commands: any panel can invoke one by name,
// and a command can be registered before all of its callers exist.
class CommandTable {
 public:
  void add(const QString& name, std::function<void()> run) { commands_[name] = std::move(run); }
  bool has(const QString& name) const { return commands_.count(name) != 0; }
  // Runs the command; false when no command of that name exists.
  bool run(const QString& name) const {
    const auto it = commands_.find(name);
    if (it == commands_.end()) return false;
    it->second();
    return true;
  }

 private:
  std::map<QString, std::function<void()>> commands_;
};

}  // namespace app::ui
