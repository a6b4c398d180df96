#pragma once
// The document types the bundle declares: the four InDesign types and a catch-all.
#include <QString>
#include <memory>
#include <vector>

struct FileType {
  QString Name;
  QString Extensions;
  QString MacType;
  QString MacCreator;
  QString MIMEType;
  bool Imported = false;
  QString ConformsTo;
  QString UTI;
};
using FileTypeRef = std::shared_ptr<FileType>;

namespace FileTypeGroup1 {

extern std::vector<FileTypeRef> pAllFileTypes;
extern FileTypeRef pAny, pID_Book_Icon, pID_Document_Icon, pID_Library_CC_Icon, pID_Stationary_Icon;

// Creates the five types, in the order catch-all, book, document, library, template.
void _Initialize();

FileTypeRef Any();
FileTypeRef ID_Book_Icon();
FileTypeRef ID_Document_Icon();
FileTypeRef ID_Library_CC_Icon();
FileTypeRef ID_Stationary_Icon();

}  // namespace FileTypeGroup1
