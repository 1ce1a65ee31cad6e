/*
 * Checks JSON in both directions: text is parsed into a tree of shared nodes, the tree is
 * searched, converted, merged or edited, and trees and plain values are written back as text. Text
 * and Node are the shortcuts between the two forms that many checks rely on. A fault in LoadJson
 * does not reach the caller as an exception but as null plus one logged error, which the tests
 * take from the log by its text. BeginJson opens a document that stays open until EndJson returns
 * its text, whereas a JsonWriter can also be used alone.
 */
#include "core/json/JsonExtensions.h"
#include "core/json/JsonMapperLite.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/math/Vector.h"
#include "support/EngineTest.h"

using namespace Extensions;
using testing::ElementsAre;

namespace {

using JsonTest = EngineTest;

ENGINE_ENUM(Gear, Low, High);

// Null becomes a word of its own, so a missing tree can stand in the same table as real results.
std::string Text(const JsonPtr& data) { return data ? data->ToJson() : "absent"; }
// The value is wrapped in an object because LoadJson refuses a bare scalar as the root. A text
// that fails to parse gives null here as well.
JsonPtr Node(const std::string& json) { return TryGet(LoadJson("{\"v\":" + json + "}"), "v"); }

TEST_F(JsonTest, ReadsDocuments) {
    // The less obvious outcomes: 1e2 is read as a real, a null property becomes the text Null
    // while a null array element is dropped, a repeated key keeps its first place but takes the
    // last value, and text after the end of the root is ignored. A root array of plain numbers
    // counts as absent, though one of objects does not.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b": 1, "a": [1, 2.5, "x", true, [1e2]]})", R"({"b":1,"a":[1,2.5,"x",true,[100.0]]})"},
        {R"({"a": null, "b": [1, null, 2]})", R"({"a":"Null","b":[1,2]})"},
        {R"({"a": 1, "b": 0, "a": 2})", R"({"a":2,"b":0})"},
        {R"([{"a": "\u00e9\n\""}] and more)", R"([{"a":"\u00e9\n\""}])"},
        {"{}", "absent"},
        {"[1, 2]", "absent"},
        {"", "absent"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Text(LoadJson(json)), expected) << json;
    // The largest 32-bit value stays an int; one more makes the node a long.
    EXPECT_TRUE(Node("2147483647")->IsInt());
    EXPECT_TRUE(Node("2147483648")->IsLong());
    EXPECT_EQ(Node("{}")->GetJsonType(), JsonType::None);
}

TEST_F(JsonTest, TracesEveryTokenOnlyWhenAsked) {
    const auto traces = [&] {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : Logged()) {
            if (entry.type == engine::LogType::Info && entry.message.starts_with("JsonMapperLite: ")) {
                // The prefix tested above is 16 characters long, so only the trace text itself is
                // kept.
                lines.push_back(entry.message.substr(16));
            }
        }
        return lines;
    };
    const char* document = R"({"a": [1, 2147483648, 2.5, "x", true, null, {}], "b": null, "c": {"d": 7, "e": 8589934592,
                               "f": 0.5, "g": "y", "h": false}})";
    LoadJson(document);
    EXPECT_THAT(traces(), testing::IsEmpty());

    // The flag is reached through a function but shared by all parsing, so it is cleared again
    // before the checks; otherwise later loads would go on tracing.
    JsonMapperLite::DO_DEBUG() = true;
    LoadJson(document);
    LoadJson(R"([{"i": 1}])");
    JsonMapperLite::DO_DEBUG() = false;
    // The log holds both documents in turn. A null in an array leaves no trace, while a null
    // property is traced as a string.
    EXPECT_THAT(
        traces(),
        ElementsAre("Json checked and started with a Object.", "Property name found [a]", "Array Started",
                    "Array int found [1]", "Array long found [2147483648]", "Array double found [2.5]",
                    "Array string found [x]", "Array bool found [True]", "Array Object Started", "Object Ended",
                    "Array Ended", "Property name found [b]", "String found [Null]", "Property name found [c]",
                    "Object Started", "Property name found [d]", "Int found [7]", "Property name found [e]",
                    "Long found [8589934592]", "Property name found [f]", "Double found [0.5]",
                    "Property name found [g]", "String found [y]", "Property name found [h]", "Boolean found [False]",
                    "Object Ended", "Object Ended", "Json checked and started with a Array.", "Array Started",
                    "Array Object Started", "Property name found [i]", "Int found [1]", "Object Ended", "Array Ended"));
}

