// Stand-ins for the macOS commands that Vorn Id runs, for systems that lack them. One
// program, installed under each command's name; it acts by the name it was run as.
//
//   sw_vers -productVersion   prints $VORNID_PRODUCT_VERSION, else kDefaultProductVersion
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  const std::string name = BaseName(argv[0]);
  if (name == "sw_vers") return SwVers(argc, argv);
  std::fprintf(stderr, "%s: not available here\n", name.c_str());
  return 1;
}
