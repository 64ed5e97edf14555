#pragma once
// Captures run-log messages for the lifetime of the object.
#include <string>
#include <vector>

#include "core/common/runlog.h"

namespace varkan::test {

class RunLogCapture {
public:
    RunLogCapture();
    ~RunLogCapture();
    RunLogCapture(const RunLogCapture&) = delete;
    RunLogCapture& operator=(const RunLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    RunLogSink previous_;
};

}  // namespace varkan::test
