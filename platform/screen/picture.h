#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace screen {

inline constexpr int kColumns = 80, kRows = 25, kCells = kColumns * kRows;

// Foreground + 16 x background, in the PC's sixteen colours.
using Attribute = uint8_t;
inline constexpr Attribute kGreyOnBlack = 0x07;

struct Cell {
  char character = ' ';  // code page 437
  Attribute attribute = kGreyOnBlack;
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 0, column = 0;
  bool visible = true;
  bool block = false;
  bool operator==(const Cursor&) const = default;
};

// What a program wants shown. Cells that it has not drawn belong to whoever was there before.
struct Picture {
  std::array<Cell, kCells> cells;
  std::bitset<kCells> drawn;
  Cursor cursor;
};

}  // namespace screen
