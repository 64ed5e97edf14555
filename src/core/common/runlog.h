#pragma once
// The run log: one dated line for every notable event and every trapped error.
// Computation code appends through AppendRunLog; the program installs a sink that
// dates the line and shows it in the run log window (tests install their own).
#include <functional>
#include <string>
#include <string_view>

namespace varkan {

using RunLogSink = std::function<void(const std::string& message)>;

// Installs the sink and returns the previous one. Without a sink messages are dropped.
RunLogSink SetRunLogSink(RunLogSink sink);

// Appends one message to the run log.
void AppendRunLog(std::string_view message);

// The run log line: date, " - ", time, " - ", message.
std::string RunLogLine(std::string_view date, std::string_view time, std::string_view message);

}  // namespace varkan
