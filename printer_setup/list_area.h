#pragma once

#include "printer_setup/setup.h"

namespace prnsetup {

// The rows in which first the brands and then the models are listed, and the bar on one of them.
class ListArea {
 public:
  static constexpr Box kBox = {35, 9, 57, 20};
  static constexpr int kRows = 12, kWidth = 23;
  static constexpr int kPageStep = kRows - 1;  // so that one entry stays in sight

  explicit ListArea(Setup& setup) : kit_(setup.kit), colours_(setup.colours) {}

  // Also takes the bar back to the top.
  void Clear(Attribute attribute);
  // The line counts from 0.
  void Write(int line, std::string_view text);
  // Shows the bar while it waits.
  KeyWord ReadKey();
  // One line down (1) or up (-1) to the entry with this text, scrolling at either edge.
  void MoveBar(int step, std::string_view text);

 private:
  void ColourBar(Attribute attribute);

  kit::Kit& kit_;
  const AttributeSet& colours_;
  int bar_ = 0;
};

}  // namespace prnsetup
