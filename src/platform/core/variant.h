#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/color.h"
#include "platform/core/date.h"
#include "platform/core/encodings.h"
#include "platform/core/object.h"

namespace platform {

// A fixed-point amount in ten-thousandths, kept only so that such a value can be stored and refused.
struct Currency {
  std::int64_t tenThousandths = 0;
  friend bool operator==(const Currency&, const Currency&) = default;
};

// A value of one of a fixed set of kinds. There is no ordering and no hashing, only KeyEquals.
class Variant {
 public:
  enum class Kind { Empty, Integer, Int64, Single, Double, Currency, Date, String, Boolean, Color, Object };

  Variant() = default;
  Variant(std::int32_t value) : value_(value) {}
  Variant(std::int64_t value) : value_(value) {}
  Variant(float value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(platform::Currency value) : value_(value) {}
  Variant(const platform::Date& value) : value_(value) {}
  // Only a real bool is a Boolean: a string literal or a pointer never converts to one here.
  template <class B>
  requires std::same_as<B, bool> Variant(B value) : value_(value) {}
  Variant(platform::Color value) : value_(value) {}
  // Texts are UTF-8 unless given as EncodedText.
  Variant(const char* utf8) : Variant(std::string(utf8)) {}
  Variant(std::string_view utf8) : Variant(std::string(utf8)) {}
  Variant(std::string utf8) : value_(EncodedText{std::move(utf8), Encodings::UTF8()}) {}
  Variant(EncodedText text) : value_(std::move(text)) {}
  Variant(std::nullptr_t) : value_(ObjectPtr()) {}
  Variant(ObjectPtr object) : value_(std::move(object)) {}
  template <class T>
  requires std::derived_from<T, platform::Object> Variant(std::shared_ptr<T> object)
      : value_(ObjectPtr(std::move(object))) {}

  // The nil object (kind Object, null pointer).
  static Variant Nil() { return Variant(ObjectPtr()); }

  Kind Type() const { return static_cast<Kind>(value_.index()); }
  // 0 Empty, 2 Integer, 3 Int64, 4 Single, 5 Double, 6 Currency, 7 Date, 8 String, 9 Object (nil included),
  // 11 Boolean, 16 Color.
  int VarType() const;
  bool IsEmpty() const { return Type() == Kind::Empty; }
  bool IsNil() const;
  // The object as T, or null (also for other kinds).
  template <class T>
  std::shared_ptr<T> As() const {
    const ObjectPtr* object = std::get_if<ObjectPtr>(&value_);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
  }

  // Each value comes back as stored. Conversions: between the numeric kinds (a fraction is dropped for the
  // integer kinds; a value outside their range fails), numbers to text with Str and text to numbers with
  // Val, Boolean to and from "True"/"False" (case ignored). Anything else raises TypeMismatchException.
  bool BooleanValue() const;
  std::int32_t IntegerValue() const;
  std::int64_t Int64Value() const;
  double DoubleValue() const;
  // The text as UTF-8 (converted from its encoding; raw bytes unchanged).
  std::string StringValue() const;
  // The stored text with its encoding; String kind only.
  EncodedText EncodedTextValue() const;
  platform::Date DateValue() const;
  platform::Color ColorValue() const;
  // Object kind only (nil gives null).
  ObjectPtr ObjectValue() const;

  // Dictionary key equality: same kind and value; texts ignoring letter case; objects by identity.
  friend bool KeyEquals(const Variant& a, const Variant& b);

 private:
  // In the order of Kind.
  std::variant<std::monostate, std::int32_t, std::int64_t, float, double, platform::Currency, platform::Date,
               EncodedText, bool, platform::Color, ObjectPtr>
      value_;
};

bool KeyEquals(const Variant& a, const Variant& b);

}  // namespace platform
