#pragma once
#include "tools/quill-server/server_options.h"

namespace quill::server {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 2;

// Serves on 127.0.0.1 until SIGINT or SIGTERM. Once listening it prints "listening on 127.0.0.1:PORT" as one
// line on standard output. Returns the exit code; a start-up failure is told on standard error.
int RunServer(const ServerOptions& options);

}  // namespace quill::server
