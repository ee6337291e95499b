/*
 * Runs the start-up download in its three phases against a local HTTP server and checks what is
 * requested, stored and reported. The server offers a copy of the built content, so a test
 * publishes a change by editing that copy and its asset list. Launch() must come before the
 * phases, as it makes the downloader, and the differences found by the first phase are handed to
 * the second. The request log and the planned broken answers are shared with the server's threads
 * under a mutex. Some tests queue jobs on the download worker directly instead.
 */
#include "resman/resource_downloader.h"

#include <mutex>
#include <semaphore>

#include "app/state/game_data.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "resman/asset_list_format.h"
#include "resman/asset_util.h"
#include "resman/net/crc_slicing_by_8.h"
#include "support/content.h"
#include "support/engine_test.h"
#include "support/serving.h"

namespace {

using namespace karst::resman::res;
using namespace karst::resman::util;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string kList = "allassetinformations/allassetinformations.infos";
const std::string kManifest = "assetbundlemanifest/assetbundlemanifest.abmanifest";
const std::string kTrack = "audio/2.aud", kModels = "packedasset/models.pak", kSquare = "craftparts/1.parts";

/// The start-up download against an HTTP server that offers a copy of the built content.
class ContentDownload : public EngineTest {
protected:
    ContentDownload() {
        std::filesystem::copy(BuiltContent(), site, std::filesystem::copy_options::recursive);
        m_server.Get("/(.*)", [this](const auto& request, auto& response) { Answer(request.matches[1], response); });
        m_serving.emplace(m_server);
    }
    // A destructor's body runs before the members are destroyed, so the driver goes while the
    // downloader, the results and the server still exist. Left to the base class, it would go
    // after them.
    ~ContentDownload() override { driver.reset(); }

    /// A new run of the game, up to its first phase.
    void Launch(bool online = true) {
        Restart();
        // Drops the requests of the run before, so that a later TakeRequests() tells of this
        // launch alone.
        TakeRequests();
        GameData::SetAssetBundleBaseURL(online ? m_serving->Url("") : "http://127.0.0.1:1");
        downloader = Make<ResourceDownloader>();
        downloader->InitAssetInformation(Resources::Load<AssetInformation>("AssetInformation/AllAssetInformations"),
                                         Resources::Load<AssetInformation>("AssetInformation/AssetBundleManifest"));
    }
    // Replaces the contents of the list behind `diff`, even when the phase failed. The pointer
    // stays the same, so Changed() can be repeated on the same list.
    bool Initial() {
        const bool done = Run(downloader->DownloadInitialFiles(Report()));
        *diff = AssetLoadManager::Instance()->DiffAssetInformationList();
        return done;
    }
    bool Changed() { return Run(downloader->DownloadDiffFiles(diff, Report())); }
    bool Finish() { return Run(downloader->FinishDownloding(Report())); }
    // A phase that fails ends the start, since && skips those after it. The new list is thus not
    // installed when a changed file could not be fetched.
    bool Start(bool online = true) {
        Launch(online);
        return Initial() && Changed() && Finish();
    }

    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }
    /// The next answers for that path break off half way.
    void Drop(const std::string& path, int times) {
        const std::lock_guard lock(m_mutex);
        // Sets the count, and does not add to it. With 5, five answers break off and the sixth is
        // whole; with 6, the six attempts that a file gets by default are used up and its download
        // fails.
        m_drops[path] = times;
    }

