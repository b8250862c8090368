#include "Zelvora.h"

#include <CmdShapeProperties.h>
#include "Zelvora_Selection_detail.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdAdjustMaterial.h>
#include <CmdShapeProperties.h>
#include <CmdShowHide.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <PmiController.h>
#include <PmiDraggableProxy.h>
#include <VelkDraggablePresentation.h>

#include <AIS_ListOfInteractive.hxx>

#include <QDesktopServices>
#include <QVector3D>

#include <cmath>
#include <cstdlib>

namespace ZelvoraSelection
{
RangeChange CompareColorscaleRange(double theFrom, double theTo, bool theIsInversed, const float theStored[2],
                                   bool theIsStoredInversed, float theNew[2])
{
  if (!(theFrom >= 0.0 && theFrom <= theTo && theTo <= 1.0))
  {
    return RangeChange_Ignored;
  }
  const double aFrom = theIsInversed ? 1.0 - theTo : theFrom;
  const double aTo = theIsInversed ? 1.0 - theFrom : theTo;
  // a slider step below one texel of the 1280-texel scale changes nothing visible
  const double aTol = 1.0 / 1280.0;
  if (theIsInversed == theIsStoredInversed && std::abs(aFrom - theStored[0]) < aTol
      && std::abs(aTo - theStored[1]) < aTol)
  {
    return RangeChange_Unchanged;
  }
  theNew[0] = float(aFrom);
  theNew[1] = float(aTo);
  return RangeChange_Changed;
}

ClipRequest ClipRequestOf(const QString& theMode, int theDir)
{
  ClipRequest aReq;
  aReq.ToChain = theDir == 1;
  const gp_Dir aDirX = aReq.ToChain ? -gp::DX() : gp::DX();
  const gp_Dir aDirY = aReq.ToChain ? gp::DY() : -gp::DY();
  const gp_Dir aDirZ = aReq.ToChain ? -gp::DZ() : gp::DZ();
  const gp_Dir aDirs[3] = {aDirX, aDirY, aDirZ};
  int aNbDirs = 0;
  if (theMode == QLatin1String("DX"))
  {
    aReq.Dirs[aNbDirs++] = aDirX;
  }
  else if (theMode == QLatin1String("DY"))
  {
    aReq.Dirs[aNbDirs++] = aDirY;
  }
  else if (theMode == QLatin1String("DZ"))
  {
    aReq.Dirs[aNbDirs++] = aDirZ;
  }
  else if (theMode == QLatin1String("DXDY") || theMode == QLatin1String("DXDYDZ"))
  {
    aNbDirs = theMode.size() / 2;
    for (int aDirIter = 0; aDirIter < aNbDirs; ++aDirIter)
    {
      aReq.Dirs[aDirIter] = aDirs[aDirIter];
    }
  }
  else if (theMode == QLatin1String("BOX"))
  {
    aReq.Type = ClipRequest::Kind_Box;
    return aReq;
  }
  aReq.NbDirs = aNbDirs;
  aReq.Type = aNbDirs > 0 ? ClipRequest::Kind_Planes : ClipRequest::Kind_Off;
  return aReq;
}

void NextManipulatorState(bool theIsDisplayed, bool theIsAtBoxCenter, bool& theToShow, bool& theToAttachBoxCenter)
{
  theToShow = !theIsDisplayed || !theIsAtBoxCenter;
  theToAttachBoxCenter = theIsDisplayed && !theIsAtBoxCenter;
}

QString OneLineName(const QString& theName)
{
  return theName.split(QLatin1Char('\n')).join(QLatin1Char(' '));
}
} // namespace ZelvoraSelection

using namespace ZelvoraSelection;

