// Marketing names of InDesign versions, and the orders of records and bundles.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "inspection/indesign.h"
#include "inspection/string_ex.h"

namespace InDesign {

namespace {

// Reorders items in step with their keys, ascending.
template <typename T>
void SortByKeys(T& items, const std::vector<double>& keys) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  T sorted;
  sorted.reserve(items.size());
  for (size_t i : order) sorted.push_back(items[static_cast<decltype(items.size())>(i)]);
  items = std::move(sorted);
}

double AppKey(const FolderItem& app) {
  const QStringList parts = StringEx::Split(AppVersion(app), ".");
  static constexpr double kWeights[] = {1e9, 1e6, 1e3, 1};
  double key = 0;
  for (int i = 0; i < 4 && i < parts.size(); ++i) key += StringEx::Val(parts[i]) * kWeights[i];
  return key;
}

}  // namespace

QString GetAppName(const QString& ver) {
  const double v = StringEx::Val(ver);
  const double floored = std::floor(v);
  // Out-of-range numbers (1e300) fall under the last rule; clamp before the cast.
  const int64_t m = floored >= 9.2e18 ? INT64_MAX : floored <= -9.2e18 ? INT64_MIN : static_cast<int64_t>(floored);
  if (m >= 1 && m <= 2) return ver;
  if (m == 3) return "CS";
  if (v >= 4 && v < 7.5) return "CS" + QString::number(m - 2);
  if (v == 7.5) return "CS5.5";
  if (m == 8) return "CS6";
  if (m == 9) return "CC";
  if (m >= 10 && m <= 11) return "CC " + QString::number(m + 2004);
  if (m >= 12 && m <= 14) return "CC " + QString::number(m + 2005);
  if (m > INT64_MAX - 2005) return QString::number(m);  // no overflow past the year
  return QString::number(m + 2005);
}

FileClassArray& SortFilesByVer(FileClassArray& files) {
  if (files.empty()) return files;
  std::vector<double> keys;
  keys.reserve(files.size());
  for (const FileClassRef& f : files) keys.push_back(StringEx::Val(f->WillUseVer));
  SortByKeys(files, keys);
  return files;
}

void SortAppsByVer(QList<FolderItem>& apps) {
  if (apps.isEmpty()) return;
  std::vector<double> keys;
  keys.reserve(static_cast<size_t>(apps.size()));
  for (const FolderItem& app : apps) keys.push_back(AppKey(app));
  SortByKeys(apps, keys);
}

}  // namespace InDesign
