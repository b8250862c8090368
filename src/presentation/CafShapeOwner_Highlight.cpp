#include "CafShapeOwner.h"
#include "CafShapePrs.h"

#include <VelkHighlightStyle.h>
#include <VelkPrsContext.h>
#include <VelkUpdateFlags.h>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_Text.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <StdPrs_BndBox.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <MeshData_Texture.h>

namespace
{
  //! The presentation and context of an owner, or a reported failure.
  bool findPrsAndContext(const CafShapeOwner& theOwner, quorvane::handle<CafShapePrs>& thePrs, AIS_InteractiveContext*& theCtx,
                         VelkPrsContext*& thePrsCtx)
  {
    thePrs = quorvane::handle<CafShapePrs>::DownCast(theOwner.Selectable());
    theCtx = thePrs.IsNull() ? nullptr : thePrs->InteractiveContext();
    thePrsCtx = VelkPrsContext::Find(theCtx);
    if (thePrsCtx == nullptr)
    {
      Message::DefaultMessenger()->Send("Internal Error within CafShapeOwner::HilightWithColor()!", Message_Fail);
      return false;
    }
    return true;
  }

  bool findName(const TDF_Label& theLabel, TCollection_AsciiString& theName)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return false;
    theName = TCollection_AsciiString(aName->Get());
    return true;
  }

  //! Where tooltips go: the first picked point, else the origin, with the
  //! text aligned away from the nearer edges of the view.
  gp_Pnt tooltipPosition(const AIS_InteractiveContext& theCtx, const quorvane::handle<Prs3d_TextAspect>& theAspect,
                         const quorvane::handle<VelkCell3d>& theCell)
  {
    const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = theCtx.MainSelector();
    gp_Pnt aPnt = aSelector->NbPicked() > 0 ? aSelector->PickedPoint(1) : gp_Pnt(0.0, 0.0, 0.0);
    const quorvane::handle<Graphic3d_Camera>& aCamera = aSelector->GetManager().Camera();
    if (!aCamera.IsNull())
    {
      const gp_Pnt aProj = aCamera->Project(aPnt);
      theAspect->SetHorizontalJustification(aProj.X() >= 0.0 ? Graphic3d_HTA_RIGHT : Graphic3d_HTA_LEFT);
      theAspect->SetVerticalJustification(aProj.Y() >= 0.5 ? Graphic3d_VTA_TOP : Graphic3d_VTA_BOTTOM);
    }
    if (!theCell.IsNull() && !theCell->Transformation().IsNull())
      aPnt.Transform(theCell->LocalLocation().Transformation());
    return aPnt;
  }
} // namespace

Standard_Boolean CafShapeOwner::IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                            const Standard_Integer theMode) const
{
  return HasSelectable() && !thePrsMgr.IsNull() && thePrsMgr->IsHighlighted(Selectable(), theMode);
}

void CafShapeOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                     const quorvane::handle<Prs3d_Drawer>& theStyle,
                                     const Standard_Integer)
{
  quorvane::handle<CafShapePrs> aPrs;
  AIS_InteractiveContext* aCtx = nullptr;
  VelkPrsContext* aPrsCtx = nullptr;
  if (!findPrsAndContext(*this, aPrs, aCtx, aPrsCtx))
    return;
  if (!thePrsMgr->IsImmediateModeOn())
    aPrsCtx->PendingUpdateAdd(aPrs, VelkUpdateFlags_Highlight);
  else
    hilightDynamic(thePrsMgr, theStyle);
}

void CafShapeOwner::Unhilight(const quorvane::handle<PrsMgr_PresentationManager>&, const Standard_Integer)
{
  quorvane::handle<CafShapePrs> aPrs;
  AIS_InteractiveContext* aCtx = nullptr;
  VelkPrsContext* aPrsCtx = nullptr;
  if (findPrsAndContext(*this, aPrs, aCtx, aPrsCtx))
    aPrsCtx->PendingUpdateAdd(aPrs, VelkUpdateFlags_Highlight);
}

