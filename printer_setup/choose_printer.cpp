/*
 * Lets the user pick a port and a brand for the active printer on one screen. The ports are a pick
 * list on the left, and the right side shows the brand and model now set. Each choice of a port
 * opens BrandList, after which the loop shows the active printer again. The port itself goes into
 * the settings only when the loop ends.
 */
#include "platform/kit/pick_list.h"
#include "printer_setup/boxes.h"
#include "printer_setup/list_area.h"
#include "printer_setup/screens.h"
#include "table_store/numbers.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

using PortRow = kit::PickItem;

// Ports that the machine lacks, and the empty rows between, cannot be reached.
class PortPickList : public kit::PickList {
 public:
  PortPickList(kit::Kit& kit, uint16_t equipment) : PickList(kit), equipment_(equipment) {}

 private:
  PortRow Item(int number) const override { return PortItemText(number); }

  // Items count from 1. "LPT2" on a machine with one parallel port gives 2 > 1, so it cannot be
  // reached. The test for an empty text comes first because back() needs a character.
  PortRow PortItemText(int number) const {
    const std::string_view port = PortTexts[number - 1];
    const int present =
        port.starts_with("LPT") ? dos::parallel_ports(equipment_) : dos::serial_ports(equipment_);
    return {std::string(port), port.empty() || port.back() - '0' > present};
  }

  uint16_t equipment_;
};

// MoveCursor takes the column first, FastWriteAt the row. The label fills columns 30 to 55, so the
// number starts at 56. The throw ends the run with code 0 without passing through Finish.
[[noreturn]] void EndWithEquipmentError(Setup& setup, int status) {
  kit::Kit& kit = setup.kit;
  const Attribute attribute = setup.colours.ErrorAttr;
  kit.FrameBox({29, 11, 60, 14}, attribute, attribute, "* Error *");
  kit.FastWriteAt("Equipment error - status =              ", 12, 30, attribute);
  kit.MoveCursor(56, 12);
  kit.SetTextColor(attribute);
  kit.WriteAtCursor(store::LongToStr(status));
  kit.FastWriteAt("         Press <spacebar>               ", 13, 30, attribute);
  kit.ReadKeyWord();
  throw ProgramExit{0};
}

void InitPortPick(Setup& setup, PortPickList& ports) {
  constexpr int kItemWidth = 6;
  ports.MapColors({kBlackOnGrey, setup.colours.BarAttr, kInvisible, kInvisible});
  const int status = ports.PickListInit({25, 11, 31, 23}, kItemWidth, std::size(PortTexts));
  if (status != 0) EndWithEquipmentError(setup, status);
  ports.PickListChoice(1, 1);
}

void DrawChooseFrame(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const Attribute frame = setup.colours.FrameAttr;
  const std::string_view title = setup.PrinterNo == 1 ? " Printer 1 " : " Printer 2 ";
  kit.FrameStyle = kit::DoubleFrame;
  DrawRaisedPanel(kit, {{22, 7, 59, 22}, kBlackOnGrey, frame, title, kBlackOnGrey});
  WriteLines(kit, 8, 25, frame, {"Printer", " Port"});
  kit.FrameStyle = kit::SingleFrame;
  DrawPanel(kit, {{34, 8, 58, 21}, setup.colours.ListAttr, frame, "Printer Brand"});
}

void ShowActivePrinter(Setup& setup) {
  ListArea list(setup);
  list.Clear(setup.colours.ListAttr);
  list.Write(0, setup.Get("f_p1_name"));
  const std::string line = store::Replicate(kThinLine, 5);
  setup.kit.FastWriteAt(line + "Printer Model" + line, 10, 35, setup.colours.FrameAttr);
  list.Write(2, setup.Get("f_p1_model"));
}

}  // namespace

void ChoosePrinterScreen(Setup& setup) {
  const kit::SavedBox covered = setup.kit.SaveBox(kAboveStatusLine);
  DrawChooseFrame(setup);
  PortPickList ports(setup.kit, setup.store.machine.equipment_word());
  InitPortPick(setup, ports);
  for (;;) {
    ShowActivePrinter(setup);
    StatusLine(setup, "Press <Enter> to view printer list (<Esc> when done)");
    ports.PickListProcess();
    if (ports.PickListCommand() == kit::PickCommand::kQuit) break;
    BrandList(setup);
  }
  // Quitting the list does not cancel: the port is stored even when no brand was opened.
  setup.Put("f_p1_port", ports.PickListText());
  ports.PickListErase();
  setup.SaveSettings();
  setup.kit.RestoreBox(covered);
}

}  // namespace prnsetup
