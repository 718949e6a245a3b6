// A small streaming JSON writer for the runner's state and trace output.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TJsonWriter {
public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void Int(std::int64_t value);
  void Bool(bool value);
  void String(std::string_view value);
  void Null();

  // A key with its value: booleans as true/false, other integers as numbers, text as strings.
  template <class T> void Field(std::string_view key, const T& value) {
    Key(key);
    if constexpr (std::is_same_v<T, bool>) Bool(value);
    else if constexpr (std::is_integral_v<T>) Int(static_cast<std::int64_t>(value));
    else String(value);
  }

  const std::string& Text() const { return out_; }

private:
  void BeforeValue();
  std::string out_;
  std::vector<bool> first_; // per open container: nothing written into it yet
  bool afterKey_ = false;
};
