/*
 * Sends hand-made requests to a local server and starts the server program itself under awkward
 * conditions. Refusals by the game's API arrive as a status_code inside a successful HTTP answer,
 * while refusals below that level show up as an HTTP error. The helpers keep the two apart, and
 * most tests compare one or the other. The later tests prepare folders, ports and certificate
 * files before a server starts, because its behaviour at the start is what they check.
 */
#include "engine/core/paths.h"
#include "engine/io/http.h"
#include "online/webapi/preference.h"
#include "support/folder_contents.h"
#include "support/online_test.h"
#include "support/samples.h"

namespace {

using namespace std::chrono_literals;
using Store = velmor::physics::craft::webapi::BrixWebApiPreference;
namespace fs = std::filesystem;

constexpr const char* kOpenPaths[] = {"/user/create",        "/user/login",         "/user/executehandoff",
                                      "/master/versioninfo", "/master/categorytag", "/master/assetbundlebaseurl"};
// These paths must answer 20112 unless the user id and the session belong together. A new endpoint
// that needs a sign-in is covered only once it is added here.
constexpr const char* kGuardedPaths[] = {
    "/user/update",     "/user/craftdata",    "/user/createhandoffcode", "/user/finishhandoff", "/util/ngword",
    "/craft/craftlist", "/craft/detail",      "/craft/downloadownslot",  "/craft/download",     "/craft/thumbnail",
    "/craft/upload",    "/craft/upload2",     "/craft/thumbnaillarge",   "/craft/update",       "/craft/release",
    "/craft/close",     "/craft/slotcontain", "/debug/craft/download"};

/// Speaks to the server without the game's client, which could not send such requests.
class ServerWire : public OnlineTest {
protected:
    // Cannot be confused with a status code, which is 0 or a positive number in these tests.
    static constexpr int kHttpError = -1;

