#pragma once
// Error types shared by every module. The numbers are the classic runtime error
// numbers that users of engineering tools know from their messages.
#include <stdexcept>
#include <string>

namespace varkan {

enum class ErrorCode : int {
    InvalidCall = 5,          // "Invalid procedure call or argument"
    Overflow = 6,             // "Overflow"
    SubscriptOutOfRange = 9,  // "Subscript out of range"
    DivisionByZero = 11,      // "Division by zero"
    TypeMismatch = 13,        // "Type mismatch"
    FileError = 75,           // "Path/File access error"
};

// The standard wording of an error number.
std::string DescriptionOf(ErrorCode code);

// A failure that a handler's trap turns into one run-log line.
// what() is the description shown after the error prefix.
class Error : public std::runtime_error {
public:
    explicit Error(ErrorCode code);
    Error(ErrorCode code, const std::string& description);
    ErrorCode code() const noexcept { return code_; }
    std::string description() const { return what(); }

private:
    ErrorCode code_;
};

}  // namespace varkan
