// The hot logic on real files: header reading, discovery of installed and running
// InDesigns, making the records of a large batch, and judging and launching it.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "app/app.h"
#include "inspection/indesign.h"
#include "inspection/mbs_app_info.h"
#include "platform/process_list.h"
#include "platform/property_list.h"
#include "tests/fixtures/costly_plists.h"
#include "tests/fixtures/header_builder.h"
#include "tests/fixtures/test_world.h"

namespace {

// Release versions, oldest first; the benchmark installs the newest M of them.
QStringList Versions(int count) {
  QStringList versions;
  for (int major = 21 - count; major < 21; ++major) versions << QString::number(major) + ".0.1";
  return versions;
}

struct World {
  explicit World(int bundles, int documents) : apps(dir.path() + "/Applications") {
    apps.UseAsApplicationsFolder();
    const QStringList versions = Versions(bundles);
    for (const QString& version : versions) apps.AddInDesign(version);
    // Documents of the newest version: every record walks all bundles before it fits.
    const uint32_t newest = versions.last().section('.', 0, 0).toUInt();
    QDir().mkpath(dir.path() + "/Documents");
    for (int i = 0; i < documents; ++i) {
      const QByteArray header =
          HeaderBuilder::Header(HeaderBuilder::Kind::Document, HeaderBuilder::Order::Little, newest, 0);
      files << HeaderBuilder::WriteDocument(dir.path() + "/Documents", QString("doc %1.indd").arg(i), header);
    }
    InDesign::GetInstalledApps();
  }
  QTemporaryDir dir;
  TestWorld::FakeApplications apps;
  QList<FolderItem> files;
};

void BM_ReadHeader(benchmark::State& state) {
  World world(1, 1000);
  for (auto _ : state)
    for (const FolderItem& file : world.files) benchmark::DoNotOptimize(InDesign::GetVerHexToDec(file, "indd"));
  state.SetItemsProcessed(state.iterations() * world.files.size());
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMillisecond);

void BM_GetInstalledApps(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) InDesign::GetInstalledApps();
}
BENCHMARK(BM_GetInstalledApps)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_GetBootingAppNames(benchmark::State& state) {
  for (auto _ : state) InDesign::GetBootingAppNames();
}
BENCHMARK(BM_GetBootingAppNames)->Unit(benchmark::kMicrosecond);

// The records of a batch of 1,000 documents over M installed bundles.
void BM_MakeRecords(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), 1000);
  for (auto _ : state)
    for (const FolderItem& file : world.files) benchmark::DoNotOptimize(InDesign::MakeNewFileClass(file));
  state.SetItemsProcessed(state.iterations() * world.files.size());
}
BENCHMARK(BM_MakeRecords)->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);

// Ends the fake InDesigns that a launch started in the world: they are not our children
// (the open stand-in detaches them), so they are found in the process list.
void EndStartedInDesigns(const QString& applications) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    bool any = false;
    for (const ProcessList::Process& process : ProcessList::Running()) {
      if (!process.Path.startsWith(applications + "/")) continue;
      any = true;
      kill(process.Pid, SIGTERM);
    }
    if (!any) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Judging and launching a batch of 1,000 documents over M installed bundles, none
// running: every record opens directly, so the run is the refresh of the running list,
// the two sorts, the judgement and one grouped launch through the open stand-in (which
// starts the newest fake InDesign with all the documents).
void BM_JudgeToOpen(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), 1000);
  FileClassArray records;
  for (const FolderItem& file : world.files) records.push_back(InDesign::MakeNewFileClass(file));
  App* app = App::instance();
  for (auto _ : state) {
    state.PauseTiming();
    app->Files = records;
    state.ResumeTiming();
    app->JudgeToOpen();
    state.PauseTiming();
    EndStartedInDesigns(world.apps.Path());
    state.ResumeTiming();
  }
  app->Files.clear();
  state.SetItemsProcessed(state.iterations() * world.files.size());
}
BENCHMARK(BM_JudgeToOpen)->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);

