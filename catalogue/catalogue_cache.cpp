#include "catalogue/catalogue_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#include "app/atomic_file.h"
#include "catalogue/binary_fields.h"
#include "catalogue/content_hash.h"
#include "util/owned_descriptor.h"

namespace fs = std::filesystem;

namespace {

// Changed whenever what a cache file holds changes, so that no program reads
// a file of another layout.
constexpr std::string_view kMagic = "VHCATC05";
constexpr std::size_t kKeptCacheFiles = 4;
constexpr std::string_view kFilePrefix = "catalogue-";
// Far above the cache of a full table; a larger file is not one of ours.
constexpr std::uintmax_t kMaxCacheFileBytes = 256u << 20;
constexpr std::size_t kMaxRows = 4096;
constexpr std::size_t kMaxItems = 1u << 20;

// A field added to a record must be stored too: these fail to compile until
// the field lists below are looked at again.
static_assert(sizeof(ToolRecord) == 448, "store the new ToolRecord field in visitFields");
static_assert(sizeof(FeedSpeedRecord) == 128,
              "store the new FeedSpeedRecord field in visitFeedSpeedFields");
static_assert(sizeof(CatalogueMessage) == 56, "store the new CatalogueMessage field");

// Every field of a threadmill, in the one order both directions use.
template <class Visit, class Record>
void visitFields(Visit& visit, Record& r) {
  visit(r.pitch_mm);
  visit(r.tpi);
  visit(r.thread_type_text);
  visit(r.metric_size_mm);
  visit(r.inch_size);
  visit(r.inch_size_2);
  visit(r.body_indexable);
  visit(r.product_name);
  visit(r.edp_number);
  visit(r.body_name);
  visit(r.insert_name);
  visit(r.dc);
  visit(r.overall_length);
  visit(r.cut_length);
  visit(r.neck_length);
  visit(r.dim_17);
  visit(r.flutes);
  visit(r.is_metric);
  visit(r.internal_ok);
  visit(r.external_ok);
  visit(r.right_ok);
  visit(r.left_ok);
  visit(r.drill_diameter);
  visit(r.profile_tip);
  visit(r.profile_angle);
  visit(r.tooth_rows);
  visit(r.region_ok);
  visit(r.picture_1);
  visit(r.picture_2);
  visit(r.link);
  visit(r.pipe_rprg);
  visit(r.gauge_diameter);
  visit(r.ext_length);
  visit(r.gauge_length);
  visit(r.int_depth);
  visit(r.indexable_offset);
  visit(r.gauge_finish_diameter);
  visit(r.thread_type);
  visit(r.numbered_size);
  visit(r.size_label);
  visit(r.pitch_value);
}

template <class Visit, class Record>
void visitFeedSpeedFields(Visit& visit, Record& r) {
  visit(r.material_name);
  visit(r.material_code);
  visit(r.product_name);
  visit(r.speed_min);
  visit(r.speed_max);
  visit(r.feed_min);
  visit(r.feed_max);
}

std::string payloadOf(const Catalogue& catalogue, const CatalogueMessages& messages) {
  BinaryWriter write;
  write.count(catalogue.tools.records.size());
  for (const ToolRecord& record : catalogue.tools.records) {
    visitFields(write, record);
  }
  write(catalogue.feed_speed.product_count);
  write.count(catalogue.feed_speed.rows.size());
  for (const auto& row : catalogue.feed_speed.rows) {
    write.count(row.size());
    for (const FeedSpeedRecord& record : row) {
      visitFeedSpeedFields(write, record);
    }
  }
  write.count(catalogue.custom_pitches.pitches_mm.size());
  for (const double pitch : catalogue.custom_pitches.pitches_mm) {
    write(pitch);
  }
  write.count(messages.size());
  for (const CatalogueMessage& message : messages) {
    write(message.pattern);
    write.count(message.values.size());
    for (const std::string& value : message.values) {
      write(value);
    }
  }
  return write.bytes();
}

bool readPayload(std::string_view payload, Catalogue& catalogue, CatalogueMessages& messages) {
  BinaryReader read(payload);
  Catalogue stored;
  // The table always holds its template record first.
  stored.tools.records.resize(read.count(ToolTable::kCapacity));
  for (ToolRecord& record : stored.tools.records) {
    visitFields(read, record);
  }
  read(stored.feed_speed.product_count);
  stored.feed_speed.rows.resize(read.count(kMaxRows));
  for (auto& row : stored.feed_speed.rows) {
    row.resize(read.count(kMaxRows));
    for (FeedSpeedRecord& record : row) {
      visitFeedSpeedFields(read, record);
    }
  }
  stored.custom_pitches.pitches_mm.resize(read.count(kMaxItems));
  for (double& pitch : stored.custom_pitches.pitches_mm) {
    read(pitch);
  }
  CatalogueMessages storedMessages(read.count(kMaxItems));
  for (CatalogueMessage& message : storedMessages) {
    read(message.pattern);
    message.values.resize(read.count(kMaxItems));
    for (std::string& value : message.values) {
      read(value);
    }
  }
  if (!read.readWhole() || stored.tools.records.empty()) {
    return false;
  }
  catalogue = std::move(stored);
  messages.insert(messages.end(), std::make_move_iterator(storedMessages.begin()),
                  std::make_move_iterator(storedMessages.end()));
  return true;
}

// A file mapped for reading: the pages come from the file cache as they are
// read, rather than being copied into memory of the program's own first.
class ReadOnlyMapping {
 public:
  explicit ReadOnlyMapping(const fs::path& file) {
    const util::OwnedDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (fd.get() >= 0 && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) <= kMaxCacheFileBytes) {
      const auto size = static_cast<std::size_t>(status.st_size);
      void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
      if (address != MAP_FAILED) {
        address_ = address;
        size_ = size;
      }
    }
  }
  ~ReadOnlyMapping() {
    if (address_ != nullptr) {
      ::munmap(address_, size_);
    }
  }
  ReadOnlyMapping(const ReadOnlyMapping&) = delete;
  ReadOnlyMapping& operator=(const ReadOnlyMapping&) = delete;

