// Property lists that others control are checked before libplist parses them: every
// case below holds a version that libplist would read, and a list beyond the bounds must
// read as one without it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <functional>
#include <ostream>

#include "inspection/mbs_app_info.h"
#include "platform/property_list.h"
#include "tests/fixtures/costly_plists.h"
#include "tests/fixtures/plist_builder.h"

namespace {

using PlistBuilder::Binary;
using PlistBuilder::Xml;

// Arrays nested depth deep, the innermost empty.
int Nested(Binary& plist, int depth) {
  int inner = plist.Array({});
  for (int i = 1; i < depth; ++i) inner = plist.Array({inner});
  return inner;
}

// levels arrays, each holding references times the next; the last holds a string.
int Chain(Binary& plist, int levels, int references) {
  int next = plist.String("end");
  for (int i = 0; i < levels; ++i) next = plist.Array(QList<int>(references, next));
  return next;
}

QByteArray Arrays(int depth) { return QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth); }

QByteArray XmlNested(int depth) { return Xml(Arrays(depth)); }

// The same list without the <plist> element around the root dictionary.
QByteArray XmlNestedWithoutPlist(int depth) {
  return XmlNested(depth).replace("<plist version=\"1.0\">", "").replace("</plist>", "");
}

// The version key's value lies at depth 2 (the root dictionary is 1): the hostile value
// nested depth deep reaches depth + 1.
constexpr int kDeepestAllowed = PropertyList::kMaxDepth - 1;