namespace
{
//! The path id an object other than a shape presentation carries as its owner object.
quorvane::handle<TCollection_HAsciiString> ownerIdOf(const quorvane::handle<SelectMgr_SelectableObject>& theObj)
{
  quorvane::handle<AIS_InteractiveObject> anObj = quorvane::handle<AIS_InteractiveObject>::DownCast(theObj);
  return anObj.IsNull() ? quorvane::handle<TCollection_HAsciiString>()
                        : quorvane::handle<TCollection_HAsciiString>::DownCast(anObj->GetOwner());
}

quorvane::handle<TCollection_HAsciiString> pathIdOf(const QModelIndex& theIndex)
{
  const TreeItem* anItem = theIndex.isValid() ? static_cast<const TreeItem*>(theIndex.internalPointer()) : nullptr;
  return anItem != nullptr ? anItem->PathId : quorvane::handle<TCollection_HAsciiString>();
}
} // namespace

void Zelvora::selectQmlInViewer(QPoint thePos, bool theToAdd)
{
  if (myClickTimer.IsStarted() && myClickTimer.ElapsedTime() <= MouseDoubleClickInterval())
  {
    zelRunCommand(CmdId_CmdViewCameraAction_FitAll);
    return;
  }
  myClickTimer.Reset();
  myClickTimer.Start();
  SelectInViewer(convertPointToBacking(Graphic3d_Vec2i(thePos.x(), thePos.y())), theToAdd);
  updateView();
}

void Zelvora::DrawRubberBand(double theAtX, double theAtY, double theToX, double theToY)
{
  const Graphic3d_Vec2d aFrom = convertPointToBacking(Graphic3d_Vec2d(theAtX, theAtY));
  const Graphic3d_Vec2d aTo = convertPointToBacking(Graphic3d_Vec2d(theToX, theToY));
  UpdateRubberBand(Graphic3d_Vec2i(int(aFrom.x()), int(aFrom.y())), Graphic3d_Vec2i(int(aTo.x()), int(aTo.y())));
  updateView();
}

void Zelvora::onTreeItemsSelected()
{
  if ((myDisabledReactions & UIActions_TreeSelectionChanged) != 0 || myTreeModel == nullptr)
  {
    return;
  }
  const QModelIndexList aSelected = myTreeModel->selectedTreeItems();
  syncSelectionTree2Viewer(aSelected);
  // the tools follow a selection made in the tree as one made in the view
  Q_EMIT objectsSelected(aSelected);
  Q_EMIT shapePropertiesChanged();
}

void Zelvora::syncSelectionTree2Viewer(const QModelIndexList& theIndexes)
{
  {
    QMutexLocker aLock(&myMutex);
    const quorvane::handle<VelkContext>& aCtx = Context();
    if (!aCtx.IsNull())
    {
      NCollection_Sequence<quorvane::handle<TCollection_HAsciiString>> anIds;
      for (const QModelIndex& anIndex : theIndexes)
      {
        quorvane::handle<TCollection_HAsciiString> anId = pathIdOf(anIndex);
        if (!anId.IsNull())
        {
          anIds.Append(anId);
        }
      }

      aCtx->ClearSelected(false);
      AIS_ListOfInteractive anObjects;
      aCtx->ObjectsInside(anObjects);
      for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
      {
        const quorvane::handle<AIS_InteractiveObject>& anObj = anObjIter.Value();
        if (quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObj))
        {
          const int aNbOwners = aPrs->Owners().Length();
          int aNbSelected = 0;
          for (NCollection_Sequence<quorvane::handle<TCollection_HAsciiString>>::Iterator anIdIter(anIds);
               anIdIter.More() && aNbSelected < aNbOwners; anIdIter.Next())
          {
            for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwnerIter(aPrs->Owners());
                 anOwnerIter.More(); anOwnerIter.Next())
            {
              const quorvane::handle<CafShapeOwner>& anOwner = anOwnerIter.Value();
              if (!anOwner->IsSelected() && !anOwner->Label().IsNull()
                  && CmdShowHide::IsCovered(anIdIter.Value(), anOwner->Label()->Id)
                  && aCtx->SetSelectedState(anOwner, true))
              {
                ++aNbSelected;
              }
            }
          }
          continue;
        }

        quorvane::handle<TCollection_HAsciiString> anOwnerId = ownerIdOf(anObj);
        if (anOwnerId.IsNull() || !aCtx->IsDisplayed(anObj))
        {
          continue;
        }
        for (NCollection_Sequence<quorvane::handle<TCollection_HAsciiString>>::Iterator anIdIter(anIds);
             anIdIter.More(); anIdIter.Next())
        {
          if (CmdShowHide::IsCovered(anIdIter.Value(), anOwnerId))
          {
            quorvane::handle<SelectMgr_EntityOwner> aGlobal = anObj->GlobalSelOwner();
            if (!aGlobal.IsNull())
            {
              aCtx->SetSelectedState(aGlobal, true);
            }
            break;
          }
        }
      }

      if (aCtx->IsDisplayed(Manipulator()))
      {
        OnObjectDragged(aCtx, View(), AIS_DragAction_Abort);
        Manipulator()->Detach(myDoc, aCtx);
      }
      if (!View().IsNull())
      {
        View()->Invalidate();
      }
    }
    updateEmptySelection(theIndexes);
  }
  updateView();
}