TEST_F(JsonTest, MalformedTruncatedAndBottomlessTextsAreLoggedAndGiveNull) {
    const std::string whole = R"({"a": [1, {"b": "c\u0041"}], "d": true})";
    // 1e999 is too large for a double, and a million open brackets would exhaust the stack of a
    // recursive reader that had no depth limit.
    std::vector<std::string> texts = {"5", "\"text\"", "{a: 1}", "{\"a\": 1e999}", std::string(1'000'000, '[')};
    // Adds every shorter beginning of the text, so the input also breaks off inside names,
    // numbers, literals and the escape sequence.
    for (size_t length = 1; length < whole.size(); ++length) texts.push_back(whole.substr(0, length));
    for (const std::string& text : texts) {
        EXPECT_FALSE(LoadJson(text));
        EXPECT_EQ(TakeErrors("[JsonExtensions] LoadJson: Exception:\n"), 1) << text.substr(0, 40);
    }
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The object that Node wraps around the value takes one level itself, so MAX_DEPTH - 1 arrays
    // just fit and one more is refused.
    EXPECT_TRUE(Node(nested(JsonReader::MAX_DEPTH - 1)));
    EXPECT_FALSE(Node(nested(JsonReader::MAX_DEPTH)));
    EXPECT_EQ(TakeErrors("too deeply"), 1);
}

TEST_F(JsonTest, AFaultIsLoggedWithItsFileAndPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\"a\": 1,\n \"b\": tru}", "at line 2, column"},
        {"{\"a\": [1,\n  2", "at line 2, column"},
        {"\n\n  5", "must be an object or an array at line 3, column 3"},
        {"{\"a\":\n" + std::string(JsonReader::MAX_DEPTH, '['), "nested too deeply at line 2, column 128"},
    };
    // In the last case the object is level 1 and the bracket in column n is level n + 1, so the
    // final bracket, in column 128, is the one that goes too deep.
    for (const auto& [text, place] : cases) {
        EXPECT_FALSE(LoadJson(text, "texts/Damaged.json"));
        // Calling back() on an empty log would be undefined, so the test stops here if nothing was
        // logged.
        ASSERT_FALSE(Logged().empty());
        EXPECT_THAT(Logged().back().message,
                    testing::StartsWith("[JsonExtensions] LoadJson: Exception:\ntexts/Damaged.json: "));
        // Comes after the look at the last entry, because taking an error removes it from the log.
        EXPECT_EQ(TakeErrors(place), 1) << text;
    }
}

TEST_F(JsonTest, LookUpsAreStrictAndSafeOnAnyNode) {
    const JsonPtr root = LoadJson(R"({"a": {"b": {"c": 5}, "": 1}, "real": 5.0, "list": [1]})");
    // Dot and slash both separate steps and may be mixed in one path.
    EXPECT_EQ(Text(JsonAtPath(root, "a.b/c")), "5");
    EXPECT_EQ(Text(JsonAtPath(root, "a.")), "1");
    // The last argument is the index to start from, so the first step is passed over.
    EXPECT_EQ(Text(JsonAtPath(root, std::vector<std::string>{"skipped", "real"}, 1)), "5.0");
    for (const char* path : {"list.0", "real.x", "a.missing.c", ""}) EXPECT_FALSE(JsonAtPath(root, path)) << path;
    // These getters do not convert: 5.0 is no int and 5 is no double, so each gives back the
    // default.
    EXPECT_EQ(TryGetInt(root, "real", -1), -1);
    EXPECT_EQ(TryGetDouble(JsonAtPath(root, "a.b"), "c", -1), -1);
    EXPECT_EQ(TryGetString(root, "real"), std::nullopt);

    root->Set("hole", nullptr);
    std::string text = "stale";
    // The child exists but holds null; the read fails and also clears the target, which is why
    // text starts out as stale.
    EXPECT_FALSE(TryGetStringChildValue(root, "hole", text, true));
    EXPECT_EQ(text, "");
}

