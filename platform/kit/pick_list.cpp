#include "platform/kit/pick_list.h"

#include <algorithm>

namespace kit {

int PickList::PickListInit(Box window, int item_width, int item_count) {
  window.row2 = std::min(window.row2, window.row1 + item_count - 1);
  if (window.row2 < window.row1 || window.column1 + item_width - 1 > window.column2) {
    return kBadWindow;
  }
  window_ = window;
  item_width_ = item_width;
  item_count_ = item_count;
  try {
    covered_ =
        kit_.SaveBox({window.column1 - 1, window.row1 - 1, window.column2 + 1, window.row2 + 1});
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  return 0;
}

void PickList::PickListChoice(int current, int first_shown) {
  current_ = current;
  first_shown_ = first_shown;
  MoveTowards(current, 1);
}

void PickList::PickListProcess() {
  for (;;) {
    Draw();
    const KeyWord key = kit_.ReadKeyWord();
    if (key == screen::kUp) MoveTowards(current_ - 1, -1);
    if (key == screen::kDown) MoveTowards(current_ + 1, 1);
    if (key == screen::kHome || key == screen::kPgUp) MoveTowards(1, 1);
    if (key == screen::kEnd || key == screen::kPgDn) MoveTowards(item_count_, -1);
    if (key == screen::kEsc || (key == screen::kEnter && !Item(current_).is_protected)) {
      command_ = key == screen::kEsc ? PickCommand::kQuit : PickCommand::kChosen;
      return;
    }
  }
}

// To the first item from `start` on that is not protected, if there is one.
void PickList::MoveTowards(int start, int step) {
  for (int number = start; number >= 1 && number <= item_count_; number += step) {
    if (Item(number).is_protected) continue;
    current_ = number;
    first_shown_ = std::clamp(first_shown_, number - (window_.row2 - window_.row1), number);
    return;
  }
}

void PickList::Draw() {
  kit_.FrameBox(covered_.box, colors_.frame, colors_.frame);
  kit_.ClearBox(window_, colors_.item);
  int number = first_shown_;
  for (int row = window_.row1; row <= window_.row2 && number <= item_count_; ++row, ++number) {
    const PickItem item = Item(number);
    Attribute attribute = number == current_ ? colors_.chosen_item : colors_.item;
    if (item.is_protected) attribute = colors_.protected_item;
    std::string text = " " + item.text;
    text.resize(item_width_, ' ');
    kit_.FastWriteAt(text, row, window_.column1, attribute);
  }
}

}  // namespace kit
