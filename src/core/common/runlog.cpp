/*
 * Keeps one process-wide run-log sink in a function-local static, lets callers swap it, hands each
 * message to it only when one is set, and formats the dated line.
 */
#include "core/common/runlog.h"

#include <utility>

namespace varkan {
namespace {
RunLogSink& Sink() {
    static RunLogSink sink;
    return sink;
}
}  // namespace

RunLogSink SetRunLogSink(RunLogSink sink) { return std::exchange(Sink(), std::move(sink)); }

void AppendRunLog(std::string_view message) {
    if (Sink()) Sink()(std::string(message));
}

std::string RunLogLine(std::string_view date, std::string_view time, std::string_view message) {
    std::string line;
    // The six extra characters are the two " - " separators.
    line.reserve(date.size() + time.size() + message.size() + 6);
    line.append(date).append(" - ").append(time).append(" - ").append(message);
    return line;
}

}  // namespace varkan
