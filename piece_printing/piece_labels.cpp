/*
 * Writes the HP-GL labels that record how a piece was printed, and a box for checking the printed
 * size. write_piece_labels calls its helpers in turn for the piece names, the file, the printer
 * and the codes sent. write_calibration_box has to come after it, since its last characters mark
 * the end of the appendix. Label text runs from LB to ETX, and some labels are spread over several
 * plot_write calls, so the order of writes is part of the result.
 */
#include "piece_printing/piece_labels.h"

#include <cmath>

#include "piece_printing/number_rules.h"
#include "piece_printing/text_rules.h"
#include "piece_printing/version.h"
#include "platform/dos/text.h"

namespace plotprep {
namespace {

// Right-aligned in at least `width` characters. Asterisks would be no HP-GL number, so a
// coordinate that is wider is written in full.
std::string whole_units(double units, int width = 0) {
  // Rounding is that of number_to_text: 1016.5 becomes 1017, while 0.7 is cut to 0.
  constexpr int kWidest = 255;
  return dos::pad_left(trimmed_number(units, kWidest, 0), width);
}

// A factor within 0.005 of 1 counts as uncorrected, so 1.004 is not mentioned on the label.
bool is_corrected(double factor) { return real_compare(std::fabs(factor - 1), 0.005) > 0; }

void write_piece_names(Appendix& appendix, const Piece& piece, double drawing_length) {
  constexpr int kInchesBetween = 10;
  // The ETX ends the label, so that the commands after it are not drawn as text. The large size
  // set here stays in force, hence the small SI written after each use.
  const std::string name = "SI1.1,1.5;LB" + trim_both(cut_to(piece.bare_name, 8)) + ETX;
  appendix.plot_write("SP5;LT4;DI0,2;PU1016,1016;" + name + ";SI.170,.225;DT;" + ETX);
  // Runs while n is below the length less 10: a 35 inch drawing takes n = 0, 10 and 20, which puts
  // names at 5, 15 and 25 inches. A drawing of 10 inches or less gets none from this loop.
  for (int n = 0; real_compare(n, drawing_length - kInchesBetween) < 0; n += kInchesBetween) {
    appendix.plot_write("SP6;LT4;DI1,1;PU" + whole_units((n + 5) * units_per_inch_x, 5) + " " +
                        whole_units((piece.piece_width - 4.5) * units_per_inch_y, 5) + ";");
    appendix.plot_write(name + ";SI.170,.225;DT" + ETX + ";DI0,2;PU;");
  }
}

// One label stays open across the four writes: LB in the first starts it and ETX in the last ends
// it. The semicolons in between are printed text, and a command inserted there would be printed
// too.
void write_file_label(Appendix& appendix, const Piece& piece, const PrintStamp& stamp,
                      double plot_scale) {
  appendix.plot_write("SP2;LT4;DI1,0;PU3016," + whole_units(piece.label_base_y + 2000) +
                      ";LBPlot file " + trim_both(piece.bare_name) + " ( " +
                      trim_both(piece.file_size) + " bytes); ");
  appendix.plot_write("Piece drafted/last printed " + trim_both(piece.file_date) + " @ " +
                      trim_both(piece.file_time) + "; ");
  appendix.plot_write(version_text() + " Printed " + trim_both(stamp.print_date) + " @ " +
                      trim_both(stamp.print_time) + "; ");
  appendix.plot_write(", directory " + stamp.directory +
                      " Scaling factor: " + number_to_text(plot_scale, 5, 3) + ETX + ";");
}

// Again one open label. The optional parts join it, and the last write closes it whichever of them
// were present.
void write_printer_label(Appendix& appendix, const Piece& piece, const ActivePrinter& printer) {
  appendix.plot_write("PU3016," + whole_units(piece.label_base_y + 1600) + ";LBActive printer " +
                      trim_both(printer.name) + " " + trim_both(printer.model) + "; ");
  if (is_corrected(printer.gvert)) {
    appendix.plot_write(" Vertical correction " + number_to_text(printer.gvert, 4, 2) + "; ");
  }
  if (is_corrected(printer.ghorz)) {
    appendix.plot_write(", Horizontal correction " + number_to_text(printer.ghorz, 4, 2));
  }
  if (!is_blank(printer.xtr_esc)) {
    appendix.plot_write(" Extra Codes: " + trim_both(printer.xtr_esc));
  }
  appendix.plot_write(char_text(ETX) + ";");
}

void write_code_labels(Appendix& appendix, const Piece& piece, const ActivePrinter& printer) {
  const struct {
    std::string x, caption, codes;
  } labels[] = {
      {"3016", "Printer setup sent: ", printer.pre},
      {"7016", "Sent special commands: ", printer.misc},
      {"11016", "After printing, sent: ", trim_both(printer.post)},
  };
  const std::string y = whole_units(piece.label_base_y + 1200);
  // Blank codes drop the whole label, caption included; the other labels keep their places because
  // each x is fixed.
  for (const auto& [x, caption, codes] : labels) {
    if (!is_blank(codes)) appendix.plot_write("PU" + x + "," + y + ";LB" + caption + codes + ETX);
  }
}

}  // namespace

void write_piece_labels(Appendix& appendix, const Piece& piece, const ActivePrinter& printer,
                        const PrintStamp& stamp, double drawing_length, double plot_scale) {
  write_piece_names(appendix, piece, drawing_length);
  write_file_label(appendix, piece, stamp, plot_scale);
  write_printer_label(appendix, piece, printer);
  write_code_labels(appendix, piece, printer);
}

void write_calibration_box(Appendix& appendix, double drawing_length, double plot_scale) {
  constexpr double kLongSide = 11 * units_per_inch_x, kShortSide = 5 * units_per_inch_y;
  constexpr double kUsualX = 3800, kEndMargin = 3 * units_per_inch_x;
  const double length = drawing_length * units_per_inch_x;
  const bool long_piece = real_compare(length, 1.66 * (kUsualX + kLongSide)) > 0;
  // On a long piece the right edge of the box falls 3 inches before the end of the drawing;
  // otherwise the box starts at 3800.
  const double x0 = long_piece ? length - (kLongSide + kEndMargin) : kUsualX, y0 = 500;
  const double x1 = x0 + kLongSide, y1 = y0 + kShortSide;

  const auto corner = [](double x, double y) {
    return whole_units(x, 8) + "," + whole_units(y, 8);
  };
  // The pen is lowered to four corners in turn, the last being the starting point, which closes
  // the outline.
  appendix.plot_write("LT;PU" + corner(x0, y0) + ";PD" + corner(x1, y0) + ";PD" + corner(x1, y1) +
                      ";PD" + corner(x0, y1) + ";PD" + corner(x0, y0));
  // The box is written unscaled and the driver's scaling changes it with the drawing, so the text
  // gives the scaled size: 2.5 by 5.5 inches at scale 0.5.
  appendix.plot_write("DI7,2;LBThis box should be " + number_to_text(5 * plot_scale, 6, 3) +
                      " in. by" + number_to_text(kLongSide * plot_scale / units_per_inch_x, 6, 3) +
                      " in." + ETX);
  // check_plot_tail compares the last three characters of the file with this mark. With anything
  // after it, the next run would add a second appendix instead of replacing this one.
  appendix.plot_write("SI;");
}

}  // namespace plotprep
