#pragma once
// Small catalogue files written the way a catalogue maintainer would, for the
// loader tests.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One threadmill line of 41 columns separated by ";": an M10 x 1.5 solid
// internal/external metric threadmill of the product series "SP", available
// everywhere, with any column replaced by the given texts (columns count from 1).
std::string threadmillLine(const std::map<int, std::string>& replaced = {});

// The header line a maintainer puts above the threadmills.
std::string threadmillHeader();

// A feed/speed file: header, two caption lines, then one row per material
// with the same numbers (speed 100 to 140, feed 0.04 to 0.06) for each product.
std::string feedSpeedFile(const std::vector<std::string>& products,
                          const std::vector<std::string>& materials);

// A fresh empty folder below the system's temporary folder, removed with the
// object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool has(const std::string& name) const;

 private:
  std::filesystem::path path_;
};