  bool mapped() const { return address_ != nullptr; }
  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

fs::path cacheFile(const fs::path& folder, std::uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.cache", static_cast<unsigned long long>(key));
  return folder / (std::string(kFilePrefix) + name);
}

// Keeps the newest cache files: every change of the catalogue makes a new
// one, and a user who switches between catalogues keeps theirs.
void removeOldCacheFiles(const fs::path& folder) {
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with(kFilePrefix)) {
      std::error_code timeError;
      files.emplace_back(entry->last_write_time(timeError), entry->path());
    }
  }
  if (files.size() <= kKeptCacheFiles) {
    return;
  }
  std::sort(files.begin(), files.end(), std::greater<>());
  for (std::size_t i = kKeptCacheFiles; i < files.size(); ++i) {
    fs::remove(files[i].second, error);
  }
}

}  // namespace

fs::path catalogueCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  fs::path base;
  if (xdg != nullptr && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (home != nullptr && *home != '\0') {
    base = fs::path(home) / ".cache";
  } else {
    return {};
  }
  return base / "Norvane" / "Velk Helicor";
}

std::optional<std::uint64_t> catalogueCacheKey(const std::vector<ContentDigest>& files) {
  struct stat program {};
  if (::stat("/proc/self/exe", &program) != 0) {
    return std::nullopt;
  }
  BinaryWriter key;
  key(static_cast<std::uint64_t>(program.st_size));
  key(static_cast<std::uint64_t>(program.st_mtim.tv_sec));
  key(static_cast<std::uint64_t>(program.st_mtim.tv_nsec));
  key.count(files.size());
  for (const ContentDigest& file : files) {
    key(file.size);
    key(file.hash);
  }
  return contentHash(key.bytes());
}

bool readCatalogueCache(const fs::path& folder, std::uint64_t key, Catalogue& catalogue,
                        CatalogueMessages& messages) {
  const ReadOnlyMapping mapping(cacheFile(folder, key));
  if (!mapping.mapped()) {
    return false;
  }
  constexpr std::size_t kHeaderBytes = kMagic.size() + 3 * sizeof(std::uint64_t);
  const std::string_view content = mapping.bytes();
  if (content.size() < kHeaderBytes || !content.starts_with(kMagic)) {
    return false;
  }
  BinaryReader header(content.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
  std::uint64_t storedKey = 0;
  std::uint64_t payloadSize = 0;
  std::uint64_t payloadHash = 0;
  header(storedKey);
  header(payloadSize);
  header(payloadHash);
  const std::string_view payload = content.substr(kHeaderBytes);
  // A file cut short or changed on the disk never passes for a catalogue.
  if (!header.readWhole() || storedKey != key || payloadSize != payload.size() ||
      payloadHash != contentHash(payload)) {
    return false;
  }
  return readPayload(payload, catalogue, messages);
}

void writeCatalogueCache(const fs::path& folder, std::uint64_t key, const Catalogue& catalogue,
                         const CatalogueMessages& messages) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return;
  }
  const std::string payload = payloadOf(catalogue, messages);
  BinaryWriter header;
  header(static_cast<std::uint64_t>(key));
  header(static_cast<std::uint64_t>(payload.size()));
  header(contentHash(payload));
  const std::string bytes = std::string(kMagic) + header.bytes() + payload;
  if (auto replacement = PendingFileReplacement::write(cacheFile(folder, key), bytes)) {
    replacement->rename();
  }
  removeOldCacheFiles(folder);
}