void CafShapeOwner::hilightDynamic(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                   const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  quorvane::handle<CafShapePrs> aPrs;
  AIS_InteractiveContext* aCtx = nullptr;
  VelkPrsContext* aPrsCtx = nullptr;
  if (!findPrsAndContext(*this, aPrs, aCtx, aPrsCtx) || theStyle.IsNull())
    return;

  int aLayer = theStyle->ZLayer() != Graphic3d_ZLayerId_UNKNOWN ? theStyle->ZLayer() : int(Graphic3d_ZLayerId_Top);
  aLayer = VelkCell3d::ZLayer(aCtx->CurrentViewer(), aLayer, aPrs->Cell());
  int aMode = theStyle->DisplayMode();
  if (aMode < 0 || aMode > 7)
    aMode = aPrs->HasDisplayMode() ? aPrs->DisplayMode() : aCtx->DisplayMode();

  const quorvane::handle<VelkHighlightStyle> aHiStyle = quorvane::handle<VelkHighlightStyle>::DownCast(theStyle);
  const bool toTooltip = !aHiStyle.IsNull() && (aHiStyle->ToShowPartName() || aHiStyle->ToShowInfoLabel());
  const bool isAlone = aPrs->Owners().Length() == 1;
  if (isAlone)
  {
    thePrsMgr->Color(aPrs, theStyle, aMode, quorvane::handle<PrsMgr_PresentableObject>(), aLayer);
    if (!toTooltip)
      return;
  }

  const quorvane::handle<Prs3d_Presentation>& aStruct = aPrs->GetHilightPresentation(thePrsMgr);
  aStruct->Clear();
  if (aStruct->GetZLayer() != aLayer)
    aStruct->SetZLayer(aLayer);
  aStruct->SetTransformation(aPrs->TransformationGeom());
  if (!isAlone)
    aPrs->computeDynHighlighting(aStruct, theStyle, this, aMode);
  if (aHiStyle.IsNull())
  {
    thePrsMgr->AddToImmediateList(aStruct);
    return;
  }

  const TDF_Label aLabel = myLabel.IsNull() ? TDF_Label() : myLabel->Label;
  const TDF_Label aRefLabel = myLabel.IsNull() ? TDF_Label() : myLabel->RefLabel;
  if (aHiStyle->ToShowInfoLabel())
  {
    TCollection_AsciiString aText;
    if (!aHiStyle->ToShowPartName())
    {
      TCollection_AsciiString aName, aRefName;
      const bool hasName = findName(aLabel, aName);
      if (findName(aRefLabel, aRefName))
        aText = hasName ? aName + " [Ref: " + aRefName + "]" : aRefName;
      else if (hasName)
        aText = aName;
      if (!aText.IsEmpty())
        aText += "\n";
    }
    aText += TCollection_AsciiString("Label: ")
           + (myLabel.IsNull() || myLabel->Id.IsNull() ? TCollection_AsciiString() : myLabel->Id->String())
           + "\nGroup Id: " + TCollection_AsciiString(aPrs->Id())
           + "\nParts in Group: " + TCollection_AsciiString(aPrs->Owners().Length());
    if (aHiStyle->ToShowPartName())
      aText = TCollection_AsciiString("\n\n") + aText + "\n\n"; // clears the name drawn at the same place
    const gp_Pnt aPos = tooltipPosition(*aCtx, aHiStyle->InfoTextAspect(), aPrs->Cell());
    Prs3d_Text::Draw(aStruct->NewGroup(), aHiStyle->InfoTextAspect(), aText, aPos);
    StdPrs_BndBox::Add(aStruct, aPrs->toCellFrame(myBndBox), theStyle);
    Bnd_Box aPrsBox;
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More(); anIter.Next())
      aPrsBox.Add(anIter.Value()->BndBox());
    StdPrs_BndBox::Add(aStruct, aPrs->toCellFrame(aPrsBox), theStyle);
  }
  if (aHiStyle->ToShowPartName())
  {
    TCollection_AsciiString aName;
    if (findName(aRefLabel, aName) || findName(aLabel, aName))
    {
      const gp_Pnt aPos = tooltipPosition(*aCtx, aHiStyle->TextAspect(), aPrs->Cell());
      Prs3d_Text::Draw(aStruct->NewGroup(), aHiStyle->TextAspect(), aName, aPos);
    }
  }
  thePrsMgr->AddToImmediateList(aStruct);
}

void CafShapePrs::computeDynHighlighting(const quorvane::handle<Prs3d_Presentation>& theStruct,
                                         const quorvane::handle<Prs3d_Drawer>& theStyle,
                                         const quorvane::handle<CafShapeOwner>& theOwner,
                                         const int theMode)
{
  if (theOwner->Shape().IsNull())
    return;
  const TopoDS_Shape aShape = toCellFrame(theOwner->Shape());
  if (theMode == DisplayMode_Wireframe)
  {
    addWireframe(theStruct, aShape, theStyle);
    return;
  }
  if (theMode == DisplayMode_MeshEdges)
  {
    const quorvane::handle<Graphic3d_ArrayOfSegments> anEdges = MeshPrsBuilder::CreateMeshEdges(aShape);
    if (!anEdges.IsNull())
    {
      quorvane::handle<Graphic3d_Group> aGroup = theStruct->NewGroup();
      aGroup->SetGroupPrimitivesAspect(theStyle->UIsoAspect()->Aspect());
      aGroup->AddPrimitiveArray(anEdges);
    }
    return;
  }

  bool hasFaces = false;
  for (TopExp_Explorer aFaceIter(aShape, TopAbs_FACE); aFaceIter.More() && !hasFaces; aFaceIter.Next())
    hasFaces = true;
  if (!hasFaces)
  {
    addWireframe(theStruct, aShape, theStyle);
    return;
  }
  if (myDataSource == VelkPrsDataSource_BRep && theMode != DisplayMode_Shrinked)
  {
    StdPrs_ShadedShape::Add(theStruct, aShape, theStyle, StdPrs_Volume_Autodetection);
    return;
  }
  MeshPrsBuilder::PrsProperties aProps;
  aProps.NbSteps = 0;
  aProps.ShrinkFactor = theMode == DisplayMode_Shrinked ? 0.8f : -1.0f;
  aProps.IsTopDown = MeshData_Texture::IsTopDownDefault();
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = theStyle->ShadingAspect()->Aspect();
  for (const quorvane::handle<Graphic3d_ArrayOfTriangles>& aTris :
       {MeshPrsBuilder::CreateShadedMesh(aShape, aProps, anInfo),
        myDataSource == VelkPrsDataSource_VolumeMesh ? MeshPrsBuilder::CreateShadedVolumeMesh(aShape, aProps, anInfo)
                                                     : quorvane::handle<Graphic3d_ArrayOfTriangles>()})
  {
    if (aTris.IsNull())
      continue;
    quorvane::handle<Graphic3d_Group> aGroup = theStruct->NewGroup();
    aGroup->SetGroupPrimitivesAspect(anAspect);
    aGroup->AddPrimitiveArray(aTris);
  }
}
