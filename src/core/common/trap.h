#pragma once
// The error trap. A handler body runs inside Trap; any error abandons the rest of the
// body and becomes exactly one run-log line, and the handler returns normally.
// No exception ever leaves a trapped handler (and so none reaches Qt's event loop).
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/runlog.h"
#include "core/common/texts.h"

namespace varkan {

enum class ErrorLine {
    Prefix,       // text 323 "Error: " + description
    PrefixColon,  // text 323 + " : " + description
};

// The line a trapped error writes, for a form or a handler's own literal.
std::string ErrorLineText(ErrorLine form, std::string_view description);
std::string ErrorLineText(std::string_view literal, std::string_view description);

namespace detail {
template <class Format, class Body>
bool RunTrapped(Format&& format, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        try { AppendRunLog(format(e.what())); } catch (...) {}
    } catch (...) {
        try { AppendRunLog(format("Unknown error")); } catch (...) {}
    }
    return false;
}
}  // namespace detail

// Runs body; on an error writes the line of the given form. Returns true when body completed.
template <class Body>
bool Trap(ErrorLine form, Body&& body) noexcept {
    return detail::RunTrapped([form](std::string_view d) { return ErrorLineText(form, d); },
                              std::forward<Body>(body));
}

// Runs body; on an error writes the handler's literal followed by the description.
template <class Body>
bool Trap(std::string_view literal, Body&& body) noexcept {
    return detail::RunTrapped([literal](std::string_view d) { return ErrorLineText(literal, d); },
                              std::forward<Body>(body));
}

// Runs body; on an error writes lineFor(description). For lines that carry what the body
// had reached when it failed (a loop index, say), which a fixed literal cannot.
template <class LineFor, class Body>
bool TrapWith(LineFor&& lineFor, Body&& body) noexcept {
    return detail::RunTrapped(std::forward<LineFor>(lineFor), std::forward<Body>(body));
}

// "Trap and return 0": runs body, which returns a value, and returns that value; on an
// error writes the line of the given form (or the handler's literal, or lineFor(description))
// and returns 0 (the value-initialised result). For computations whose failure is a logged
// zero rather than an abandoned handler.
template <class Body>
auto TrapOrZero(ErrorLine form, Body&& body) noexcept {
    decltype(body()) result{};
    Trap(form, [&] { result = std::forward<Body>(body)(); });
    return result;
}

template <class Body>
auto TrapOrZero(std::string_view literal, Body&& body) noexcept {
    decltype(body()) result{};
    Trap(literal, [&] { result = std::forward<Body>(body)(); });
    return result;
}

template <class LineFor, class Body>
auto TrapWithOrZero(LineFor&& lineFor, Body&& body) noexcept {
    decltype(body()) result{};
    TrapWith(std::forward<LineFor>(lineFor), [&] { result = std::forward<Body>(body)(); });
    return result;
}

}  // namespace varkan
