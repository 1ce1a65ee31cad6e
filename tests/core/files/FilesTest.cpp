/*
 * Runs the file helpers on real files below the test's data folder and compares the whole tree
 * with the expected contents, so that a file lost, left over or changed shows up in one
 * comparison. Refused operations return false, and the warnings they log are taken from the log.
 * The XML helpers work on a document in memory, which is printed without formatting and compared
 * as text.
 */
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "core/files/FileHelper.h"
#include "core/files/XmlUtils.h"
#include "support/EngineTest.h"

using namespace FileHelper;
using namespace TavrinEngine::XmlUtils;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Files : public EngineTest {
protected:
    Path At(const char* name) const { return DataFolder() / "files" / name; }

    /// Every file as "path=content".
    std::vector<std::string> Tree() const {
        // The iterator gives no fixed order, so a test that expects several files must compare
        // without order. Folders are left out, so an empty one goes unnoticed.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(At(""))) {
            if (!entry.is_regular_file()) continue;
            std::ostringstream text;
            text << entry.path().lexically_relative(At("")).string() << "=" << std::ifstream(entry.path()).rdbuf();
            files.push_back(text.str());
        }
        return files;
    }
};

TEST_F(Files, WritesAreReadBackAndFailuresReported) {
    const std::vector<uint8_t> bytes = {0, 255, 10};
    EXPECT_TRUE(WriteBinaryFile(At("new/data"), bytes));
    std::optional<std::vector<uint8_t>> read;
    // The bytes arrive through a callback while frames are stepped, so the result is optional and
    // must be waited for before it is compared.
    ReadBinaryFile(At("new/data").string(), [&](const auto& received) { read = received; });
    EXPECT_TRUE(StepUntil([&] { return read.has_value(); }));
    EXPECT_EQ(read, bytes);

    // new/data is a file and cannot serve as a folder; below, new is a folder and cannot be opened
    // as a file. The two cases give different warnings.
    EXPECT_FALSE(WriteTextFile(At("new/data/below"), "x"));
    EXPECT_EQ(TakeWarnings("Failed to create directory"), 1);
    EXPECT_FALSE(WriteTextFile(At("new"), "x"));
    EXPECT_EQ(TakeWarnings("WriteTextFile: Failed to write file"), 1);
}

TEST_F(Files, LinesCanBeEditedWhileWalked) {
    WriteTextFile(At("text"), "a\r\nb");
    const auto addHeading = [](std::vector<std::string>& lines, int index) {
        lines.insert(lines.begin() + index, "#");
        // The returned 1 skips the line just pushed down. At index 0 the list becomes #, a, b and
        // the walk goes on at b; returning 0 would meet a again and insert without end.
        return 1;
    };
    ForEachLine(At("text"), addHeading, At("text"));
    // Line ends come back as a plain \n, and the last line gains one.
    EXPECT_THAT(Tree(), ElementsAre("text=#\na\n#\nb\n"));
    EXPECT_ANY_THROW(ForEachLine(At("missing"), {}));
    EXPECT_EQ(TakeErrors("Failed to read file: "), 1);
}

TEST_F(Files, AMoveThatCannotWorkLosesNothing) {
    WriteTextFile(At("a/sub/one"), "1");
    WriteTextFile(At("b/two"), "2");
    // In order: no source, a folder onto itself, into its own subfolder, onto its own parent, and
    // onto a file.
    const std::pair<const char*, const char*> refused[] = {
        {"missing", "b"}, {"b", "b/"}, {"a", "a/sub"}, {"a/sub", "a"}, {"a", "b/two"}};
    for (const auto& [from, to] : refused) EXPECT_FALSE(SafeMoveDirectory(At(from), At(to))) << from << " to " << to;
    EXPECT_FALSE(SafeMoveFile(At("a/sub/one"), At("b/two")));
    EXPECT_FALSE(SafeDeleteDirectory(At("b"), false));
    EXPECT_THAT(Tree(), UnorderedElementsAre("a/sub/one=1", "b/two=2"));

    // An existing target folder is replaced, not merged, so b/two is gone afterwards.
    EXPECT_TRUE(SafeMoveDirectory(At("a"), At("b")));
    EXPECT_THAT(Tree(), ElementsAre("b/sub/one=1"));
    SafeMoveDirectoryContents(At("b/sub"), At("c"));
    EXPECT_THAT(Tree(), ElementsAre("c/one=1"));
}

TEST_F(Files, ACopyIntoItsOwnSourceEnds) {
    WriteTextFile(At("a/skip"), "0");
    WriteTextFile(At("a/sub/one"), "1");
    // The filter may rename through its reference and refuses by returning false. It sees files
    // but not folders: one becomes one.bak while sub keeps its name.
    DirectoryCopy(At("a"), At("a/sub/copy"), true, [](std::string& name) { return (name += ".bak") != "skip.bak"; });
    EXPECT_THAT(Tree(), UnorderedElementsAre("a/skip=0", "a/sub/one=1", "a/sub/copy/sub/one.bak=1"));
}

TEST_F(Files, PathsAreJoinedAndCompared) {
    // A rooted part discards what stands before it, so a disappears.
    EXPECT_EQ(CombinePaths("a", "/b", "c/", "", "d"), "/b/c/d");
    EXPECT_EQ(ComparePaths("x/../Y\\", "y"), 0);
    EXPECT_EQ(ComparePaths(std::nullopt, "y"), -1);
    EXPECT_EQ(EnsureLocalFileUrlScheme(AddLocalFileUrlScheme("data/x")), "file:///data/x");
}

TEST(Xml, ChildrenAreFoundSetAndRemoved) {
    pugi::xml_document document;
    document.load_string(R"(<r xmlns="n">text<A><b/></A><gone/></r>)");
    const Element root = document.first_child();
    // Look-up accepts either slash and ignores case, unlike SetXmlChild below, which treats A and
    // a as two elements.
    EXPECT_STREQ(FindXmlElement(root, "a\\B").name(), "b");
    EXPECT_FALSE(FindXmlElement(root, "a/"));

    const auto mark = [](Element element) { element.append_attribute("set") = 1; };
    SetXmlChild(root, "A", mark);
    SetXmlChild(root, "a", mark);
    AddXmlChild(root, "c");
    RemoveXmlChild(root, "gone");
    // A factory that yields an empty element throws, and the printed document shows no trace of
    // it.
    EXPECT_THROW(AddXmlChild(root, [] { return Element(); }), std::runtime_error);
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(), R"(<r xmlns="n">text<A set="1"><b/></A><a xmlns="" set="1"/><c/></r>)");
}

}  // namespace
