#include "platform/system_ticks.h"

#include <chrono>

namespace {
std::function<int64_t()> gSource;
}

namespace System {

int64_t Ticks() {
  if (gSource) return gSource();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
}

void SetTickSource(std::function<int64_t()> source) { gSource = std::move(source); }

}  // namespace System
