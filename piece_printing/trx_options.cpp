/*
 * Turns the active printer, the output device and the page layout into the command line for TRX.
 * build_trx_options first fills in the options as for a printer and then lets certain devices and
 * scaled layouts overwrite some of them, so the order of those steps decides which value stands.
 * trx_command_line trims most of the options and joins them in a fixed order, ending with the
 * batch's own %1 %2 %3. Several options are cut to a size of their own before they are joined.
 */
#include "piece_printing/trx_options.h"

#include <algorithm>

#include "piece_printing/number_rules.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

constexpr int kCommandLineSize = 128, kCodesSize = 24, kLayoutSize = 24, kColourSize = 12;
constexpr int kPortSize = 20, kPagingSize = 20;

constexpr std::string_view kClassesWithResetCodes = "#15679BFJGNTXW";
constexpr std::string_view kOnePictureDevices[] = {"/FC", "/FV", "/FE", "/FH", "/FZ"};

// A batch takes a single "%" for the start of an argument.
std::string quoted_for_batch(std::string_view name) {
  std::string quoted;
  for (const char c : name) quoted.append(c == '%' ? 2 : 1, c);
  return quoted;
}

// A parallel port is given by its digit alone, any other by its whole name: "LPT1" becomes /D1 and
// "COM1" becomes /DCOM1. A blank port gives no option.
std::string port_option(const std::string& port) {
  if (is_blank(port)) return {};
  const bool parallel = text_equal(upper_ascii(cut_to(port, 3)), "LPT");
  return "/D" + (parallel ? text_slice(port, 4, 1) : port);
}

std::string extras_option(const ActivePrinter& printer, const OutputDevice& device) {
  const std::string pre = trim_both(printer.pre);
  std::string job_codes;
  if (text_contains(text_slice(device.device_class, 3, 1), kClassesWithResetCodes)) {
    // The fixed codes take 8 of the 24 characters, so at most 16 characters of the printer's own
    // codes are kept.
    job_codes = cut_to("/J27 64 " + pre, kCodesSize);
  } else if (!pre.empty()) {
    job_codes = "/J" + pre;
  }
  const std::string after_codes = is_blank(printer.post) ? "" : "/K" + printer.post;
  return trim_both(printer.xtr_esc) + trim_both(printer.misc) + trim_both(job_codes) +
         trim_both(after_codes);
}

std::string colour_option(const ActivePrinter& printer) {
  // The setting may be stored with or without its /C. The prefix is dropped here and put back at
  // the end, so "/C4" and "4" both give /C4, and a lone "/C" counts as blank.
  const std::string codes = printer.ccode.substr(printer.ccode.starts_with("/C") ? 2 : 0);
  const bool none = is_blank(codes) || printer.numco == 0 || printer.numco == 1 ||
                    text_equal(trim_both(codes), "B&W") || is_blank(printer.color);
  return none ? "" : cut_to("/C" + codes, kColourSize);
}

std::string layout_option(const PageLayout& layout, bool centred) {
  // A centred device gets the negative halves of the paper as its origin: a width of 36 and a
  // length of 48 give -18 and -24.
  const std::string origin = centred ? trimmed_number(-layout.paper_width / 2, 5, 1) + "," +
                                           trimmed_number(-layout.page_length / 2, 5, 1)
                                     : ",0,0";
  return cut_to("/L" + trim_leading(layout.paper_width_text) + "," +
                    trim_leading(layout.page_length_text) + "," + origin,
                kLayoutSize);
}

std::string paging_option(const PageLayout& layout) {
  return cut_to("/B" + trim_leading(layout.strips_text) + "," + trim_leading(layout.pages_text) +
                    "," + trimmed_number(overlap, 5, 3),
                kPagingSize);
}

std::string offset_option(bool centred) {
  if (centred) return "/A";
  return "/AO" + number_to_text(x_offset, 6, 2) + "," + number_to_text(y_offset, 6, 2);
}

std::string scale_option(double scale) { return "/M" + number_to_text(scale, 5, 3); }

// The scale at which the drawing fills a picture of 6.67 by 4.6 inches.
double picture_fit(const PageLayout& layout) {
  const double across = real_div(6.67, layout.drawing_width);
  const double along = real_div(4.6, layout.drawing_length);
  // The smaller ratio wins, so that neither side leaves the picture. A drawing of 13.34 by 46
  // inches gives 0.5 across and 0.1 along, and 0.1 is used.
  return real_compare(across, along) > 0 ? along : across;
}

