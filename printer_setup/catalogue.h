// The printer catalogue, prtlist.dbf.
#pragma once

#include "printer_setup/setup.h"

namespace prnsetup {

// Its fields are used by position.
struct CatalogEntry {
  enum Field {
    brand = 1,
    model,
    device_class,
    simlr,
    ptype,
    color,
    numco,
    gwidn,
    gwidw,
    twidn,
    twidw,
    len,
    misc
  };
  static constexpr int kFieldCount = misc;
};

inline constexpr int kBrandWidth = 23;
inline constexpr std::string_view kClassWithoutGraphics = "NO", kClassWithoutPitch = "PL";

// From the current directory, or else from drive B:, asking for the disk until it is there.
void OpenCatalog(Setup& setup);

// Makes the catalogue's current record the active printer, resets what the user had set for the
// one before, and saves the settings.
void CopyCatalogEntry(Setup& setup);

}  // namespace prnsetup
