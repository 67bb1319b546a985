#include "rs274_harness.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kInch = 25.4;

std::vector<double> numbersIn(const std::string& list) {
  std::vector<double> values;
  std::istringstream stream(list);
  for (std::string item; std::getline(stream, item, ',');) {
    values.push_back(std::stod(item));
  }
  return values;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The sweep of an arc from start to end about centre, rs274's way: |rotation| counts the
// turns begun, the last one ending at the end point.
// rs274 counts whole turns in `rotation`, signed: positive counter-clockwise.
double sweepOf(const Point3& start, const Point3& end, const Point3& centre, int rotation) {
  const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
  const double a1 = std::atan2(end.y - centre.y, end.x - centre.x);
  double part = rotation > 0 ? a1 - a0 : a0 - a1;
  part = std::fmod(part + 2.0 * kTwoPi, kTwoPi);
  if (part < 1e-9) {
    part = kTwoPi;
  }
  return part + (std::abs(rotation) - 1) * kTwoPi;
}

}  // namespace

Rs274Run runRs274(const std::filesystem::path& program, const std::vector<Rs274Tool>& tools,
                  const std::filesystem::path& workFolder) {
  // The standalone interpreter reads its tool table in inches, whatever the program says.
  const std::filesystem::path table = workFolder / "rs274.tbl";
  {
    std::ofstream stream(table);
    for (const Rs274Tool& tool : tools) {
      char line[96];
      std::snprintf(line, sizeof line, "T%d P%d D%.6f Z0\n", tool.number, tool.number,
                    tool.diameterMm / kInch);
      stream << line;
    }
  }
  const std::filesystem::path canonical = workFolder / "rs274.out";
  const std::filesystem::path errors = workFolder / "rs274.err";
  // rs274 keeps its tool table mapped in $HOME/.tool.mmap, and interpreters that
  // share it crash each other (SIGBUS); a home of its own lets runs go in parallel.
  const std::string command = "HOME='" + workFolder.string() + "' rs274 -g -t '" + table.string() +
                              "' '" + program.string() + "' > '" + canonical.string() + "' 2> '" +
                              errors.string() + "'";
  Rs274Run run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // rs274 says "executing" on stderr when it starts; anything else there is an error.
  std::istringstream said(readAll(errors));
  for (std::string line; std::getline(said, line);) {
    if (line != "executing" && !line.empty()) {
      run.errors += line + "\n";
    }
  }

  const std::regex call(R"((STRAIGHT_TRAVERSE|STRAIGHT_FEED|ARC_FEED|USE_LENGTH_UNITS)\((.*)\))");
  double scale = 1.0;
  Point3 position;
  std::istringstream lines(readAll(canonical));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, call)) {
      continue;
    }
    const std::string name = match[1];
    if (name == "USE_LENGTH_UNITS") {
      scale = match[2] == "CANON_UNITS_INCHES" ? kInch : 1.0;
      continue;
    }
    const std::vector<double> v = numbersIn(match[2]);
    PathMove move;
    move.start = position;
    if (name == "ARC_FEED") {
      const int rotation = static_cast<int>(v[4]);
      move.kind = MoveKind::Arc;
      move.end = {scale * v[0], scale * v[1], scale * v[5]};
      move.centre = {scale * v[2], scale * v[3], scale * v[5]};
      move.turn = rotation > 0 ? 1.0 : -1.0;
      move.sweep = sweepOf(position, move.end, move.centre, rotation);
    } else {
      move.kind = name == "STRAIGHT_FEED" ? MoveKind::Linear : MoveKind::Rapid;
      move.end = {scale * v[0], scale * v[1], scale * v[2]};
    }
    position = move.end;
    run.moves.push_back(move);
  }
  return run;
}
