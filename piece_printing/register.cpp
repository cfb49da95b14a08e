/*
 * Adds a row for the piece to the register table. The description and the who text are read again
 * from the plot file, which is closed before the table is opened.
 */
#include "piece_printing/register.h"

#include "piece_printing/table_binding.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

std::unique_ptr<dos::File> reopen(dos::Files& files, const std::string& plot_name,
                                  MessageArea& messages) {
  try {
    return files.open(plot_name, dos::Access::kRead);
  } catch (const dos::Error&) {
    messages.show({2, "Cannot open " + plot_name});
    messages.wait_for_key();
    // This throws, so no return value is needed after it.
    exit_program(exit_missing_input);
  }
}

}  // namespace

void register_piece(dos::Files& files, const std::string& plot_name, const Piece& piece,
                    const PrintStamp& stamp, dos::Date today, MessageArea& messages) {
  const std::unique_ptr<dos::File> plot = reopen(files, plot_name, messages);
  // The order must match register_entry, since values are stored by position: the first goes to
  // field 1, pname, and the fourth to who.
  const std::string values[std::size(register_entry)] = {
      piece.bare_name, stamp.print_date + "@" + stamp.print_time, read_description(*plot),
      read_who_text(*plot)};
  plot->close();

  messages.console_newline();
  messages.console_write(blanks(13) + "Adding to the Register");

  TableDeclaration table(files, register_entry);
  table.table_open(kRegisterName);
  // The new row has to exist before the loop can fill its fields.
  table.table_append_blank();
  int field = 0;
  for (const std::string& value : values) table.field_replace(++field, value);
  table.table_close(today);
}

}  // namespace plotprep