void Zelvora::updateEmptySelection(const QModelIndexList& theIndexes)
{
  for (int aSection = ShapeProperties_Location; aSection <= ShapeProperties_Quantities; ++aSection)
  {
    if (CmdShapeProperties* aCmd = getShapePropertiesCmd(ShapeProperties(aSection)))
    {
      aCmd->SetDone(false);
    }
  }
  quorvane::handle<TCollection_HAsciiString> aDimBase, aViewsBase;
  if (!myDoc.IsNull() && !myDoc->Document().IsNull())
  {
    aDimBase = new TCollection_HAsciiString(myDoc->BaseDimensionEntryId());
    aViewsBase = new TCollection_HAsciiString(myDoc->BaseViewsEntryId());
  }
  bool hasModelPart = false;
  for (const QModelIndex& anIndex : theIndexes)
  {
    quorvane::handle<TCollection_HAsciiString> anId = pathIdOf(anIndex);
    if (anId.IsNull() || !(CmdShowHide::IsCovered(aDimBase, anId) || CmdShowHide::IsCovered(aViewsBase, anId)))
    {
      hasModelPart = true;
      break;
    }
  }

  const bool isEmpty = !hasModelPart;
  if (isEmpty != myIsEmptySelection)
  {
    myIsEmptySelection = isEmpty;
    Q_EMIT isEmptySelectionChanged(isEmpty);
  }
  if (hasModelPart != myIsModelPartSelected)
  {
    myIsModelPartSelected = hasModelPart;
    Q_EMIT isModelPartSelectionChanged(hasModelPart);
  }
}

namespace
{
//! Writes where the one picked object was hit into the controller's note point
//! while notes are shown (a new note goes there); true when it was written.
bool writeNotePoint(const quorvane::handle<PmiController>& thePmi, const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  const quorvane::handle<VelkContext> aCtx = quorvane::handle<VelkContext>::DownCast(theCtx);
  if (thePmi.IsNull() || !thePmi->myShowNotes || aCtx.IsNull() || aCtx->NbSelected() != 1)
  {
    return false;
  }
  aCtx->InitSelected();
  gp_Pnt aPoint;
  gp_Vec aRay;
  if (!aCtx->SelectedPoint(aPoint, aRay, aCtx->SelectedOwner()))
  {
    return false;
  }
  thePmi->myNotePoint = aPoint;
  return true;
}
} // namespace

