#pragma once
// The post configurations the user can choose as the CNC type: every "*.cps"
// file of the configuration folder whose description line names a control.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PostConfiguration {
  std::string description;  // the CNC type list entry
  std::filesystem::path file;
};

// At most this many bytes of a configuration are looked at; a file yielding
// fewer than kMinimumConfigurationBytes cannot be a configuration.
inline constexpr std::size_t kConfigurationHeadBytes = 16384;
inline constexpr std::size_t kMinimumConfigurationBytes = 100;

// The list entry named by the first `description = "..."` line of a
// configuration's head, or nothing when the head names none. "Generic FANUC"
// is listed as "FANUC"; a ";" and anything after it are dropped.
std::optional<std::string> configurationDescription(std::string_view head);

// The whole text of a configuration, for what it declares; nothing when it
// cannot be read.
std::optional<std::string> readConfigurationText(const std::filesystem::path& file);

// The usable configurations of the folder, in file-name order. A missing or
// unreadable folder gives an empty list.
std::vector<PostConfiguration> listPostConfigurations(const std::filesystem::path& folder);