TEST_F(JsonTest, ConvertingReadsKeepToTheirRangesAndFlags) {
    // Fractions are cut towards zero, so -3.99 gives -3 and 2147483647.9 still fits. The lower
    // bound is tested before cutting: -2147483648.5 is refused although its whole part would fit.
    const std::pair<const char*, std::optional<int>> ints[] = {{"-3.99", -3},
                                                               {"2147483647.0", INT32_MAX},
                                                               {"2147483647.9", INT32_MAX},
                                                               {"2147483648.0", {}},
                                                               {"-2147483648.5", {}},
                                                               {"4294967296", {}},
                                                               {"\"7\"", {}},
                                                               {"true", {}}};
    for (const auto& [json, expected] : ints) {
        // Starts at 99 to show that a failed read writes 0 and does not leave the old value.
        int value = 99;
        EXPECT_EQ(TryGetIntValue(Node(json), value), expected.has_value()) << json;
        EXPECT_EQ(value, expected.value_or(0)) << json;
    }
    int64_t wide = 0;
    // 2^63 is one more than the largest int64_t; it is brought down to that limit and still counts
    // as read, whereas NaN is refused.
    EXPECT_TRUE(TryGetLongValue(MakeJson(0x1p63), wide) && wide == INT64_MAX);
    EXPECT_FALSE(TryGetLongValue(MakeJson(std::nan("")), wide));
    uint64_t bits = 0;
    // A negative integer keeps its bit pattern, so -1 becomes the largest unsigned value, the same
    // result that 2^64 gets by limiting.
    EXPECT_TRUE(TryGetULongValue(MakeJson(-1), bits) && bits == UINT64_MAX);
    EXPECT_TRUE(TryGetULongValue(MakeJson(0x1p64), bits) && bits == UINT64_MAX);
    float real = 0;
    // 1e39 is finite as a double but beyond the range of float, and is refused instead of turning
    // into infinity.
    EXPECT_FALSE(TryGetFloatValue(MakeJson(1e39), real));
    EXPECT_TRUE(TryGetFloatValue(MakeJson("1,000.5"), real, true) && real == 1000.5f);
    bool flag = false;
    // The text "1" is accepted only with both flags set, while the word true needs just the first
    // and may have other case and spaces around it.
    EXPECT_FALSE(TryGetBoolValue(MakeJson("1"), flag, true));
    EXPECT_FALSE(TryGetBoolValue(MakeJson("1"), flag, false, true));
    EXPECT_TRUE(TryGetBoolValue(MakeJson("1"), flag, true, true) && flag);
    EXPECT_TRUE(TryGetBoolValue(MakeJson(" TRUE "), flag, true) && flag);
}

TEST_F(JsonTest, MergingJoinsObjectsReplacesTheRestAndSharesNothing) {
    const JsonPtr a = LoadJson(R"({"x": {"y": 1}, "list": [1], "flat": {"q": 1}})");
    const JsonPtr b = LoadJson(R"({"flat": 3, "x": {"z": 2}, "list": [2]})");
    // Null is set by hand because the reader would have stored the text Null instead.
    b->Set("hole", nullptr);
    const std::string before = Text(a) + Text(b);
    const JsonPtr merged = MergeJsonObjects(a, b);
    EXPECT_EQ(Text(merged), R"({"x":{"y":1,"z":2},"list":[2],"flat":3,"hole":null})");
    // Changing the merged tree must leave both sources as they were, so the list has to be a copy
    // and not the node that b holds.
    merged->Get("list")->Add(MakeJson(9));
    EXPECT_EQ(Text(a) + Text(b), before);
    EXPECT_TRUE(MergeJsonObjects(nullptr, nullptr)->IsObject());
}

