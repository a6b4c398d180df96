// Stand-ins for the macOS commands that Vorn Id runs, for systems that lack them. One
// program, installed under each command's name; it acts by the name it was run as.
//
//   sw_vers -productVersion   prints $VORNID_PRODUCT_VERSION, else kDefaultProductVersion
//   open -a APP DOC...        starts APP's executable (Info.plist CFBundleExecutable) with
//                             the documents as absolute paths, detached (own session,
//                             stdio on /dev/null); returns once it has logged its start
//                             (at most two seconds), as macOS open returns once the
//                             application has its documents. When that executable runs, the running one "receives" the
//                             documents: they are appended to APP/Contents/launch.log as
//                             one JSON array line, the line the fake InDesign writes for
//                             its own arguments when it starts.
//   open APP                  starts APP's executable without arguments unless it runs.
//   osascript -e SCRIPT PATH  understands only the chooser window's quit script ("quit
//                             application AppPath"): sends SIGTERM to every process whose
//                             executable lies in PATH/Contents/MacOS, then waits a second.
#include <fcntl.h>
#include <plist/plist.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kDefaultProductVersion = "14.4.1";

std::string BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

int SwVers(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "-productVersion") != 0) {
    std::fprintf(stderr, "usage: sw_vers -productVersion\n");
    return 1;
  }
  const char* version = std::getenv("VORNID_PRODUCT_VERSION");
  std::printf("%s\n", version ? version : kDefaultProductVersion);
  return 0;
}

QString Absolute(const char* path) { return QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(path)).absoluteFilePath()); }

// The real path of a file or folder, or empty when it does not exist.
QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// The executable that Info.plist names, or empty.
QString BundleExecutable(const QString& bundle) {
  QFile file(bundle + "/Contents/Info.plist");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  plist_t root = nullptr;
  plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
  QString name;
  if (root && plist_get_node_type(root) == PLIST_DICT) {
    plist_t node = plist_dict_get_item(root, "CFBundleExecutable");
    if (node && plist_get_node_type(node) == PLIST_STRING) {
      char* value = nullptr;
      plist_get_string_val(node, &value);
      if (value) name = QString::fromUtf8(value);
      std::free(value);
    }
  }
  if (root) plist_free(root);
  if (name.isEmpty() || name.contains('/')) return {};
  return bundle + "/Contents/MacOS/" + name;
}

// Running processes whose executable is `executable`, or lies in the folder `folder`.
std::vector<pid_t> ProcessesOf(const QString& executable, const QString& folder) {
  std::vector<pid_t> pids;
  const pid_t self = getpid();
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const pid_t pid = entry.toInt(&isPid);
    if (!isPid || pid == self) continue;
    char target[4096];
    const QByteArray link = ("/proc/" + entry + "/exe").toLocal8Bit();
    const ssize_t length = readlink(link.constData(), target, sizeof target);
    if (length <= 0 || length == sizeof target) continue;  // gone, a zombie, or not ours to read
    const QString exe = QString::fromLocal8Bit(target, length);
    if ((!executable.isEmpty() && exe == executable) || (!folder.isEmpty() && exe.startsWith(folder + "/")))
      pids.push_back(pid);
  }
  return pids;
}

// Starts the program in a session of its own, its stdio on /dev/null, and returns
// once it has replaced the forked child, so that a following check sees it running.
// Returns its pid, or 0 when it could not be started.
pid_t StartDetached(const QString& program, const std::vector<QString>& arguments) {
  const QByteArray path = program.toLocal8Bit();
  std::vector<QByteArray> storage;
  storage.push_back(path);
  for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& item : storage) argv.push_back(item.data());
  argv.push_back(nullptr);

  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return 0;
  const pid_t child = fork();
  if (child < 0) return 0;
  if (child == 0) {
    setsid();
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      if (null > 2) close(null);
    }
    execv(path.constData(), argv.data());
    const int error = errno;
    (void)!write(ready[1], &error, sizeof error);
    _exit(127);
  }
  close(ready[1]);
  int error = 0;
  ssize_t got;
  do got = read(ready[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(ready[0]);
  if (got > 0) {
    std::fprintf(stderr, "open: cannot start %s: %s\n", path.constData(), std::strerror(error));
    return 0;
  }
  return child;
}

// Hands the documents to the running instance: one line in its launch log.
bool HandOver(const QString& bundle, const std::vector<QString>& documents) {
  QJsonArray array;
  for (const QString& document : documents) array.append(document);
  const QByteArray line = QJsonDocument(array).toJson(QJsonDocument::Compact) + '\n';
  const QByteArray logPath = (bundle + "/Contents/launch.log").toLocal8Bit();
  const int fd = open(logPath.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  flock(fd, LOCK_EX);
  const bool written = write(fd, line.constData(), line.size()) == line.size();
  flock(fd, LOCK_UN);
  close(fd);
  return written;
}

int Open(int argc, char** argv) {
  bool withApplication = false;
  int next = 1;
  if (next < argc && std::strcmp(argv[next], "-a") == 0) {
    withApplication = true;
    ++next;
  }
  if (next >= argc) {
    std::fprintf(stderr, "usage: open -a APP DOC...\n       open APP\n");
    return 1;
  }
  const QString bundle = Absolute(argv[next++]);
  std::vector<QString> documents;
  for (; next < argc; ++next) {
    if (!withApplication) {
      std::fprintf(stderr, "open: documents need -a APP here\n");
      return 1;
    }
    const QString document = Absolute(argv[next]);
    if (!QFileInfo::exists(document)) {
      std::fprintf(stderr, "open: %s does not exist\n", argv[next]);
      return 1;
    }
    documents.push_back(document);
  }
  const QString executable = BundleExecutable(bundle);
  if (executable.isEmpty() || !QFileInfo(executable).isExecutable()) {
    std::fprintf(stderr, "open: %s is not an application\n", bundle.toLocal8Bit().constData());
    return 1;
  }
  if (!ProcessesOf(Canonical(executable), {}).empty()) {
    if (documents.empty()) return 0;  // already running: nothing to bring to the front here
    return HandOver(bundle, documents) ? 0 : 1;
  }
  const QString log = bundle + "/Contents/launch.log";
  const qint64 logSize = QFileInfo(log).size();
  const pid_t pid = StartDetached(executable, documents);
  if (pid <= 0) return 1;
  // A later hand-over to this instance must come after its own start line.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) {
    QFileInfo info(log);
    if (info.exists() && info.size() != logSize) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

int OsaScript(int argc, char** argv) {
  QString script;
  int next = 1;
  while (next + 1 < argc && std::strcmp(argv[next], "-e") == 0) {
    script += QString::fromLocal8Bit(argv[next + 1]) + '\n';
    next += 2;
  }
  if (!script.contains("quit application AppPath") || next >= argc) {
    std::fprintf(stderr, "osascript: only the quit script with an application path is understood here\n");
    return 1;
  }
  const QString macOS = Canonical(Absolute(argv[next]) + "/Contents/MacOS");
  if (!macOS.isEmpty())
    for (const pid_t pid : ProcessesOf({}, macOS)) kill(pid, SIGTERM);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the script's "delay 1"
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = BaseName(argv[0]);
  if (name == "sw_vers") return SwVers(argc, argv);
  if (name == "open") return Open(argc, argv);
  if (name == "osascript") return OsaScript(argc, argv);
  std::fprintf(stderr, "%s: not available here\n", name.c_str());
  return 1;
}
