#include "inspection/indesign.h"
#include "platform/shell.h"

namespace InDesign {

void OpenWith(const FolderItem& app, const QString& docs) {
  if (app.IsNil() || !app.Exists()) return;
  if (docs.isEmpty()) return;
  // The second "open" brings the application to the front once it has the documents.
  Shell::Execute("open -a " + app.ShellPath() + " " + docs + " && open " + app.ShellPath());
}

}  // namespace InDesign
