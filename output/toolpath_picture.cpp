#include "output/toolpath_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "toolpath/planar_geometry.h"

namespace {

// Arcs are drawn as straight pieces of at most this angle.
constexpr double kArcStepRadians = std::numbers::pi / 36.0;
// An arc centred this close to the axis (relative to its radius) is the helix:
// a cone's quarter-turn arcs lie a little off it.
constexpr double kOnAxisShare = 0.05;

// An arc back to its own start is a whole turn.
double sweepOf(const PictureMove& arc) {
  const double sweep = turnedRadians(arc.centre, arc.start, arc.end, arc.turn);
  return sweep < 1e-9 ? 2.0 * std::numbers::pi : sweep;
}

// Points along a move, with radius and height changing evenly along an arc.
std::vector<Point3> pointsAlong(const PictureMove& move) {
  if (move.kind != PictureMove::Kind::Arc) {
    return {move.start, move.end};
  }
  const double sweep = sweepOf(move);
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kArcStepRadians)));
  const double a0 = std::atan2(move.start.y - move.centre.y, move.start.x - move.centre.x);
  const double r0 = planarDistance(move.start, move.centre);
  const double r1 = planarDistance(move.end, move.centre);
  std::vector<Point3> points;
  for (int k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    const double a = a0 + move.turn * sweep * t;
    const double r = r0 + (r1 - r0) * t;
    points.push_back({move.centre.x + r * std::cos(a), move.centre.y + r * std::sin(a),
                      move.start.z + (move.end.z - move.start.z) * t});
  }
  return points;
}

void addOutline(ToolpathPicture& picture, const ThreadOutline& o) {
  for (const double diameter : {o.finishDiameter, o.materialDiameter}) {
    if (diameter > 0.0) {
      picture.top.circles.push_back({Stroke::Outline, o.axis.x, o.axis.y, diameter / 2.0});
    }
  }
  // The section: the thread's walls on both sides of the axis, its top and its depth.
  const double bottom = o.top - o.length;
  const double widest = std::max(o.finishDiameter, o.materialDiameter) / 2.0 + o.toolDiameter;
  for (const double diameter : {o.finishDiameter, o.materialDiameter}) {
    for (const double side : {-1.0, 1.0}) {
      picture.side.lines.push_back(
          {Stroke::Outline, 0, {{side * diameter / 2.0, o.top}, {side * diameter / 2.0, bottom}}});
    }
  }
  for (const double height : {o.top, bottom}) {
    picture.side.lines.push_back({Stroke::Outline, 0, {{-widest, height}, {widest, height}}});
  }
}

}  // namespace

ToolpathPicture drawToolpath(const std::vector<PictureMove>& moves, const ThreadOutline& outline) {
  ToolpathPicture picture;
  picture.top.title = "Top view";
  picture.side.title = "Section through the axis";
  addOutline(picture, outline);

  bool inHelix = false;
  bool toolShown = false;
  for (const PictureMove& move : moves) {
    Stroke stroke = Stroke::Approach;
    if (move.kind == PictureMove::Kind::Rapid) {
      stroke = Stroke::Rapid;
    } else if (move.kind == PictureMove::Kind::Arc) {
      const double radius = planarDistance(move.start, move.centre);
      const bool onAxis = planarDistance(move.centre, outline.axis) <= kOnAxisShare * radius;
      stroke = onAxis ? Stroke::Helix : Stroke::Lead;
    }
    if (stroke == Stroke::Helix && !inHelix) {
      ++picture.helixRuns;
    }
    inHelix = stroke == Stroke::Helix;
    if (!toolShown && move.kind != PictureMove::Kind::Rapid) {
      // The tool where it starts to feed.
      picture.top.circles.push_back(
          {Stroke::Tool, move.start.x, move.start.y, outline.toolDiameter / 2.0});
      toolShown = true;
    }
    const int pass = std::max(0, picture.helixRuns - 1);
    PicturePolyline top{stroke, pass, {}};
    PicturePolyline side{stroke, pass, {}};
    for (const Point3& p : pointsAlong(move)) {
      top.points.emplace_back(p.x, p.y);
      side.points.emplace_back(p.x - outline.axis.x, p.z);
    }
    picture.top.lines.push_back(std::move(top));
    picture.side.lines.push_back(std::move(side));
  }
  return picture;
}