    static void Put(const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
    }
    // Only the payload of the bundle's first entry is parsed and replaced. The file must exist, as
    // the optional from ReadFile is dereferenced at once.
    static void EditList(const std::filesystem::path& file, const std::function<void(AssetList&)>& edit) {
        BundleFile bundle = BundleFile::Parse(*ReadFile(file));
        AssetList records = ReadAssetList(Fields::Parse(bundle.entries[0].payload));
        edit(records);
        bundle.entries[0].payload = WriteJson(WriteAssetList(records));
        Put(file, bundle.Serialize());
    }
    // The path must be in the list, because the found entry is dereferenced at once. The list
    // holds pointers, so `edit` can change a record although the list itself is const.
    void EditRecord(const std::string& path, const std::function<void(AssetInformation&)>& edit) {
        EditList(site / kList, [&](const AssetList& records) {
            edit(**std::ranges::find(records, path, &AssetInformation::assetPath));
        });
    }
    // Lists the CRC of the new bytes. For a mismatch, call Put() on the same file afterwards,
    // which leaves the listed CRC as it is.
    void Publish(const std::string& path, const std::string& bytes) {
        Put(site / path, bytes);
        EditRecord(path, [&](auto& record) { record.crc32 = CRCSlicingBy8().Calculate(bytes); });
    }
    bool IsCurrent(const std::string& path) const { return ReadFile(root / path) == ReadFile(site / path); }

    const std::filesystem::path site = folder / "site", root = AssetUtil::GetDownloadedAssetPath();
    Ref<ResourceDownloader> downloader;
    const std::shared_ptr<AssetList> diff = std::make_shared<AssetList>();

private:
    ResourceDownloader::OnResult Report() {
        return [this](bool result) { m_results.push_back(result); };
    }
    // A phase must report exactly once. Clearing first keeps an earlier phase's report from
    // passing for this one's, and at(0) throws if there was none.
    bool Run(Task phase) {
        m_results.clear();
        const TaskHandle task = downloader->StartTask(std::move(phase));
        driver->RunUntil([&] { return !task.IsRunning(); });
        EXPECT_EQ(m_results.size(), 1u);
        return m_results.at(0);
    }

    // Runs on the server's threads, hence the lock. A path that is not offered gets a 404 and uses
    // up no planned break.
    void Answer(const std::string& path, httplib::Response& response) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(path);
        const std::optional<std::string> bytes = ReadFile(site / path);
        if (!bytes) {
            response.status = 404;
        } else if (m_drops[path]-- > 0) {
            // Announces the full size but sends half, so that the client sees a broken transfer
            // and not a short file. The lambda holds its own copy of the bytes because it runs
            // after Answer() has returned.
            response.set_content_provider(bytes->size(), "", [bytes](size_t, size_t length, httplib::DataSink& sink) {
                sink.write(bytes->data(), length / 2);
                return false;
            });
        } else {
            response.body = *bytes;
        }
    }

    std::vector<bool> m_results;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::map<std::string, int> m_drops;
    httplib::Server m_server;
    // Declared last and so destroyed first, while the server and all that Answer() uses still
    // exist.
    std::optional<Serving> m_serving;
};

TEST_F(ContentDownload, AFirstStartInstallsEverythingAndTheNextFetchesTwoFiles) {
    Launch();
    ASSERT_TRUE(Initial());
    for (const auto& record : *diff) EXPECT_EQ(record->assetFileSize(), int64_t(file_size(site / record->assetPath)));
    ASSERT_TRUE(Changed());
    EXPECT_EQ(downloader->Progress(), 1);
    // The new list takes its place only in the last phase, so a start that breaks off earlier is
    // still compared with the old one.
    EXPECT_FALSE(exists(root / kList));
    ASSERT_TRUE(Finish());
    // So few requests are enough because files such as kSquare arrive inside archives. The
    // archives are left out of the comparison below.
    EXPECT_LT(TakeRequests().size(), 15u);
    for (const auto& file : std::filesystem::recursive_directory_iterator(site))
        if (file.is_regular_file() && file.path().extension() != ".pak")
            EXPECT_TRUE(IsCurrent(file.path().lexically_relative(site))) << file;
    EXPECT_TRUE(MakeModel(*driver, "80")->FindChild("Hub"));

    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest));
    EXPECT_EQ(downloader->Progress(), 0);
}

