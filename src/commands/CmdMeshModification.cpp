#include "CmdMeshModification.h"

#include "CmdAppItem.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <MsgPrinter.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <BRep_Tool.hxx>
#include <NCollection_IndexedMap.hxx>
#include <OSD_Parallel.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <vector>

namespace
{
  typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> FaceMap;

  //! Counts wide: a selection of many large meshes can pass the int range.
  struct WideStats
  {
    int64_t NbNodes = 0;
    int64_t NbElements = 0;
  };

  int clampToInt(int64_t theValue)
  {
    return int(std::min<int64_t>(theValue, INT_MAX));
  }

  //! Nodes and elements of a face's mesh: a mesh container counts its own
  //! vectors (its kernel arrays hold only a box proxy).
  void addMeshCounts(WideStats& theStats, const quorvane::handle<Poly_Triangulation>& theTris)
  {
    if (theTris.IsNull())
      return;
    if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(theTris.get()))
    {
      theStats.NbNodes += aMesh->myPositions.Length();
      theStats.NbElements += aMesh->myElements.Length();
      return;
    }
    theStats.NbNodes += theTris->NbNodes();
    theStats.NbElements += theTris->NbTriangles();
  }

  quorvane::handle<Poly_Triangulation> faceMesh(const TopoDS_Shape& theFace)
  {
    TopLoc_Location aLoc;
    return BRep_Tool::Triangulation(TopoDS::Face(theFace), aLoc);
  }

  //! The product labels (the referred shape for an instance) of the
  //! selected tree rows that name a label of the document, in selection
  //! order, each with the row's own label. Rows of a tree that is no longer
  //! the model's (indexes kept from a previous document) are skipped
  //! without reading them.
  struct SelectedLabel
  {
    TDF_Label Label;   //!< the row's label
    TDF_Label Product; //!< its referred shape, or the label itself
  };

  void collectTreeItems(QSet<const void*>& theItems, const TreeItem* theItem)
  {
    theItems.insert(theItem);
    for (const TreeItem* aChild : theItem->Children)
      collectTreeItems(theItems, aChild);
  }

  //! Whether any row is selected; theLabels receives those naming a label.
  bool selectedLabels(CmdAppItem* theApp, std::vector<SelectedLabel>& theLabels)
  {
    const TreeModel* aTree = theApp != nullptr ? theApp->ItemTreeModel() : nullptr;
    if (aTree == nullptr || aTree->selectedTreeItems().isEmpty() || aTree->rootItem() == nullptr)
      return false;
    QSet<const void*> aLiveItems;
    collectTreeItems(aLiveItems, aTree->rootItem());
    const quorvane::handle<ZelDocument>& aDoc = theApp->ItemDocument();
    bool hasRow = false;
    for (const QModelIndex& anIndex : aTree->selectedTreeItems())
    {
      if (!anIndex.isValid() || anIndex.model() != aTree || !aLiveItems.contains(anIndex.internalPointer()))
        continue;
      hasRow = true;
      const TreeItem* anItem = static_cast<const TreeItem*>(anIndex.internalPointer());
      if (aDoc.IsNull() || aDoc->Document().IsNull() || anItem->Entry.isEmpty())
        continue;
      SelectedLabel aSelected;
      const QByteArray anEntry = anItem->Entry.toUtf8();
      TDF_Tool::Label(aDoc->Document()->GetData(), TCollection_AsciiString(anEntry.constData()), aSelected.Label,
                      false);
      if (aSelected.Label.IsNull())
        continue;
      if (!XCAFDoc_ShapeTool::GetReferredShape(aSelected.Label, aSelected.Product))
        aSelected.Product = aSelected.Label;
      theLabels.push_back(aSelected);
    }
    return hasRow;
  }

  //! Adds the distinct triangulated faces of theShape (keyed without
  //! location and orientation) to theFaces and their counts to theStats.
  //! Returns the faces added.
  int addFaces(FaceMap& theFaces, WideStats& theStats, const TopoDS_Shape& theShape)
  {
    int aNbAdded = 0;
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      const quorvane::handle<Poly_Triangulation> aTris = faceMesh(aFaceIter.Current());
      if (aTris.IsNull())
        continue;
      const TopoDS_Shape aKey = aFaceIter.Current().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
      const int anExtent = theFaces.Extent();
      if (theFaces.Add(aKey) > anExtent)
      {
        addMeshCounts(theStats, aTris);
        ++aNbAdded;
      }
    }
    return aNbAdded;
  }

  QString translated(const char* theText)
  {
    return QCoreApplication::translate("CmdMeshModification", theText);
  }
}

