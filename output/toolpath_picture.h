#pragma once
// A drawing of a thread's toolpath as the machinist checks it before the
// program reaches the machine: a top view and a side section through the
// thread axis, each a list of shapes in millimetres. The SVG writer draws it
// for the setup sheet and the command line.

#include <string>
#include <utility>
#include <vector>

#include "util/point3.h"

// One move of the tool centre, as the toolpath emits it.
struct PictureMove {
  enum class Kind { Rapid, Feed, Arc };
  Kind kind = Kind::Feed;
  Point3 start;
  Point3 end;
  Point3 centre;      // of an arc
  double turn = 0.0;  // of an arc: +1 counter-clockwise seen from above, -1 clockwise
};

// What the toolpath is drawn against, in millimetres.
struct ThreadOutline {
  Point3 axis;                    // x and y of the thread axis
  double top = 0.0;               // of the part
  double length = 0.0;            // of the thread, downward from the top
  double finishDiameter = 0.0;    // of the finished thread
  double materialDiameter = 0.0;  // of the drilled hole or of the stock
  double toolDiameter = 0.0;
};

// How a shape is drawn: rapids dashed, each kind of feed move in its colour,
// the helix of each pass in a colour of its own.
enum class Stroke { Outline, Rapid, Approach, Lead, Helix, Tool };

struct PicturePolyline {
  Stroke stroke = Stroke::Approach;
  int pass = 0;  // of a helix: 0 for the first pass (or level)
  std::vector<std::pair<double, double>> points;
};

struct PictureCircle {
  Stroke stroke = Stroke::Outline;
  double x = 0.0;
  double y = 0.0;
  double radius = 0.0;
};

struct PictureView {
  std::string title;
  std::vector<PicturePolyline> lines;
  std::vector<PictureCircle> circles;
};

struct ToolpathPicture {
  PictureView top;   // x, y
  PictureView side;  // x through the axis, z
  int helixRuns = 0;
};

// The picture of the moves. Arcs about the thread axis are the helix, other
// arcs the leads; straight feed moves the approach.
ToolpathPicture drawToolpath(const std::vector<PictureMove>& moves, const ThreadOutline& outline);

// Where a view's millimetres land in a cell of `width` × `height` pixels:
// the whole view fitted inside the margin, y pointing up as on the machine.
struct ViewFit {
  double scale = 1.0;  // pixels per millimetre
  double minX = 0.0;
  double minY = 0.0;
  double height = 0.0;
  double margin = 0.0;
  std::pair<double, double> place(double x, double y) const {
    return {margin + (x - minX) * scale, height - margin - (y - minY) * scale};
  }
};
ViewFit fitView(const PictureView& view, double width, double height, double margin);

// The colour of a stroke ("#rrggbb"): each pass of the helix its own.
const char* strokeColour(Stroke stroke, int pass);

// Both views side by side as a standalone SVG document, fitted to its
// content.
std::string pictureSvg(const ToolpathPicture& picture);
