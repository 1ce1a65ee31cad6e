/*
 * Builds a tree of nodes from JSON text and gives checked access to it. The nlohmann tokeniser
 * calls the parser back in reading order: `key` stores a name, Add gives it to the next node, and
 * a stack tracks the open containers. Nodes keep their line and share the file's name, so an
 * accessor that meets the wrong kind can say where. Such failures, like bad JSON, are thrown as
 * DataError.
 */
#include "engine/assets/DataNode.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/base/Text.h"
#include "engine/base/TextReading.h"

namespace engine {
namespace {

// Copying or destroying a tree recurses once for each level, so the depth needs a bound.
constexpr size_t MaxDepth = 100;

}  // namespace

/// Builds the tree from the tokeniser's events.
class DataNodeParser : public nlohmann::json::json_sax_t {
public:
    explicit DataNodeParser(const std::string& fileName) : _fileName(std::make_shared<std::string>(fileName)) {}

    DataNode Parse(std::string_view text) {
        _text = text;
        TextReading reading(text);
        // Points to a local, so the callbacks may use it only during this call.
        _reading = &reading;
        // The result can be ignored, because errors throw instead of returning false.
        nlohmann::json::sax_parse(reading.Begin(), reading.End(), this);
        // The root is moved out, so a parser is good for one text.
        return std::move(_root);
    }

    // The callbacks return true to make the tokeniser go on.
    bool null() override { return Add(DataNode::Kind::Null), true; }
    bool boolean(bool value) override { return Add(DataNode::Kind::Bool)._integer = value, true; }
    bool number_integer(int64_t value) override { return Add(DataNode::Kind::Integer)._integer = value, true; }
    bool number_unsigned(uint64_t value) override {
        // From 9223372036854775808 up, a number does not fit int64_t and is kept as a real, which
        // AsLong then refuses.
        return value > INT64_MAX ? number_float(static_cast<double>(value), {}) : number_integer(value);
    }
    bool number_float(double value, const std::string&) override {
        return Add(DataNode::Kind::Real)._real = value, true;
    }
    bool string(std::string& value) override { return Add(DataNode::Kind::String)._text = value, true; }
    // Only the binary formats of the library call this, not JSON text.
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(DataNode::Kind::Object); }
    bool start_array(size_t) override { return Open(DataNode::Kind::Array); }
    bool end_object() override { return _open.pop_back(), true; }
    bool end_array() override { return _open.pop_back(), true; }
    bool key(std::string& key) override {
        // Keys occur only inside objects, so the innermost open node is the object that gets this
        // member.
        if (_open.back()->Find(key)) Fail("\"" + key + "\" is given twice");
        _key = key;
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& error) override {
        if (const auto comma = TrailingComma(position)) {
            throw DataError(fmt::format("{}:{}: a comma after the last item: remove it, or add the item that it awaits",
                                        *_fileName, 1 + std::count(_text.begin(), _text.begin() + *comma, '\n')));
        }
        const std::string what = error.what();
        // The library's messages begin with an identifier in brackets; this keeps what follows "]
        // ".
        Fail("bad JSON: " + what.substr(what.find(']') + 2));
    }

private:
    /// Where the comma is, when the token read last closes a list or an object straight after one.
    std::optional<ptrdiff_t> TrailingComma(size_t position) const {
        const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        // `position` counts the characters read, so the last one is just before it. For "[1, ]" it
        // is 5: the search starts at the bracket at 4, steps over the blank and finds the comma at
        // 2.
        auto at = static_cast<ptrdiff_t>(std::min(position, _text.size())) - 1;
        while (at > 0 && isBlank(_text[at])) --at;
        if (at <= 0 || (_text[at] != ']' && _text[at] != '}')) return std::nullopt;
        do --at;
        while (at > 0 && isBlank(_text[at]));
        return _text[at] == ',' ? std::optional(at) : std::nullopt;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw DataError(fmt::format("{}:{}: {}", *_fileName, _reading->Line(), problem));
    }

    DataNode& Add(DataNode::Kind kind) {
        // Growing _children may move siblings, but those are closed already. An open node is its
        // parent's last child, and the parent gets no more until it closes, so the pointers in
        // _open stay valid.
        DataNode& node = _open.empty() ? _root : _open.back()->_children.emplace_back();
        node._kind = kind;
        node._line = _reading->Line();
        // Taking the key also clears it, so items of an array have none.
        node._key = std::exchange(_key, {});
        node._fileName = _fileName;
        return node;
    }

    bool Open(DataNode::Kind kind) {
        // A hundred containers may be open at once; the next one fails.
        if (_open.size() == MaxDepth) Fail("nested too deeply");
        _open.push_back(&Add(kind));
        return true;
    }

    // Shared with the nodes, which outlive the parser.
    std::shared_ptr<const std::string> _fileName;
    std::string_view _text;
    TextReading* _reading = nullptr;
    std::string _key;
    DataNode _root;
    std::vector<DataNode*> _open;
};

DataNode DataNode::Parse(std::string_view text, const std::string& fileName) {
    return DataNodeParser(fileName).Parse(text);
}

void DataNode::Expect(bool isRightKind, const char* kindName) const {
    // A member is named in the message, as in "speed" must be a number; an array's item or the
    // root has no key to name.
    if (!isRightKind)
        Fail(_key.empty() ? fmt::format("expected {}", kindName) : fmt::format("\"{}\" must be {}", _key, kindName));
}

bool DataNode::AsBool() const {
    Expect(_kind == Kind::Bool, "true or false");
    return _integer != 0;
}

int64_t DataNode::AsLong() const {
    // Reals are refused even when whole, such as 2.0.
    Expect(_kind == Kind::Integer, "a whole number");
    return _integer;
}

int DataNode::AsInt() const {
    // AsLong reports a wrong kind first, so this message is left for whole numbers out of range,
    // such as 3000000000.
    Expect(std::in_range<int>(AsLong()), "a number that fits 32 bits");
    return static_cast<int>(_integer);
}

double DataNode::AsDouble() const {
    Expect(IsNumber(), "a number");
    // Whole numbers are accepted too, though beyond 2^53 they may be rounded.
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& DataNode::AsString() const {
    Expect(IsString(), "a text");
    return _text;
}

const std::vector<DataNode>& DataNode::Items() const {
    Expect(IsArray(), "an array");
    return _children;
}

const std::vector<DataNode>& DataNode::Members() const {
    Expect(IsObject(), "an object");
    return _children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(_children, key, &DataNode::_key);
    // An array's items have empty keys, so without the test for an object, an empty key would find
    // one.
    return IsObject() && found != _children.end() ? &*found : nullptr;
}

// Unlike Find, this never gives null: a missing member throws, with the line where the object
// starts.
const DataNode& DataNode::At(std::string_view key) const {
    Expect(IsObject(), "an object");
    const DataNode* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& member : Members()) {
        if (std::ranges::find(keys, member._key) != keys.end()) continue;
        // The member itself fails, so the message gives its own line and not the object's.
        member.Fail("unknown member \"" + member._key + "\"" +
                    DidYouMean(member._key, std::vector<std::string>(keys.begin(), keys.end())));
    }
}

std::string DataNode::Place() const { return fmt::format("{}:{}", File(), _line); }

const std::string& DataNode::File() const {
    // A node that was not parsed has no file name, and the reference returned needs a string that
    // lasts.
    static const std::string none;
    return _fileName ? *_fileName : none;
}

void DataNode::Fail(const std::string& problem) const { throw DataError(Place() + ": " + problem); }

}  // namespace engine
