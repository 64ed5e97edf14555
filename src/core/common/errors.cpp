/*
 * Gives each ErrorCode its standard wording and builds Error exceptions whose what() is either
 * that wording or a text the caller supplies, with the code kept for code().
 */
#include "core/common/errors.h"

namespace varkan {

std::string DescriptionOf(ErrorCode code) {
    switch (code) {
    case ErrorCode::InvalidCall: return "Invalid procedure call or argument";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorCode::DivisionByZero: return "Division by zero";
    case ErrorCode::TypeMismatch: return "Type mismatch";
    case ErrorCode::FileError: return "Path/File access error";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to
    // ErrorCode, because every listed code returns inside the switch.
    return "Application-defined or object-defined error";
}

Error::Error(ErrorCode code) : std::runtime_error(DescriptionOf(code)), code_(code) {}

Error::Error(ErrorCode code, const std::string& description)
    : std::runtime_error(description), code_(code) {}

}  // namespace varkan
