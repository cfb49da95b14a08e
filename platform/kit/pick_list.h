#pragma once

#include <string>

#include "platform/kit/kit.h"

namespace kit {

struct PickColors {
  Attribute item, chosen_item, protected_item, frame;
};

struct PickItem {
  std::string text;
  bool is_protected;  // shown, but the bar passes over it
};

enum class PickCommand { kChosen, kQuit };

// A one-column list in a framed window, moved through with the cursor and paging keys. Items
// count from 1. A derived class supplies them.
class PickList {
 public:
  static constexpr int kBadWindow = 1, kOutOfMemory = 8;

  explicit PickList(Kit& kit) : kit_(kit) {}
  virtual ~PickList() = default;

  // Returns 0, or the status number of the failure. The frame lies outside the window, which
  // shrinks to the rows that the items need.
  int PickListInit(Box window, int item_width, int item_count);
  void MapColors(PickColors colors) { colors_ = colors; }
  void PickListChoice(int current, int first_shown);
  // Shows the list and follows the keys until Enter or Esc.
  void PickListProcess();
  PickCommand PickListCommand() const { return command_; }
  std::string PickListText() const { return Item(current_).text; }
  // Brings back what the window covered.
  void PickListErase() { kit_.RestoreBox(covered_); }

 private:
  virtual PickItem Item(int number) const = 0;

  void Draw();
  void MoveTowards(int start, int step);

  Kit& kit_;
  Box window_{};
  SavedBox covered_{};
  PickColors colors_{};
  int item_width_ = 0, item_count_ = 0, current_ = 1, first_shown_ = 1;
  PickCommand command_ = PickCommand::kQuit;
};

}  // namespace kit