void Zelvora::OnSelectionChanged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                 const quorvane::handle<V3d_View>& theView)
{
  NCollection_Map<quorvane::handle<TCollection_HAsciiString>> anIds;
  bool hasShapeOwner = false;
  for (theCtx->InitSelected(); theCtx->MoreSelected(); theCtx->NextSelected())
  {
    quorvane::handle<SelectMgr_EntityOwner> anOwner = theCtx->SelectedOwner();
    if (quorvane::handle<CafShapeOwner> aCafOwner = quorvane::handle<CafShapeOwner>::DownCast(anOwner))
    {
      if (!aCafOwner->Label().IsNull() && !aCafOwner->Label()->Id.IsNull())
      {
        anIds.Add(aCafOwner->Label()->Id);
        hasShapeOwner = true;
      }
    }
    else if (!anOwner.IsNull())
    {
      quorvane::handle<TCollection_HAsciiString> anId = ownerIdOf(anOwner->Selectable());
      if (!anId.IsNull())
      {
        anIds.Add(anId);
      }
    }
  }

  QModelIndexList anIndexes;
  if (myTreeModel != nullptr && !anIds.IsEmpty())
  {
    myTreeModel->findItems(anIndexes, anIds, myTreeModel->rootItem());
  }

  if (theCtx->IsDisplayed(Manipulator()) && (anIndexes.isEmpty() || hasShapeOwner))
  {
    OnObjectDragged(theCtx, theView, AIS_DragAction_Stop);
    Manipulator()->Detach(myDoc, Context());
  }

  const AIS_ViewInputBuffer& aBuffer = InputBuffer(AIS_ViewInputBufferType_GL);
  if (aBuffer.Selection.IsXOR && myTreeModel != nullptr)
  {
    for (const QModelIndex& aPrev : myTreeModel->selectedTreeItems())
    {
      const TreeItem* anItem = aPrev.isValid() ? static_cast<const TreeItem*>(aPrev.internalPointer()) : nullptr;
      if (anItem != nullptr && anItem->isFullySelected() && !anIndexes.contains(aPrev))
      {
        anIndexes.append(aPrev);
      }
    }
  }

  if (writeNotePoint(myPmiController, theCtx))
  {
    Q_EMIT notePositionChanged();
  }
  if (!theView.IsNull())
  {
    theView->Invalidate();
  }
  Q_EMIT objectsSelected(anIndexes);
  updateEmptySelection(anIndexes);
  if (aBuffer.Selection.Tool == AIS_ViewSelectionTool_Picking)
  {
    Q_EMIT pointReleased();
  }
}

void Zelvora::viewerMenuPick()
{
  if (!myToMenuPick)
  {
    return;
  }
  myToMenuPick = false;
  if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
  {
    return;
  }
  // Detected afresh: the pointer may not have hovered there before the click.
  ResetPreviousMoveTo();
  Context()->MoveTo(myMenuPickPoint.x(), myMenuPickPoint.y(), View(), false);
  ResetPreviousMoveTo();
  View()->Invalidate();
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = Context()->DetectedOwner();
  if (anOwner.IsNull() || anOwner->IsSelected())
  {
    return;
  }
  // Only what has a tree row is picked: not the view cube, the manipulator or a clipping plane.
  const quorvane::handle<CafShapeOwner> aShapeOwner = quorvane::handle<CafShapeOwner>::DownCast(anOwner);
  const bool isTreeOwner = !aShapeOwner.IsNull() ? !aShapeOwner->Label().IsNull() && !aShapeOwner->Label()->Id.IsNull()
                                                 : !ownerIdOf(anOwner->Selectable()).IsNull();
  if (!isTreeOwner)
  {
    return;
  }
  // a plain pick at the point, as a left click makes it: the part alone, the tree told
  SelectInViewer(myMenuPickPoint, false);
  SetAskNextFrame();
}

void Zelvora::onParentSelection()
{
  if (myTreeModel == nullptr)
  {
    return;
  }
  QModelIndexList aParents;
  for (const QModelIndex& anIndex : myTreeModel->selectedTreeItems())
  {
    const QModelIndex aParent = myTreeModel->parent(anIndex);
    if (aParent.isValid() && !aParents.contains(aParent))
    {
      aParents.append(aParent);
    }
  }
  if (aParents.isEmpty())
  {
    return;
  }
  syncSelectionTree2Viewer(aParents);
  Q_EMIT objectsSelected(aParents);
  Q_EMIT shapePropertiesChanged();
}