    HttpRequest Post(const char* path, const std::string& body, const HttpHeaders& headers = {}) {
        HttpRequest request = HttpRequest::Post(server->Url() + path, body, headers);
        Http::WaitUntilIdle(30s);
        return request;
    }
    int Status(const char* path, const std::string& body, const HttpHeaders& headers = {}) {
        const HttpRequest request = Post(path, body, headers);
        return request.Error().empty() ? JsonOf(request.Body())["status_code"].get<int>() : kHttpError;
    }
    // emplace leaves a key alone if it is already there. A test can thus pass its own user_id or
    // session_id and have only the other one filled in from the store.
    static std::string SignedIn(Json keys = Json::object()) {
        keys.emplace("user_id", Store::UserIdAsInteger().value());
        keys.emplace("session_id", Store::SessionId().value());
        return WriteJson(keys);
    }
    // Gives the error text in place of the body, so a caller can compare against "HTTP 404"
    // directly.
    std::string Fetch(const std::string& path) {
        const HttpRequest request = HttpRequest::Get(server->Origin() + path);
        Http::WaitUntilIdle(30s);
        return request.Error().empty() ? request.Body() : request.Error();
    }
};

TEST_F(ServerWire, ASignInOpensOnlyItsOwnAccount) {
    // The second registration replaces the first in the store. The bodies below can then pair the
    // first account's id with the second account's session.
    const int32_t other = Register();
    Register();
    for (const char* path : kGuardedPaths)
        for (const std::string& body : {std::string("{}"), SignedIn({{"user_id", other}}),
                                        SignedIn({{"user_id", nullptr}}), SignedIn({{"session_id", "guess"}})})
            EXPECT_EQ(Status(path, body), 20112) << path << body;
}

TEST_F(ServerWire, MaintenanceAnswersEveryPath) {
    RestartServer({"--maintenance"});
    for (const char* path : kOpenPaths) EXPECT_EQ(Status(path, "{}"), 20001) << path;
    // A body without a sign-in would get 20112 here in normal service, so 20001 shows that
    // maintenance is answered first.
    for (const char* path : kGuardedPaths) EXPECT_EQ(Status(path, "{}"), 20001) << path;
}

TEST_F(ServerWire, BadBodiesAreRefusedAndChangeNothing) {
    Register();
    // Starts from a body that would be accepted and changes a single value, so a refusal can be
    // put down to that value. The final upload of this test sends the same body unspoilt and must
    // succeed.
    const auto upload = [](const char* pointer, Json value) {
        Json body = {{"slot_no", 1}, {"craft_data", SampleDocument()}, {"public_flag", false}};
        body[Json::json_pointer(pointer)] = std::move(value);
        return SignedIn(body);
    };
    // Types are taken strictly: 1.0 is no slot number and 0 is no flag. The million opening
    // brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& body : std::vector<std::string>{
             "", "{", "[]", "{\"locale\":\"\xff\"}", std::string(1'000'000, '['), SignedIn(), upload("/user_id", "1"),
             upload("/session_id", 1), upload("/app_version", 1), upload("/slot_no", 1.0), upload("/public_flag", 0),
             upload("/craft_data", nullptr), upload("/craft_data/title", std::string(100'000, 'a')),
             upload("/craft_data/parts_list/0", 1), upload("/craft_data/thumbnail/capture_width", "1"),
             upload("/craft_data/parts_list/0/parts_group_list/0/parts_pos_x", nullptr)})
        EXPECT_EQ(Status("/craft/upload", body), 20000) << body.substr(0, 2000);

    // Nine mebibytes of trailing spaces leave the JSON valid, so only the size can be the reason
    // for the refusal.
    const std::string oversized = upload("/slot_no", 1) + std::string(9 << 20, ' ');
    EXPECT_EQ(Status("/craft/upload", oversized), kHttpError);
    // A chunked body does not announce its length, so the limit has to hold while the body is
    // still arriving.
    EXPECT_EQ(Status("/craft/upload", oversized, {{"Transfer-Encoding", "chunked"}}), kHttpError);
    EXPECT_EQ(Status("/craft/upload", "--x--", {{"Content-Type", "multipart/form-data; boundary=x"}}), kHttpError);
    EXPECT_EQ(Status("/craft/unknown", "{}"), kHttpError);

    EXPECT_EQ(JsonOf(Post("/craft/craftlist", SignedIn()).Body())["craft_slot_data_list_count"], 0);
    EXPECT_EQ(Status("/craft/upload", upload("/slot_no", 1)), 0);
}

TEST_F(ServerWire, TakesItsFilesFromItsOwnFoldersOnly) {
    const fs::path home = folder / "installed";
    // The name content-private begins with "content", so a plain comparison of path prefixes would
    // let it through.
    for (const char* file : {"content/parts/a b", "content-private/secret", "bin/secret"})
        ASSERT_TRUE(WriteFileAtomically(home / file, file));
    // A comment, an empty line and a word with spaces around it, with Windows line endings. Only
    // the word may count as banned.
    ASSERT_TRUE(WriteFileAtomically(folder / "server/banned_words.txt", "# none\r\n\r\n Turnip \r\n"));
    create_symlink(home / "bin/secret", home / "content/link");
    copy_file(Paths::Programs() / "brix-server", home / "bin/brix-server");
    // The program runs from its copy in bin and serves the content folder beside bin. emplace
    // destroys the old server object before it builds the new one on the same data folder.
    server.emplace(folder / "server", std::vector<std::string>(), home / "bin/brix-server");
    UseRealServer();

    EXPECT_EQ(Fetch("/content/parts/a%20b"), "content/parts/a b");
    // The slash is written as %2f so that ".." reaches the server instead of being resolved on the
    // way. The absolute path matters because joining one to a base folder with the filesystem
    // library discards the base.
    for (const std::string& path : std::vector<std::string>{
             "/content/parts", "/content/link", "/content/..%2fbin/secret", "/content/..%2fcontent-private/secret",
             "/content/" + (home / "bin/secret").string(), "/bin/secret", "/pages/index.html"})
        EXPECT_EQ(Fetch(path), "HTTP 404") << path;

    Register();
    EXPECT_EQ(Status("/util/ngword", SignedIn({{"text", "turnips"}})), 20400);
    EXPECT_EQ(Status("/util/ngword", SignedIn({{"text", "# none"}})), 0);
}

TEST_F(ServerWire, ATakenPortEndsTheStartWithOneLine) {
    // The port of the server that is already running, cut from behind the last colon of its
    // address.
    const std::string port = server->Origin().substr(server->Origin().rfind(':') + 1);
    Program second("brix-server", {"--data", folder / "second", "--port", port}, true);
    ASSERT_EQ(second.ReadLine(), "brix-server: cannot listen on port " + port);
    EXPECT_EQ(second.Finish(), 1);
}

TEST_F(ServerWire, ACertificateWithoutItsKeyOrWithAnothersIsMadeAnewAndOnlyItsOwnLeftoversGo) {
    const fs::path ours = folder / "server", theirs = folder / "theirs";
    // Started only for the certificate and key it makes, a valid pair that does not match ours.
    const LocalServer other(theirs);
    const struct {
        const char* name;
        // An empty path means that the file is missing from the folder.
        std::vector<fs::path> certificateAndKey;
    } cases[] = {
        {"a key alone", {"", ours / "key.pem"}},
        {"a certificate alone", {ours / "cert.pem", ""}},
        {"another's key", {ours / "cert.pem", theirs / "key.pem"}},
    };
    // What a kill in the middle of making them left behind.
    const std::vector<std::string> leftovers{".writing-cert.pem.Zq81x0", ".writing-key.pem.Zq81x0"};
    // All but the pair, the database and those leftovers: the player's own, of names much like theirs.
    const auto ownFiles = [&](FolderContents contents) {
        // The extension test drops cert.pem and key.pem but keeps key.pem.backup, whose extension
        // is .backup. The leftovers end in another extension and therefore need their own list.
        std::erase_if(contents, [&](const auto& entry) {
            const std::string name = entry.first.filename();
            return entry.first.extension() == ".pem" || name.starts_with("brix.sqlite") ||
                   std::ranges::count(leftovers, name);
        });
        return contents;
    };
    for (const auto& [name, files] : cases) {
        const fs::path data = folder / name;
        create_directories(data);
        for (const auto& [from, to] : {std::pair(files[0], "cert.pem"), std::pair(files[1], "key.pem")})
            if (!from.empty()) copy_file(from, data / to);
        for (const std::string& leftover : leftovers) ASSERT_TRUE(WriteFileAtomically(data / leftover, "half"));
        // The last name has the same ending as the leftovers but lacks their prefix, so cleaning
        // up by the ending alone would delete it.
        for (const char* own : {"key.pem.backup", "cert.pem.old123", "key.pem.bak", "cert.pem.Zq81x0"})
            ASSERT_TRUE(WriteFileAtomically(data / own, own));
        // Folders have to survive as well, even one whose name starts like a leftover.
        for (const char* own : {"key.pem.emptyd", "cert.pem.AbC123/inside", ".writing-key.pem.folder"})
            create_directories(data / own);
        const FolderContents before = ownFiles(ContentsOf(data));

        // The temporary server is gone at the end of this statement, so the checks below see the
        // files it left behind.
        EXPECT_NO_THROW(LocalServer{data}) << name;
        EXPECT_TRUE(exists(data / "cert.pem") && exists(data / "key.pem")) << name;
        for (const std::string& leftover : leftovers) EXPECT_FALSE(exists(data / leftover)) << name;
        EXPECT_THAT(Changes(before, ownFiles(ContentsOf(data))), testing::IsEmpty()) << name;
    }
}

}  // namespace
