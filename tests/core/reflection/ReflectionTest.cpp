/*
 * Runs the reflection helpers and data paths over one small object graph, a Bag with a shadowed
 * base field, two kinds of sequence, nested objects and a pointer to another Bag. Values made with
 * View refer to the viewed object itself, so writes through _root are read back from _bag. Paths
 * are checked as text, then on objects, then on JSON.
 */
#include "core/json/JsonExtensions.h"
#include "core/reflection/DataPathExtensions.h"
#include "core/reflection/ReflectionExtensions.h"
#include "core/reflection/StringSetAttribute.h"
#include "engine/reflection/Type.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Extensions;
using namespace TavrinEngine;
using namespace TavrinEngine::DataPathExtensions;
using testing::ElementsAre;

namespace {

struct Item {
    static void Describe(Type<Item>& type) { type.Field("name", &Item::name); }

    std::string name;
};

struct Bag : Item {
    // Both classes register a field called name, which makes the lookup order visible. scratch is
    // registered as State, not Field, and a clone leaves it at its default.
    static void Describe(Type<Bag>& type) {
        type.Base<Item>()
            .Field("name", &Bag::hiddenName)
            .Field("list", &Bag::list)
            .Field("array", &Bag::array)
            .Field("items", &Bag::items)
            .Field("inner", &Bag::inner)
            .State("scratch", &Bag::scratch)
            .Function(
                "Colours", +[] { return std::vector<std::string>{"red"}; })
            .Function(
                "Count", +[] { return 1; });
    }

    std::string hiddenName = "hidden";
    std::vector<int> list;
    Array<int> array;
    std::vector<Item> items;
    std::unique_ptr<Bag> inner;
    int scratch = 0;
};

class CoreReflectionTest : public EngineTest {
protected:
    Bag _bag{{"base"}, "hidden", {9}, {7, 8}, {{"first"}, {"second"}}};
    const Value _root = Value::View(_bag);
};

TEST_F(CoreReflectionTest, TheBaseClassesMemberWinsAndSequencesAreInterchangeable) {
    EXPECT_EQ(GetFieldOrProperty(_root, "name").ToString(), "base");
    // Is asks for a proper descendant: a type does not count as its own.
    EXPECT_TRUE(Is(TypeOf<Bag>(), TypeOf<Item>()) && !Is(TypeOf<Bag>(), TypeOf<Bag>()));

    SetFieldOrProperty(_root, "list", Value::Of(Array<int>{1, 2, 3}));
    // Source and target are the same vector here, so a copy that cleared the target first would
    // lose the numbers the next line still needs.
    SetFieldOrProperty(_root, "list", Value::View(_bag.list));
    SetFieldOrProperty(_root, "array", Value::View(_bag.list));
    EXPECT_THAT(_bag.array, ElementsAre(1, 2, 3));
    EXPECT_THROW(SetFieldOrProperty(_root, "list", Value::View(_bag.items)), std::invalid_argument);
    EXPECT_EQ(SetArrayOrListSize(Value::View(_bag.list), 2).ToString(), "[1, 2]");
    // A shrunk list keeps its first elements, but an array comes back holding zeros.
    EXPECT_EQ(SetArrayOrListSize(Value::View(_bag.array), 2).ToString(), "[0, 0]");

    SetFieldOrProperty(_root, "name", Value::View(_bag.array), true);
    SetFieldOrProperty(_root, "nothing", Value::Of(1), true);
    EXPECT_EQ(TakeErrors("Member is not array/list!, Field=name, Target="), 1);
    EXPECT_EQ(TakeErrors("Property \"nothing\" not found on "), 1);
}

TEST_F(CoreReflectionTest, ClonesGoAsDeepAsAsked) {
    _bag.inner = std::make_unique<Bag>(Bag{{"inner"}});
    _bag.scratch = 5;
    // The texts join the names of the bag, its first item and its inner bag. The bag's own name is
    // there at depth 3, that of a directly nested object at 5, that of an object inside a list at
    // 6, and -1 sets no limit.
    const std::pair<int, const char*> depths[] = {
        {1, "||null"}, {3, "base||"}, {5, "base||inner"}, {6, "base|first|inner"}, {-1, "base|first|inner"}};
    for (const auto& [depth, expected] : depths) {
        const Value clone = CloneSerializedValue(_root, depth);
        const Bag& bag = *clone.TryGet<Bag>();
        EXPECT_EQ(bag.name + "|" + (bag.items.empty() ? "" : bag.items[0].name) + "|" +
                      (bag.inner ? bag.inner->name : "null"),
                  expected)
            << depth;
        EXPECT_EQ(bag.scratch, 0);
    }
    Item item;
    EXPECT_TRUE(CopySerializedFields(Value::View(item), Value::View(_bag.items[1]), 2));
    EXPECT_EQ(item.name, "second");
}

TEST_F(CoreReflectionTest, AStringSetNeedsAFunctionThatGivesTexts) {
    EXPECT_THAT(StringSetAttribute(TypeOf<Bag>(), "Colours")._pStringSet(), ElementsAre("red"));
    // Count gives a number and Nothing does not exist; both are refused by the constructor.
    for (const char* name : {"Count", "Nothing"})
        EXPECT_THROW(StringSetAttribute(TypeOf<Bag>(), name), std::invalid_argument);
}

TEST_F(CoreReflectionTest, PathsAreParsedAndTakenApart) {
    // Spaces and empty parts vanish, digits become an index (007 is 7), and other bracket contents
    // become a name. 99999999999 does not fit an int, so it stays a name as well.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"a . b [ 2 ] . c", "a.b[2].c", "a.b[2]"},
                                                                       {"a..b.007", "a.b[7]", "a.b"},
                                                                       {"a[x]", "a.x", "a"},
                                                                       {"a[1].b[2]]", "a[1].b.2]", "a[1].b"},
                                                                       {"a[99999999999]", "a.99999999999", "a"},
                                                                       {"[[..", "", ""}};
    for (const auto& [text, full, parent] : cases) {
        EXPECT_EQ(DataPath(text)._pFullPath(), full);
        EXPECT_EQ(DataPath::GetParent(DataPath(text))._pFullPath(), parent);
    }
    EXPECT_EQ(DataPath::Combine(DataPath("a"), "b[2].c").Subpath(1, 2)._pFullPath(), "b[2]");
    // INT_MAX runs to the end of the path. Adding it to the start position would overflow an int,
    // so it has to be cut to the path's length first.
    EXPECT_EQ(DataPath("a.b").Subpath(1, INT_MAX)._pFullPath(), "b");
}

