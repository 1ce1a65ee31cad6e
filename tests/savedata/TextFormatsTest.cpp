/*
 * Checks the record serializer, the scrambler and the form encryption built on it, mostly by exact
 * texts and round trips. A form's pairs are joined into one text, scrambled and put into a single
 * field, which is why the form tests also use the scrambler's own decryption. The scrambler works
 * either at once or in slices over engine frames, and the sliced tests move it on with Step. Bad
 * input gives an empty or unchanged result and a logged error.
 */
#include "savedata/SaveDataTest.h"
#include "savedata/scrambling/BasicEncryption.h"
#include "savedata/scrambling/FormDataEncryption.h"
#include "savedata/text/SimpleDataSerializer.h"

using TextFormatsTest = SaveDataTest;

namespace {

struct Rider : SimpleDataSerializer::ISerializable {
    // The order of this list matters: it is the order of writing, and on reading the first pair
    // goes to the first property whatever its key says.
    SimpleDataSerializer::Properties GetKeySerializableProperties() override {
        return {{"name", [this] { return name; }, [this](const NullableText& text) { name = text; }},
                {"age", [this] { return ToText(age); }, [this](const NullableText& text) { age = std::stoi(*text); }}};
    }

    NullableText name;
    int age = 0;
};

struct Request {
    FormDataEncryption::FormData formData;
};

}  // namespace

TEST_F(TextFormatsTest, RecordsKeepEmptyPlacesAndNulls) {
    const SimpleDataSerializer serializer("null");
    const std::string text = serializer.SerializeRecords(
        3, [](int record) { return record == 1 ? 0 : 2; }, [](int, int pair) { return pair ? "b" : "a"; },
        [](int record, int pair) { return pair ? NullableText() : ToText(record); });
    // Record 1 has no pairs but keeps its place, which leaves the two separators side by side. A
    // null is written as the word given to the constructor.
    EXPECT_EQ(text, "a=0;b=null##a=2;b=null");

    std::string heard;
    serializer.DeserializeRecords(
        "a=0;;b=null##c=d=e", nullptr, [&](int, int count) { heard += fmt::format("[{}]", count); },
        [&](int, int pair, auto key, auto value) { heard += fmt::format("{}{}{}", pair, key, value.value_or("-")); });
    // The first record counts three pairs, but the empty one in the middle is not handed over, so
    // pair 2 follows pair 0. The last record's count is heard before its pair fails to split, so
    // "[1]" has nothing after it.
    EXPECT_EQ(heard, "[3]0a02b-[0][1]");
    EXPECT_EQ(TakeErrors("Failed to split key-value: c=d=e, sep=="), 1);
}

TEST_F(TextFormatsTest, PropertiesGoByPositionAndSurviveBadPairs) {
    // The keys are swapped on purpose: "age=Ann" still fills name and "name=30" fills age. The
    // third pair has no property to go to, and "old" makes stoi throw, which leaves Bob's age at
    // 0.
    auto riders = SimpleDataSerializer::DeserializeList<Rider>("age=Ann;name=30;extra=1\u00ACname=Bob;age=old");
    EXPECT_EQ(TakeErrors("No property for pair 2"), 1);
    EXPECT_EQ(TakeErrors("key = \"age\", serialized value = \"old\"") + TakeErrors("stoi"), 2);
    ASSERT_EQ(riders.size(), 2u);
    riders[1].name.reset();
    const std::array<SimpleDataSerializer::ISerializable*, 2> list = {&riders[0], &riders[1]};
    // A null property is left out altogether, so the second rider has no name pair.
    EXPECT_EQ(SimpleDataSerializer::SerializeList(list), "name=Ann;age=30\u00ACage=0");
}