namespace {

struct Bounds {
  double minX = std::numeric_limits<double>::max();
  double minY = std::numeric_limits<double>::max();
  double maxX = std::numeric_limits<double>::lowest();
  double maxY = std::numeric_limits<double>::lowest();

  void add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  bool empty() const { return minX > maxX; }
};

Bounds boundsOf(const PictureView& view) {
  Bounds b;
  for (const PicturePolyline& line : view.lines) {
    for (const auto& [x, y] : line.points) {
      b.add(x, y);
    }
  }
  for (const PictureCircle& c : view.circles) {
    b.add(c.x - c.radius, c.y - c.radius);
    b.add(c.x + c.radius, c.y + c.radius);
  }
  if (b.empty()) {
    b.add(0.0, 0.0);
  }
  return b;
}

}  // namespace

const char* strokeColour(Stroke stroke, int pass) {
  static constexpr const char* kPassColours[] = {"#c0392b", "#2471a3", "#1e8449", "#7d3c98"};
  switch (stroke) {
    case Stroke::Outline:
      return "#7f8c8d";
    case Stroke::Rapid:
      return "#95a5a6";
    case Stroke::Approach:
      return "#2e4053";
    case Stroke::Lead:
      return "#d68910";
    case Stroke::Helix:
      return kPassColours[pass % 4];
    case Stroke::Tool:
      return "#5d6d7e";
  }
  return "#000000";
}

ViewFit fitView(const PictureView& view, double width, double height, double margin) {
  const Bounds b = boundsOf(view);
  const double spanX = std::max(b.maxX - b.minX, 1e-6);
  const double spanY = std::max(b.maxY - b.minY, 1e-6);
  ViewFit fit;
  fit.scale = std::min((width - 2.0 * margin) / spanX, (height - 2.0 * margin) / spanY);
  fit.minX = b.minX;
  fit.minY = b.minY;
  fit.height = height;
  fit.margin = margin;
  return fit;
}

namespace {

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// One view in a square cell of the given size, y pointing up as on the machine.
std::string viewSvg(const PictureView& view, double offsetX, double cell) {
  const double margin = 24.0;
  const ViewFit fit = fitView(view, cell, cell, margin);
  const double scale = fit.scale;
  const auto px = [&](double x) { return offsetX + fit.place(x, 0.0).first; };
  const auto py = [&](double y) { return fit.place(0.0, y).second; };
  std::string svg = "<g>\n<text x=\"" + number(offsetX + margin) +
                    "\" y=\"16\" font-family=\"sans-serif\" font-size=\"13\">" + view.title +
                    "</text>\n";
  for (const PictureCircle& c : view.circles) {
    svg += "<circle cx=\"" + number(px(c.x)) + "\" cy=\"" + number(py(c.y)) + "\" r=\"" +
           number(c.radius * scale) + "\" fill=\"none\" stroke=\"" + strokeColour(c.stroke, 0) +
           "\" stroke-width=\"1\"" + (c.stroke == Stroke::Tool ? " stroke-dasharray=\"2 2\"" : "") +
           "/>\n";
  }
  for (const PicturePolyline& line : view.lines) {
    svg += "<polyline fill=\"none\" stroke=\"";
    svg += strokeColour(line.stroke, line.pass);
    svg += "\" stroke-width=\"";
    svg += line.stroke == Stroke::Helix ? "1.5" : "1";
    svg += "\"";
    if (line.stroke == Stroke::Rapid) {
      svg += " stroke-dasharray=\"6 4\"";
    }
    svg += " points=\"";
    for (const auto& [x, y] : line.points) {
      svg += number(px(x)) + "," + number(py(y)) + " ";
    }
    svg += "\"/>\n";
  }
  return svg + "</g>\n";
}

}  // namespace

std::string pictureSvg(const ToolpathPicture& picture) {
  constexpr double kCell = 360.0;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(2.0 * kCell) +
         "\" height=\"" + number(kCell) + "\" viewBox=\"0 0 " + number(2.0 * kCell) + " " +
         number(kCell) + "\">\n" + viewSvg(picture.top, 0.0, kCell) +
         viewSvg(picture.side, kCell, kCell) + "</svg>\n";
}