void Zelvora::clearSelection()
{
  {
    QMutexLocker aLock(&myMutex);
    if (!Context().IsNull())
    {
      Context()->ClearSelected(false);
    }
  }
  Q_EMIT objectsSelected(QModelIndexList());
  myIsModelPartSelected = false;
  Q_EMIT isModelPartSelectionChanged(false);
  updateView();
}

QStringList Zelvora::getSelectedTreeItemPath(bool theUseInstanceName)
{
  QStringList aNames;
  if (myTreeModel == nullptr || myTreeModel->selectedTreeItems().size() != 1)
  {
    return aNames;
  }
  const int aRole = theUseInstanceName ? TreeModel::Role_InstanceName : TreeModel::Role_Name;
  for (QModelIndex anIndex = myTreeModel->selectedTreeItems().first(); anIndex.isValid();
       anIndex = myTreeModel->parent(anIndex))
  {
    aNames.prepend(OneLineName(myTreeModel->data(anIndex, aRole).toString()));
  }
  return aNames;
}

bool Zelvora::hasSelectedDimension()
{
  // PMI dimensions are not presented, so none can be selected
  return false;
}

bool Zelvora::isManipulatorVisible()
{
  QMutexLocker aLock(&myMutex);
  return !Context().IsNull() && Context()->IsDisplayed(Manipulator());
}

void Zelvora::onShowHideManipulator()
{
  QMutexLocker aLock(&myMutex);
  bool toShow = false, toAttachBoxCenter = false;
  NextManipulatorState(isManipulatorVisible(), Manipulator()->ToFitOwners(), toShow, toAttachBoxCenter);
  setManipulatorVisible(toShow, toAttachBoxCenter);
}

void Zelvora::setManipulatorVisible(bool theToShow, bool theToAttachBoxCenter)
{
  QMutexLocker aLock(&myMutex);
  const quorvane::handle<VelkContext>& aCtx = Context();
  if (aCtx.IsNull())
  {
    return;
  }
  const quorvane::handle<ManipulatorPrs>& aManip = Manipulator();
  if (!theToShow)
  {
    if (!aCtx->IsDisplayed(aManip))
    {
      return;
    }
    OnObjectDragged(aCtx, View(), AIS_DragAction_Stop);
    aManip->Detach(myDoc, aCtx);
  }
  else
  {
    if (!myDragObject.IsNull())
    {
      OnObjectDragged(aCtx, View(), AIS_DragAction_Abort);
    }
    NCollection_Sequence<quorvane::handle<CafShapeOwner>> anOwners;
    quorvane::handle<TCollection_HAsciiString> anItemId;
    if (myTreeModel != nullptr && myTreeModel->selectedTreeItems().size() == 1)
    {
      anItemId = pathIdOf(myTreeModel->selectedTreeItems().first());
      AIS_ListOfInteractive anObjects;
      aCtx->ObjectsInside(anObjects);
      for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More() && !anItemId.IsNull(); anObjIter.Next())
      {
        if (quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Value()))
        {
          for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwnerIter(aPrs->Owners());
               anOwnerIter.More(); anOwnerIter.Next())
          {
            if (!anOwnerIter.Value()->Label().IsNull()
                && CmdShowHide::IsCovered(anItemId, anOwnerIter.Value()->Label()->Id))
            {
              anOwners.Append(anOwnerIter.Value());
            }
          }
        }
      }
    }
    if (!anOwners.IsEmpty())
    {
      aManip->Attach(myDoc, aCtx, anOwners, anItemId, theToAttachBoxCenter);
    }
    else
    {
      aManip->Attach(myDoc, aCtx, theToAttachBoxCenter);
    }
    if (!aManip->GlobalSelOwner().IsNull())
    {
      myDragObject = aManip;
    }
  }
  if (!View().IsNull())
  {
    View()->Invalidate();
  }
  updateView();
}