TEST_F(CoreReflectionTest, PathsWalkObjectsAndStopQuietlyWhereTheyLeadNowhere) {
    SetValue(DataPath("items[1].name"), _root, Value::Of(std::string("renamed")));
    SetValue(DataPath("array[0]"), _root, Value::Of(4));
    EXPECT_EQ(_bag.items[1].name, "renamed");
    EXPECT_EQ(GetValue(DataPath("array.0"), _root).ToString(), "4");
    // Types are followed by declaration alone, so neither the null inner nor the missing element 5
    // matters.
    EXPECT_EQ(GetType(DataPath("inner.items[5].name"), TypeOf<Bag>()), &TypeOf<std::string>());

    // These lead to a negative or missing index, an index on an object, a null pointer, a member
    // of a text and an unknown name. The read gives an empty Value and the write has to return
    // without throwing.
    for (const char* path : {"items[-1]", "items[2].name", "[0]", "inner.name", "name.x", "nothing.x"}) {
        EXPECT_FALSE(GetValue(DataPath(path), _root)) << path;
        SetValue(DataPath(path), _root, Value::Of(1));
    }
    SetValue(DataPath(), _root, Value::Of(1));
}

TEST_F(CoreReflectionTest, PathsWalkJson) {
    const JsonPtr data = LoadJson(R"({"a": [0, 5], "b": {"1": 2}})");
    EXPECT_EQ(TryGet(data, DataPath("a[1]"), JsonType::Int)->AsInt(), 5);
    // The two errors below come from b[1], which indexes an object even though it has the key 1,
    // and a.x, which names a member of an array.
    for (const char* path : {"a[2]", "a[-1]", "c.d", "b[1]", "a.x"}) EXPECT_FALSE(TryGet(data, DataPath(path))) << path;
    EXPECT_EQ(TakeErrors("Current data is not array: Object"), 1);
    EXPECT_EQ(TakeErrors("Current data is not object: Array"), 1);
}

}  // namespace