void send_to_file(const std::string& plot_name, std::string_view extension, TrxOptions& options) {
  // The stem keeps its dot, which is why the extension is passed without one: "SKIRT.PLT" has the
  // dot at position 6, so "SKIRT." and "pcx" make SKIRT.pcx. The plot name must contain a dot, or
  // the stem is empty.
  const std::string stem = cut_to(plot_name, text_find(".", plot_name));
  // Cut before the percent signs are doubled, so that the cut cannot split a pair.
  options.port_option = quoted_for_batch(cut_to(join_text({"/D", stem, extension}), kPortSize));
  options.paging_option = "/B1,1," + number_to_text(overlap, 3, 1);
}

// The options of a printer, which other kinds of device then change.
TrxOptions printer_options(const ActivePrinter& printer, const OutputDevice& device,
                           const PageLayout& layout) {
  TrxOptions options;
  options.scale_option = "/M1 ";
  options.window_option = "/W311";
  options.orientation_option = layout.orientation_option;
  options.device_option = device.device_option;
  options.correction_option = layout.correction_option;
  options.layout_option = layout_option(layout, device.centred);
  options.paging_option = paging_option(layout);
  options.pause_option = text_equal(printer.pause, "Y") ? "/XTP" : "/XT";
  options.colour_option = colour_option(printer);
  options.extras_option = extras_option(printer, device);
  options.port_option = port_option(printer.port);
  options.offset_option = offset_option(device.centred);
  return options;
}

}  // namespace

std::string choose_resolution(double piece_length) {
  // The longer the piece, the lower the number: a length of 59 gives 508, 59.5 already gives 254,
  // and 119.5 gives 100.
  if (real_compare(piece_length, 59.5) < 0) return "/R508 ";
  return real_compare(piece_length, 119.5) < 0 ? "/R254 " : "/R100 ";
}

TrxOptions build_trx_options(const std::string& plot_name, const Piece& piece,
                             const ActivePrinter& printer, const OutputDevice& device,
                             const PageLayout& layout) {
  TrxOptions options = printer_options(printer, device, layout);
  options.plot_option = "/P" + quoted_for_batch(plot_name);
  options.resolution_option = choose_resolution(piece.piece_length);

  const std::string device_prefix = cut_to(device.device_option, 3);
  if (std::ranges::count(kOnePictureDevices, device_prefix) > 0) {
    options.window_option = "/W111";
    options.paging_option = options.layout_option = "";
  }
  // Comes after the devices that take one picture, so a scaled layout sets the window for them
  // too.
  if (layout.is_scaled()) {
    options.scale_option = scale_option(layout.plot_scale);
    options.window_option = "/W1111";
  }
  if (device_prefix == "/FZ") {
    // Must follow the step that emptied the paging option, since this sets it again. The scale
    // that fits the picture then replaces even that of a scaled layout.
    send_to_file(plot_name, "pcx", options);
    options.scale_option = scale_option(picture_fit(layout));
  }
  if (device_prefix == "/FS" && text_equal(printer.ptype, "FI")) {
    send_to_file(plot_name, "eps", options);
    options.layout_option = "/L3,3";
    options.scale_option = "";
  }
  if (device.device_option == "/F8") {
    // Repeats the digits of the resolution behind the device, so "/R508 " gives "/F8 508". The
    // resolution must be chosen before this.
    options.device_option = "/F8 " + text_slice(options.resolution_option, 3, 3);
  }
  return options;
}

std::string trx_command_line(uint32_t tick_count, const TrxOptions& o) {
  // The conversion keeps the remainder modulo 65536, so a tick count of 70000 gives the token
  // 4464.
  const std::string tick_token = number_to_text(static_cast<uint16_t>(tick_count), 20, 0);
  const auto trim = trim_both;
  const std::string line = cut_to(
      join_text({"TRX ", trim(tick_token), o.plot_option, trim(o.scale_option),
                 trim(o.window_option), trim(o.orientation_option), trim(o.device_option), " ",
                 trim(o.correction_option), trim(o.layout_option), trim(o.resolution_option),
                 trim(o.paging_option), trim(o.pause_option), trim(o.colour_option),
                 trim(o.extras_option), trim(o.port_option), trim(o.offset_option), " %1 %2 %3"}),
      kCommandLineSize);
  // A line break would end the command early, and the batch would take the rest as a command of
  // its own.
  if (line.find_first_of("\r\n") != line.npos) {
    throw RuntimeError(kLineBreakInCommand, "A printer setting contains a line break");
  }
  return line;
}

}  // namespace plotprep
