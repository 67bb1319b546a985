#pragma once
// The temporary folders of the generations still open when the process is
// ended from outside. A logout ends a running window with SIGHUP or SIGTERM,
// Ctrl+C in a terminal with SIGINT; none of them runs a destructor, so the
// folders are kept in a table the signal handler can read without allocating.

#include "output/temporary_files.h"

// Notes a folder set so that a termination signal removes it; a set whose
// paths do not fit the table stays unnoted (it is removed on a normal exit).
void noteTemporaryFilesForTermination(const TemporaryFiles& files);
// Drops the note of a set once it is removed.
void forgetTemporaryFilesForTermination(const TemporaryFiles& files);

// Installs the handler for SIGTERM, SIGINT and SIGHUP: it deletes the noted
// files and folders, then ends the process by the same signal, so the parent
// sees the usual end. A signal the process was started ignoring stays ignored.
void removeTemporaryFilesOnTermination();