// Sorting a batch of 1,000 records by the version they open with.
void BM_SortFilesByVer(benchmark::State& state) {
  FileClassArray files;
  for (int i = 0; i < 1000; ++i) {
    auto record = std::make_shared<FileClass>();
    record->WillUseVer = QString::number(8 + (i * 7919) % 13);
    files.push_back(record);
  }
  for (auto _ : state) {
    state.PauseTiming();
    FileClassArray batch = files;
    state.ResumeTiming();
    InDesign::SortFilesByVer(batch);
  }
}
BENCHMARK(BM_SortFilesByVer)->Unit(benchmark::kMicrosecond);

// Reading a bundle's version from its Info.plist: shapes that cost libplist or a naive
// reader far more than their size, each the largest of its kind that the check accepts
// (a larger one is refused at once), beside an ordinary list of the same size read as
// often ("ratio": the shape's time over the ordinary list's).
QString ReadVersion(const QByteArray& plist) { return MBS_AppInfo::GetFromData(plist, "CFBundleShortVersionString"); }

void BM_ReadInfoPlist(benchmark::State& state, const QByteArray& plist) {
  const QByteArray ordinary = CostlyPlists::Ordinary(static_cast<int>(plist.size()));
  for (auto _ : state) benchmark::DoNotOptimize(ReadVersion(plist));
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) benchmark::DoNotOptimize(ReadVersion(ordinary));
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  state.counters["kB"] = static_cast<double>(plist.size()) / 1000;
  state.counters["ordinary_ms"] = spent.count() / static_cast<double>(state.iterations());
  state.counters["accepted"] = PropertyList::IsWithinBounds(plist) ? 1 : 0;
}
constexpr int kMiB = 1024 * 1024;
BENCHMARK_CAPTURE(BM_ReadInfoPlist, Ordinary, CostlyPlists::Ordinary(kMiB - 1024))->Unit(benchmark::kMillisecond);
// Entities moving about 256 MiB in all.
BENCHMARK_CAPTURE(BM_ReadInfoPlist, EntityString, CostlyPlists::EntityString(46000, "&lt;"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, NumericEntityString, CostlyPlists::EntityString(51000, "&#60;"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, EntitiesAtHead, CostlyPlists::EntitiesAtHead(kMiB - 1024, 255))
    ->Unit(benchmark::kMillisecond);
// Keys making about 1,000,000 comparisons, or 64 MiB compared.
BENCHMARK_CAPTURE(BM_ReadInfoPlist, CollidingKeys, CostlyPlists::CollidingKeys(1000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, LongCollidingKeys, CostlyPlists::CollidingKeys(300, 540))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, ManyDictionaries, CostlyPlists::ManyDictionaries(32, 250))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, ManyHashedDictionaries, CostlyPlists::ManyDictionaries(7, 378))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, RepeatedKey, CostlyPlists::RepeatedKey(700, 112))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, ArraysOfArrays, CostlyPlists::ArraysOfArrays(500, 60))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, BinaryVersionArray, CostlyPlists::BinaryVersionArray(32000))
    ->Unit(benchmark::kMillisecond);
// Every bound reached at once, or nearly.
BENCHMARK_CAPTURE(BM_ReadInfoPlist, CombinedXml, CostlyPlists::CombinedXml(32, 250, 66, 1700, 150000, 16600, 50))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, CombinedHashedXml, CostlyPlists::CombinedXml(1, 985, 66, 462, 580000, 29100, 31))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, CombinedBinary, CostlyPlists::CombinedBinary(28, 32700, 64))
    ->Unit(benchmark::kMillisecond);
// Version texts far longer than their lists: no version, found without building them.
BENCHMARK_CAPTURE(BM_ReadInfoPlist, LongVersionText, CostlyPlists::LongVersionText(kMiB - 2048))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, SharedVersionText, CostlyPlists::BinarySharedVersionText(8000, 256))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, NestedVersionText, CostlyPlists::BinaryNestedVersionText(61, 15800, 4))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadInfoPlist, DoublingVersionText, CostlyPlists::BinaryDoublingVersionText(11, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  app.SetExecutableFile(FolderItem(QStringLiteral(VORNID_BUNDLE_DIR "/Contents/MacOS/" VORNID_APP_NAME)));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
