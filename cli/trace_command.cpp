#include "cli/trace_command.h"

#include <string>
#include <system_error>

#include "cli/cli_failure.h"
#include "util/byte_buffer.h"
#include "util/compact_nci_reader.h"
#include "util/exception.h"
#include "util/handle_input_stream.h"
#include "util/nc_trace_printer.h"

int runTraceCommand(const std::filesystem::path& file, std::ostream& out) {
  std::error_code error;
  // A FIFO or a device would block or never end; only a file is read.
  if (!std::filesystem::is_regular_file(file, error)) {
    throw CliFailure(kExitFileError, "velk-helicor-cli: " + file.string() + " is not a file");
  }
  util::ByteBuffer content(kLargestTracedFile);
  try {
    util::FileInputStream stream(file);
    if (!content.readAll(&stream)) {
      throw CliFailure(kExitFileError, "velk-helicor-cli: cannot read " + file.string() +
                                           " whole (unreadable, or larger than 256 MiB)");
    }
  } catch (const util::Exception& failure) {
    throw CliFailure(kExitFileError,
                     "velk-helicor-cli: cannot read " + file.string() + ": " + failure.what());
  }
  util::NCTracePrinter printer(out);
  util::CompactNCIReader reader(content.bytes());
  try {
    reader.replay(printer);
  } catch (const util::NCIFormatException& failure) {
    out.flush();
    throw CliFailure(kExitFileError,
                     "velk-helicor-cli: " + file.string() + " is no NCI file: " + failure.what());
  }
  return kExitSuccess;
}