//! The loop body: the new mesh of each face into its slot. Faces are
//! replaced afterwards on the calling thread, under the item's lock.
class CmdMeshModification::CmdMeshModification_Functor
{
public:
  CmdMeshModification_Functor(const CmdMeshModification& theCmd, const FaceMap& theFaces,
                              std::vector<quorvane::handle<MeshData_Data>>& theResults)
    : myCmd(theCmd), myFaces(theFaces), myResults(theResults)
  {
  }

  void operator()(const Standard_Integer theIndex) const
  {
    quorvane::handle<MeshData_Data> aMesh = myCmd.performFace(myFaces.FindKey(theIndex));
    if (aMesh.IsNull())
      return;
    myResults[size_t(theIndex - 1)] = aMesh;
    NbModified.fetch_add(1, std::memory_order_relaxed);
  }

  mutable std::atomic<int> NbModified{0};

private:
  const CmdMeshModification& myCmd;
  const FaceMap& myFaces;
  std::vector<quorvane::handle<MeshData_Data>>& myResults;
};

void CmdMeshModification::FetchStats(MeshStats& theStats, CmdAppItem* theApp)
{
  std::vector<SelectedLabel> aLabels;
  if (!selectedLabels(theApp, aLabels))
    return;
  FaceMap aFaces;
  WideStats aCounts;
  int64_t aNbParts = theStats.NbParts, aNbFaces = theStats.NbFaces;
  for (const SelectedLabel& aSelected : aLabels)
  {
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aSelected.Product);
    if (aShape.IsNull())
      continue;
    ++aNbParts;
    aNbFaces += addFaces(aFaces, aCounts, aShape);
  }
  theStats.NbParts = clampToInt(aNbParts);
  theStats.NbFaces = clampToInt(aNbFaces);
  theStats.NbNodes = clampToInt(theStats.NbNodes + aCounts.NbNodes);
  theStats.NbElements = clampToInt(theStats.NbElements + aCounts.NbElements);
}

