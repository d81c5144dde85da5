// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/RankedRequests.h"

#include <algorithm>
#include <array>
#include <map>


namespace pomavert::server {
namespace {

// One value of the flat objects these requests are: a whole number, a
// string without escapes, or a pair of whole numbers.
using JsonValue = std::variant<std::uint64_t, std::string, std::array<std::uint64_t, 2>>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

// A strict reader of just these objects; it never reads past the body.
class StrictJsonReader {
 public:
  // Keeps a view and no copy, so the body must outlive the reader.
  explicit StrictJsonReader(std::string_view text) : text_(text) {}

  // Reads a single object and fills `why` on the first thing it cannot accept. Which names are
  // right is left to RequestFields: an empty object passes here and fails there for its missing
  // fields.
  std::optional<JsonObject> ReadObject(std::string& why) {
    JsonObject object;
    Blanks();
    if (!Take('{')) return Fail(why, "the body is not a JSON object");
    Blanks();
    if (!Take('}')) {
      // After a comma another field must follow, so {"level":1,} fails at the brace where a name
      // was expected.
      do {
        Blanks();
        std::string name;
        if (!String(name)) return Fail(why, "a field's name is not a plain string");
        Blanks();
        if (!Take(':')) return Fail(why, "a field has no value");
        Blanks();
        auto value = ReadValue();
        if (!value) return Fail(why, "the field " + name + " is not a whole number, a plain string or a pair");
        // emplace keeps the first value and reports false for a name already there. That turns a
        // repeated field into a refusal, where silently choosing one of the two would hide the
        // client's mistake.
        if (!object.emplace(name, std::move(*value)).second) return Fail(why, "the field " + name + " comes twice");
        Blanks();
      } while (Take(','));
      if (!Take('}')) return Fail(why, "the body is not a JSON object");
    }
    Blanks();
    if (at_ != text_.size()) return Fail(why, "the body holds more than one JSON object");
    return object;
  }

 private:
  static std::optional<JsonObject> Fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return std::nullopt;
  }
  // Moves on only when the character matches, so a failed Take can be followed by a try for
  // another one.
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  // Printable ASCII only, no escapes: every name and value here is one.
  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') {
      const char c = text_[at_++];
      // Bytes above 0x7f are refused whether char is signed or not: they are either negative or
      // greater than 0x7e. Leaving out the backslash means that a quote always ends the string,
      // and that names can be put into error messages as they are.
      if (c < 0x20 || c > 0x7e || c == '\\') return false;
      out += c;
    }
    // False when the text ran out before the closing quote.
    return Take('"');
  }
  // No sign, fraction, exponent or leading zero; at most 12 digits.
  bool Number(std::uint64_t& out) {
    const std::size_t first = at_;
    out = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      // Stops at the thirteenth digit. Twelve digits stay far below the top of 64 bits, so the
      // multiplication above the range checks cannot overflow.
      if (at_ - first == 12) return false;
      out = out * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
    }
    // A lone 0 is fine, but 007 and an empty run of digits are not.
    if (at_ == first || (text_[first] == '0' && at_ - first > 1)) return false;
    // Looks at the next character without taking it, so 1.5 and 1e3 are refused here. Other
    // leftovers, as in 12abc, fail when the caller looks for a comma or a bracket.
    return at_ == text_.size() || (text_[at_] != '.' && text_[at_] != 'e' && text_[at_] != 'E');
  }
  // The first character decides the kind. Pairs hold numbers only, so nothing nests and the reader
  // never calls itself, whatever the body.
  std::optional<JsonValue> ReadValue() {
    if (at_ < text_.size() && text_[at_] == '"') {
      std::string text;
      if (!String(text)) return std::nullopt;
      return text;
    }
    if (Take('[')) {
      std::array<std::uint64_t, 2> pair{};
      Blanks();
      if (!Number(pair[0])) return std::nullopt;
      Blanks();
      if (!Take(',')) return std::nullopt;
      Blanks();
      if (!Number(pair[1])) return std::nullopt;
      Blanks();
      if (!Take(']')) return std::nullopt;
      return pair;
    }
    std::uint64_t number = 0;
    if (!Number(number)) return std::nullopt;
    return number;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The object's fields, checked against the names the request has.
class RequestFields {
 public:
  RequestFields(std::string_view body, std::initializer_list<std::string_view> names) {
    // Checked before any parsing; a body of exactly kRankedBodyBytes is still read.
    if (body.size() > kRankedBodyBytes) {
      why_ = "the body is longer than 1024 bytes";
      return;
    }
    auto object = StrictJsonReader(body).ReadObject(why_);
    if (!object) return;
    // This loop refuses names too many and the next one names too few, so past both the object has
    // exactly the names asked for.
    for (const auto& [name, value] : *object)
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        why_ = "the field " + name + " is not one of this request's";
        return;
      }
    for (const std::string_view name : names)
      if (!object->contains(name)) {
        why_ = "the field " + std::string(name) + " is missing";
        return;
      }
    // Set only once every name is known to be there. The getters below rely on it: they use find()
    // without testing for end(), and may be asked only for names given to the constructor.
    object_ = std::move(*object);
    // A protocol of the wrong type has already set its own reason inside Number, which the
    // why_.empty() test keeps. A 2 passes Number and gets the message about the protocol.
    if (Number("protocol", 0, 1'000'000) != std::optional<std::uint64_t>(kRankedProtocol) && why_.empty())
      why_ = "this server speaks protocol 1";
  }

  // An empty reason means success, so every failure has to set one.
  bool Good() const { return why_.empty(); }
  const std::string& Why() const { return why_; }

  // The number in lowest..highest; nothing (and the reason kept) else.
  std::optional<std::uint64_t> Number(std::string_view name, std::uint64_t lowest, std::uint64_t highest) {
    // Once something failed, the getters do nothing, so the reason told is that of the first
    // fault. The readers can thus fetch all their fields and ask Good() once at the end.
    if (!Good()) return std::nullopt;
    const auto* number = std::get_if<std::uint64_t>(&object_.find(name)->second);
    if (!number || *number < lowest || *number > highest) {
      why_ = "the field " + std::string(name) + " is not a whole number from " + std::to_string(lowest) + " to " +
             std::to_string(highest);
      return std::nullopt;
    }
    return *number;
  }

  // The range is tested on the 64-bit values, before they are narrowed to int for MakeCell.
  std::optional<Cell> CellField(std::string_view name) {
    if (!Good()) return std::nullopt;
    const auto* pair = std::get_if<std::array<std::uint64_t, 2>>(&object_.find(name)->second);
    if (!pair || (*pair)[0] < 1 || (*pair)[0] > 9 || (*pair)[1] < 1 || (*pair)[1] > 9) {
      why_ = "the field " + std::string(name) + " is not a cell [x, y] with x and y from 1 to 9";
      return std::nullopt;
    }
    return MakeCell(static_cast<int>((*pair)[0]), static_cast<int>((*pair)[1]));
  }

  // A value that is no string is refused with the same words as a malformed id.
  std::optional<RankedGameId> Game() {
    if (!Good()) return std::nullopt;
    const auto* text = std::get_if<std::string>(&object_.find("game")->second);
    auto game = text ? ParseGameId(*text) : std::nullopt;
    if (!game) why_ = "the field game is not 32 lowercase hex digits";
    return game;
  }

 private:
  JsonObject object_;
  std::string why_;
};

