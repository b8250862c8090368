#include "CmdCopy.h"

#include "CmdAppItem.h"
#include "CmdLabelOwners.h"
#include "CmdShowHide.h"

#include <MsgPrinter.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

#include <vector>

namespace
{
  //! A new free assembly holding theShape as its one component, named
  //! theName (no name attribute for an empty one).
  TDF_Label addWrapper(XCAFDoc_ShapeTool& theTool, const TopoDS_Shape& theShape, const QString& theName)
  {
    TopoDS_Compound aCompound;
    const TopoDS_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    aBuilder.Add(aCompound, theShape);
    const TDF_Label aLabel = theTool.AddShape(aCompound, true, true);
    if (theName.isEmpty())
    {
      // the shape tool may have named it after its kind
      aLabel.ForgetAttribute(TDataStd_Name::GetID());
    }
    else
    {
      const QByteArray aName = theName.toUtf8();
      TDataStd_Name::Set(aLabel, TCollection_ExtendedString(aName.constData(), true));
    }
    return aLabel;
  }
} // namespace

int CmdCopy::perform()
{
  if (App() == nullptr)
    return 1;
  TreeModel* aTree = App()->ItemTreeModel();
  const QList<TreeItem*> aSelected = aTree != nullptr ? aTree->selectedItems() : QList<TreeItem*>();
  if (aSelected.isEmpty())
  {
    // Said, not logged: there is nothing to act on.
    MsgPrinter::SendToast(QCoreApplication::translate("CmdCopy", "Copy: nothing is selected"), false);
    return 1;
  }
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aDoc.IsNull() || aDoc->Document().IsNull())
    return 1;

  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main());
  QMutexLocker aLock(&App()->ItemMutex());
  // The shapes first: rows that stand for no node of the document are
  // passed over, and with none left nothing is touched.
  std::vector<std::pair<TreeItem*, TopoDS_Shape>> aCopies;
  for (TreeItem* anItem : aSelected)
  {
    const TopoDS_Shape aShape = anItem->PathId.IsNull() || anItem->PathId->IsEmpty()
                                  ? TopoDS_Shape()
                                  : aDoc->FindShapeFromPathId(anItem->PathId->String());
    if (!aShape.IsNull())
      aCopies.emplace_back(anItem, aShape);
  }
  if (aCopies.empty())
  {
    MsgPrinter::SendToast(QCoreApplication::translate("CmdCopy", "Copy: nothing was copied"), false);
    return 1;
  }

  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<VelkContext> aCtx = aViewer != nullptr ? aViewer->Context() : quorvane::handle<VelkContext>();
  if (!aCtx.IsNull())
    aCtx->ClearSelected(false);

  TreeItem* aRoot = aTree->rootItem();
  QList<TreeItem*> aToDrop;
  for (const std::pair<TreeItem*, TopoDS_Shape>& aCopy : aCopies)
  {
    TreeItem* anItem = aCopy.first;
    const TopoDS_Shape& aShape = aCopy.second;
    NCollection_Sequence<TDF_Label> aNewLabels;
    if (anItem->Parent == aRoot && !aToDrop.contains(anItem))
    {
      // The free shape becomes a component of the new assemblies: its own
      // row and owners give way to the first wrapper, which takes its place.
      aToDrop.append(anItem);
      if (!aCtx.IsNull())
      {
        const quorvane::handle<TCollection_HAsciiString>& aPathId = anItem->PathId;
        const std::vector<quorvane::handle<CafShapeOwner>> anOwners = CmdLabelOwners::Collect(
          *aCtx, [&aPathId](const CafLabel& theNode) { return CmdShowHide::IsCovered(aPathId, theNode.Id); });
        for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
          aCtx->EntityRemove(anOwner);
      }
      aNewLabels.Append(addWrapper(*aTool, aShape, anItem->ProductName));
    }
    aNewLabels.Append(addWrapper(*aTool, aShape, anItem->ProductName));

    NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> aNewOwners;
    App()->createPresentations(aRoot, aNewOwners, aNewLabels);
    if (!aCtx.IsNull())
    {
      for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(aNewOwners); anIter.More();
           anIter.Next())
      {
        aCtx->EntityDisplay(anIter.Value());
      }
    }
  }
  App()->clearSelection();

  for (TreeItem* anItem : aToDrop)
  {
    // the root counts its fully hidden and selected children
    aRoot->HiddenCount -= anItem->isFullyHidden() ? 1 : 0;
    aRoot->SelectedCount -= anItem->isFullySelected() ? 1 : 0;
    aRoot->Children.removeOne(anItem);
    delete anItem;
  }
  for (int aRow = 0; aRow < aRoot->Children.size(); ++aRow)
    aRoot->Children.at(aRow)->Row = aRow;
  // the same root: the views only read the changed children again
  aTree->changeRootItem(aRoot);
  return 0;
}
