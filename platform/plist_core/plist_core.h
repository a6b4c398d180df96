#pragma once
// Parsing property lists (XML or binary) with libplist, the same on every libplist 2
// release, in standard C++ so that the stand-ins for the macOS commands share it with
// the application. Property lists come from bundles that anyone may place or run, and
// libplist recurses with the nesting and copies a shared value once per reference, so
// every list is checked against the bounds below before libplist sees it.
#include <plist/plist.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace PlistCore {

struct Free {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using Ptr = std::unique_ptr<void, Free>;

// An InDesign Info.plist is tens of KB; a megabyte leaves a wide margin and keeps what
// one parse may cost small.
constexpr int64_t kMaxFileSize = 1024 * 1024;
// Values nested in values: a few levels in a real Info.plist. A fuzz build may set a
// small bound, so that lists nested past it are a few bytes long and quickly found.
#ifndef VORNID_PLIST_MAX_DEPTH
#define VORNID_PLIST_MAX_DEPTH 64
#endif
constexpr int kMaxDepth = VORNID_PLIST_MAX_DEPTH;
// Values libplist would build, each reference to a shared value counted once more, and
// XML elements: each costs a few allocations (and the application's reading more), so
// that a binary list sharing one string among all its references costs many times an
// ordinary list of its size. Real lists hold a few thousand values at most (4,247 seen,
// with their keys about 8,500).
constexpr int64_t kMaxObjects = 32 * 1024;
// What libplist's parse costs beyond one pass, each bounded so that even a list that
// reaches every bound at once reads in a few times an ordinary list as large as
// kMaxFileSize (about 6 to 10 ms here):
// - A binary list's strings and data are copied once per reference: bytes copied. Each
//   copy is memory newly taken, and so costs more than its size suggests, on some
//   machines many times more (8 MiB took 100 to 150 ms in a virtual machine). Real lists
//   copy little more than their size.
constexpr int64_t kMaxExpandedBytes = 2 * kMaxFileSize;
// - Each value walks the values above it: libplist's check for cycles in a binary list,
//   and in its newest releases the attaching of any value. Steps, each value counted
//   with its depth; real lists take some tens of thousands.
constexpr int64_t kMaxAncestorSteps = 1'000'000;
// - XML: each entity is replaced by moving the rest of its text: bytes moved, each '&'
//   counted with the bytes after it up to the end of its element.
constexpr int64_t kMaxEntityMoves = 256 * kMaxFileSize;
// - XML: a new key is looked up among those before it in its dictionary, along the list
//   up to 250 entries; libplist then builds a table of 4,096 chains and from then on
//   walks a key's chain twice, to look it up and to insert it. Chosen keys all share one
//   chain, so every key is counted as compared with all before it, once below 250 and
//   twice above, with the building of the table; a key that may repeat one before it
//   also counts the steps that move its entry along the dictionary's children. Then
//   the bytes such comparisons may read: each comparison up to the key's length. An
//   ordinary dictionary of about 1,000 keys reaches the bound; real Info.plists hold a
//   few dozen keys in one dictionary, other real lists up to about 500.
constexpr int64_t kMaxKeyComparisons = 1'000'000;
constexpr int64_t kMaxKeyBytesCompared = 64 * kMaxFileSize;

// Whether bytes are a property list within the bounds above: XML in the plain form that
// property lists are written in, whose elements nest no deeper than kMaxDepth (below
// <plist>) in the reading of XML and of libplist alike and whose entities and keys stay
// within their costs; or a binary list whose trailer, offset table and every value
// reachable from its top are well-formed and within the bounds.
bool IsWithinBounds(std::string_view bytes);

// The root value of the property list in bytes; null when the bytes are no property
// list libplist can read or are not within the bounds.
Ptr Parse(std::string_view bytes);

// The file read through BoundedFile and parsed; null when it cannot be read, is no
// regular file, is larger than kMaxFileSize or cannot be parsed.
Ptr ParseFile(const char* path);

// The bytes of a string node (empty for any other node). A string may hold NUL bytes in
// a binary property list; its whole length is taken.
std::string_view Text(plist_t node);

// The string stored under key in the dictionary; empty when dict is no dictionary or
// the value is absent or no string.
std::string_view StringValue(plist_t dict, const char* key);

// The items of an array in order (none for any other node), in one walk: libplist finds
// item n of an array read from a binary list by walking the n before it.
std::vector<plist_t> Items(plist_t array);

}  // namespace PlistCore
