#pragma once
// The system tick counter: 60 ticks a second since some fixed moment.
#include <cstdint>
#include <functional>

namespace System {

int64_t Ticks();

// Replaces the clock (tests drive time this way); an empty function restores it.
void SetTickSource(std::function<int64_t()> source);

}  // namespace System