// Both bounds fit in 32 bits, so the casts to std::uint32_t in the readers below lose nothing.
constexpr std::uint64_t kMaxCount = 0x7fffffff;
constexpr std::uint64_t kMaxMs = 0xffffffff;

template <class Request>
RequestRead<Request> NotRead(const RequestFields& fields) {
  return {std::nullopt, fields.Why()};
}

}  // namespace

std::string GameIdText(const RankedGameId& game) { return DealtGameIdText(game); }

// The protocol writes the id in lowercase only; the replay's reader is
// lenient about case, the requests are not.
std::optional<RankedGameId> ParseGameId(std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
  return ParseDealtGameId(text);
}

// The value may be dereferenced only after Good(), which is true only if every getter returned
// one. The other two readers keep to the same order.
RequestRead<StartRequest> ReadStartRequest(std::string_view body) {
  RequestFields fields(body, {"protocol", "level"});
  const auto level = fields.Number("level", kLowestLevel, kPlayableLevels);
  if (!fields.Good()) return NotRead<StartRequest>(fields);
  return {StartRequest{static_cast<int>(*level)}, {}};
}

// Fields are checked in the order written here, not in that of the body: with a bad game id and a
// bad cell, the id is the one reported.
RequestRead<MoveRequest> ReadMoveRequest(std::string_view body) {
  RequestFields fields(body, {"protocol", "game", "move", "from", "to", "ms"});
  const auto game = fields.Game();
  const auto move = fields.Number("move", 1, kMaxCount);
  const auto from = fields.CellField("from");
  const auto to = fields.CellField("to");
  const auto ms = fields.Number("ms", 0, kMaxMs);
  if (!fields.Good()) return NotRead<MoveRequest>(fields);
  return {MoveRequest{*game, static_cast<std::uint32_t>(*move), *from, *to, static_cast<std::uint32_t>(*ms)}, {}};
}

RequestRead<ResumeRequest> ReadResumeRequest(std::string_view body) {
  RequestFields fields(body, {"protocol", "game", "resume", "ms"});
  const auto game = fields.Game();
  const auto resume = fields.Number("resume", 1, kMaxCount);
  const auto ms = fields.Number("ms", 0, kMaxMs);
  if (!fields.Good()) return NotRead<ResumeRequest>(fields);
  return {ResumeRequest{*game, static_cast<std::uint32_t>(*resume), static_cast<std::uint32_t>(*ms)}, {}};
}

}  // namespace pomavert::server