void Zelvora::UpdateDisplayModes(QModelIndexList theList)
{
  if (theList == myPendingDisplayModes)
  {
    return;
  }
  myPendingDisplayModes = theList;
  updateView();
}

void Zelvora::updatePrsCaps()
{
  int aCaps = 0;
  if (!myDoc.IsNull())
  {
    if (DefaultStyle()->ToShowTextures())
    {
      aCaps |= myDoc->HasTextures() ? RaytraceFeatures_Textures : 0;
      aCaps |= myDoc->HasNodeColors() ? RaytraceFeatures_NodalColors : 0;
    }
    aCaps |= myDoc->HasPbrMaterials() ? RaytraceFeatures_Pbr : 0;
    aCaps |= !DefaultStyle()->DisplayedProperty().IsNull() ? RaytraceFeatures_Textures : 0;
  }
  SetPresentationCaps(aCaps);
}

void Zelvora::SetColorscaleRange(double theFrom, double theTo, bool theIsInversed)
{
  QMutexLocker aLock(&myMutex);
  if (myDoc.IsNull() || !myDoc->HasMeshData() || DefaultStyle()->DisplayedProperty().IsNull())
  {
    return;
  }
  float aNew[2] = {0.0f, 1.0f};
  if (CompareColorscaleRange(theFrom, theTo, theIsInversed, myColorscaleRange, myIsColorscaleInversed, aNew)
      != RangeChange_Changed)
  {
    return;
  }
  myColorscaleRange[0] = aNew[0];
  myColorscaleRange[1] = aNew[1];
  myIsColorscaleInversed = theIsInversed;
  if (!Context().IsNull())
  {
    Context()->UpdateTextureMap();
  }
  invalidateView();
}

CmdShapeProperties* Zelvora::getShapePropertiesCmd(ShapeProperties theProperty)
{
  if (theProperty < ShapeProperties_Location || theProperty > ShapeProperties_Quantities)
  {
    return nullptr;
  }
  const int anId = CmdId_CmdShapeProperties_Location + int(theProperty);
  return anId >= myCommands.Lower() && anId <= myCommands.Upper()
           ? quorvane::handle<CmdShapeProperties>::DownCast(myCommands.Value(anId)).get()
           : nullptr;
}

bool Zelvora::hasShapeProperties(ShapeProperties theProperty)
{
  const CmdShapeProperties* aCmd = getShapePropertiesCmd(theProperty);
  return aCmd != nullptr && (aCmd->IsDone() || aCmd->ToComputeOnRead());
}

QStringList Zelvora::getShapeProperties(ShapeProperties theProperty)
{
  CmdShapeProperties* aCmd = getShapePropertiesCmd(theProperty);
  return aCmd != nullptr ? aCmd->Result() : QStringList();
}

void Zelvora::setUpdateShapeProperties(ShapeProperties theProperty, bool theToUpdate)
{
  if (CmdShapeProperties* aCmd = getShapePropertiesCmd(theProperty))
  {
    aCmd->SetToUpdate(theToUpdate);
    if (theToUpdate && !aCmd->IsDone())
    {
      updateView();
    }
  }
}

void Zelvora::SetClipPlanePosition(double thePosition)
{
  {
    QMutexLocker aLock(&myMutex);
    ClippingConfiguration()->SetClipPlanePosition(thePosition);
  }
  invalidateView();
}

