#pragma once
// Menu items that carry out a standard AppKit command (close, undo, redo, select all,
// minimize, zoom, bring all to front) by sending its action selector through the
// responder chain.
#include "ui/menu_item.h"

namespace CocoaMenu {

class CocoaMenuItem : public MenuItem {
  Q_OBJECT
 public:
  using MenuItem::MenuItem;
  // The name of the AppKit action selector, for example "undo:".
  virtual QString ActionSelectorName() const = 0;
};

#define VORNID_COCOA_ITEM(ClassName, selector)                           \
  class ClassName : public CocoaMenuItem {                               \
   public:                                                               \
    using CocoaMenuItem::CocoaMenuItem;                                  \
    QString ActionSelectorName() const override { return selector; }     \
  };

VORNID_COCOA_ITEM(CocoaMenuItemClose, "performClose:")
VORNID_COCOA_ITEM(CocoaMenuItemUndo, "undo:")
VORNID_COCOA_ITEM(CocoaMenuItemRedo, "redo:")
VORNID_COCOA_ITEM(CocoaMenuItemSelectAll, "selectAll:")
VORNID_COCOA_ITEM(MenuItemMinimize, "performMiniaturize:")
VORNID_COCOA_ITEM(MenuItemZoom, "performZoom:")
VORNID_COCOA_ITEM(MenuItemBringAllToFront, "arrangeInFront:")

#undef VORNID_COCOA_ITEM

}  // namespace CocoaMenu
