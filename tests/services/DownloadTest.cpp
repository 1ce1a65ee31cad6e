/*
 * Checks downloads end to end against a loopback server, with the cache in real files, plus the
 * queue, scene bundles, URL building and cache headers. Make builds a request without sending it,
 * so a test can change its settings first; Fetch sends it and steps the engine until it reports.
 * Request types decide where the data may come from: the server only, the local copy only, or the
 * server with the result cached.
 */
#include "core/files/FileHelper.h"
#include "engine/base/Clock.h"
#include "flow/scenes/SceneLoader.h"
#include "services/downloads/CacheHeaders.h"
#include "services/downloads/GlobalDownloadQueue.h"
#include "services/downloads/UrlBuilder.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace TavrinEngine;
using Delivery = LoopbackServer::Response::Delivery;

namespace {

class DownloadTest : public GameClassesTest {
protected:
    template <class Request = DownloadRequest>
    std::shared_ptr<Request> Make(const std::string& path) {
        auto request = std::make_shared<Request>();
        request->requestUrl(server.Url(path));
        return request;
    }

    /// The body, or "failed"; it must report exactly once.
    std::string Fetch(std::shared_ptr<DownloadRequest> request) {
        int results = 0;
        request->_pOnResult([&] { ++results; });
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return results > 0; }, 30));
        // Gives a second, unwanted report three frames to show itself before the count is checked.
        Step(3);
        EXPECT_EQ(results, 1);
        return request->_pCurrentStatus() == DownloadStatus::SUCCEEDED ? *request->_pResponseString() : "failed";
    }

    std::string TargetsAsked() const {
        std::string text;
        for (const auto& request : server.Requests()) text += request.target;
        return text;
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(DownloadTest, FailuresAreRetriedThreeTimesAndNeverCached) {
    server.Serve("/flaky", {500, "oops"});
    // A 206 is a failure here, as much as the 500: a part of a body must not pass for the whole.
    server.Serve("/flaky", {206, "half"});
    server.Serve("/flaky", {200, "whole"});
    EXPECT_EQ(Fetch(Make("/flaky")), "whole");

    // A path keeps repeating its last answer, so this one fails on the first attempt and on all
    // three retries, four requests in all.
    server.Serve("/part", {206, "half"});
    const auto partial = Make("/part");
    EXPECT_EQ(Fetch(partial), "failed");
    EXPECT_FALSE(partial->hasLocalFile());
    EXPECT_EQ(TargetsAsked(), "/flaky/flaky/flaky/part/part/part/part");
}

TEST_F(DownloadTest, AStalledTransferTimesOut) {
    server.Serve("/slow", {.delivery = Delivery::Stall});
    const auto request = Make<DownloadRequest_RemoteOnly>("/slow");
    request->_requestTimeout = 0.2f;
    request->maxAttempts = 1;
    EXPECT_EQ(Fetch(request), "failed");
    EXPECT_EQ(request->numAttempts, 1);
    EXPECT_EQ(request->_pErrorString(), "Download request timed out");
}

TEST_F(DownloadTest, ACachedCopyServesUntilItsHeadersSayOtherwise) {
    struct Case {
        const char* cacheControl;
        const char* soon;
        const char* muchLater;
    };
    int index = 0;
    // The last directive that bears on caching decides: no-cache after max-age=60 fetches at once,
    // while before it the copy serves for 60 s. A number too large for 32 bits leaves the copy
    // unused, and a copy without the header is still served after an hour.
    for (const Case& each : {Case{"no-cache, max-age=60", "old", "new"},
                             {"max-age=60, no-cache", "new", "new"},
                             {"max-age=99999999999", "new", "new"},
                             {nullptr, "old", "old"}}) {
        // Each case gets a path of its own, so no copy from an earlier case can answer.
        const std::string path = fmt::format("/item{}.txt", index++);
        HttpFields headers{{"ETag", "\"quoted\""}, {"Date", ToText(Clock::UtcNow(), "r")}};
        if (each.cacheControl) headers.emplace_back("Cache-Control", each.cacheControl);
        server.Serve(path, {200, "old", headers});
        server.Serve(path, {200, "new", headers});

        EXPECT_EQ(Fetch(Make(path)), "old");
        EXPECT_EQ(Fetch(Make(path)), each.soon) << path;
        Clock::Advance(3600);
        EXPECT_EQ(Fetch(Make(path)), each.muchLater) << path;
    }
    EXPECT_EQ(Fetch(Make<DownloadRequest_LocalOnly>("/item0.txt")), "failed") << "expired, with nowhere else to go";
}

TEST_F(DownloadTest, ACacheThatCannotBeWrittenIsFatal) {
    server.Serve("/item", {200, "body"});
    // A plain file takes the place of the cache's parent folder, so the folder below it cannot be
    // made.
    FileHelper::WriteTextFile(DataFolder() / "file", "");
    const auto request = Make<DownloadRequest_RemoteWCaching>("/item");
    request->dataPath(DataFolder() / "file/below");
    EXPECT_TRUE(request->localFilePath.starts_with((DataFolder() / "file/below/").string())) << request->localFilePath;
    EXPECT_EQ(Fetch(request), "failed");
    EXPECT_EQ(request->_pCurrentStatus(), DownloadStatus::ERROR);
    EXPECT_EQ(TakeErrors("EXEPTION"), 1);
    EXPECT_EQ(TargetsAsked(), "/item");

    // A file of the cache cannot be written where a folder stands, and no body is kept without its headers.
    for (const auto& [path, blockedSuffix, error] :
         {std::tuple("/body", "", "Failed to write download [] to file! Error [Is a directory]"),
          std::tuple("/head", "_headerInfo.txt", "Failed to write header info to file! Error [Is a directory]")}) {
        server.Serve(path, {200, "body"});
        const auto blocked = Make<DownloadRequest_RemoteWCaching>(path);
        std::filesystem::create_directories(blocked->localFilePath + blockedSuffix);
        EXPECT_EQ(Fetch(blocked), "failed");
        EXPECT_EQ(blocked->_pCurrentStatus(), DownloadStatus::ERROR);
        EXPECT_EQ(TakeErrors(error), 1) << path;
        EXPECT_FALSE(blocked->hasLocalFile()) << path;
    }
}

TEST_F(DownloadTest, TheQueueKeepsItsOrderThroughPausesAndCancellations) {
    const Ref<GlobalDownloadQueue> queue = GlobalDownloadQueue::_pInstance();
    const auto item = [&](const char* path) {
        server.Serve(path, {});
        return Make<DownloadRequest_RemoteOnly>(path);
    };
    int allEnded = 0;
    queue->_pOnAllDownloadsEnded.Add([&] { ++allEnded; });
    BooleanStateRequests::Context pauser;
    queue->PauseDownloads(true, &pauser);
    queue->Download(item("/last"));
    // Each DownloadNext goes to the head of the queue, so the later call, /first, runs before
    // /second. Download adds at the end.
    queue->DownloadNext(item("/second"));
    queue->DownloadNext(item("/first"));
    queue->Download(item("/cancelled"), "group");
    queue->CancelDownloads("group");
    queue->DownloadNow(item("/now"), "urgent");
    ASSERT_TRUE(StepUntil([&] { return queue->IsAllDownloadsEnded("urgent"); }));
    EXPECT_EQ(TargetsAsked(), "/now");

    queue->PauseDownloads(false, &pauser);
    ASSERT_TRUE(StepUntil([&] { return queue->IsAllDownloadsEnded(); }));
    EXPECT_EQ(TargetsAsked(), "/now/first/second/last");
    // The event marks the end of everything, so the end of the urgent group alone did not raise
    // it.
    EXPECT_EQ(allEnded, 1);
}

TEST_F(DownloadTest, AnActionMayResetItsOwnQueue) {
    ActionQueue queue;
    // Reset empties the list that DoActions is working through; the loop has to survive that and
    // must not go on to the second action.
    queue.AddAction([&] { queue.Reset(); });
    queue.AddAction([] { ADD_FAILURE(); });
    queue.DoActions();
    EXPECT_TRUE(queue._pIsAllActionsEnded());
}

TEST_F(DownloadTest, ASceneBundleLoadsAndAnExpiredOneReportsFailure) {
    const Ref<SceneLoader> loader = Add<SceneLoader>();
    loader->levelName = "Pack";
    loader->assetbundle = loader->forceLoadIfAlreadyLoaded = true;
    // No answer leaves the result empty, which equals neither true nor false, so silence fails
    // both expectations.
    const auto load = [&] {
        std::optional<bool> result;
        loader->AttemptLoadLevel([&](bool isSuccess) { result = isSuccess; });
        StepUntil([&] { return result.has_value(); });
        return result;
    };
    FileHelper::WriteTextFile(loader->persistantFilePath(), R"({"objects": [{"name": "Packed"}]})");
    EXPECT_EQ(load(), true);
    EXPECT_TRUE(SceneObject::Find("Packed"));

    // The header name is in capitals and still has to be recognised; no-store makes the file that
    // loaded a moment ago count as expired.
    FileHelper::WriteTextFile(DataFolder() / "Android/Pack_headerInfo.txt", R"({"CACHE-CONTROL":"no-store"})");
    EXPECT_EQ(load(), false);
}

TEST(UrlBuilder, TakesItsPartsOnlyInOrder) {
    UrlBuilder url;
    url.AppendScheme("https")
        .AppendAuthority("host", "me", 0)
        .AppendPath("a")
        .AppendQuery("k", "x y")
        .AppendQuery("n", "1");
    // A port of 0 is written out, and a space in a query value becomes +.
    EXPECT_EQ(url.ToString(), "https://me@host:0/a?k=x+y&n=1");
    EXPECT_THROW(url.AppendPath("b"), std::logic_error);
    EXPECT_THROW(UrlBuilder("/a"), std::invalid_argument);
}

TEST(CacheHeaders, AFileCutShortKeepsTheHeadersItFinishedAndTheAgeReadsAsTheHeaderSays) {
    using Headers = NamedList<std::string>;
    const Headers both{{"ETag", "7"}, {"Cache-Control", "max-age=60"}};
    const std::string file = CacheHeaders::HeaderFileText(both);
    const auto read = [](const std::string& text) {
        return CacheHeaders::HeadersOf(CacheHeaders::WithoutLayout(text));
    };
    EXPECT_EQ(read(file), both);
    // The cuts fall before the second value and before its closing quote. Even the later cut drops
    // the whole header, since max-age=6 could not be told from max-age=60 cut short.
    for (const size_t cut : {file.find("max-age"), file.rfind('"')}) {
        EXPECT_EQ(read(file.substr(0, cut)), Headers({{"ETag", "7"}})) << file.substr(0, cut);
    }
    EXPECT_EQ(read(""), Headers());

    // -1 stands for no usable age: zero, no number, or no max-age at all. The last word wins here
    // too, so no-cache before max-age=9 gives 9 and no-store after max-age=60 gives -1.
    for (const auto& [control, seconds] : {std::pair("max-age=60", 60),
                                           {"public, max-age=5", 5},
                                           {"max-age=0", -1},
                                           {"max-age=60, no-store", -1},
                                           {"no-cache, max-age=9", 9},
                                           {"max-age", -1},
                                           {"private", -1}}) {
        EXPECT_EQ(CacheHeaders::MaxAgeOf(control), seconds) << control;
    }
}
