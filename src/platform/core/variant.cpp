/*
 * Reads a stored value back as a requested type, converting between some kinds and throwing
 * TypeMismatchException otherwise. Numeric reads funnel through DoubleValue, whose result the
 * integer readers narrow with TruncateInto, after shortcuts for kinds they can return exactly.
 * Date, Color, Object and encoded-text reads accept only their own kind. VarType and KeyEquals
 * work from the index of the alternative held in value_.
 */
#include "platform/core/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace platform {
namespace {

// Merges several lambdas into one visitor for std::visit. An exact non-template match wins, so a
// trailing const auto& lambda catches just the kinds without a lambda of their own.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// clang 14 does not deduce aggregate template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

[[noreturn]] void Mismatch(const char* target, int varType) {
  throw TypeMismatchException(std::string("A value of VarType ") + Str(varType) + " cannot be read as " +
                              target + ".");
}

// The fraction dropped; nothing outside [low, high] (or NaN) converts.
template <class I>
bool TruncateInto(double value, I& out) {
  // Truncating before the range test lets 2147483647.9 become the Integer 2147483647, while
  // 2147483648.0 fails.
  const double t = std::trunc(value);
  // Both bounds are exact doubles: -2^31 / -2^63 and 2^31 / 2^63.
  constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
  // The maximum of a 64-bit integer has no exact double and would round up to 2^63, hence the
  // negated minimum with a strict upper comparison.
  constexpr double high = -low;
  if (!(t >= low && t < high)) return false;
  out = static_cast<I>(t);
  return true;
}

// Shortest text of the single-precision value, as Str does for doubles.
std::string StrSingle(float value) {
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";
  char buffer[64];
  // The float overload writes 0.1f as "0.1"; widened to double first, it would show
  // 0.10000000149011612. Infinity takes the second branch.
  const auto result = std::fabs(value) < 1e15f
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

int Variant::VarType() const {
  // Indexed by the alternative's position in value_, so a new kind needs its code at the same
  // place here. Boolean, at index 8, gives 11.
  constexpr int kCodes[] = {0, 2, 3, 4, 5, 6, 7, 8, 11, 16, 9};
  return kCodes[value_.index()];
}

bool Variant::IsNil() const {
  const ObjectPtr* object = std::get_if<ObjectPtr>(&value_);
  return object != nullptr && *object == nullptr;
}

bool Variant::BooleanValue() const {
  if (const bool* b = std::get_if<bool>(&value_)) return *b;
  if (Type() == Kind::String) {
    const std::string text = StringValue();
    if (TextEquals(text, "True")) return true;
    if (TextEquals(text, "False")) return false;
  }
  Mismatch("a Boolean", VarType());
}

// A bool ends in the generic lambda and is refused, because that exact match beats promotion to
// std::int32_t.
double Variant::DoubleValue() const {
  return std::visit(Overloaded{
                        [](std::int32_t v) { return static_cast<double>(v); },
                        [](std::int64_t v) { return static_cast<double>(v); },
                        [](float v) { return static_cast<double>(v); },
                        [](double v) { return v; },
                        [](platform::Currency v) { return static_cast<double>(v.tenThousandths) / 10000.0; },
                        [](const EncodedText& v) { return Val(v.ToUtf8()); },
                        [this](const auto&) -> double { Mismatch("a number", VarType()); },
                    },
                    value_);
}

// Kinds with no numeric reading already fail inside DoubleValue; the mismatch raised here means
// out of range or NaN.
std::int32_t Variant::IntegerValue() const {
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value_)) return *i;
  std::int32_t out = 0;
  if (!TruncateInto(DoubleValue(), out)) Mismatch("an Integer", VarType());
  return out;
}

// Int64 and Currency bypass double, which holds every whole number exactly only up to 2^53. The
// integer division drops the fraction toward zero, as TruncateInto does: -19999 ten-thousandths
// give -1.
std::int64_t Variant::Int64Value() const {
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value_)) return *i;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value_)) return *i;
  if (const platform::Currency* c = std::get_if<platform::Currency>(&value_))
    return c->tenThousandths / 10000;
  std::int64_t out = 0;
  if (!TruncateInto(DoubleValue(), out)) Mismatch("an Int64", VarType());
  return out;
}

std::string Variant::StringValue() const {
  return std::visit(
      Overloaded{
          [](std::int32_t v) { return Str(v); },
          [](std::int64_t v) { return Str(v); },
          [](float v) { return StrSingle(v); },
          [](double v) { return Str(v); },
          [](platform::Currency v) { return Str(static_cast<double>(v.tenThousandths) / 10000.0); },
          [](const EncodedText& v) { return v.ToUtf8(); },
          [](bool v) { return std::string(v ? "True" : "False"); },
          [this](const auto&) -> std::string { Mismatch("a String", VarType()); },
      },
      value_);
}

EncodedText Variant::EncodedTextValue() const {
  if (const EncodedText* t = std::get_if<EncodedText>(&value_)) return *t;
  Mismatch("an encoded String", VarType());
}

platform::Date Variant::DateValue() const {
  if (const platform::Date* d = std::get_if<platform::Date>(&value_)) return *d;
  Mismatch("a Date", VarType());
}

platform::Color Variant::ColorValue() const {
  if (const platform::Color* c = std::get_if<platform::Color>(&value_)) return *c;
  Mismatch("a Color", VarType());
}

ObjectPtr Variant::ObjectValue() const {
  if (const ObjectPtr* o = std::get_if<ObjectPtr>(&value_)) return *o;
  Mismatch("an Object", VarType());
}

bool KeyEquals(const Variant& a, const Variant& b) {
  // Kinds must match first, so Integer 1 and Double 1.0 are different keys, and std::get below
  // cannot throw.
  if (a.value_.index() != b.value_.index()) return false;
  return std::visit(
      [&b](const auto& left) {
        using T = std::decay_t<decltype(left)>;
        const T& right = std::get<T>(b.value_);
        if constexpr (std::is_same_v<T, EncodedText>) {
          return TextEquals(left.ToUtf8(), right.ToUtf8());
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          return true;
        } else {
          return left == right;  // objects: the same pointer
        }
      },
      a.value_);
}

}  // namespace platform
