/*
 * Runs real requests against a server on the loopback address and checks what the caller sees of
 * the response, the error and the progress. A request moves on while the engine is stepped, so a
 * test sends it, steps until it is done and only then reads the result. Paths must be served
 * before they are fetched. Failures of every kind tried here arrive through Error(), as text that
 * names the reason.
 */
#include "engine/net/HttpRequest.h"

#include <fstream>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using testing::HasSubstr;
using testing::Optional;

namespace {

using Request = std::unique_ptr<HttpRequest>;
using Delivery = LoopbackServer::Response::Delivery;

class HttpRequestTest : public EngineTest {
protected:
    // Takes the request over and hands it back finished. The check is an EXPECT because the ASSERT
    // macros can't be used in a function that returns a value.
    Request Complete(Request request) {
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }, 30));
        return request;
    }
    Request Fetch(const std::string& url) { return Complete(HttpRequest::Get(url)); }

    LoopbackServer server;
};

TEST_F(HttpRequestTest, FollowsARedirectAndKeepsOnlyTheLastResponse) {
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string bytes("a\0b", 3);
    // The redirect has a body and a header of its own, so that anything left over from it would
    // show.
    server.Serve("/old", {302, "moved", {{"Location", "/new"}, {"X-Old", "1"}}});
    server.Serve("/new", {200, bytes, {{"Cache-Control", "max-age=60"}}});
    const Request request = Fetch(server.Url("/old"));

    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Body(), bytes);
    EXPECT_EQ(request->ResponseHeader("CACHE-CONTROL"), "max-age=60");
    EXPECT_EQ(request->ResponseHeader("X-Old"), std::nullopt);
}

TEST_F(HttpRequestTest, PostsAFormInOrderWithItsHeaders) {
    server.Serve("/form", {});
    // The fields are out of alphabetical order on purpose: "z" must still come first in the body.
    Request request = HttpRequest::PostForm(server.Url("/form"), {{"z", "a b&c"}, {"a", "1"}});
    request->SetHeader("X-Game", "yes");
    Complete(std::move(request));

    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "z=a+b%26c&a=1");
    // The client may add headers of its own, so only the expected ones are looked for.
    EXPECT_THAT(seen.headers, testing::IsSupersetOf(HttpFields{{"X-Game", "yes"},
                                                               {"Content-Type", "application/x-www-form-urlencoded"}}));
}

TEST_F(HttpRequestTest, FailuresAreErrors) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("/", {});
    server.Serve("/bad", {400, "an error page"});
    // A web response must not be able to send the request on to a local file.
    server.Serve("/escape", {302, "", {{"Location", "file:///etc/passwd"}}});
    server.Serve("/circle", {302, "", {{"Location", "/circle"}}});
    const std::pair<std::string, std::string> cases[] = {{server.Url("/bad"), "400"},
                                                         {server.Url("/escape"), "file"},
                                                         {server.Url("/circle"), "redirects"},
                                                         {impostor.Url(), "certificate"},
                                                         {"ftp://127.0.0.1/", "ftp"},
                                                         {"http://127.0.0.1.example.invalid/", "no network"},
                                                         {"file:///no/such/file", "/no/such/file"}};
    for (const auto& [url, reason] : cases) EXPECT_THAT(Fetch(url)->Error(), Optional(HasSubstr(reason))) << url;

    Request forged = HttpRequest::Get(server.Url());
    // Sent as it stands, the value would end its own line and add a second header.
    forged->SetHeader("X-Name", "a\r\nX-Admin: 1");
    EXPECT_THAT(Complete(std::move(forged))->Error(), Optional(HasSubstr("line break")));
}

TEST_F(HttpRequestTest, AStalledTransferShowsItsProgressAndCanBeEnded) {
    server.Serve("/unending", {.body = std::string(1000, 'x'), .delivery = Delivery::Unending});
    server.Serve("/silent", {.delivery = Delivery::Stall});

    const Request unending = HttpRequest::Get(server.Url("/unending"));
    unending->Send();
    EXPECT_TRUE(StepUntil([&] { return unending->Progress() > 0; }));
    EXPECT_FALSE(unending->IsDone());
    unending->Abort();
    // The error is there right after Abort(), without another step.
    EXPECT_EQ(unending->Error(), "Request aborted");

    Request silent = HttpRequest::Get(server.Url("/silent"));
    silent->SetTimeout(0.05f);
    EXPECT_THAT(Complete(std::move(silent))->Error(), Optional(HasSubstr("timed out")));

    // This request is still under way when the engine restarts, and its object is destroyed only
    // after that.
    const Request outliving = HttpRequest::Get(server.Url("/silent"));
    outliving->Send();
    Step();
    Restart();
}

TEST_F(HttpRequestTest, ReadsFilesAndPackageFiles) {
    create_directory(DataFolder() / "assets");
    // The name holds a literal "%20" next to a real space, so decoding the path would look for
    // another file. The stream is a temporary, which closes and flushes the file at the end of the
    // statement.
    std::ofstream(DataFolder() / "assets" / "a b%20.txt") << "text";
    EXPECT_EQ(Fetch("file://" + DataFolder().string() + "/assets/a b%20.txt")->Body(), "text");
    // The data folder stands where a package file would, with "!" between it and the entry.
    EXPECT_EQ(Fetch("jar:file://" + DataFolder().string() + "!/assets/a b%20.txt")->Body(), "text");
}

}  // namespace
