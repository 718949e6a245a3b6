// The JSON writer: commas between members, escapes in strings.
#include "sim/JsonWriter.h"

#include <cstdio>

// Builds JSON text in one growing string, with first_ holding a flag for each open object or
// array. Values go through BeforeValue, which adds a comma unless the value is the first in its
// container or follows its key. Key writes its name through String, so the comma lands before the
// key, and afterKey_ then keeps one from landing before the value: {"a":1,"b":2}. Begin and End
// calls must pair up, as each End pops a flag.
void TJsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void TJsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
}

void TJsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
}

void TJsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
}

void TJsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
}

void TJsonWriter::Key(std::string_view key) {
  String(key);
  out_ += ':';
  afterKey_ = true;
}

void TJsonWriter::Int(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void TJsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void TJsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void TJsonWriter::String(std::string_view value) {
  BeforeValue();
  out_ += '"';
  for (const char c : value) {
    switch (c) {
    case '"': out_ += "\\\""; break;
    case '\\': out_ += "\\\\"; break;
    case '\n': out_ += "\\n"; break;
    case '\r': out_ += "\\r"; break;
    case '\t': out_ += "\\t"; break;
    default:
      // Control characters, and the game's single-byte text read as Latin-1, as escapes.
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out_ += escaped;
      } else {
        out_ += c;
      }
    }
  }
  out_ += '"';
}
