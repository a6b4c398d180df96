// The checks a property list passes before libplist parses it. The XML check scans the
// markup as both XML and libplist read it; the binary check walks Apple's "bplist00"
// layout: the 8-byte header, the objects, the offset table and a 32-byte trailer.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/plist_core/plist_core.h"

namespace PlistCore {

namespace {

constexpr int64_t kHeaderSize = 8;
constexpr int64_t kTrailerSize = 32;

// XML as property lists are written: a declaration, comments, a DOCTYPE without an
// internal subset, one root element, elements with quoted attributes, text and CDATA.
// libplist 2 reads XML with a scanner of its own, and whatever this check accepts must
// read the same in both, or libplist builds what was never counted:
// - libplist skips double-quoted text inside any markup, also where XML knows no quote,
//   so every quoted literal here holds no quote, '<' or '>';
// - in a DOCTYPE it takes a '[' as an internal subset, apostrophes being no quotes to
//   it, and skips to the next "]>": no '[' at all;
// - a comment ends at its first "-->", whatever "--" it holds before;
// - the first value inside <plist> becomes the root and takes every later value, even
//   when it is empty: <plist> only as the root element, holding at most one element.
// Then the depth counted here is libplist's at most, and so are the entities and the
// keys whose costs are counted (see kMaxEntityMoves and kMaxKeyComparisons).
// libplist walks a dictionary's keys in a list up to this many entries; it then builds a
// table of them, comparing each with the ones before it in its chain.
constexpr int64_t kListedKeys = 250;
constexpr int64_t kTableBuildComparisons = kListedKeys * (kListedKeys + 1) / 2;
class XmlScan {
 public:
  explicit XmlScan(std::string_view bytes) : mText(bytes) {}

