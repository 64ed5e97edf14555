#include "core/parser/operand.h"

#include <array>
#include <cmath>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/parser/text_rules.h"

namespace varkan {
namespace {

using namespace parser_text;



// Reads a text that passed IsNumberText; false when its magnitude is beyond the double range.
bool ReadNumberText(std::string_view text, double& value) {
    try {
        value = ReadStrict(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// π as the 15-digit decimal the whole evaluator uses.
constexpr double kPi = 3.14159265358979;

// mantissa × 10^exponent, the power computed as such.
double Scaled(double mantissa, int exponent) { return mantissa * std::pow(10.0, exponent); }

// Physical constants: CODATA 1986 recommended values (Cohen & Taylor, Rev. Mod. Phys. 59, 1121
// (1987)), as the program has always offered them; g is the standard acceleration of gravity.
const std::array<NamedConstant, 21>& ConstantTable() {
    static const std::array<NamedConstant, 21> table = {{
        {"pi", kPi, "pi"},
        {"PI", kPi, "pi"},
        {"pi2", kPi / 2, "pi / 2"},
        {"pi3", kPi / 3, "pi / 3"},
        {"pi4", kPi / 4, "pi / 4"},
        {"e", 2.71828182845905, "Euler's number"},
        {"eu", 0.577215664901533, "Euler-Mascheroni constant"},
        {"phi", 1.61803398874989, "golden ratio"},
        {"g", 9.80665, "standard gravity, m/s2"},
        {"G", Scaled(6.672, -11), "gravitational constant"},
        {"R", 8.31451, "gas constant"},
        {"eps", Scaled(8.854187817, -12), "vacuum permittivity"},
        {"mu", Scaled(12.566370614, -7), "vacuum permeability"},
        {"c", Scaled(2.99792458, 8), "speed of light"},
        {"q", Scaled(1.60217733, -19), "elementary charge"},
        {"me", Scaled(9.1093897, -31), "electron mass"},
        {"mp", Scaled(1.6726231, -27), "proton mass"},
        {"mn", Scaled(1.6749286, -27), "neutron mass"},
        {"K", Scaled(1.380658, -23), "Boltzmann constant"},
        {"h", Scaled(6.6260755, -34), "Planck constant"},
        {"A", Scaled(6.0221367, 23), "Avogadro constant"},
    }};
    return table;
}

OperandResult Fail(int error, std::string_view placeholder) {
    OperandResult r;
    r.kind = OperandResult::Failure;
    r.error = error;
    r.placeholder = placeholder;
    return r;
}

OperandResult ValueOf(double value) {
    OperandResult r;
    r.kind = OperandResult::Value;
    r.value = value;
    return r;
}

// Constant reference "name#" (or "pi" in any letter case). Returns false when the text is
// not a constant reference at all.
bool ReadConstant(std::string_view text, const std::function<double()>& nowSerial, OperandResult& out) {
    std::string_view name;
    if (EqualsIgnoringCase(text, "pi")) {
        name = text;
    } else if (!text.empty() && text.back() == '#') {
        name = text.substr(0, text.size() - 1);
    } else {
        return false;
    }
    for (const auto& c : ConstantTable()) {
        if (c.name == name) {
            out = ValueOf(c.value);
            return true;
        }
    }
    // Date serials: whole days since 30 December 1899, the fraction being the time of day.
    const bool isDate = EqualsIgnoringCase(name, "DATE");
    const bool isTime = EqualsIgnoringCase(name, "TIME");
    if (isDate || isTime || EqualsIgnoringCase(name, "NOW")) {
        const double now = nowSerial ? nowSerial() : 0.0;
        const double days = std::floor(now);
        out = ValueOf(isDate ? days : isTime ? now - days : now);
        out.readsClock = true;
        return true;
    }
    out = Fail(kUnknownConstant, name);
    return true;
}

struct UnitPrefix { std::string_view text; double factor; };
constexpr UnitPrefix kPrefixes[] = {
    {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\xC2\xB5", 1e-6}, {"m", 1e-3},
    {"c", 1e-2},  {"k", 1e3},  {"M", 1e6},  {"G", 1e9},         {"T", 1e12},
};

struct Unit { std::string_view text; double factor; };
// The suffix only scales the number; "g" takes grams to kilograms.
constexpr Unit kUnits[] = {
    {"s", 1}, {"Hz", 1}, {"m", 1}, {"rad", 1}, {"Rad", 1}, {"RAD", 1}, {"S", 1}, {"V", 1},
    {"A", 1}, {"W", 1},  {"F", 1}, {"bar", 1}, {"Pa", 1},  {"Nm", 1},  {"Ohm", 1}, {"ohm", 1},
    {"g", 0.001},
};

// Number with a unit suffix: digits, signs and points, then a unit that starts with a letter.
bool ReadNumberWithUnit(std::string_view text, double& value) {
    std::size_t i = 0;
    bool digits = false;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            ++i;
        } else if (c == '+' || c == '-' || c == '.') {
            ++i;
        } else if ((c == 'E' || c == 'e') && digits && i + 1 < text.size() &&
                   (IsDigit(text[i + 1]) || text[i + 1] == '+' || text[i + 1] == '-')) {
            ++i;
        } else if (IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
            break;  // the unit starts here
        } else {
            return false;
        }
    }
    // A unit must follow a number part that has at least one digit: "e5m" is a name, not 0 m.
    if (i == 0 || i == text.size() || !digits) return false;
    std::string_view unit = text.substr(i);
    double scale = 1.0;
    for (const auto& p : kPrefixes) {
        if (unit.size() > p.text.size() && unit.substr(0, p.text.size()) == p.text) {
            scale = p.factor;
            unit.remove_prefix(p.text.size());
            break;
        }
    }
    for (const auto& u : kUnits) {
        if (u.text == unit) {
            try {
                value = ReadLenient(text.substr(0, i)) * scale * u.factor;
            } catch (const Error&) {
                return false;  // beyond the double range: not a readable number with unit
            }
            return std::isfinite(value);
        }
    }
    return false;
}

enum class Dms { Angle, Malformed, NotDms };

// Degree-minute-second angle "12d30m15s": degrees before "d", minutes up to "m", seconds up to "s".
Dms ReadDms(std::string_view text, double& value) {
    const auto npos = std::string_view::npos;
    const std::size_t d = text.find('d');
    if (d == npos) return Dms::NotDms;
    std::size_t m = text.find('m');
    if (m == npos) m = d;
    const std::size_t s = text.find('s');
    const std::string_view degrees = text.substr(0, d);
    const std::string_view minutes = m > d ? text.substr(d + 1, m - d - 1) : std::string_view();
    std::string_view seconds = (s != npos && s > m) ? text.substr(m + 1, s - m - 1) : std::string_view();
    if (seconds.empty() && m == text.size() - 1) seconds = "0";
    const int failing = !IsNumberText(degrees) + !IsNumberText(minutes) + !IsNumberText(seconds);
    if (failing == 1) return Dms::Malformed;
    if (failing > 1) return Dms::NotDms;
    if (s != npos && s != text.size() - 1) return Dms::Malformed;
    double deg = 0, min = 0, sec = 0;
    if (!ReadNumberText(degrees, deg) || !ReadNumberText(minutes, min) || !ReadNumberText(seconds, sec))
        return Dms::Malformed;
    if (min > 60 || sec > 60) return Dms::Malformed;
    value = (sec / 60 + min) / 60 + deg;
    return std::isfinite(value) ? Dms::Angle : Dms::Malformed;
}

bool IsName(std::string_view text) {
    if (text.empty() || !(IsLetter(text[0]) || text[0] == '_')) return false;
    for (const char c : text.substr(1))
        if (!(IsLetter(c) || IsDigit(c) || c == '_')) return false;
    return true;
}

}  // namespace

bool IsNumberText(std::string_view text) {
    if (text.empty()) return false;
    // "." needs a digit somewhere in the mantissa; a leading "." stands for "0." when more follows.
    std::size_t i = 0;
    bool digits = false;
    if (text[0] == '.' && text.size() > 1) {
        digits = true;  // the "0" put in front
    }
    while (i < text.size() && IsDigit(text[i])) { ++i; digits = true; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

OperandResult ReadOperand(std::string_view text, bool unitConversion, bool dmsConversion,
                          const std::function<double()>& nowSerial) {
    OperandResult result;
    if (ReadConstant(text, nowSerial, result)) return result;
    double value = 0.0;
    if (unitConversion && ReadNumberWithUnit(text, value)) return ValueOf(value);
    if (IsNumberText(text)) {
        if (ReadNumberText(text, value)) return ValueOf(value);
        return Fail(kSyntaxErrorIn, text);  // beyond the double range
    }
    if (dmsConversion) {
        switch (ReadDms(text, value)) {
            case Dms::Angle: return ValueOf(value);
            case Dms::Malformed: return Fail(kWrongDmsFormat, {});
            case Dms::NotDms: break;
        }
    }
    if (IsName(text)) {
        result.kind = OperandResult::Name;
        return result;
    }
    return Fail(kSyntaxErrorIn, text);
}

std::span<const NamedConstant> Constants() { return ConstantTable(); }

}  // namespace varkan
