// The application item of the command benchmarks: a document, a tree model
// and the item's lock, without a window; a benchmark that needs a view
// overrides ItemViewer().
#ifndef CmdBenchItem_HeaderFile
#define CmdBenchItem_HeaderFile

#include <CmdAppItem.h>
#include <TreeModel.h>
#include <ZelDocument.h>

#include <QMutex>

class CmdBenchItem : public CmdAppItem
{
public:
  QMutex Mutex{QMutex::Recursive};
  quorvane::handle<ZelDocument> Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
  TreeModel Tree;

  QMutex& ItemMutex() override { return Mutex; }
  VelkViewer* ItemViewer() override { return nullptr; }
  QQuickItem* ItemQuick() override { return nullptr; }
  const quorvane::handle<ZelDocument>& ItemDocument() const override { return Doc; }
  TreeModel* ItemTreeModel() const override { return const_cast<TreeModel*>(&Tree); }
  DisplayModel* ItemDisplayModel() const override { return nullptr; }
  QString openedFile() const override { return QString(); }
  void clearSelection() override {}
  void invalidateView() override {}
  void updateView() override {}
  void updateTreeHiddenState() override {}
  void updatePrsCaps() override {}
  void emitDisplayModesChanged(const QModelIndexList&) override {}
  void emitPropertyTypeChanged(const QString&, double, double, bool, double, double) override {}
  void emitPressedKeysChanged(const QString&) override {}
  //! No benchmark applies options.
  CmdOptionHost* ItemOptionHost() override { return nullptr; }
};

#endif
