#include "include_rules.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

using Folders = std::set<std::string>;

// Front ends -> wizard -> output / toolpath -> tools / thread / catalogue -> app -> util.
// The post processor stands apart: it reads NCI files with the NC data library and
// shares only the configuration declarations with the wizard.
const std::map<std::string, Folders>& allowedIncludes() {
  static const Folders base{"app", "util"};
  static const Folders pages{"tools", "thread", "catalogue", "app", "util"};
  static const Folders computations{"output",    "readback", "toolpath",   "tools", "thread",
                                    "catalogue", "app",      "postconfig", "util"};
  static const std::map<std::string, Folders> rules = {
      {"util", {"util"}},
      {"postconfig", {"postconfig", "util"}},
      {"app", base},
      {"catalogue", {"catalogue", "app", "util"}},
      {"thread", {"thread", "catalogue", "app", "util"}},
      {"tools", pages},
      {"toolpath", {"toolpath", "thread", "catalogue", "app", "util"}},
      {"readback", {"readback", "util"}},
      {"output",
       {"output", "readback", "toolpath", "thread", "catalogue", "app", "postconfig", "util"}},
      {"wizard",
       [] {
         Folders f = computations;
         f.insert("wizard");
         return f;
       }()},
      {"post", {"post", "postconfig", "util"}},
      {"cli",
       [] {
         Folders f = computations;
         f.insert({"wizard", "cli"});
         return f;
       }()},
      {"gui",
       [] {
         Folders f = computations;
         f.insert({"wizard", "gui"});
         return f;
       }()},
  };
  return rules;
}

// Where Qt may be used: the window, its tests, the window benchmarks and the picture
// converter the build runs.
bool mayUseQt(const std::string& relative) {
  for (const char* prefix : {"gui/", "tests/gui/", "bench/", "data/pictures/"}) {
    if (relative.rfind(prefix, 0) == 0) {
      return true;
    }
  }
  return false;
}

bool isSource(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".cpp" || extension == ".h";
}

}  // namespace

std::vector<IncludeViolation> includeViolations(const std::filesystem::path& sourceRoot) {
  static const std::regex projectInclude(R"(^\s*#\s*include\s*"([a-z_]+)/[^"]+")");
  static const std::regex qtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z]+(/[^>]*)?)>)");
  std::vector<IncludeViolation> violations;
  const auto& rules = allowedIncludes();
  for (auto it = std::filesystem::recursive_directory_iterator(sourceRoot);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name.starts_with("."))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !isSource(it->path())) {
      continue;
    }
    const std::string relative = it->path().lexically_relative(sourceRoot).generic_string();
    const std::string folder = relative.substr(0, relative.find('/'));
    const auto rule = rules.find(folder);
    std::ifstream in(it->path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (std::regex_search(line, match, qtInclude) && !mayUseQt(relative)) {
        violations.push_back({relative, number, match[1], "Qt outside the window"});
      }
      if (rule != rules.end() && std::regex_search(line, match, projectInclude) &&
          rules.count(match[1]) != 0 && rule->second.count(match[1]) == 0) {
        violations.push_back({relative, number, match[1].str() + "/",
                              folder + "/ may not include " + match[1].str()});
      }
    }
  }
  return violations;
}
