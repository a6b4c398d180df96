#pragma once
// What the chooser window's handlers read from a row of its application list.
#include <QString>

#include "platform/folder_item.h"

class myListBox;

namespace Window1Rows {

// The row's application bundle (the column-0 tag); nil when the tag holds none.
FolderItem Bundle(const myListBox& list, int row);
// The bundle of the selected row while it exists; nil when no row is selected, the
// row holds no bundle or the bundle is gone.
FolderItem SelectedBundle(const myListBox& list);
// Whether the row's application may open the document (the column-1 tag).
bool IsUsable(const myListBox& list, int row);

// The version a row counts by: 7.5 for any 7.5.x, else the major version.
double RowVersion(const QString& versionText);
// The version a pick is opened with: major and minor ("19.0.1" gives "19.0"); a text
// without a dot gives itself.
QString OpenVersion(const QString& versionText);
// A row's name as the button captions show it: "Adobe InDesign CC 2019" gives "CC".
QString ShortName(const QString& rowName);

}  // namespace Window1Rows