struct BoundsCase {
  const char* name;
  std::function<QByteArray()> plist;
  bool readable;
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class PropertyListBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(PropertyListBoundsTest, AListBeyondTheBoundsReadsAsOneWithoutTheKey) {
  const BoundsCase& c = GetParam();
  const QByteArray plist = c.plist();
  EXPECT_EQ(PropertyList::IsWithinBounds(plist), c.readable);
  EXPECT_EQ(MBS_AppInfo::GetFromData(plist, "CFBundleShortVersionString"), c.readable ? "19.0" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PropertyListBoundsTest,
    testing::Values(
        BoundsCase{"XmlAtTheDepthBound", [] { return XmlNested(kDeepestAllowed); }, true},
        BoundsCase{"XmlOneLevelDeeper", [] { return XmlNested(kDeepestAllowed + 1); }, false},
        BoundsCase{"XmlNestedFarUnderTheSizeBound", [] { return XmlNested(60000); }, false},
        BoundsCase{"XmlLargerThanTheSizeBound",
                   [] { return Xml("<string>" + QByteArray(PropertyList::kMaxFileSize, 'x') + "</string>"); }, false},
        // Where an internal DTD subset ends, libplist and XML disagree.
        BoundsCase{"XmlWithAnInternalSubset",
                   [] { return Xml("<string>x</string>", "<!DOCTYPE plist [ <!ENTITY a \"b\"> ]>\n"); }, false},
        BoundsCase{"XmlNotWellFormed", [] { return Xml("<array><string>x</array>"); }, false},
        // Without <plist> the root dictionary is the first level of values.
        BoundsCase{"XmlWithoutPlistAtTheDepthBound", [] { return XmlNestedWithoutPlist(kDeepestAllowed); }, true},
        BoundsCase{"XmlWithoutPlistOneLevelDeeper", [] { return XmlNestedWithoutPlist(kDeepestAllowed + 1); }, false},
        // libplist skips from a quote to the next one inside any markup, here from the
        // attribute in apostrophes into the comment, and builds the arrays that XML reads
        // as the comment's text.
        BoundsCase{"XmlNestingThatAQuoteHidesFromXml",
                   [] { return Xml("<array a='\"'><!-- \">" + Arrays(60000) + "<array b=\"-->\"/></array>"); }, false},
        // libplist takes no apostrophe for a quote: the '[' opens an internal subset that
        // it ends at the next "]>", here inside what XML reads as a comment or CDATA, and
        // what follows is a list of its own, nested far past the bound.
        BoundsCase{"XmlDoctypeLiteralEndingInAComment",
                   [] {
                     return Xml("<string>x</string>",
                                "<!DOCTYPE plist SYSTEM 'x[y'>\n<!-- ]>" + Xml(Arrays(kDeepestAllowed + 8)) + " -->\n");
                   },
                   false},
        BoundsCase{"XmlDoctypeLiteralEndingInCdata",
                   [] {
                     return "<!DOCTYPE plist SYSTEM 'x[y'><plist><string><![CDATA[ ]><plist>" + Arrays(100) +
                            "</plist> ]]></string></plist>";
                   },
                   false},
        // libplist makes the first value the root even when it is empty, and puts what
        // follows inside it: one level deeper than XML reads.
        BoundsCase{"XmlEmptyFirstArray",
                   [] { return "<plist version=\"1.0\"><array/>" + Arrays(kDeepestAllowed + 1) + "</plist>"; }, false},
        BoundsCase{
            "XmlEmptyFirstDict",
            [] { return "<plist version=\"1.0\"><dict/><key>k</key>" + Arrays(kDeepestAllowed + 1) + "</plist>"; },
            false},
        BoundsCase{"XmlPlistInsideAValue", [] { return Xml("<plist><string>x</string></plist>"); }, false},
        // A comment ends at its first "-->", for libplist as for the system's reader.
        BoundsCase{"XmlCommentHoldingTwoDashes",
                   [] { return Xml("<string>x</string>", "<!-- build settings -- do not edit -->\n"); }, true},
        BoundsCase{"XmlCommentEndingInThreeDashes", [] { return Xml("<string>x</string>", "<!-- section --->\n"); },
                   true},
        BoundsCase{"XmlCommentOfDashes", [] { return Xml("<string>x</string><!---------- URL types ---------->"); },
                   true},
        // Lists that cost libplist far more than their size: within the costs they read,
        // a little beyond they are refused at once.
        BoundsCase{"XmlEntitiesWithinTheirCost", [] { return CostlyPlists::EntityString(44000, "&lt;"); }, true},
        BoundsCase{"XmlEntitiesMovingTooMuch", [] { return CostlyPlists::EntityString(48000, "&lt;"); }, false},
        BoundsCase{"XmlNumericEntitiesMovingTooMuch", [] { return CostlyPlists::EntityString(54000, "&#60;"); }, false},
        BoundsCase{"XmlEntitiesAtTheHeadWithinTheirCost",
                   [] { return CostlyPlists::EntitiesAtHead(PropertyList::kMaxFileSize - 1024, 240); }, true},
        BoundsCase{"XmlEntitiesAtTheHeadMovingTooMuch",
                   [] { return CostlyPlists::EntitiesAtHead(PropertyList::kMaxFileSize - 1024, 270); }, false},
        BoundsCase{"XmlCollidingKeysWithinTheirCost", [] { return CostlyPlists::CollidingKeys(1000); }, true},
        BoundsCase{"XmlCollidingKeysComparedTooOften", [] { return CostlyPlists::CollidingKeys(1050); }, false},
        // One key more than fits: the table libplist builds at the 251st key is counted.
        BoundsCase{"XmlCollidingKeysOneMoreThanFits", [] { return CostlyPlists::CollidingKeys(1001); }, false},
        BoundsCase{"XmlLongCollidingKeysWithinTheirCost", [] { return CostlyPlists::CollidingKeys(300, 540); }, true},
        BoundsCase{"XmlLongCollidingKeysComparingTooMuch", [] { return CostlyPlists::CollidingKeys(320, 540); }, false},
        BoundsCase{"XmlDictionariesWithinTheirCost", [] { return CostlyPlists::ManyDictionaries(32, 250); }, true},
        BoundsCase{"XmlDictionariesComparedTooOften", [] { return CostlyPlists::ManyDictionaries(34, 250); }, false},
        BoundsCase{"XmlRepeatedKeyWithinItsCost", [] { return CostlyPlists::RepeatedKey(700, 112); }, true},
        BoundsCase{"XmlRepeatedKeyComparedTooOften", [] { return CostlyPlists::RepeatedKey(700, 130); }, false},
        BoundsCase{"XmlRepeatedKeyWrittenAnewComparedTooOften",
                   [] { return CostlyPlists::RepeatedKeyWrittenAnew(700, 130); }, false},
        // A repeated key is kept as libplist keeps it: the last one wins.
        BoundsCase{"XmlRepeatedVersionKey",
                   [] {
                     return QByteArray(
                         "<plist version=\"1.0\"><dict><key>CFBundleShortVersionString</key>"
                         "<string>18.0</string><key>CFBundleShortVersionString</key>"
                         "<string>19.0</string></dict></plist>");
                   },
                   true},
        BoundsCase{"XmlArraysOfArrays", [] { return CostlyPlists::ArraysOfArrays(500, 60); }, true},
        // Each value walks the values above it in libplist's newest releases.
        BoundsCase{"XmlDeepValuesWithinTheirCost", [] { return CostlyPlists::CombinedXml(0, 0, 0, 0, 0, 15000, 60); },
                   true},
        BoundsCase{"XmlDeepValuesWalkingTooFar", [] { return CostlyPlists::CombinedXml(0, 0, 0, 0, 0, 17000, 60); },
                   false},
        // Every element is a value or a key to build: <plist>, the root dictionary, its two
        // keys and the version are five.
        BoundsCase{"XmlAtTheElementBound",
                   [] {
                     const int values = static_cast<int>(PropertyList::kMaxObjects) - 6;
                     return Xml("<array>" + QByteArray("<true/>").repeated(values) + "</array>");
                   },
                   true},
        BoundsCase{"XmlOneElementMore",
                   [] {
                     const int values = static_cast<int>(PropertyList::kMaxObjects) - 5;
                     return Xml("<array>" + QByteArray("<true/>").repeated(values) + "</array>");
                   },
                   false},
        // libplist replaces the entities of a key as of any text.
        BoundsCase{"XmlEntitiesInAKeyWithinTheirCost",
                   [] { return Xml("<dict><key>" + QByteArray("&lt;").repeated(11000) + "</key><true/></dict>"); },
                   true},
        BoundsCase{"XmlEntitiesInAKeyMovingTooMuch",
                   [] { return Xml("<dict><key>" + QByteArray("&lt;").repeated(12000) + "</key><true/></dict>"); },
                   false},
        // The largest dictionary of real property lists, with long keys.
        BoundsCase{"XmlDictionaryOfRealSize",
                   [] {
                     QByteArray dict = "<dict>";
                     for (int i = 0; i < 505; ++i)
                       dict += "<key>NSExtensionPointIdentifier.com.example.service." + QByteArray::number(i) +
                               "</key><string>A value &amp; another</string>";
                     return Xml(dict + "</dict>");
                   },
                   true},
        BoundsCase{"BinaryAtTheDepthBound",
                   [] {
                     Binary plist;
                     return plist.WithVersion(Nested(plist, kDeepestAllowed));
                   },
                   true},
        BoundsCase{"BinaryOneLevelDeeper",
                   [] {
                     Binary plist;
                     return plist.WithVersion(Nested(plist, kDeepestAllowed + 1));
                   },
                   false},
        BoundsCase{"BinaryNestedFarUnderTheSizeBound",
                   [] {
                     Binary plist;
                     plist.refSize = 4;
                     return plist.WithVersion(Nested(plist, 90000));
                   },
                   false},
        // Shared references: a few hundred bytes that libplist expands to 12^5 values.
        BoundsCase{"BinarySharedReferencesBeyondTheValueBound",
                   [] {
                     Binary plist;
                     return plist.WithVersion(Chain(plist, 5, 12));
                   },
                   false},
        BoundsCase{"BinarySharedReferencesWithinTheValueBound",
                   [] {
                     Binary plist;
                     return plist.WithVersion(Chain(plist, 3, 12));
                   },
                   true},
        // One string of 100 KB referenced twenty times is 2 MB of copies; 25 times, more.
        BoundsCase{"BinarySharedStringWithinTheCopyBound",
                   [] {
                     Binary plist;
                     const int text = plist.String(QByteArray(100 * 1024, 'x'));
                     return plist.WithVersion(plist.Array(QList<int>(20, text)));
                   },
                   true},
        BoundsCase{"BinarySharedStringBeyondTheCopyBound",
                   [] {
                     Binary plist;
                     const int text = plist.String(QByteArray(100 * 1024, 'x'));
                     return plist.WithVersion(plist.Array(QList<int>(25, text)));
                   },
                   false},
        // Each value walks the values above it, looking for a cycle.
        BoundsCase{"BinaryDeepReferencesWithinTheirCost", [] { return CostlyPlists::CombinedBinary(60, 16000, 4); },
                   true},
        BoundsCase{"BinaryDeepReferencesWalkingTooFar", [] { return CostlyPlists::CombinedBinary(60, 17000, 4); },
                   false},
        BoundsCase{"BinaryArrayHoldingItself",
                   [] {
                     Binary plist;
                     const int array = plist.Array({});
                     plist.SetArray(array, {array});
                     return plist.WithVersion(array);
                   },
                   false},
        BoundsCase{"BinaryReferenceBeyondTheObjects",
                   [] {
                     Binary plist;
                     return plist.WithVersion(plist.Array({1000}));
                   },
                   false},
        BoundsCase{"BinaryKeyThatIsNoString",
                   [] {
                     Binary plist;
                     const int root = plist.Dict({{plist.String("CFBundleShortVersionString"), plist.String("19.0")},
                                                  {plist.Array({}), plist.String("x")}});
                     return plist.Bytes(root);
                   },
                   false},
        BoundsCase{"BinaryTopBeyondTheObjects",
                   [] {
                     Binary plist;
                     plist.WithVersion(plist.String("x"));
                     return plist.Bytes(static_cast<int>(plist.objects.size()));
                   },
                   false},
        BoundsCase{"BinaryOffsetSizeOfThree",
                   [] {
                     Binary plist;
                     plist.WithVersion(plist.String("x"));
                     return plist.Bytes(static_cast<int>(plist.objects.size() - 1), 3);
                   },
                   false},
        BoundsCase{"BinaryOffsetIntoTheTrailer",
                   [] {
                     Binary plist;
                     QByteArray bytes = plist.WithVersion(plist.String("x"));
                     // The first offset of the table (4 bytes each) points past the objects.
                     const qsizetype table = bytes.size() - 32 - 4 * plist.objects.size();
                     bytes[table] = '\x7F';
                     return bytes;
                   },
                   false},
        BoundsCase{"BinaryCountRunningPastTheObjects",
                   [] {
                     Binary plist;
                     const int data = plist.Add(QByteArray("\x4F\x13\x00\x00\x00\x00\x10\x00\x00\x00", 10));
                     return plist.WithVersion(data);
                   },
                   false},
        BoundsCase{"BinaryCutShort",
                   [] {
                     Binary plist;
                     return plist.WithVersion(plist.String("x")).left(40);
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// A binary list whose version is an array of references to one string: every reference
// is a value of its own to libplist, parsed within the value bound and refused past it.
TEST(PropertyListSharedReferencesTest, AnArrayOfReferencesToOneStringIsParsedWithinTheValueBound) {
  EXPECT_TRUE(PropertyList::IsWithinBounds(CostlyPlists::BinaryVersionArray(32000)));
  EXPECT_FALSE(PropertyList::IsWithinBounds(CostlyPlists::BinaryVersionArray(33000)));
}

struct VersionTextCase {
  const char* name;
  std::function<QByteArray()> plist;
  QString expected;
};

void PrintTo(const VersionTextCase& c, std::ostream* os) { *os << c.name; }

class VersionTextTest : public testing::TestWithParam<VersionTextCase> {};

// Lists within the bounds whose version text is far longer than the list: such a text is
// no version, whatever the shape that makes it long.
TEST_P(VersionTextTest, AVersionTextLongerThanAnyRealOneIsNoValue) {
  const VersionTextCase& c = GetParam();
  const QByteArray plist = c.plist();
  ASSERT_TRUE(PropertyList::IsWithinBounds(plist));
  EXPECT_EQ(MBS_AppInfo::GetFromData(plist, "CFBundleShortVersionString"), c.expected);
}

constexpr int kLongest = static_cast<int>(MBS_AppInfo::kMaxTextLength);
// "21.0, " and dots up to the longest text.
const QString kLongestVersion = "21.0, " + QString(kLongest - 6, '.');

INSTANTIATE_TEST_SUITE_P(
    Lists, VersionTextTest,
    testing::Values(
        VersionTextCase{"StringAtTheBound",
                        [] { return PlistBuilder::XmlVersionOf("<string>" + QByteArray(kLongest, '9') + "</string>"); },
                        QString(kLongest, '9')},
        VersionTextCase{
            "StringPastTheBound",
            [] { return PlistBuilder::XmlVersionOf("<string>" + QByteArray(kLongest + 1, '9') + "</string>"); }, ""},
        // Three bytes of UTF-8 each, one UTF-16 unit each: as long as the bound.
        VersionTextCase{"MultiByteStringAtTheBound",
                        [] {
                          return PlistBuilder::XmlVersionOf("<string>" + QString(kLongest, QChar(0x65E5)).toUtf8() +
                                                            "</string>");
                        },
                        QString(kLongest, QChar(0x65E5))},
        VersionTextCase{"JoinedAtTheBound", [] { return CostlyPlists::LongVersionText(kLongest - 6); },
                        kLongestVersion},
        VersionTextCase{"JoinedPastTheBound", [] { return CostlyPlists::LongVersionText(kLongest - 5); }, ""},
        VersionTextCase{"XmlStringOfAMegabyte", [] { return CostlyPlists::LongVersionText(1000 * 1000); }, ""},
        // Separators alone: an array of numbers gives ", " between empty texts.
        VersionTextCase{"SeparatorsPastTheBound",
                        [] {
                          return PlistBuilder::XmlVersionOf(
                              "<array>" + QByteArray("<integer>1</integer>").repeated(kLongest / 2 + 2) + "</array>");
                        },
                        ""},
        VersionTextCase{"SharedStringUnderTheBound", [] { return CostlyPlists::BinarySharedVersionText(3, 100); },
                        "21.0, " + QStringList(3, QString(100, '.')).join(", ")},
        VersionTextCase{"SharedStringPastTheBound", [] { return CostlyPlists::BinarySharedVersionText(8000, 256); },
                        ""},
        VersionTextCase{"NestedSharedStringPastTheBound",
                        [] { return CostlyPlists::BinaryNestedVersionText(61, 15800, 4); }, ""},
        VersionTextCase{"DoublingArraysPastTheBound", [] { return CostlyPlists::BinaryDoublingVersionText(11, 1000); },
                        ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
