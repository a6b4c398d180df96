// Stand-ins for the macOS commands that Vorn Id runs, for systems that lack them. One
// program, installed under each command's name; it acts by the name it was run as.
// Plain C++ (Info.plist through the application's Qt-free reader and checker): three of
// them run per dispatch, so each must start in about a millisecond.
//
//   sw_vers -productVersion   prints $VORNID_PRODUCT_VERSION, else kDefaultProductVersion
//   open -a APP DOC...        starts APP's executable (Info.plist CFBundleExecutable) with
//                             the documents as absolute paths, detached (own session,
//                             stdio on /dev/null); returns once it has logged its start
//                             (at most two seconds), as macOS open returns once the
//                             application has its documents. When that executable runs,
//                             the running one "receives" the documents: they are
//                             appended to APP/Contents/launch.log as one JSON array line,
//                             the line the fake InDesign writes for its own arguments
//                             when it starts.
//   open APP                  starts APP's executable without arguments unless it runs.
//   osascript -e SCRIPT PATH  understands only the chooser window's quit script ("quit
//                             application AppPath"): sends SIGTERM to every process whose
//                             executable lies in PATH/Contents/MacOS, then waits a second.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/macos_commands/launch_log.h"
#include "platform/plist_core/plist_core.h"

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

// The absolute path, "." and ".." resolved by name (links are not followed), without a
// trailing slash.
std::string Absolute(const char* path) {
  std::error_code error;
  std::string clean = std::filesystem::absolute(path, error).lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean;
}

// The real path of a file or folder, or empty when it does not exist.
std::string Canonical(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : "";
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// The size of a file, 0 when it is missing.
off_t SizeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

// The executable that Info.plist names, or empty. The list is read and checked as the
// application reads it: anyone may place a bundle.
std::string BundleExecutable(const std::string& bundle) {
  const PlistCore::Ptr root = PlistCore::ParseFile((bundle + "/Contents/Info.plist").c_str());
  const std::string name(PlistCore::StringValue(root.get(), "CFBundleExecutable"));
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return {};
  return bundle + "/Contents/MacOS/" + name;
}

// Running processes whose executable is `executable`, or lies in the folder `folder`.
std::vector<pid_t> ProcessesOf(const std::string& executable, const std::string& folder) {
  std::vector<pid_t> pids;
  const pid_t self = getpid();
  DIR* proc = opendir("/proc");
  if (!proc) return pids;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || pid <= 0 || pid == self) continue;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/%ld/exe", pid);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target);
    if (length <= 0 || length == sizeof target) continue;  // gone, a zombie, or not ours to read
    const std::string exe(target, static_cast<size_t>(length));
    if ((!executable.empty() && exe == executable) ||
        (!folder.empty() && exe.size() > folder.size() && exe.compare(0, folder.size() + 1, folder + "/") == 0))
      pids.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return pids;
}

// Starts the program in a session of its own, its stdio on /dev/null, and returns
// once it has replaced the forked child, so that a following check sees it running.
// Returns its pid, or 0 when it could not be started.
pid_t StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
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
    execv(program.c_str(), argv.data());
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
    std::fprintf(stderr, "open: cannot start %s: %s\n", program.c_str(), std::strerror(error));
    return 0;
  }
  return child;
}

// Hands the documents to the running instance: one line in its launch log.
bool HandOver(const std::string& bundle, const std::vector<std::string>& documents) {
  const std::string line = LaunchLog::Line(documents);
  const int fd = open((bundle + "/Contents/launch.log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  flock(fd, LOCK_EX);
  const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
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
  const std::string bundle = Absolute(argv[next++]);
  std::vector<std::string> documents;
  for (; next < argc; ++next) {
    if (!withApplication) {
      std::fprintf(stderr, "open: documents need -a APP here\n");
      return 1;
    }
    const std::string document = Absolute(argv[next]);
    if (!Exists(document)) {
      std::fprintf(stderr, "open: %s does not exist\n", argv[next]);
      return 1;
    }
    documents.push_back(document);
  }
  const std::string executable = BundleExecutable(bundle);
  if (executable.empty() || access(executable.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "open: %s is not an application\n", bundle.c_str());
    return 1;
  }
  const std::string real = Canonical(executable);
  if (!real.empty() && !ProcessesOf(real, {}).empty()) {
    if (documents.empty()) return 0;  // already running: nothing to bring to the front here
    return HandOver(bundle, documents) ? 0 : 1;
  }
  const std::string log = bundle + "/Contents/launch.log";
  const off_t logSize = SizeOf(log);
  const pid_t pid = StartDetached(executable, documents);
  if (pid <= 0) return 1;
  // A later hand-over to this instance must come after its own start line.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) {
    if (SizeOf(log) != logSize) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

int OsaScript(int argc, char** argv) {
  std::string script;
  int next = 1;
  while (next + 1 < argc && std::strcmp(argv[next], "-e") == 0) {
    script += std::string(argv[next + 1]) + '\n';
    next += 2;
  }
  if (script.find("quit application AppPath") == std::string::npos || next >= argc) {
    std::fprintf(stderr, "osascript: only the quit script with an application path is understood here\n");
    return 1;
  }
  const std::string macOS = Canonical(Absolute(argv[next]) + "/Contents/MacOS");
  if (!macOS.empty())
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
