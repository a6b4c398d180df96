// Every tree libplist frees is measured first: the one a parse returns, and also one it
// built and then dropped on a later error, which plist_free walks by recursion all the
// same. Deeper or larger than the bounds aborts: the check let through what it should
// have refused.
#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/plist_core/plist_core.h"

#ifndef VORNID_FUZZ_WRAP_PLIST_FREE
#include <dlfcn.h>
#endif

namespace {

// The depth and node count (dictionary keys included) of a tree, walked without
// recursion. Dictionary keys are not read: libplist asserts on a key holding a NUL.
std::pair<int, int64_t> Measure(plist_t root) {
  int deepest = 0;
  int64_t nodes = 0;
  std::vector<std::pair<plist_t, int>> pending{{root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    ++nodes;
    if (depth > deepest) deepest = depth;
    if (plist_get_node_type(node) == PLIST_ARRAY) {
      for (plist_t item : PlistCore::Items(node)) pending.emplace_back(item, depth + 1);
    } else if (plist_get_node_type(node) == PLIST_DICT) {
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      for (;;) {
        plist_t value = nullptr;
        plist_dict_next_item(node, it, nullptr, &value);
        if (value == nullptr) break;
        nodes += 1;  // the key
        pending.emplace_back(value, depth + 1);
      }
      std::free(it);
    }
  }
  return {deepest, nodes};
}

void Check(plist_t root) {
  if (root == nullptr) return;
  const auto [depth, nodes] = Measure(root);
  if (depth > PlistCore::kMaxDepth || nodes > PlistCore::kMaxObjects) std::abort();
}

}  // namespace

#ifdef VORNID_FUZZ_WRAP_PLIST_FREE
// libplist linked statically: the linker sends its calls here (--wrap=plist_free).
extern "C" void __real_plist_free(plist_t node);
extern "C" void __wrap_plist_free(plist_t node) {
  Check(node);
  __real_plist_free(node);
}
#else
// libplist as a shared library calls plist_free through its symbol table, so this
// definition takes those calls too.
extern "C" void plist_free(plist_t node) {
  using FreeFunction = void (*)(plist_t);
  static const auto real = reinterpret_cast<FreeFunction>(dlsym(RTLD_NEXT, "plist_free"));
  if (real == nullptr) std::abort();
  Check(node);
  real(node);
}
#endif
