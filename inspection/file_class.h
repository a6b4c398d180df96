#pragma once
// The record of one handed-over document: the version that saved it, the installed
// InDesign that fits it, and what the user chose for it.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/folder_item.h"

class FileClass {
 public:
  std::vector<int64_t> Vers;  // [major, minor] from the header; [0, 0] when it gives none
  QString FileExt;            // the extension as the file's name spells it
  FolderItem File;            // the document
  QString Ver;                // "7.5", or the major as decimal text
  QString AppName;            // bundle name of the fitting InDesign, or the name it would have
  FolderItem App;             // the fitting installed InDesign; nil when none fits
  bool WillOpen = false;      // false once the user cancelled the document
  FolderItem WillUseApp;      // the InDesign it will be opened with
  QString WillUseVer;         // the version it will be opened with
};

// Records are shared: the batch, its sorted order and the chooser window hold the same
// objects.
using FileClassRef = std::shared_ptr<FileClass>;
using FileClassArray = std::vector<FileClassRef>;
