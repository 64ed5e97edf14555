#pragma once
// Sets CurrentLanguage for a scope and restores the previous one when the scope ends, also
// when an assertion leaves the test early, so no later test runs in a stray language.
#include <cstdint>

#include "core/common/texts.h"

namespace varkan::test {

class LanguageScope {
public:
    explicit LanguageScope(std::int16_t language) : saved_(CurrentLanguage) { CurrentLanguage = language; }
    ~LanguageScope() { CurrentLanguage = saved_; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    void set(std::int16_t language) { CurrentLanguage = language; }

private:
    std::int16_t saved_;
};

}  // namespace varkan::test
