/*
 * Builds the one run-log line a trapped error writes: text 323 in the current language, or a
 * handler's literal, followed by the description.
 */
#include "core/common/trap.h"

namespace varkan {

std::string ErrorLineText(ErrorLine form, std::string_view description) {
    std::string line = Text(323);
    if (form == ErrorLine::PrefixColon) line += " : ";
    line += description;
    return line;
}

std::string ErrorLineText(std::string_view literal, std::string_view description) {
    std::string line(literal);
    line += description;
    return line;
}

}  // namespace varkan