  bool WithinBounds() {
    // XML holds no NUL; libplist's tag names would end at one.
    if (mText.find('\0') != std::string_view::npos) return false;
    std::vector<Element> open;
    int64_t elements = 0;
    bool rootSeen = false;
    bool plistRoot = false;
    int plistChildren = 0;
    int maxDepth = kMaxDepth;
    while (mPos < mText.size()) {
      if (mText[mPos] != '<') {
        // Text: within the root element; white space only around it.
        if (!open.empty())
          ScanText(open.back());
        else if (IsSpace(mText[mPos]))
          ++mPos;
        else
          return false;
        continue;
      }
      if (Skip("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (Skip("<![CDATA[")) {
        if (open.empty() || !SkipPast("]]>")) return false;
      } else if (Skip("<!DOCTYPE")) {
        if (rootSeen || !IsSpace(Next()) || !Markup("[") || !Skip(">")) return false;
      } else if (Skip("<?")) {
        if (!Markup("") || !Skip("?>")) return false;
      } else if (Skip("</")) {
        const size_t end = mPos - 2;
        const std::string_view name = Name();
        SkipSpace();
        if (open.empty() || name != open.back().name || !Skip(">")) return false;
        if (!Close(open, end)) return false;
      } else {
        ++mPos;
        const std::string_view name = Name();
        if (name.empty() || (open.empty() && rootSeen)) return false;
        if (!rootSeen) {
          // The <plist> element holds the values, one level more.
          plistRoot = name == "plist";
          if (plistRoot) ++maxDepth;
          rootSeen = true;
        } else if (name == "plist" || (plistRoot && open.size() == 1 && ++plistChildren > 1)) {
          return false;
        }
        if (static_cast<int>(open.size()) + 1 > maxDepth || ++elements > kMaxObjects || !Attributes()) return false;
        mAncestorSteps += static_cast<int64_t>(open.size());
        if (mAncestorSteps > kMaxAncestorSteps) return false;
        if (Skip("/>")) continue;
        if (!Skip(">")) return false;
        open.push_back({name, mPos});
      }
    }
    return rootSeen && open.empty();
  }

 private:
  struct Element {
    std::string_view name;
    size_t contentStart;
    // Of a dictionary: the texts of its keys so far, as written; their number and their
    // bytes, each with the NUL that ends a comparison; whether one may have repeated one
    // before it.
    std::vector<std::string_view> keys{};
    std::unordered_set<std::string_view> keySet{};
    int64_t keyCount = 0;
    int64_t keyBytes = 0;
    bool mayRepeat = false;
    // Of its text: the entities and the sum of their positions.
    int64_t entities = 0;
    int64_t entityPositions = 0;
  };

  // Text up to the next markup. libplist replaces entities in the text of a key or string
  // one at a time, moving the rest of the text each time.
  void ScanText(Element& element) {
    const size_t end = std::min(mText.find('<', mPos), mText.size());
    for (; mPos < end; ++mPos) {
      if (mText[mPos] != '&') continue;
      ++element.entities;
      element.entityPositions += static_cast<int64_t>(mPos);
    }
  }

  // A key of a dictionary, written as text (see kMaxKeyComparisons). A comparison reads
  // it at most to its end. Markup or entities in it may make it equal to another key.
  bool AddKey(Element& dict, std::string_view text) {
    const int64_t before = dict.keyCount++;
    const int64_t length = static_cast<int64_t>(text.size()) + 1;
    dict.keyBytes += length;
    // Along the list, or the chain twice.
    const int64_t walks = before > kListedKeys ? 2 : 1;
    int64_t comparisons = walks * before;
    int64_t bytes = walks * before * length;
    // The table is built of the entries then present: of these keys when none repeated,
    // else later, so that any later key may be among them.
    if (before == kListedKeys) {
      comparisons += kTableBuildComparisons;
      bytes += kListedKeys * dict.keyBytes;
    } else if (before > kListedKeys && dict.mayRepeat) {
      bytes += kListedKeys * length;
    }
    if (text.find_first_of("&<") != std::string_view::npos || Repeats(dict, text)) {
      dict.mayRepeat = true;
      comparisons += 4 * before;
    }
    mKeyComparisons += comparisons;
    mKeyBytesCompared += bytes;
    return mKeyComparisons <= kMaxKeyComparisons && mKeyBytesCompared <= kMaxKeyBytesCompared;
  }

  // Whether a dictionary's key was written before in it: searched along the few keys of
  // a small dictionary, in a table past them.
  static bool Repeats(Element& dict, std::string_view text) {
    constexpr size_t kSearchedKeys = 32;
    if (dict.keys.size() < kSearchedKeys) {
      const bool found = std::find(dict.keys.begin(), dict.keys.end(), text) != dict.keys.end();
      dict.keys.push_back(text);
      if (dict.keys.size() == kSearchedKeys) dict.keySet.insert(dict.keys.begin(), dict.keys.end());
      return found;
    }
    return !dict.keySet.insert(text).second;
  }

  // The element on top ends where its end tag starts.
  bool Close(std::vector<Element>& open, size_t end) {
    const Element element = std::move(open.back());
    open.pop_back();
    mEntityMoves += element.entities * static_cast<int64_t>(end) - element.entityPositions;
    if (element.name == "key" && !open.empty() && open.back().name == "dict" &&
        !AddKey(open.back(), mText.substr(element.contentStart, end - element.contentStart)))
      return false;
    return mEntityMoves <= kMaxEntityMoves;
  }

  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '.' || c == '-';
  }

  char Next() const { return mPos < mText.size() ? mText[mPos] : '\0'; }
  bool At(size_t position, char c) const { return position < mText.size() && mText[position] == c; }

  bool Skip(std::string_view token) {
    if (mText.substr(mPos).substr(0, token.size()) != token) return false;
    mPos += token.size();
    return true;
  }

  // To just after the first end, as libplist looks for it.
  bool SkipPast(std::string_view end) {
    const size_t at = mText.find(end, mPos);
    if (at == std::string_view::npos) return false;
    mPos = at + end.size();
    return true;
  }

  bool SkipSpace() {
    const size_t start = mPos;
    while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
    return mPos > start;
  }

  // A name of ASCII letters, digits and "_:.-", not starting with a digit, '.' or '-'.
  std::string_view Name() {
    const size_t start = mPos;
    if (!IsNameChar(Next()) || (Next() >= '0' && Next() <= '9') || Next() == '.' || Next() == '-') return {};
    while (mPos < mText.size() && IsNameChar(mText[mPos])) ++mPos;
    return mText.substr(start, mPos - start);
  }

  // A literal in quotes or apostrophes, holding neither, nor '<', '>' or the characters
  // in refused.
  bool Literal(std::string_view refused = {}) {
    const char quote = Next();
    if (quote != '"' && quote != '\'') return false;
    for (size_t i = mPos + 1; i < mText.size(); ++i) {
      const char c = mText[i];
      if (c == quote) {
        mPos = i + 1;
        return true;
      }
      if (c == '"' || c == '\'' || c == '<' || c == '>' || refused.find(c) != std::string_view::npos) return false;
    }
    return false;
  }

  // The attributes of a start tag, up to its '>' or "/>".
  bool Attributes() {
    for (;;) {
      const bool spaced = SkipSpace();
      if (Next() == '>' || Next() == '/') return true;
      if (!spaced || Name().empty()) return false;
      SkipSpace();
      if (!Skip("=")) return false;
      SkipSpace();
      if (!Literal()) return false;
    }
  }

  // The inside of a DOCTYPE or processing instruction, up to its '>' or "?>": literals
  // and anything but '<', '>' and the characters in refused, which literals hold neither.
  bool Markup(std::string_view refused) {
    for (;;) {
      const char c = Next();
      if (c == '\0' || c == '<' || refused.find(c) != std::string_view::npos) return false;
      if (c == '>' || (c == '?' && At(mPos + 1, '>'))) return true;
      if (c == '"' || c == '\'') {
        if (!Literal(refused)) return false;
      } else {
        ++mPos;
      }
    }
  }

  std::string_view mText;
  size_t mPos = 0;
  int64_t mEntityMoves = 0;
  int64_t mKeyComparisons = 0;
  int64_t mKeyBytesCompared = 0;
  int64_t mAncestorSteps = 0;
};

class BinaryWalk {
 public:
  explicit BinaryWalk(std::string_view bytes)
      : mData(reinterpret_cast<const uint8_t*>(bytes.data())), mLength(static_cast<uint64_t>(bytes.size())) {}

  bool WithinBounds() {
    if (!ReadTrailer()) return false;
    std::vector<Pending> pending{{mTop, 1, false}};
    int64_t values = 1;
    int64_t expandedBytes = 0;
    int64_t ancestorSteps = 0;
    while (!pending.empty()) {
      const Pending item = pending.back();
      pending.pop_back();
      ancestorSteps += item.depth - 1;
      if (ancestorSteps > kMaxAncestorSteps) return false;
      uint64_t offset = 0;
      if (!ObjectOffset(item.index, offset)) return false;
      const uint8_t marker = mData[offset];
      const int kind = marker >> 4;
      // Dictionary keys are strings.
      if (item.isKey && kind != 0x5 && kind != 0x6) return false;
      uint64_t position = offset + 1;
      switch (kind) {
        case 0x0:  // false, true; null and fill are no values of a property list
          if (marker != 0x08 && marker != 0x09) return false;
          continue;
        case 0x1:  // integer of 2^n bytes
          if ((marker & 0xF) > 4 || !Fits(position, uint64_t{1} << (marker & 0xF))) return false;
          continue;
        case 0x2:  // real of 4 or 8 bytes
          if (((marker & 0xF) != 2 && (marker & 0xF) != 3) || !Fits(position, uint64_t{1} << (marker & 0xF)))
            return false;
          continue;
        case 0x3:  // date
          if (marker != 0x33 || !Fits(position, 8)) return false;
          continue;
        case 0x8:  // UID of n + 1 bytes
          if (!Fits(position, (marker & 0xF) + 1)) return false;
          continue;
        case 0x4:    // data
        case 0x5:    // ASCII string
        case 0x6:    // UTF-16 string, count in code units
        case 0xA:    // array
        case 0xC:    // set
        case 0xD: {  // dictionary: count keys, then count values
          uint64_t count = 0;
          if (!Count(marker, position, count)) return false;
          const uint64_t unit = kind == 0x6                  ? 2
                                : kind == 0xA || kind == 0xC ? mRefSize
                                : kind == 0xD                ? 2 * mRefSize
                                                             : 1;
          if (count > (mTableOffset - position) / unit || !Fits(position, count * unit)) return false;
          if (kind == 0x4 || kind == 0x5 || kind == 0x6) {
            // A UTF-16 code unit becomes up to three bytes of UTF-8.
            expandedBytes += static_cast<int64_t>(kind == 0x6 ? 3 * count : count);
            if (expandedBytes > kMaxExpandedBytes) return false;
            continue;
          }
          const uint64_t references = kind == 0xD ? 2 * count : count;
          if (references == 0) continue;
          if (item.depth >= kMaxDepth) return false;
          values += static_cast<int64_t>(references);
          if (values > kMaxObjects) return false;
          for (uint64_t i = 0; i < references; ++i) {
            const uint64_t index = Number(position + i * mRefSize, mRefSize);
            if (index >= mObjectCount) return false;
            pending.push_back({index, item.depth + 1, kind == 0xD && i < count});
          }
          continue;
        }
        default:
          return false;
      }
    }
    return true;
  }

 private:
  struct Pending {
    uint64_t index;
    int depth;
    bool isKey;
  };

  uint64_t Number(uint64_t position, uint64_t size) const {
    uint64_t value = 0;
    for (uint64_t i = 0; i < size; ++i) value = (value << 8) | mData[position + i];
    return value;
  }

  static bool IsIntegerSize(uint64_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

  bool ReadTrailer() {
    if (mLength < kHeaderSize + 1 + kTrailerSize) return false;
    const uint64_t trailer = mLength - kTrailerSize;
    mOffsetSize = mData[trailer + 6];
    mRefSize = mData[trailer + 7];
    mObjectCount = Number(trailer + 8, 8);
    mTop = Number(trailer + 16, 8);
    mTableOffset = Number(trailer + 24, 8);
    if (!IsIntegerSize(mOffsetSize) || !IsIntegerSize(mRefSize)) return false;
    if (mObjectCount == 0 || mTop >= mObjectCount) return false;
    // The objects lie between the header and the offset table, the table before the
    // trailer; checked so that no product can overflow.
    if (mTableOffset <= static_cast<uint64_t>(kHeaderSize) || mTableOffset > trailer) return false;
    return mObjectCount <= (trailer - mTableOffset) / mOffsetSize;
  }

  bool ObjectOffset(uint64_t index, uint64_t& offset) const {
    offset = Number(mTableOffset + index * mOffsetSize, mOffsetSize);
    return offset >= static_cast<uint64_t>(kHeaderSize) && offset < mTableOffset;
  }

  // Whether size bytes from position lie before the offset table.
  bool Fits(uint64_t position, uint64_t size) const {
    return position <= mTableOffset && size <= mTableOffset - position;
  }

  // The count of a data, string or container object: in the marker, or when that holds
  // 0xF, in the integer object that follows it.
  bool Count(uint8_t marker, uint64_t& position, uint64_t& count) const {
    if ((marker & 0xF) != 0xF) {
      count = marker & 0xF;
      return true;
    }
    if (!Fits(position, 1)) return false;
    const uint8_t sizeMarker = mData[position];
    if ((sizeMarker >> 4) != 0x1 || (sizeMarker & 0xF) > 3) return false;
    const uint64_t size = uint64_t{1} << (sizeMarker & 0xF);
    if (!Fits(position + 1, size)) return false;
    count = Number(position + 1, size);
    position += 1 + size;
    return true;
  }

  const uint8_t* mData;
  uint64_t mLength;
  uint64_t mOffsetSize = 0;
  uint64_t mRefSize = 0;
  uint64_t mObjectCount = 0;
  uint64_t mTop = 0;
  uint64_t mTableOffset = 0;
};

}  // namespace

bool IsWithinBounds(std::string_view bytes) {
  if (bytes.empty() || static_cast<int64_t>(bytes.size()) > kMaxFileSize) return false;
  if (bytes.starts_with("bplist00")) return BinaryWalk(bytes).WithinBounds();
  return XmlScan(bytes).WithinBounds();
}

}  // namespace PlistCore
