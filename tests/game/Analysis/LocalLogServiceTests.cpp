/*
 * Logs entries while moving a virtual clock, then compares the CSV or text rendering with exact
 * strings and with the file on disk. The fixture holds the clock, a temporary folder and a
 * service, and the printed times follow from how far the clock moves between calls, so the order
 * of those steps is part of the expected output. The last two tests leave that service aside: one
 * swaps the registered service under AnalyzeLoading, the other reads upload settings from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/Analysis/LocalLogFileSender.h"
#include "game/Analysis/LocalLogService.h"
#include "game/Framework/Services.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

constexpr auto Loading = LocalLogTarget::Loading;

// Exception is absent from the accepted kinds, and the filter test relies on that to see such an
// entry dropped.
LocalLogTargetConfiguration Config(bool csv, bool stackTraces = false) {
    return {{LocalLogKind::Log, LocalLogKind::Warning, LocalLogKind::Error}, stackTraces, csv, false};
}

class LocalLogServiceTest : public ::testing::Test {
protected:
    // Entries at 1, 2 and 5 seconds of real time, after a reset at 0.5.
    void ThreeEntries(bool csv) {
        service.SetupTarget(Loading, Config(csv, true));
        time.Clock().AdvanceRealtime(0.5);
        // The reset moves the origin of T(r) but not of T: the first entry prints T 1.000 and T(r)
        // 0.500.
        service.Reset(Loading);
        time.Clock().AdvanceRealtime(0.5);
        service.Log(Loading, LocalLogKind::Log, 3, "Loading controller run.");
        time.Clock().AdvanceRealtime(1.0);
        service.Log(Loading, LocalLogKind::Warning, 1007, "Arbitrary wait");
        time.Clock().AdvanceRealtime(3.0);
        service.Log(Loading, LocalLogKind::Log, 46, "Done");
    }

    Testing::VirtualTime time;
    Testing::TempFolder folder{true};
    LocalLogService service;
};

TEST_F(LocalLogServiceTest, CsvLinesCarryTimesAndTheirPlaceBetweenFirstAndLast) {
    ThreeEntries(true);
    EXPECT_EQ(service.FileName(Loading), "Loading.csv");
    // P places an entry between the first and the last one: the warning at 2 s gives (2 - 1) / (5
    // - 1) = 0.250. T(d) is the distance to the entry before, a bare 0 on the first row, and the
    // last row ends without a line break.
    EXPECT_EQ(service.Content(Loading),
              "Type,ID,Message,T,T(d),T(r),P\n"
              "LOG,3,Loading controller run.,1.000,0,0.500,0.000\n"
              "WARNING,1007,Arbitrary wait,2.000,1.000,1.500,0.250\n"
              "LOG,46,Done,5.000,3.000,4.500,1.000");
    EXPECT_TRUE(service.Entries(Loading)[0].stackTrace.empty()) << "information has no stack trace";
    EXPECT_FALSE(service.Entries(Loading)[1].stackTrace.empty());
}

TEST_F(LocalLogServiceTest, TextBlocksAndFiltersAndAnEmptyTarget) {
    service.SetupTarget(Loading, Config(false));
    EXPECT_EQ(service.Content(Loading), "") << "no entries, no content";
    service.Log(Loading, LocalLogKind::Exception, 1, "dropped by the filter");
    time.Clock().AdvanceRealtime(1.0);
    service.Log(Loading, LocalLogKind::Log, 3, "first");
    time.Clock().AdvanceRealtime(1.0);
    service.Log(Loading, LocalLogKind::Error, 4, "second");
    // The exception logged at time 0 must not count in P either: as first entry it would move
    // "first" from 0.000 to (1 - 0) / (2 - 0) = 0.500. The first block carries no T(d), and Log
    // entries get no kind heading.
    EXPECT_EQ(service.Content(Loading),
              "[3] << first >>\nT :: 1.000\nP :: 0.000\n\n"
              "*ERROR*\n[4] << second >>\nT :: 2.000\nT(d) :: 1.000\nP :: 1.000\n\n");
    service.WriteFile(Loading);
    EXPECT_EQ(Testing::TempFolder::Read(Engine::Paths::PersistentDataPath() / "Loading.txt"),
              service.Content(Loading));
}

TEST_F(LocalLogServiceTest, MilestonesReachTheRegisteredServiceAndTheDummyKeepsNothing) {
    auto recording = std::make_shared<LocalLogService>();
    Services::Register<ILocalLogService>(recording);
    AnalyzeLoading::StartLoading();
    AnalyzeLoading::BackendSyncProgressFailed();
    AnalyzeLoading::End();
    const auto& entries = recording->Entries(Loading);
    // The checks below index the list, so a wrong count has to stop the test here.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 3);
    EXPECT_EQ(entries[1].kind, LocalLogKind::Warning);
    EXPECT_EQ(entries[1].message, "Backend (SyncProgress) failure.");
    EXPECT_EQ(entries[2].message, "Version check is done. Loading is finished.");
    EXPECT_EQ(Testing::TempFolder::Read(Engine::Paths::PersistentDataPath() / "Loading.csv"),
              recording->Content(Loading))
        << "no upload is configured on this device, so the file stays here";

    // The second run must go to the newly registered dummy, so the count in the earlier service
    // stays at three.
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
    AnalyzeLoading::StartLoading();
    AnalyzeLoading::End();
    EXPECT_EQ(recording->Entries(Loading).size(), 3u);
}

TEST_F(LocalLogServiceTest, TheUploaderIsConfiguredOnlyOnTheDeviceAndOnlyOverHttps) {
    EXPECT_FALSE(LocalLogFileSender::Settings::Load()) << "nothing is built in";
    struct Case {
        const char* json;
        bool accepted;
    };
    // The accepted row is the one without a trailing slash, so the slash is not what decides. The
    // others fail on plain http, a user name in the address, an empty or absent credential, and
    // text that is not JSON.
    const std::vector<Case> cases = {
        {R"({"UploadFolder":"https://share.example.org/logs","Credential":"tester"})", true},
        {R"({"UploadFolder":"http://share.example.org/logs/","Credential":"tester"})", false},
        {R"({"UploadFolder":"https://user@share.example.org/logs/","Credential":"tester"})", false},
        {R"({"UploadFolder":"https://share.example.org/logs/","Credential":""})", false},
        {R"({"UploadFolder":"https://share.example.org/logs/"})", false},
        {"not json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        folder.Write("data/LocalLogUpload.json", c.json);
        EXPECT_EQ(LocalLogFileSender::Settings::Load().has_value(), c.accepted);
    }
    folder.Write("data/LocalLogUpload.json", cases[0].json);
    const auto settings = LocalLogFileSender::Settings::Load();
    ASSERT_TRUE(settings);
    // Address adds the slash the folder lacks. Space, dot and slash in the device name turn into
    // hyphens, while the dot of the file name stays.
    EXPECT_EQ(LocalLogFileSender::Address(*settings, "Pixel 7.a/b", "Loading.csv"),
              "https://share.example.org/logs/Pixel-7-a-b_Loading.csv");
}

}  // namespace
}  // namespace Vexo
