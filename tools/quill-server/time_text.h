#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace quill::server {

// Where the server's objects take the current time from; tests may give a fixed one.
using Clock = std::function<std::chrono::system_clock::time_point()>;

// "2024-05-01T08:30:00Z": UTC, so texts sort in time order and read the same on every machine.
std::string UtcTimeText(std::chrono::system_clock::time_point when);

}  // namespace quill::server