TEST_F(ContentDownload, OnlyWhatChangedOrWentMissingIsFetched) {
    InstallContent();
    Publish(kTrack, "a new tune");
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest, kTrack));
    EXPECT_TRUE(IsCurrent(kTrack) && IsCurrent(kList));

    // Both missing parts come in one archive, which is requested once. The icons are requested for
    // their new version alone, as their bytes have not changed.
    std::filesystem::remove(root / kSquare);
    std::filesystem::remove(root / "craftparts/2.parts");
    EditRecord("packedasset/icons.pak", [](auto& record) { record.version = "next"; });
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest, kModels, "packedasset/icons.pak"));
    EXPECT_TRUE(IsCurrent(kSquare));

    // The file stays on the device, but without its record in the device's list its archive is
    // fetched again.
    EditList(root / kList, [](AssetList& records) {
        std::erase_if(records, [](const auto& record) { return record->assetPath == kSquare; });
    });
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest, kModels));
}

TEST_F(ContentDownload, AWrongCrcFailsAtOnceAndTheRepeatFetchesOnlyTheRest) {
    InstallContent();
    Publish("audio/1.aud", "one");
    Publish(kTrack, "two");
    // The listed CRC is still that of "two", so these bytes cannot match it. Five answers break
    // off, and the sixth is the whole one whose CRC is checked.
    Put(site / kTrack, "123456789");
    Drop(kTrack, 5);
    Launch();
    ASSERT_TRUE(Initial());
    // One at a time, so that the sound file is sure to arrive before the other fails.
    karst::resman::net::Downloader::Instance()->poolSize = 1;
    EXPECT_FALSE(Changed());
    ExpectError("WWW Error: ");
    // The first number is the well-known CRC-32 of "123456789", the second the one listed for
    // "two".
    ExpectError("CRC32 invalid : 0xcbf43926 / 0x11ca8a66");
    EXPECT_THAT(TakeRequests(), Contains(kTrack).Times(6));
    EXPECT_TRUE(ReadFile(root / kTrack) == ReadFile(BuiltContent() / kTrack));

    // The bytes match the listed CRC again. Only this file is requested, as audio/1.aud had
    // arrived before the failure.
    Put(site / kTrack, "two");
    EXPECT_TRUE(Changed());
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kTrack));
    EXPECT_EQ(downloader->Progress(), 1);
}

TEST_F(ContentDownload, AFailedChangedFileAbortsTheOthersWithoutTheirEvents) {
    InstallContent();
    const std::vector<std::string> tracks = {"audio/1.aud", kTrack, "audio/3.aud"};
    for (const std::string& track : tracks) Publish(track, "new " + track);
    Put(site / tracks[0], "damaged");
    Launch();
    ASSERT_TRUE(Initial());
    std::vector<std::string> changed;
    for (const auto& record : *diff) changed.push_back(record->assetPath);
    // What follows relies on this order, since the damaged file must be the first one fetched.
    ASSERT_EQ(changed, tracks);
    // One at a time, so that the others wait behind the first.
    const auto worker = karst::resman::net::Downloader::Instance();
    worker->poolSize = 1;
    EXPECT_FALSE(Changed());
    ExpectError("CRC32 invalid");
    // The extra frames after the queue is empty give a late event or request time to show.
    driver->RunUntil([&] { return worker->QueueEmpty(); });
    Frames(3);

    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest, tracks[0]));
    EXPECT_EQ(diff->size(), 3u);
    EXPECT_EQ(downloader->Progress(), 0);
    for (const auto& [level, text] : log.Lines())
        EXPECT_FALSE(level == Log::Level::Warning && (text == tracks[1] || text == tracks[2])) << text;
}

TEST_F(ContentDownload, TheSixthDroppedConnectionFailsAndAnOfflineStartKeepsTheOldList) {
    InstallContent();
    Publish(kTrack, "a new tune");
    Drop(kTrack, 6);
    EXPECT_FALSE(Start());
    ExpectError("WWW Error: ");
    EXPECT_THAT(TakeRequests(), Contains(kTrack).Times(6));
    ASSERT_TRUE(exists(root / (kList + "_tmp")));

    // The fetched list still has its temporary name, so offline the old list counts, and by that
    // one the content is complete.
    EXPECT_TRUE(Start(false));
    EXPECT_TRUE(ReadFile(root / kList) == ReadFile(BuiltContent() / kList));
    EXPECT_TRUE(MakeModel(*driver, "80"));

    EXPECT_TRUE(Start());
    EXPECT_TRUE(IsCurrent(kTrack) && IsCurrent(kList));
}

