#pragma once

#include <string>
#include <string_view>

namespace plotprep {

// Plotter units, on both axes. The first coordinate runs along the drawing, the second across.
inline constexpr double units_per_inch_x = 1016, units_per_inch_y = 1016;

// The HP-GL that plotprep adds to a piece. It is collected here and reaches the file in one write.
class Appendix {
 public:
  void plot_write(std::string_view text) { text_ += text; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace plotprep
