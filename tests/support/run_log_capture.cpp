#include "support/run_log_capture.h"

namespace varkan::test {

RunLogCapture::RunLogCapture()
    : previous_(SetRunLogSink([this](const std::string& m) { lines_.push_back(m); })) {}

RunLogCapture::~RunLogCapture() { SetRunLogSink(previous_); }

}  // namespace varkan::test
