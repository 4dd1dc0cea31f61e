/*
 * Implements a tagged value: _type says which storage is live, with scalars in a union, text in
 * _string and containers behind owning pointers. _vector is non-null exactly for VECTOR and _map
 * exactly for MAP; constructors, copies and moves keep this rule, and the mutable accessors and
 * operator== dereference on the strength of it. Numeric reads without a case of their own go
 * through asDouble().
 */
#include "platform/base/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace platform {

const Value Value::Null;

namespace {
// Static storage lets the const accessors return a reference to an empty container that outlives
// the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

std::string numberToString(double v)
{
    std::ostringstream out;
    // 17 significant digits are enough to read a double back exactly, at the price of longer text:
    // 0.1 prints as 0.10000000000000001.
    out.precision(17);
    out << v;
    return out.str();
}

// A number out of the int range holds to its nearest end; NaN reads as 0.
int saturatedInt(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    // The value is in range by now, which matters because converting an out-of-range double to int
    // is undefined. The fraction is cut toward zero: -2.9 gives -2.
    return static_cast<int>(v);
}
} // namespace

Value::Value() = default;
Value::Value(int v) : _type(Type::INTEGER)
{
    _scalar.intValue = v;
}
Value::Value(unsigned int v) : _type(Type::INTEGER)
{
    // Above the int range the same bits are kept as a negative number: 4000000000 is stored as
    // -294967296, and asUnsignedInt() turns it back.
    _scalar.intValue = static_cast<int>(v);
}
Value::Value(float v) : _type(Type::FLOAT)
{
    _scalar.floatValue = v;
}
Value::Value(double v) : _type(Type::DOUBLE)
{
    _scalar.doubleValue = v;
}
Value::Value(bool v) : _type(Type::BOOLEAN)
{
    _scalar.boolValue = v;
}
// A null pointer gives an empty STRING, not a NONE value.
Value::Value(const char* v) : _type(Type::STRING), _string(v != nullptr ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other)
{
    copyFrom(other);
}
Value::Value(Value&& other) noexcept
    : _type(other._type), _scalar(other._scalar), _string(std::move(other._string)), _vector(std::move(other._vector)),
      _map(std::move(other._map))
{
    // The pointers were moved out, so the tag must follow, or accessors would dereference null.
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copying first lets other be an element inside this value's own vector or map, and leaves
        // this value unchanged if an allocation throws.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        _type = other._type;
        _scalar = other._scalar;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::copyFrom(const Value& other)
{
    _type = other._type;
    _scalar = other._scalar;
    _string = other._string;
    // Nested values are copied recursively, so the two values share no containers.
    _vector = other._vector ? std::make_unique<ValueVector>(*other._vector) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
}

double Value::asDouble() const
{
    switch (_type) {
    case Type::INTEGER:
        return _scalar.intValue;
    case Type::FLOAT:
        return _scalar.floatValue;
    case Type::DOUBLE:
        return _scalar.doubleValue;
    case Type::BOOLEAN:
        return _scalar.boolValue ? 1.0 : 0.0;
    case Type::STRING:
        // Reads the leading number and ignores the rest: "12px" gives 12, and text that starts
        // with no number gives 0.
        return std::strtod(_string.c_str(), nullptr);
    default:
        return 0.0;
    }
}

int Value::asInt() const
{
    switch (_type) {
    case Type::INTEGER:
        return _scalar.intValue;
    case Type::STRING:
        // Parsing stops at the first non-digit, so "3.9" gives 3 and "1e3" gives 1.
        return static_cast<int>(std::strtol(_string.c_str(), nullptr, 10));
    default:
        return saturatedInt(asDouble());
    }
}

unsigned int Value::asUnsignedInt() const
{
    if (_type == Type::STRING) {
        return static_cast<unsigned int>(std::strtoul(_string.c_str(), nullptr, 10));
    }
    return static_cast<unsigned int>(asInt());
}

float Value::asFloat() const
{
    return _type == Type::FLOAT ? _scalar.floatValue : static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::BOOLEAN:
        return _scalar.boolValue;
    case Type::STRING:
        // Just these three texts are false; "0.0" and "False" read as true.
        return !(_string.empty() || _string == "0" || _string == "false");
    default:
        // NONE, VECTOR and MAP give 0.0 in asDouble(), so even a filled container reads as false.
        return asDouble() != 0.0;
    }
}

std::string Value::asString() const
{
    switch (_type) {
    case Type::STRING:
        return _string;
    case Type::INTEGER:
        return std::to_string(_scalar.intValue);
    case Type::FLOAT:
        return numberToString(_scalar.floatValue);
    case Type::DOUBLE:
        return numberToString(_scalar.doubleValue);
    case Type::BOOLEAN:
        return _scalar.boolValue ? "true" : "false";
    default:
        return "";
    }
}

const ValueVector& Value::asValueVector() const
{
    return _vector ? *_vector : kEmptyVector;
}

ValueVector& Value::asValueVector()
{
    // Unlike the const overload, this turns a value of another kind into an empty vector and
    // discards what it held.
    if (_type != Type::VECTOR) {
        *this = Value(ValueVector {});
    }
    return *_vector;
}

const ValueMap& Value::asValueMap() const
{
    return _map ? *_map : kEmptyMap;
}

ValueMap& Value::asValueMap()
{
    // The same conversion lets a NONE value be filled as a map directly.
    if (_type != Type::MAP) {
        *this = Value(ValueMap {});
    }
    return *_map;
}

bool Value::operator==(const Value& other) const
{
    // Kinds are not converted for comparison: INTEGER 1 and DOUBLE 1.0 differ.
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::INTEGER:
        return _scalar.intValue == other._scalar.intValue;
    case Type::FLOAT:
        return _scalar.floatValue == other._scalar.floatValue;
    case Type::DOUBLE:
        return _scalar.doubleValue == other._scalar.doubleValue;
    case Type::BOOLEAN:
        return _scalar.boolValue == other._scalar.boolValue;
    case Type::STRING:
        return _string == other._string;
    case Type::VECTOR:
        // Elements are compared through this same operator, so nested containers are compared in
        // depth.
        return *_vector == *other._vector;
    case Type::MAP:
        return *_map == *other._map;
    }
    return false;
}

} // namespace platform