TEST_F(ContentDownload, AnOfflineStartNeedsCompleteContent) {
    EXPECT_FALSE(Start(false));
    ExpectError("WWW Error: ");
    ExpectError("Can not find downloaded files.");

    InstallContent();
    std::filesystem::remove(root / kSquare);
    EXPECT_FALSE(Start(false));
    ExpectError("Require fource re download.");
}

TEST_F(ContentDownload, TheFirstPhaseFailsWithoutAUsableListAndManifest) {
    InstallContent();
    Drop(kManifest, 6);
    EXPECT_FALSE(Start());
    ExpectError("WWW Error: ");
    ExpectError("Invalid download results.");

    for (const std::string& path : {kList, kManifest}) {
        // Arrives whole and with a good status, so only reading it as a bundle can turn it down.
        Put(site / path, "<html>Please log in</html>");
        EXPECT_FALSE(Start());
        ExpectError("Can not load " + path);
        Put(site / path, *ReadFile(BuiltContent() / path));
    }
    ExpectError("not a bundle");

    // A folder under the temporary name makes writing the list fail. A file left there by an
    // earlier start has to go first, or the folder could not be made.
    std::filesystem::remove(root / (kList + "_tmp"));
    std::filesystem::create_directory(root / (kList + "_tmp"));
    EXPECT_FALSE(Start());
    ExpectError("Cannot write");
    EXPECT_TRUE(IsCurrent(kList));
}

TEST_F(ContentDownload, ARepeatedFirstPhaseStillKnowsWhatIsOnTheDevice) {
    InstallContent();
    Publish(kTrack, "a new tune");
    Drop(kManifest, 6);
    EXPECT_FALSE(Start());
    ExpectError("WWW Error: ");
    ExpectError("Invalid download results.");
    // Repeats the phase on the same downloader. Had the failed try lost the device's list, far
    // more than one file would count as changed.
    ASSERT_TRUE(Initial());
    ASSERT_EQ(diff->size(), 1u);
    EXPECT_EQ(diff->front()->assetPath, kTrack);
}

TEST_F(ContentDownload, AStalledAttemptIsGivenUpButASlowOneIsNot) {
    using karst::resman::net::Downloader;
    // Each release lets the server send one byte. It is declared before the server so as to
    // outlive a handler that waits on it.
    std::counting_semaphore mayGoOn{0};
    httplib::Server slow;
    slow.Get("/.*", [&](const auto&, httplib::Response& response) {
        response.set_content_provider(100, "", [&](size_t, size_t, httplib::DataSink& sink) {
            mayGoOn.acquire();
            return sink.write("x", 1);
        });
    });
    const Serving serving(slow);
    *karst::resman::net::DownloadQueue::BaseUrl = serving.Url("");
    const auto job = std::make_shared<karst::resman::net::DownloadQueue>(
        Resources::Load<AssetInformation>("AssetInformation/AssetBundleManifest"));
    // Without retries, the first attempt given up finishes the job.
    Downloader::Instance()->retryLimit = 0;
    Downloader::Instance()->Queue(job);

    // Three pauses of 2/3 make two whole stall limits, yet each byte starts the count anew.
    // Checking Finished keeps a job that failed too early from blocking the wait.
    for (size_t bytes = 1; bytes <= 3; ++bytes) {
        mayGoOn.release();
        driver->RunUntil([&] { return job->Finished || job->received == bytes; });
        driver->Skip(std::chrono::milliseconds(Downloader::kStallMilliseconds * 2 / 3));
        Frames();
    }
    EXPECT_FALSE(job->Finished);
    // With the 2/3 since the last byte, this makes 7/6 of the limit, so the attempt is given up.
    driver->Skip(std::chrono::milliseconds(Downloader::kStallMilliseconds / 2));
    Frames();
    EXPECT_TRUE(job->Finished);
    ExpectError("WWW Error: ");
    // Frees a handler still waiting, with more than the 97 bytes left to send, so that the server
    // can end. The driver goes now because the server and the semaphore are locals, destroyed
    // before the fixture.
    mayGoOn.release(100);
    driver.reset();
}