double Zelvora::SetClipPlaneNormal(QString theNorm, int theDir)
{
  QMutexLocker aLock(&myMutex);
  const quorvane::handle<ClippingConfig>& aClip = ClippingConfiguration();
  const bool wasOn = aClip->NbPlanes() > 0;
  const ClipRequest aReq = ClipRequestOf(theNorm, theDir);
  switch (aReq.Type)
  {
    case ClipRequest::Kind_Planes:
      if (aReq.NbDirs == 1)
      {
        aClip->SetDirection(aReq.Dirs[0]);
      }
      else if (aReq.NbDirs == 2)
      {
        aClip->SetDirections(aReq.ToChain, aReq.Dirs[0], aReq.Dirs[1]);
      }
      else
      {
        aClip->SetDirections(aReq.ToChain, aReq.Dirs[0], aReq.Dirs[1], aReq.Dirs[2]);
      }
      break;
    case ClipRequest::Kind_Box:
    {
      gp_Pnt aCorner1(0.0, 0.0, 0.0), aCorner2(0.0, 0.0, 0.0);
      if (aClip->IsBoxClipping() && aClip->ToChain() != aReq.ToChain)
      {
        aCorner1 = aClip->ClipBox().CornerMin();
        aCorner2 = aClip->ClipBox().CornerMax();
      }
      else if (!aClip->SceneBndBox().IsVoid())
      {
        const gp_XYZ aMin = aClip->SceneBndBox().CornerMin().XYZ();
        const gp_XYZ aMax = aClip->SceneBndBox().CornerMax().XYZ();
        const gp_XYZ aCentre = (aMin + aMax) * 0.5;
        const gp_XYZ aQuarter = (aMax - aMin) * 0.25;
        aCorner1 = gp_Pnt(aCentre - aQuarter);
        aCorner2 = gp_Pnt(aCentre + aQuarter);
      }
      aClip->SetBoxClipping(aReq.ToChain, aCorner1, aCorner2);
      break;
    }
    case ClipRequest::Kind_Off:
      aClip->SetNbPlanes(0, aClip->ToChain());
      break;
  }
  if (wasOn != (aClip->NbPlanes() > 0) && DefaultStyle()->IsCappingActive())
  {
    myToUpdatePresentations = true;
  }
  invalidateView();
  return aClip->Position();
}

void Zelvora::SetClipPlaneHideModel(bool theToHideModel)
{
  QMutexLocker aLock(&myMutex);
  if (DefaultStyle()->ToHideModelWhenClipping() == theToHideModel)
  {
    return;
  }
  DefaultStyle()->SetHideModelWhenClipping(theToHideModel);
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = ClippingConfiguration()->ClipPlanes();
  if (aPlanes.IsNull() || aPlanes->IsEmpty() || !DefaultStyle()->CappingPlane()->IsCapping())
  {
    return; // nothing is hidden now; the material follows when clipping or capping starts
  }
  executeCommand<CmdAdjustMaterial>();
  myToUpdatePresentations = true;
  invalidateView();
  updateView();
}

QVariantList Zelvora::getSceneMinMax()
{
  QMutexLocker aLock(&myMutex);
  QVector3D aMin, aMax;
  const Bnd_Box& aBox = ClippingConfiguration()->SceneBndBox();
  if (!aBox.IsVoid())
  {
    const gp_Pnt aCornerMin = aBox.CornerMin();
    const gp_Pnt aCornerMax = aBox.CornerMax();
    aMin = QVector3D(float(aCornerMin.X()), float(aCornerMin.Y()), float(aCornerMin.Z()));
    aMax = QVector3D(float(aCornerMax.X()), float(aCornerMax.Y()), float(aCornerMax.Z()));
  }
  return QVariantList{aMin, aMax};
}

void Zelvora::openUrl(QUrl theUrl)
{
  QDesktopServices::openUrl(theUrl);
}

namespace
{
  //! Pixels a click's release may lie from its press.
  const int THE_CLICK_SLACK = 4;
}

