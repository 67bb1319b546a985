#pragma once
// Whether the chosen control takes the program name, by the rule its post
// configuration declares, before anything is generated.

#include <filesystem>
#include <string>

// Why the control of the configuration refuses the name, in its own words
// ("FANUC: a number from 1 to 9999"); empty when it takes the name or the
// configuration declares no rule. The name is checked as the post processor
// receives it, without quotes. A configuration that cannot be read or whose
// rule cannot be understood is reported as such.
std::string programNameRefusal(const std::filesystem::path& configuration,
                               const std::string& programName);