TEST_F(JsonTest, FindsAndRemovesElements) {
    const JsonPtr list = LoadJson(R"([3, {"id": 3.7}, {"id": "3"}])");
    // A number matches after conversion, so 3.7 counts as 3, and the bare 3 in front is passed
    // over. A string matches only a string.
    EXPECT_EQ(FindObjectArrayElement(list, "id", 3), list->At(1));
    EXPECT_EQ(FindObjectArrayElement(list, "id", "3"), list->At(2));
    // Removal goes by identity: a new node with the value 3 removes nothing, while the element
    // itself does.
    TryRemove(list, MakeJson(3));
    TryRemove(list, list->At(1));
    EXPECT_EQ(Text(list), R"([3,{"id":"3"}])");
}

TEST_F(JsonTest, MakesNodesFromValuesOfAnyType) {
    EXPECT_EQ(Text(JsonData::FromValue(engine::Vector3(1, 2.5f, -3))), "[1.0,2.5,-3.0]");
    // The float is widened as it is, without rounding to the nearest double of 0.1.
    EXPECT_EQ(JsonData::FromValue(0.1f)->AsDouble(), static_cast<double>(0.1f));
    const auto elements = std::make_shared<JsonData::List>();
    const JsonPtr array = JsonData::FromValue(elements);
    // The array shares the list it was made from, so an element pushed afterwards is seen through
    // the node.
    elements->push_back(MakeJson(1));
    EXPECT_EQ(array->Count(), 1);
    EXPECT_THAT([] { JsonData::FromValue(Gear::Low); },
                testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("Gear")));
}

TEST_F(JsonTest, WritesPropertiesThatReadBack) {
    JsonWriter& writer = *BeginJson();
    WriteValue(writer, "whole", 2.0);
    WriteValue(writer, "huge", 1e20);
    WriteValue(writer, "nan", std::nan(""));
    WriteValue(writer, "float", std::any(1.5f));
    WriteValue(writer, "gear", Gear::High);
    // The value is -5 with two decimal places, that is -0.05.
    WriteValue(writer, "price", Decimal{-5, 2});
    WriteValue(writer, "none", std::optional<std::string>());
    WriteList(writer, "flags", std::vector{true, false});
    // Inside an object a value needs a property name first. The refused write leaves the document
    // usable, as the text below shows.
    EXPECT_THROW(writer.Write(1), JsonException);
    const std::string text = *EndJson();
    EXPECT_EQ(
        text,
        R"({"whole":2.0,"huge":1E+20,"nan":0.0,"float":"1.5","gear":"High","price":-0.05,"none":null,"flags":[true,false]})");
    // NaN has no form in JSON, so 0.0 is written in its place and one error is logged.
    EXPECT_EQ(TakeErrors("NaN"), 1);
    EXPECT_EQ(TryGetDouble(LoadJson(text), "huge"), 1e20);
}

TEST_F(JsonTest, TreeWritersReportTheFirstFault) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& message) { reports.push_back(message); };
    const JsonPtr tree = LoadJson(R"({"a": [1, "x"]})");
    EXPECT_EQ(SafeToJson(tree, report), R"({"a":[1,"x"]})");
    EXPECT_EQ(PrettyPrint(tree), "{\n    \"a\": [\n        1,\n        \"x\"\n    ]\n}");
    EXPECT_EQ(ToDebug(tree, "T"), "T:\n        Object\n         Array\n           Int\n        String\n");

    tree->Get("a")->Add(nullptr);
    // The null element gives two reports, the precise cause first and then the general failure.
    EXPECT_EQ(SafeToJson(tree, report), "");
    BeginJson();
    // Refused because a document is already open. That one is untouched: the first EndJson gives
    // it back empty, and the second finds none to end.
    EXPECT_EQ(SafeToJson(tree, report), "");
    EXPECT_EQ(EndJson(), "{}");
    EXPECT_EQ(EndJson(), std::nullopt);
    EXPECT_THAT(reports, ElementsAre("Null array element", "Failed to write json", "Cannot write json"));
    EXPECT_EQ(TakeErrors("first!"), 2);

    JsonWriter writer;
    // The result is true although the array is left open: writing stops at the null element, so
    // with such a handler true does not mean that the text is complete.
    EXPECT_TRUE(WriteJsonData(writer, tree->Get("a"), [](const JsonPtr&, const std::string&) { return true; }));
    EXPECT_EQ(writer.ToString(), R"([1,"x")");
}

}  // namespace
