/*
 * Interprets HP-GL text and passes lines, arcs and text to a Drawing. The loop in run takes one
 * instruction at a time and looks it up in a table, and the handler found there pulls its own
 * parameters from the scanner. Handlers share the pen's position, whether it is down, whether it
 * has ink, and the modes. The position is kept up to date even when nothing is drawn, because
 * later instructions start from it.
 */
#include "platform/trx/plotter.h"

#include <numbers>

#include "platform/dos/text.h"

namespace trx {
namespace {

constexpr char kEtx = '\x03';
// Distances are in plotter units; a whole tick is 100 of them, or 2.5 mm.
constexpr double kUnitsPerCentimetre = 400, kHalfTick = 50, kAbsurdDistance = 1e8;
constexpr double kCellWidth = 1.5, kCellHeight = 2;  // of the character's own size
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr Point kUsualCharacterSize = {0.19, 0.27};  // width and height in centimetres

class Plotter {
 public:
  Plotter(TextSource hpgl, Drawing& drawing) : scanner_(std::move(hpgl)), drawing_(drawing) {}

  std::set<std::string> run() {
    std::set<std::string> unknown;
    while (const std::optional<Mnemonic> name = scanner_.next_instruction()) {
      if (!execute(*name)) {
        // Being a set, this names an instruction once however often it occurs.
        unknown.emplace(name->begin(), name->end());
        scanner_.skip_parameters();
      }
    }
    return unknown;
  }

 private:
  // What DF and IN reset.
  struct Modes {
    bool relative = false;
    Point direction = {1, 0};
    Point character_size = kUsualCharacterSize;
    char terminator = kEtx;
  };

  // Returns false for an unknown name with its parameters still unread, which run then skips.
  bool execute(Mnemonic name) {
    static constexpr struct {
      std::string_view name;
      void (Plotter::*action)();
    } kInstructions[] = {
        {"PD", &Plotter::lower_pen},      {"PU", &Plotter::lift_pen},
        {"PA", &Plotter::plot_absolute},  {"PR", &Plotter::plot_relative},
        {"AA", &Plotter::arc_absolute},   {"AR", &Plotter::arc_relative},
        {"CI", &Plotter::circle},         {"LB", &Plotter::label},
        {"XT", &Plotter::tick_x_axis},    {"YT", &Plotter::tick_y_axis},
        {"SP", &Plotter::select_pen},     {"LT", &Plotter::set_line_type},
        {"DI", &Plotter::set_direction},  {"SI", &Plotter::set_character_size},
        {"DT", &Plotter::set_terminator}, {"DF", &Plotter::set_defaults},
        {"IN", &Plotter::initialise},     {kEndOfDesign, &Plotter::end_design},
    };
    for (const auto& instruction : kInstructions) {
      if (instruction.name[0] != name[0] || instruction.name[1] != name[1]) continue;
      (this->*instruction.action)();
      while (scanner_.has_number()) scanner_.next_number();  // refinements such as a chord angle
      return true;
    }
    return false;
  }

  // Braces fix the order of evaluation, so x is read before y.
  Point next_pair() { return {scanner_.next_number(), scanner_.next_number()}; }
  Point pair_or(Point usual) { return scanner_.has_number() ? next_pair() : usual; }
  double number_or(double usual) { return scanner_.has_number() ? scanner_.next_number() : usual; }

  void go_to(Point target) {
    // The sum is tested, so 6e7 across with 6e7 up is absurd although neither is alone.
    if (std::fabs(target.x) + std::fabs(target.y) > kAbsurdDistance) {
      scanner_.refuse("an absurd position");
    }
    position_ = target;
  }

  // Looks at the ink but not at whether the pen is down, because ticks are drawn either way.
  void line(Point from, Point to) {
    if (has_ink_) drawing_.line(from, to);
  }

  void follow_points() {
    while (scanner_.has_number()) {
      const Point from = position_;
      // In relative mode each pair counts from the point before it: from 0,0, "PR10,0,0,5" goes to
      // 10,0 and then to 10,5.
      go_to(modes_.relative ? from + next_pair() : next_pair());
      if (pen_down_) line(from, position_);
    }
  }

  void lower_pen() {
    pen_down_ = true;
    if (!scanner_.has_number()) line(position_, position_);  // the pen leaves a dot where it lands
    follow_points();
  }

  void lift_pen() {
    pen_down_ = false;
    follow_points();
  }

  void plot_absolute() {
    modes_.relative = false;
    follow_points();
  }

  void plot_relative() {
    modes_.relative = true;
    follow_points();
  }

