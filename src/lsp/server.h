// server.h: penrill-check's language server, which speaks the Language Server Protocol over two file descriptors.
#pragma once

#include "check.h"

namespace penrill {

/// Serves one client reading `in` and writing `out` until its exit notification or the end of
/// `in`: findings of open documents as diagnostics, fix-its as code actions, values on hover,
/// keywords and variables as completion, the assignment behind a variable, the document's
/// statements. Gives the exit status: 0 after shutdown and exit, 1 otherwise.
int serveLanguageServer(int in, int out, const CheckOptions& options);

}  // namespace penrill