TEST_F(ContentDownload, ADamagedListOnTheDeviceHeals) {
    InstallContent();
    std::filesystem::resize_file(root / kList, 100);
    EXPECT_TRUE(Start());
    ExpectError("cut short");
    EXPECT_TRUE(IsCurrent(kList));
}

TEST_F(ContentDownload, ACutArchiveAnUnwritableFileOrAnEscapingPathFailsItsJob) {
    InstallContent();
    // The listed CRC is that of the cut bytes, so the check passes and only unpacking can fail.
    Publish(kModels, ReadFile(site / kModels)->substr(0, 9000));
    EXPECT_FALSE(Start());
    ExpectError("The archive ends inside an entry.");
    ExpectError("I/O Error: " + kModels);

    Publish(kModels, *ReadFile(BuiltContent() / kModels));
    Publish(kTrack, "a new tune");
    std::filesystem::remove(root / kTrack);
    std::filesystem::create_directory(root / kTrack);
    EXPECT_FALSE(Start());
    ExpectError("Cannot write " + (root / kTrack).string() + ": ");
    for (const std::string& line : {"I/O Error: " + kTrack, "Message: Cannot write " + (root / kTrack).string(),
                                    std::string("Trace: Downloader::WriteToDisk")})
        ExpectError(line);
    std::filesystem::remove(root / kTrack);

    EditRecord(kTrack, [](auto& record) { record.assetPath = "../" + kTrack; });
    EXPECT_FALSE(Start());
    EXPECT_THAT(log.Errors(), Contains("../" + kTrack + " is outside the download root").Times(1));
    ExpectError("outside the download root");
    // The escaping path is refused before anything is requested for it.
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kList, kManifest));
    EXPECT_FALSE(exists(options.data / kTrack));
}

TEST_F(ContentDownload, TwoJobsRunAtOnceAndClearingRaisesNoEvents) {
    using Job = karst::resman::net::DownloadQueue;
    Launch();
    const auto worker = karst::resman::net::Downloader::Instance();
    std::vector<std::string> events;
    worker->callback.OnDownloadSuccessful.push_back([&](Job&, const auto&) { events.push_back("worker"); });
    worker->callback.OnDownloadFailed.push_back([&](Job&) { events.push_back("failed"); });

    std::vector<std::shared_ptr<Job>> jobs;
    const auto queue = [&](const char* uuid) {
        const auto job = jobs.emplace_back(new Job(AssetUtil::BundleRecord(AssetType::CraftParts, uuid)));
        // Nothing is to be saved here, as only the jobs' states and events are tested.
        job->EnableCRCCheck = job->EnableAutoSave = false;
        job->callback.OnDownloadSuccessful.push_back([&](Job&, const auto&) { events.push_back("job"); });
        worker->Queue(job);
    };
    for (const char* uuid : {"1", "2", "3"}) queue(uuid);
    Frames(2);
    // The second job has left PREPARE while the third still waits, so two run at once.
    EXPECT_NE(jobs[1]->Status, Job::QueueStatus::PREPARE);
    EXPECT_EQ(jobs[2]->Status, Job::QueueStatus::PREPARE);
    worker->ClearDownloadingQueue();
    Frames(5);
    EXPECT_EQ(jobs[0]->Result, Job::ErrorCode::ABORTED);
    EXPECT_THAT(events, IsEmpty());

    queue("1");
    driver->RunUntil([&] { return worker->QueueEmpty(); });
    // A job's own callback comes before the worker's.
    EXPECT_THAT(events, testing::ElementsAre("job", "worker"));
    EXPECT_FALSE(exists(root / kSquare));
}

}  // namespace
