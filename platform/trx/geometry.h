#pragma once

#include <algorithm>
#include <cmath>

namespace trx {

inline constexpr double kUnitsPerInch = 1016;

// A position or a distance in plotter units. x runs down the page and y to the right.
struct Point {
  double x = 0, y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;

  double length() const { return std::hypot(x, y); }
  // A quarter turn anticlockwise.
  Point turned() const { return {-y, x}; }
  Point turned_by(double radians) const {
    return *this * std::cos(radians) + turned() * std::sin(radians);
  }
};

// The smallest rectangle around some points; it starts as the origin unless told otherwise.
struct Bounds {
  Point low, high;

  void include(Point point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
};

// Inches on paper.
struct Extent {
  double across = 0, down = 0;
};

}  // namespace trx