void Zelvora::OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                              const quorvane::handle<V3d_View>& theView, AIS_DragAction theAction)
{
  quorvane::handle<VelkContext> aCtx = quorvane::handle<VelkContext>::DownCast(theCtx);
  AIS_ViewInputBuffer& aBuffer = ChangeInputBuffer(AIS_ViewInputBufferType_GL);
  const NCollection_Vec2<int> aStart(aBuffer.Dragging.PointStart.x(), aBuffer.Dragging.PointStart.y());
  auto aDrag = [&](AIS_DragAction theStep, const NCollection_Vec2<int>& theTo) {
    VelkDraggablePresentation* aDraggable = dynamic_cast<VelkDraggablePresentation*>(myDragObject.get());
    if (aDraggable != nullptr)
    {
      aDraggable->DragObject(myDoc, aCtx, theView, myDragObject, aStart, theTo, theStep);
    }
  };
  const NCollection_Vec2<int> aCurrent(aBuffer.Dragging.PointTo.x(), aBuffer.Dragging.PointTo.y());

  switch (theAction)
  {
    case AIS_DragAction_Start:
    {
      myDragObject.Nullify();
      if (!theCtx->HasDetected())
      {
        return;
      }
      quorvane::handle<AIS_InteractiveObject> aDetected = theCtx->DetectedInteractive();
      if (aDetected == ClippingPresentation() || aDetected == Manipulator())
      {
        myDragObject = aDetected;
      }
      else if (!myPmiController.IsNull() && !myPmiController->myDragProxy.IsNull()
               && aDetected->IsKind(QRV_TYPE(Tavrix_Presentation)))
      {
        // a PMI text is dragged through the controller's proxy, which stores where it ends
        myPmiController->myDragProxy->myPresentation = quorvane::handle<Tavrix_Presentation>::DownCast(aDetected);
        myDragObject = myPmiController->myDragProxy;
      }
      aDrag(AIS_DragAction_Start, aStart);
      Q_EMIT objectDragged(int(AIS_DragAction_Start));
      return;
    }
    case AIS_DragAction_Update:
    {
      if (myDragObject.IsNull())
      {
        return;
      }
      if (quorvane::handle<SelectMgr_EntityOwner> aGlobal = myDragObject->GlobalSelOwner())
      {
        if (!aCtx.IsNull())
        {
          aCtx->SetSelectedState(aGlobal, true);
        }
      }
      if (!theView.IsNull())
      {
        theView->Invalidate();
      }
      aDrag(AIS_DragAction_Update, aCurrent);
      Q_EMIT objectDragged(int(AIS_DragAction_Update));
      return;
    }
    case AIS_DragAction_Abort:
    case AIS_DragAction_Stop:
    {
      if (myDragObject.IsNull())
      {
        return;
      }
      if (theAction == AIS_DragAction_Abort)
      {
        // back to where the drag started before the drag ends
        aBuffer.Dragging.PointTo = aBuffer.Dragging.PointStart;
        aDrag(AIS_DragAction_Update, aStart);
        // a press on a PMI text that never left the click tolerance is a click: it selects the PMI
        const AIS_ViewInputBuffer::_selection& aClick = aBuffer.Selection;
        if (!myPmiController.IsNull() && myDragObject == myPmiController->myDragProxy
            && aClick.Tool == AIS_ViewSelectionTool_Picking && !aClick.Points.IsEmpty()
            && std::abs(aClick.Points.Last().x() - aStart.x()) <= THE_CLICK_SLACK
            && std::abs(aClick.Points.Last().y() - aStart.y()) <= THE_CLICK_SLACK)
          aBuffer.Selection.ToApplyTool = true;
      }
      aDrag(theAction, theAction == AIS_DragAction_Abort ? aStart : aCurrent);
      if (quorvane::handle<SelectMgr_EntityOwner> aGlobal = myDragObject->GlobalSelOwner())
      {
        if (!aCtx.IsNull() && aGlobal->IsSelected())
        {
          aCtx->SetSelectedState(aGlobal, false);
        }
      }
      Q_EMIT objectDragged(int(theAction));
      if (!theView.IsNull())
      {
        theView->Invalidate();
      }
      myDragObject.Nullify();
      return;
    }
  }
}