  void arc_absolute() { arc_around(next_pair()); }
  void arc_relative() { arc_around(position_ + next_pair()); }

  void arc_around(Point centre) {
    double sweep = scanner_.next_number() / 360 * kFullTurn;
    if (std::fabs(sweep) > kFullTurn) {  // further whole turns add no ink
      // One whole turn is kept for the ink and the remainder for the end point: 810 degrees
      // becomes 360 + 90 = 450.
      sweep = std::copysign(kFullTurn, sweep) + std::fmod(sweep, kFullTurn);
    }
    const Point from = position_;
    // The pen ends where the arc ends, even when it is up, so the start is saved first.
    go_to(centre + (from - centre).turned_by(sweep));
    if (pen_down_ && has_ink_) drawing_.arc(centre, from, sweep);
  }

  void circle() {
    const Point radius = {scanner_.next_number(), 0};
    // The circle is drawn around the position, with the pen up or down, and the position stays.
    if (has_ink_) drawing_.arc(position_, position_ + radius, kFullTurn);
  }

  void tick(Point half) { line(position_ - half, position_ + half); }
  void tick_x_axis() { tick({0, kHalfTick}); }
  void tick_y_axis() { tick({kHalfTick, 0}); }

  void label() {
    const Point size = modes_.character_size * kUnitsPerCentimetre;
    // At the usual size a character is 76 units wide, so the next one starts 114 units on.
    const Point advance = modes_.direction * (size.x * kCellWidth);
    const Point height = modes_.direction.turned() * size.y;
    Point line_start = position_;
    const std::string text = scanner_.next_label(modes_.terminator);
    // Each round draws the text up to the next control character, obeys that character and drops
    // it. "ab\r\ncd" draws ab, goes back to the start, moves one line down and draws cd. Control
    // characters not handled below have no effect.
    for (std::string_view rest = text;; rest.remove_prefix(1)) {
      const std::string_view run(rest.begin(), std::ranges::find_if(rest, dos::is_control));
      const Point origin = position_;
      go_to(origin + advance * static_cast<double>(run.size()));
      if (has_ink_) drawing_.text(origin, advance, height, run);
      rest.remove_prefix(run.size());
      if (rest.empty()) return;
      if (rest.front() == '\b') go_to(position_ - advance);
      if (rest.front() == '\r') go_to(line_start);
      // A line feed keeps the column but also lowers the line's start, so a carriage return after
      // it goes to the new line.
      if (rest.front() == '\n') {
        line_start = line_start - height * kCellHeight;
        go_to(position_ - height * kCellHeight);
      }
    }
  }

  // SP without a number means pen 0, which moves without drawing.
  void select_pen() { has_ink_ = number_or(0) >= 1; }

  void set_line_type() {
    const int type = static_cast<int>(number_or(kSolidLine));
    // A missing or unknown type gives a solid line.
    drawing_.set_line_type(type < 0 || type > kLastLineType ? kSolidLine : type);
  }

  void set_direction() {
    constexpr double kShortestDirection = 1e-6;
    const Point run_and_rise = pair_or(Modes().direction);
    const double length = run_and_rise.length();
    // Stored with length 1, so that it does not change the text's size: 3,4 becomes 0.6,0.8. A
    // pair close to 0,0 has no direction and leaves the old one.
    if (length > kShortestDirection) modes_.direction = run_and_rise * (1 / length);
  }

  void set_character_size() { modes_.character_size = pair_or(kUsualCharacterSize); }

  void set_terminator() {
    const char character = scanner_.next_character();
    // A semicolon means that no character was given, which brings back the usual terminator.
    modes_.terminator = character == ';' ? kEtx : character;
  }

  // The position, the pen's state and the ink are not among the modes and stay as they are.
  void set_defaults() {
    modes_ = Modes();
    drawing_.set_line_type(kSolidLine);
  }

  // Goes further than DF by lifting the pen and returning to 0,0, but leaves the chosen pen's ink
  // alone.
  void initialise() {
    set_defaults();
    pen_down_ = false;
    position_ = {};
  }

  // The appendix that follows takes absolute coordinates for granted.
  void end_design() {
    drawing_.end_design();
    plot_absolute();
  }

  HpglScanner scanner_;
  Drawing& drawing_;
  Modes modes_;
  Point position_;
  bool pen_down_ = false;
  bool has_ink_ = true;  // any pen but 0
};

}  // namespace

std::set<std::string> plot_hpgl(TextSource hpgl, Drawing& drawing) {
  return Plotter(std::move(hpgl), drawing).run();
}

}  // namespace trx