TEST_F(TextFormatsTest, ScramblerFollowsItsFormatAndRejectsWhatItCannotConvert) {
    // 'B' + 37 = 0067 and 'A' + 1 + 37 = 0067, with filler digits and reversed.
    const std::string hex(BasicEncryption::bases);
    // The dots are the filler digits, one after every third digit. Without them the text reads
    // 7600 7600.
    EXPECT_THAT(BasicEncryption::EncryptImmediateFast("AB", hex), testing::MatchesRegex("760.076.00"));
    for (const std::string text : {"", "a", "ab", "abc", "gr\u00FC\u00DF \U0001F3CD"}) {
        EXPECT_EQ(BasicEncryption::DecryptImmediateFast(BasicEncryption::EncryptImmediateFast(text)), text);
    }
    EXPECT_EQ(BasicEncryption::EncryptImmediateFast("\uFFFD"), "");
    for (const char* bad : {"7", "7600", "76.00", "00000", "760000"}) {
        EXPECT_EQ(BasicEncryption::DecryptImmediateFast(bad, hex), "") << bad;
    }
    // One for U+FFFD and one for each of the five bad texts, so the empty text in the round trips
    // logs nothing.
    EXPECT_EQ(TakeErrors("[BasicEncryption] Can not"), 6);
    // The last letter repeats the first, so a digit written with it could not be told apart on the
    // way back.
    EXPECT_FALSE(BasicEncryption::IsEncryptionKeyValid("abcdefghijklmnoa"));
}

TEST_F(TextFormatsTest, ScramblerRoutinesTakeSlicesOneAtATime) {
    const std::string text(300, 'q');
    std::string result, refused;
    const auto scrambler = BasicEncryption::Instance();
    // Decryption starts from within the encryption's callback, so the scrambler must be free again
    // by then. The "-" put in front does not end up in the result.
    scrambler->encrypt(text, [&](auto scrambled) { scrambler->decrypt("-" + scrambled, [&](auto s) { result = s; }); });
    scrambler->decrypt("busy", [&](auto input) { refused = input; });
    // A refused call answers at once and hands back its input unchanged.
    EXPECT_EQ(refused, "busy");
    EXPECT_EQ(TakeErrors("Can not decrypt because busy!"), 1);
    Step(40);
    // Both passes together take more than 40 frames and at most 60.
    EXPECT_EQ(result, "");
    Step(20);
    EXPECT_EQ(result, text);
}

TEST_F(TextFormatsTest, FormIsPackedIntoOneField) {
    FormDataEncryption::FormData form = {{"command", "save"}, {"open", "1", false}, {"a b", "x&y"}};
    FormDataEncryption::EncryptImmediate(form, std::nullopt, "x");
    // The pair marked false stays readable, and the other two share the field named "x".
    ASSERT_EQ(form.size(), 2u);
    // Values are escaped, or the & in "x&y" would end the pair early. The key "a b" is left as it
    // is.
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[1].value), "command=save&a b=x%26y&");
    FormDataEncryption::DecryptImmediate(form, std::nullopt, "x");
    // Unpacked pairs go behind the readable ones, so "open" has moved to the front.
    EXPECT_EQ(form, (FormDataEncryption::FormData{{"open", "1", false}, {"command", "save"}, {"a b", "x&y"}}));
}

TEST_F(TextFormatsTest, RequestIsScrambledOverFramesAndNeverCompletedInTheClear) {
    const Request plain{{{"open", "1", false}, {"long", std::string(201, 'v')}, {"empty", ""}}};
    std::vector<std::shared_ptr<Request>> done;
    // The second request comes while the scrambler is busy with the first. It fails, and its
    // callback is never called, so the form is not passed on unscrambled.
    for (int i = 0; i < 2; ++i)
        FormDataEncryption(std::make_shared<Request>(plain), [&](auto r) { done.push_back(r); });
    EXPECT_EQ(TakeErrors("Uh oh. Encryption failed!"), 1);
    Step(60);
    ASSERT_EQ(done.size(), 1u);
    FormDataEncryption::DecryptImmediate(done[0]->formData);
    // The order matches because "open" was first to begin with. The empty value survives as well.
    EXPECT_EQ(done[0]->formData, plain.formData);
}
