#ifndef CmdAppItem_HeaderFile
#define CmdAppItem_HeaderFile

#include <PmiController.h>
#include <NCollection_Sequence.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Standard_Handle.hxx>
#include <TDF_Label.hxx>

#include <QModelIndexList>
#include <QString>
#include <QStringList>

class CmdOptionHost;
class DisplayModel;
class QMutex;
class QQuickItem;
class TreeItem;
class TreeModel;
class VelkViewer;
class ZelDocument;

//! What a command needs of the application item, which lives in the layer
//! above the commands and implements this. Every command is made with the
//! item and keeps it for its whole life; the item owns the long-lived
//! commands, never the reverse.
class CmdAppItem
{
public:
  virtual ~CmdAppItem() {}

  //! The item's recursive lock of the view, the interactive context and the
  //! document; the render thread holds it for each frame.
  virtual QMutex& ItemMutex() = 0;

  //! The viewer part of the item (view, context, styles, navigation).
  virtual VelkViewer* ItemViewer() = 0;

  //! The item as a Qt Quick item (window, QML engine and its services).
  virtual QQuickItem* ItemQuick() = 0;

  //! The one document of the run.
  virtual const quorvane::handle<ZelDocument>& ItemDocument() const = 0;

  //! The assembly tree and display models; null before the first window.
  virtual TreeModel* ItemTreeModel() const = 0;
  virtual DisplayModel* ItemDisplayModel() const = 0;

  //! Path of the first opened file; empty when none.
  virtual QString openedFile() const = 0;

  //! Starts the import of theFilePaths (theFileType empty: told by the
  //! content), added to the open document when theToAdd; refuses the one
  //! open file asked again, unchanged, with a message of its own.
  virtual void onFileListImport(QStringList theFilePaths, QString theFileType, bool theToAdd)
  {
    (void)theFilePaths;
    (void)theFileType;
    (void)theToAdd;
  }

  //! Builds, as an import presents a document, the tree items of theLabels'
  //! nodes below theParent (after its children) and one label owner per
  //! displayed node into theOwners, not yet displayed. An item that cannot
  //! present builds nothing.
  virtual void createPresentations(TreeItem* theParent,
                                   NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                                   const NCollection_Sequence<TDF_Label>& theLabels)
  {
    (void)theParent;
    (void)theOwners;
    (void)theLabels;
  }

  //! Clears the context's selection, tells QML (empty selection) and asks for a frame.
  virtual void clearSelection() = 0;

  //! Invalidates the view (when it exists) and asks the window for a frame.
  virtual void invalidateView() = 0;

  //! Asks the window for a frame.
  virtual void updateView() = 0;

  //! The colour as the item writes it in messages; empty for an item that writes none.
  virtual QString FormatRGBA(const Quantity_ColorRGBA& theColor) const
  {
    (void)theColor;
    return QString();
  }

  //! Publishes the tree model again so that QML reads the hidden states anew.
  virtual void updateTreeHiddenState() = 0;

  //! Recomputes the presentation capability flags of the document.
  virtual void updatePrsCaps() = 0;

  //! Pushes the PMI statistics to the visualization options; nothing for an item without them.
  virtual void UpdatePmiStats() {}

  //! Emit the item's signals of the same names.
  virtual void emitDisplayModesChanged(const QModelIndexList& theDisplayModes) = 0;
  virtual void emitPropertyTypeChanged(const QString& theType, double theMin, double theMax, bool theIsInversed,
                                       double theCSRangeFrom, double theCSRangeTo) = 0;
  virtual void emitPressedKeysChanged(const QString& theKeyActionNames) = 0;

  //! The PMI controller; null when the item has none.
  virtual quorvane::handle<PmiController> ItemPmiController() const { return quorvane::handle<PmiController>(); }

  //! The item's option state and the steps options take on it, for the
  //! option and view commands; null for an item that takes no options.
  virtual CmdOptionHost* ItemOptionHost() = 0;
};

#endif