int CmdMeshModification::perform()
{
  std::vector<SelectedLabel> aLabels;
  if (!selectedLabels(App(), aLabels))
  {
    MsgPrinter::SendToast(translated(QT_TRANSLATE_NOOP("CmdMeshModification", "Mesh modification: nothing is selected")),
                          false);
    return 1;
  }

  FaceMap aFaces;
  WideStats aBefore;
  TDF_LabelIndexedMap aToRefresh;
  for (const SelectedLabel& aSelected : aLabels)
  {
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aSelected.Product);
    if (aShape.IsNull())
      continue;
    addFaces(aFaces, aBefore, aShape);
    ZelDocument::addChildrenLabels(aToRefresh, aSelected.Label);
  }

  // A single face runs here, so the operation itself may use the whole pool.
  std::vector<quorvane::handle<MeshData_Data>> aResults(size_t(aFaces.Extent()));
  const CmdMeshModification_Functor aFunctor(*this, aFaces, aResults);
  std::exception_ptr aFailure;
  try
  {
    OSD_Parallel::For(1, aFaces.Extent() + 1, aFunctor, aFaces.Extent() < 2);
  }
  catch (...)
  {
    // the pool has stopped: the faces finished before the failure are still replaced
    aFailure = std::current_exception();
  }
  const int aNbModified = aFunctor.NbModified.load();
  if (aNbModified == 0)
  {
    if (aFailure)
      std::rethrow_exception(aFailure);
    MsgPrinter::SendToast(translated(QT_TRANSLATE_NOOP("CmdMeshModification", "Mesh modification is not possible.")),
                          false);
    return 1;
  }

  WideStats anAfter;
  {
    QMutexLocker aLock(&App()->ItemMutex());
    const quorvane::handle<VelkContext> aCtx =
      App()->ItemViewer() != nullptr ? App()->ItemViewer()->Context() : quorvane::handle<VelkContext>();
    if (!aCtx.IsNull())
    {
      // The owners of these labels get new selection sets below; trees of
      // their old sets would be built for nothing while their faces change.
      aCtx->BackgroundThread().Withdraw([&aToRefresh](const Select3D_SensitiveEntity& theSet) {
        const CafShapeOwner* anOwner = dynamic_cast<const CafShapeOwner*>(theSet.OwnerId().get());
        return anOwner != nullptr && !anOwner->Label().IsNull() && aToRefresh.Contains(anOwner->Label()->RefLabel);
      });
    }
    for (int anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex)
    {
      const quorvane::handle<MeshData_Data>& aNewMesh = aResults[size_t(anIndex - 1)];
      const TopoDS_Face& aFace = TopoDS::Face(aFaces.FindKey(anIndex));
      if (!aNewMesh.IsNull())
      {
        if (const MeshData_Data* anOld = dynamic_cast<const MeshData_Data*>(faceMesh(aFace).get()))
          aNewMesh->myName = anOld->myName;
        MeshData_Data::UpdateFace(aFace, aNewMesh);
      }
      addMeshCounts(anAfter, faceMesh(aFace));
    }

    if (!aCtx.IsNull())
    {
      std::vector<quorvane::handle<CafShapeOwner>> aMoved;
      std::vector<quorvane::handle<AIS_InteractiveObject>> anObjects;
      for (AIS_DataMapOfIOStatus::Iterator anIter(aCtx->Objects()); anIter.More(); anIter.Next())
        anObjects.push_back(anIter.Key());
      for (const quorvane::handle<AIS_InteractiveObject>& anObject : anObjects)
      {
        const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObject);
        if (aPrs.IsNull())
          continue;
        bool isBRep = false;
        for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More();
             anIter.Next())
        {
          const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
          if (anOwner->Label().IsNull() || !aToRefresh.Contains(anOwner->Label()->RefLabel))
            continue;
          if (!isBRep && aPrs->DataSource() != VelkPrsDataSource_BRep)
          {
            aCtx->PendingUpdateAdd(aPrs, VelkUpdateFlags_Recompute | VelkUpdateFlags_Highlight
                                           | VelkUpdateFlags_Selection | VelkUpdateFlags_Dynamics);
            break;
          }
          isBRep = true;
          aMoved.push_back(anOwner);
        }
      }
      // a B-Rep part whose faces now carry mesh containers is shown as a mesh
      for (const quorvane::handle<CafShapeOwner>& anOwner : aMoved)
      {
        aCtx->EntityRemove(anOwner);
        anOwner->Label()->DataSource = VelkPrsDataSource_Mesh;
        aCtx->EntityDisplay(anOwner);
      }
      aCtx->PendingUpdatePerform();
    }
    App()->invalidateView();
  }

  MsgPrinter::SendToast(
    translated(QT_TRANSLATE_NOOP("CmdMeshModification",
                                 "Mesh modification [%1] has been applied to %2 sub-meshes.\n"
                                 "Number of elements has been changed from %3 to %4\n"
                                 "Number of nodes has been changed from %5 to %6"))
      .arg(translated(modificationName().ToCString()))
      .arg(aNbModified)
      .arg(aBefore.NbElements)
      .arg(anAfter.NbElements)
      .arg(aBefore.NbNodes)
      .arg(anAfter.NbNodes),
    true);
  if (aFailure)
    std::rethrow_exception(aFailure);
  return 0;
}
