// SPDX-License-Identifier: MIT
#pragma once
// Just enough of a JSON reader for the match records: objects, arrays,
// strings, integers. Keeps object keys in the order written.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tt::test {

// Parses JSON text into a tree of values by recursive descent. Parse starts a cursor at zero and
// hands it by reference to the private helpers, each of which moves it past what it has read;
// ParseValue calls itself for nested objects and arrays. Malformed input and failed lookups
// surface as exceptions, so a test needs no error checks of its own.
struct Json {
  // Tells which member below holds the value; the others keep their defaults.
  enum class Kind { Null, Number, String, Array, Object } kind = Kind::Null;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> fields;

  // A linear search, so the first of two equal keys wins. A value that is not an object has no
  // fields and throws too.
  const Json& operator[](std::string_view key) const {
    for (const auto& [k, v] : fields) {
      if (k == key) return v;
    }
    throw std::out_of_range("no key " + std::string(key));
  }
  const Json& operator[](std::size_t i) const { return items.at(i); }
  // Strings and numbers have no fields, so their size is 0.
  std::size_t size() const { return kind == Kind::Array ? items.size() : fields.size(); }
  int Int() const { return static_cast<int>(number); }

  static Json Parse(std::string_view source) {
    std::size_t at = 0;
    Json value = ParseValue(source, at);
    SkipSpace(source, at);
    if (at != source.size()) throw std::runtime_error("trailing text in JSON");
    return value;
  }

 private:
  static void SkipSpace(std::string_view s, std::size_t& at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\t' || s[at] == '\r')) ++at;
  }
  static void Expect(std::string_view s, std::size_t& at, char c) {
    SkipSpace(s, at);
    if (at >= s.size() || s[at] != c) throw std::runtime_error(std::string("JSON: expected ") + c);
    ++at;
  }
  static std::string ParseString(std::string_view s, std::size_t& at) {
    Expect(s, at, '"');
    std::string out;
    while (at < s.size() && s[at] != '"') {
      // Steps over the backslash so that an escaped quote is added to the text instead of ending
      // it.
      if (s[at] == '\\') ++at;
      out += s.at(at++);
    }
    Expect(s, at, '"');
    return out;
  }
  static Json ParseValue(std::string_view s, std::size_t& at) {
    SkipSpace(s, at);
    Json v;
    if (at >= s.size()) throw std::runtime_error("JSON: unexpected end");
    if (s[at] == '{') {
      v.kind = Kind::Object;
      ++at;
      SkipSpace(s, at);
      // The checked at() throws when the text ends before the closing brace, where plain indexing
      // would read past the end.
      while (s.at(at) != '}') {
        std::string key = ParseString(s, at);
        Expect(s, at, ':');
        v.fields.emplace_back(std::move(key), ParseValue(s, at));
        SkipSpace(s, at);
        if (s.at(at) == ',') ++at, SkipSpace(s, at);
      }
      ++at;
    } else if (s[at] == '[') {
      v.kind = Kind::Array;
      ++at;
      SkipSpace(s, at);
      while (s.at(at) != ']') {
        v.items.push_back(ParseValue(s, at));
        SkipSpace(s, at);
        if (s.at(at) == ',') ++at, SkipSpace(s, at);
      }
      ++at;
    } else if (s[at] == '"') {
      v.kind = Kind::String;
      v.text = ParseString(s, at);
    } else {
      v.kind = Kind::Number;
      std::size_t used = 0;
      // Copies at most 32 characters, not the whole rest of the record. For "42,..." used becomes
      // 2 and the cursor stops at the comma; text that is no number, such as true or null, makes
      // stod throw.
      v.number = std::stod(std::string(s.substr(at, 32)), &used);
      at += used;
    }
    return v;
  }
};

}  // namespace tt::test
