#include "CafShapePrs.h"

#include <CafShapeEmptySensitive.h>
#include <MeshAdaptorSensitive.h>
#include <MeshSensitive.h>

#include <MeshData_Texture.h>
#include <MeshData_Vec3Property.h>
#include <VelkPrsContext.h>
#include <VelkDefaultStyle.h>
#include <VelkHighlightStyle.h>

#include <AIS_InteractiveContext.hxx>
#include <PrsMgr_PresentationManager.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <NCollection_DataMap.hxx>
#include <Prs3d.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <SelectMgr_Selection.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>

namespace
{
  std::atomic<int> THE_PRS_COUNTER(0);

  //! Adds theArray in a new group of thePrs drawn with theAspect.
  void addLineGroup(const quorvane::handle<Prs3d_Presentation>& thePrs,
                    const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                    const quorvane::handle<Graphic3d_Aspects>& theAspect)
  {
    if (theArray.IsNull())
      return;
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theAspect);
    aGroup->AddPrimitiveArray(theArray);
  }
} // namespace

CafShapePrs::CafShapePrs(const CafShapeStyle& theStyle, VelkPrsDataSource theDataSource, int theSelMode,
                         const quorvane::handle<VelkCell3d>& theCell)
: AIS_ColoredShape(TopoDS_Shape()),
  myCell(theCell),
  myId(++THE_PRS_COUNTER),
  myStyle(theStyle),
  myDataSource(theDataSource)
{
  // boundaries and seen lines come from the drawer chain
  myDrawer->SetFreeBoundaryAspect(quorvane::handle<Prs3d_LineAspect>());
  myDrawer->SetUnFreeBoundaryAspect(quorvane::handle<Prs3d_LineAspect>());
  myDrawer->SetSeenLineAspect(quorvane::handle<Prs3d_LineAspect>());
  myDrawer->SetFaceBoundaryAspect(quorvane::handle<Prs3d_LineAspect>());
  setGlobalSelMode(std::max(theSelMode, 0));
  if (!myCell.IsNull())
  {
    const int aLayer = myCell->ZLayer(quorvane::handle<V3d_Viewer>(), Graphic3d_ZLayerId_Default);
    myDrawer->SetZLayer(aLayer != -1 ? aLayer : Graphic3d_ZLayerId_Default);
    if (!myCell->Transformation().IsNull())
      SetCombinedParentTransform(myCell->Transformation());
  }
}

TopoDS_Shape CafShapePrs::toCellFrame(const TopoDS_Shape& theShape) const
{
  if (myCell.IsNull() || myCell->LocalLocation().IsIdentity() || theShape.IsNull())
    return theShape;
  TopoDS_Shape aShape = theShape;
  aShape.Location(myCell->LocalLocation() * theShape.Location());
  return aShape;
}

Bnd_Box CafShapePrs::toCellFrame(const Bnd_Box& theBox) const
{
  if (myCell.IsNull() || myCell->LocalLocation().IsIdentity() || theBox.IsVoid())
    return theBox;
  return theBox.Transformed(myCell->LocalLocation().Transformation());
}

void CafShapePrs::addWireframe(const quorvane::handle<Prs3d_Presentation>& thePrs, const TopoDS_Shape& theShape,
                               const quorvane::handle<Prs3d_Drawer>& theDrawer) const
{
  if (myDataSource == VelkPrsDataSource_BRep)
  {
    StdPrs_WFShape::Add(thePrs, theShape, theDrawer, Standard_False);
    return;
  }
  quorvane::handle<Graphic3d_ArrayOfSegments> aLines = MeshPrsBuilder::CreateFaceBoundaries(theShape);
  if (aLines.IsNull())
    aLines = MeshPrsBuilder::CreateMeshEdges(theShape);
  addLineGroup(thePrs, aLines, theDrawer->UIsoAspect()->Aspect());
}

VelkPrsAttribs CafShapePrs::GroupPrsAttribs() const
{
  VelkPrsAttribs aKey;
  aKey.Cell = myCell;
  aKey.Material = myStyle.Material();
  aKey.ColorSurf = myStyle.GetColorSurfRGBA();
  aKey.ColorCurv = myStyle.GetColorCurv();
  aKey.DataSource = myDataSource;
  aKey.StyleExtra = myStyle.MeshId;
  aKey.IsMutable = IsMutable();
  aKey.IsDynamicStyle = myStyle.IsDynamic;
  return aKey;
}

void CafShapePrs::SetContext(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  if (theCtx.IsNull())
  {
    for (const quorvane::handle<Prs3d_Presentation>& aPrs : {mySelectionPrs, myHilightPrs})
    {
      if (aPrs.IsNull())
        continue;
      if (aPrs->NumberOfGroups() > 0)
        aPrs->Clear();
      aPrs->Erase();
    }
    VelkCell3d::ReleaseCell(myCell);
  }
  AIS_ColoredShape::SetContext(theCtx);
}

bool CafShapePrs::AddEntity(const quorvane::handle<CafShapeOwner>& theOwner)
{
  if (theOwner.IsNull())
    return false;
  myOwners.Append(theOwner);
  theOwner->SetSelectable(this);
  theOwner->SetShown(false);
  myToDispatchStyles = true;
  myNbTriangles += theOwner->NbTriangles();
  resetBody();
  SetToUpdate();
  return true;
}

bool CafShapePrs::RemoveEntity(const quorvane::handle<CafShapeOwner>& theOwner)
{
  if (theOwner.IsNull())
    return false;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    if (anIter.Value() != theOwner)
      continue;
    if (theOwner->IsDrawnSelected() && !theOwner->Label().IsNull() && theOwner->Label()->Style.IsVisible())
      theOwner->SetDrawnSelected(false);
    myOwners.Remove(anIter);
    theOwner->SetSelectable(quorvane::handle<SelectMgr_SelectableObject>());
    theOwner->SetShown(false);
    resetBody();
    myNbTriangles -= std::min<uint64_t>(myNbTriangles, theOwner->NbTriangles());
    myToDispatchStyles = true;
    SetToUpdate();
    return true;
  }
  return false;
}

quorvane::handle<VelkDefaultStyle> CafShapePrs::DefaultStyle() const
{
  for (quorvane::handle<Prs3d_Drawer> aDrawer = myDrawer->Link(); !aDrawer.IsNull(); aDrawer = aDrawer->Link())
  {
    quorvane::handle<VelkDefaultStyle> aStyle = quorvane::handle<VelkDefaultStyle>::DownCast(aDrawer);
    if (!aStyle.IsNull())
      return aStyle;
  }
  return quorvane::handle<VelkDefaultStyle>();
}

void CafShapePrs::dispatchStyles()
{
  Set(TopoDS_Shape());
  myShapeColors.Clear();
  const bool isHilightSelf = toHilightSelected();

  BRep_Builder aBuilder;
  TopoDS_Compound aRoot;
  aBuilder.MakeCompound(aRoot);
  NCollection_DataMap<CafShapeStyle, TopoDS_Compound, CafShapeStyle> aStyleGroups;
  bool hasShapes = false;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    const quorvane::handle<CafLabel>& aLabel = anOwner->Label();
    if (aLabel.IsNull())
      continue;
    anOwner->SetShown(aLabel->Style.IsVisible());
    TopoDS_Shape aShape = aLabel->RefLabel.IsNull() ? anOwner->Shape() : XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel);
    if (aShape.IsNull() || !aLabel->Style.IsVisible())
      continue;
    aShape.Location(aLabel->Location);

    XCAFPrs_IndexedDataMapOfShapeStyle aSubStyles;
    if (!aLabel->Label.IsNull())
    {
      const TopLoc_Location anOwnLoc = XCAFDoc_ShapeTool::GetLocation(aLabel->Label);
      XCAFPrs::CollectStyleSettings(aLabel->Label, aLabel->Location.Divided(anOwnLoc), aSubStyles,
                                    Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE), 1.0f));
    }
    aBuilder.Add(aRoot, aShape);
    hasShapes = true;

    CafShapeStyle aBaseStyle = aLabel->Style;
    aBaseStyle.IsSelected = isHilightSelf && anOwner->IsSelected();

    auto addToGroup = [&](const CafShapeStyle& theStyle, const TopoDS_Shape& theSubShape) {
      if (TopoDS_Compound* aComp = aStyleGroups.ChangeSeek(theStyle))
        aBuilder.Add(*aComp, theSubShape);
      else
      {
        TopoDS_Compound aNewComp;
        aBuilder.MakeCompound(aNewComp);
        aBuilder.Add(aNewComp, theSubShape);
        aStyleGroups.Bind(theStyle, aNewComp);
      }
    };

    bool isWholeStyled = false;
    for (XCAFPrs_IndexedDataMapOfShapeStyle::Iterator aStyleIter(aSubStyles); aStyleIter.More(); aStyleIter.Next())
    {
      CafShapeStyle aSubStyle = aBaseStyle;
      static_cast<XCAFPrs_Style&>(aSubStyle) = aStyleIter.Value();
      if (!aSubStyle.IsSetColorCurv() && aLabel->Style.IsSetColorCurv())
        aSubStyle.SetColorCurv(aLabel->Style.GetColorCurv());
      if (!aSubStyle.IsSetColorSurf())
      {
        // A sub-shape's own untextured material comes before the colour of
        // its part; a textured one keeps the part's colour, which the
        // drawer multiplies the texture by as it always has.
        const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = aSubStyle.Material();
        if (!aMaterial.IsNull() && !aMaterial->IsEmpty() && aSubStyle.BaseColorTexture().IsNull())
          aSubStyle.SetColorSurf(aMaterial->BaseColor());
        else if (aLabel->Style.IsSetColorSurf())
          aSubStyle.SetColorSurf(aLabel->Style.GetColorSurf());
      }
      const TopoDS_Shape& aSubShape = aStyleIter.Key();
      isWholeStyled = isWholeStyled || aSubShape.IsEqual(aShape);
      addToGroup(aSubStyle, aSubShape);
    }
    if (!isWholeStyled)
      addToGroup(aBaseStyle, aShape);
  }
  if (!hasShapes)
    return;

  Set(aRoot);
  for (NCollection_DataMap<CafShapeStyle, TopoDS_Compound, CafShapeStyle>::Iterator aGroupIter(aStyleGroups);
       aGroupIter.More(); aGroupIter.Next())
  {
    TopoDS_Iterator aChildIter(aGroupIter.Value());
    TopoDS_Shape aKey = aGroupIter.Value();
    if (aChildIter.More())
    {
      const TopoDS_Shape aFirst = aChildIter.Value();
      aChildIter.Next();
      if (!aChildIter.More())
        aKey = aFirst;
    }
    myShapeColors.Bind(aKey, new CafShapeDrawer(myDrawer, aGroupIter.Key()));
  }
}

void CafShapePrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                          const quorvane::handle<Prs3d_Presentation>& thePrs,
                          const Standard_Integer theMode)
{
  if (toHilightSelected())
  {
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
      anIter.Value()->SetDrawnSelected(anIter.Value()->IsSelected());
  }
  if (myToDispatchStyles)
  {
    dispatchStyles();
    myToDispatchStyles = false;
  }
  if (myshape.IsNull())
    return;

  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  const quorvane::handle<MeshData_ScalarProperty> aProperty =
    aDefault.IsNull() ? quorvane::handle<MeshData_ScalarProperty>() : aDefault->DisplayedProperty();
  const quorvane::handle<MeshData_Vec3Property> aVecProperty = quorvane::handle<MeshData_Vec3Property>::DownCast(aProperty);

  AIS_DataMapOfShapeDrawer aSubshapeDrawerMap;
  fillSubshapeDrawerMap(aSubshapeDrawerMap);
  quorvane::handle<AIS_ColoredDrawer> aBaseDrawer;
  myShapeColors.Find(myshape, aBaseDrawer);

  const bool isSolidsApart = theMode >= 2 && theMode <= 5;
  DataMapOfDrawerCompd aDispatchedOpened[(size_t)TopAbs_SHAPE];
  DataMapOfDrawerCompd aDispatchedClosed;
  dispatchColors(aBaseDrawer, myshape, aSubshapeDrawerMap, TopAbs_COMPOUND, Standard_False, aDispatchedOpened,
                 isSolidsApart ? aDispatchedClosed : aDispatchedOpened[TopAbs_FACE]);

  MeshPrsBuilder::PrsProperties aProps;
  aProps.Property = aVecProperty.IsNull() ? aProperty : quorvane::handle<MeshData_ScalarProperty>();
  aProps.NbSteps = 128;
  aProps.ShrinkFactor = theMode == DisplayMode_Shrinked ? 0.8f : -1.0f;
  aProps.IsFlatShading = theMode == DisplayMode_FlatShaded || theMode == DisplayMode_Shrinked;
  aProps.ToSkipNormals = aProps.IsFlatShading && !aDefault.IsNull() && aDefault->IsFlatShadingAvailable()
                      && !aDefault->ToDisallowFlatShading();
  aProps.IsTopDown = MeshData_Texture::IsTopDownDefault();

  quorvane::handle<Graphic3d_Group> anOpenedGroup, aClosedGroup, aBoundaryGroup;
  for (size_t aMapIter = 0; aMapIter <= (size_t)TopAbs_SHAPE; ++aMapIter)
  {
    const bool isClosedMap = aMapIter == (size_t)TopAbs_SHAPE;
    const DataMapOfDrawerCompd& aMap = isClosedMap ? aDispatchedClosed : aDispatchedOpened[aMapIter];
    for (DataMapOfDrawerCompd::Iterator aPartIter(aMap); aPartIter.More(); aPartIter.Next())
    {
      quorvane::handle<Prs3d_Drawer> aDrawer = aPartIter.Key();
      if (aDrawer.IsNull())
        aDrawer = myDrawer;
      else if (aPartIter.Key()->IsHidden())
        continue;
      const TopoDS_Shape aPart = toCellFrame(aPartIter.Value());

      if (theMode == DisplayMode_HollowMesh || theMode == DisplayMode_MeshEdges)
      {
        const quorvane::handle<Prs3d_LineAspect> anAspect =
          theMode == DisplayMode_HollowMesh ? quorvane::handle<Prs3d_LineAspect>(aDrawer->UIsoAspect()) : aDrawer->SeenLineAspect();
        addLineGroup(thePrs, MeshPrsBuilder::CreateMeshEdges(aPart), anAspect->Aspect());
      }
      if (theMode == DisplayMode_Wireframe)
        addWireframe(thePrs, aPart, aDrawer);
      else if (theMode >= DisplayMode_FlatShaded)
      {
        computeShadedPrs(anOpenedGroup, aClosedGroup, aBoundaryGroup, aProps, thePrs, theMode, aPart, aDrawer, isClosedMap);
      }
    }
  }

  if (myDataSource != VelkPrsDataSource_BRep && !aVecProperty.IsNull())
  {
    quorvane::handle<Graphic3d_ArrayOfSegments> aShafts;
    quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads;
    MeshPrsBuilder::CreateVec3Field(aShafts, aHeads, toCellFrame(myshape), aVecProperty);
    addLineGroup(thePrs, aShafts, myDrawer->ArrowAspect()->Aspect());
    addLineGroup(thePrs, aHeads, myDrawer->ShadingAspect()->Aspect());
  }
}

void CafShapePrs::computeShadedPrs(quorvane::handle<Graphic3d_Group>& theOpenedGroup,
                                   quorvane::handle<Graphic3d_Group>& theClosedGroup,
                                   quorvane::handle<Graphic3d_Group>& theBoundaryGroup,
                                   MeshPrsBuilder::PrsProperties& theProps,
                                   const quorvane::handle<Prs3d_Presentation>& thePrs,
                                   const Standard_Integer theMode,
                                   const TopoDS_Shape& theShape,
                                   const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                   const bool theIsClosed)
{
  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aFillAspect = theDrawer->ShadingAspect()->Aspect();
  if (myDataSource == VelkPrsDataSource_BRep)
  {
    StdPrs_ShadedShape::AddWireframeForFreeElements(thePrs, theShape, theDrawer);
    StdPrs_ShadedShape::AddWireframeForFacesWithoutTriangles(thePrs, theShape, theDrawer);
  }
  else
  {
    theProps.ToMapColors = false;
    theProps.ToMapUV = false;
    if (!aDefault.IsNull() && aDefault->ToShowTextures())
    {
      int hasColors = -1, hasUV = -1;
      checkNodalAttributes(hasColors, hasUV, theShape);
      theProps.ToMapColors = hasColors == 1;
      theProps.ToMapUV = hasUV == 1;
    }
    quorvane::handle<Graphic3d_ArrayOfPoints> aFreeNodes = MeshPrsBuilder::CreateFreeNodes(theShape, theProps);
    addLineGroup(thePrs, aFreeNodes, aFillAspect);
  }

  MeshPrsBuilder::PrsTriInfo anInfo;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris, aVolumeTris;
  if (myDataSource == VelkPrsDataSource_BRep && theMode >= 3 && theMode <= 5)
  {
    const bool hasTexels = aFillAspect->ToMapTexture() && !aFillAspect->TextureMap().IsNull();
    aTris = StdPrs_ShadedShape::FillTriangles(theShape, hasTexels, gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0, 1.0));
  }
  else
  {
    aTris = MeshPrsBuilder::CreateShadedMesh(theShape, theProps, anInfo);
    if (myDataSource == VelkPrsDataSource_VolumeMesh)
      aVolumeTris = MeshPrsBuilder::CreateShadedVolumeMesh(theShape, theProps, anInfo);
  }
  if (anInfo.NbQuads > 0)
    aFillAspect->SetSkipFirstEdge(Standard_True); // quad diagonals stay hidden under drawn edges

  const bool isMeshClosed = myDataSource == VelkPrsDataSource_Mesh && theMode != DisplayMode_Shrinked
                         && !aDefault.IsNull() && aDefault->IsCappingActive();
  auto addTriangles = [&](quorvane::handle<Graphic3d_Group>& theGroup, const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                          bool theToClose) {
    if (theArray.IsNull())
      return;
    if (theGroup.IsNull())
    {
      theGroup = thePrs->NewGroup();
      theGroup->SetClosed(theToClose);
    }
    theGroup->SetPrimitivesAspect(aFillAspect);
    theGroup->AddPrimitiveArray(theArray);
  };
  addTriangles(theIsClosed ? theClosedGroup : theOpenedGroup, aTris, theIsClosed || isMeshClosed);
  if (theMode == DisplayMode_Shrinked)
    addTriangles(theIsClosed ? theClosedGroup : theOpenedGroup, aVolumeTris, theIsClosed);
  else
    addTriangles(theClosedGroup, aVolumeTris, true);

  if (theMode == DisplayMode_ShadedWithEdges)
  {
    quorvane::handle<Graphic3d_ArrayOfSegments> aBounds;
    if (myDataSource == VelkPrsDataSource_BRep)
    {
      aBounds = StdPrs_ShadedShape::FillFaceBoundaries(theShape, CafShapeDrawer::FaceBoundaryContinuity(theDrawer));
    }
    else
      aBounds = MeshPrsBuilder::CreateFaceBoundaries(theShape);
    if (!aBounds.IsNull())
    {
      if (theBoundaryGroup.IsNull())
      {
        theBoundaryGroup = thePrs->NewGroup();
        theBoundaryGroup->SetGroupPrimitivesAspect(theDrawer->FaceBoundaryAspect()->Aspect());
      }
      theBoundaryGroup->AddPrimitiveArray(aBounds);
    }
  }
}

void CafShapePrs::checkNodalAttributes(int& theHasColors, int& theHasUV, const TopoDS_Shape& theShape)
{
  theHasColors = -1;
  theHasUV = -1;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<MeshData_Data> aMesh =
      quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc));
    if (aMesh.IsNull())
      continue;
    // a mesh may carry both: its colours are drawn, and multiply its texture when it has one
    if (aMesh->IsPerNode(aMesh->myUVs))
      theHasUV = 1;
    if (aMesh->IsPerNode(aMesh->myColors))
      theHasColors = 1;
    if (theHasUV == 1 && theHasColors == 1)
      return;
  }
}

void CafShapePrs::UpdateAspects()
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    if (const quorvane::handle<CafShapeDrawer> aDrawer = quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value()))
      aDrawer->Update();
  }
  SynchronizeAspects();
}

void CafShapePrs::UpdateTextureMap()
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    if (const quorvane::handle<CafShapeDrawer> aDrawer = quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value()))
      aDrawer->Init();
  }
  SynchronizeAspects();
}

void CafShapePrs::UpdateClosed()
{
  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  if (myDataSource != VelkPrsDataSource_Mesh || aDefault.IsNull())
    return;
  const bool isClosed = aDefault->IsCappingActive();
  for (PrsMgr_Presentations::Iterator aPrsIter(Presentations()); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = aPrsIter.Value();
    const int aMode = aPrs->Mode();
    if (aMode == DisplayMode_Wireframe || aMode == DisplayMode_HollowMesh || aMode == DisplayMode_Shrinked)
      continue;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aPrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      const quorvane::handle<Graphic3d_Group>& aGroup = aGroupIter.Value();
      if (!quorvane::handle<Graphic3d_AspectFillArea3d>::DownCast(aGroup->Aspects()).IsNull())
        aGroup->SetClosed(isClosed);
    }
  }
}

void CafShapePrs::SetTemporaryTransparency(double theTransparency)
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeDrawer> aDrawer = quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value());
    if (aDrawer.IsNull())
      continue;
    CafShapeStyle aStyle = aDrawer->Style();
    const Quantity_Color aColor = aDrawer->ShadingAspect()->Aspect()->InteriorColor();
    aStyle.SetColorSurf(Quantity_ColorRGBA(aColor, float(1.0 - theTransparency)));
    aDrawer->SetStyle(aStyle);
    aDrawer->Init();
    if (aDrawer->HasOwnFaceBoundaryAspect())
      aDrawer->FaceBoundaryAspect()->SetTypeOfLine(theTransparency < 0.1 ? Aspect_TOL_SOLID : Aspect_TOL_EMPTY);
  }
  SynchronizeAspects();
}

namespace
{
  //! One volume set per kind present; large ones get their tree at once.
  template <class AdaptorT>
  void addVolumeSensitive(const quorvane::handle<SelectMgr_Selection>& theSelection,
                          const quorvane::handle<CafShapeOwner>& theOwner, const MeshData_VolumeData& theMesh,
                          const TopLoc_Location& theLoc)
  {
    const AdaptorT anAdaptor(theMesh, theLoc);
    if (anAdaptor.NbVolumeElements() == 0)
      return;
    quorvane::handle<MeshAdaptorSensitive<AdaptorT>> aSet = new MeshAdaptorSensitive<AdaptorT>(theOwner, anAdaptor, theLoc);
    if (aSet->Size() >= CafShapePrs::THE_LARGE_MESH_ELEMENTS)
      aSet->BVH();
    theSelection->Add(aSet);
  }
} // namespace

void CafShapePrs::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode)
{
  if (theMode != CafSelMode_None && theMode != CafSelMode_Precise && theMode != CafSelMode_BndBox)
    return;
  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  VelkContextBackgroundThread* aBvhThread = myBvhThread;
  if (VelkPrsContext* aCtx = VelkPrsContext::Find(InteractiveContext()))
    aBvhThread = &aCtx->BackgroundThread();
  if (aDefault.IsNull() || !aDefault->ToComputeBvhInBackground())
    aBvhThread = nullptr;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    if (anOwner->Shape().IsNull())
      continue;
    const TopoDS_Shape aShape = toCellFrame(anOwner->Shape());
    if (theMode == CafSelMode_BndBox)
    {
      if (anOwner->BndBox().IsVoid())
        theSelection->Add(new CafShapeEmptySensitive(anOwner));
      else
        theSelection->Add(new Select3D_SensitiveBox(anOwner, toCellFrame(anOwner->BndBox())));
      continue;
    }
    if (theMode == CafSelMode_None)
    {
      theSelection->Add(new CafShapeEmptySensitive(anOwner));
      continue;
    }
    if (myDataSource == VelkPrsDataSource_BRep)
    {
      Standard_Real anAngle = myDrawer->DeviationAngle();
      for (quorvane::handle<Prs3d_Drawer> aDrawer = myDrawer; !aDrawer.IsNull(); aDrawer = aDrawer->Link())
      {
        if (aDrawer->HasOwnDeviationAngle())
        {
          anAngle = aDrawer->DeviationAngle();
          break;
        }
      }
      StdSelect_BRepSelectionTool::ComputeSensitive(aShape, anOwner, theSelection,
                                                    Prs3d::GetDeflection(anOwner->BndBox(), myDrawer), anAngle, 9, 500.0,
                                                    Standard_False);
      continue;
    }
    for (TopExp_Explorer aFaceIter(aShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (aTris.IsNull())
        continue;
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aTris);
      if (aMesh.IsNull())
      {
        if (aTris->NbTriangles() > 0)
          theSelection->Add(new Select3D_SensitiveTriangulation(anOwner, aTris, aLoc, Standard_True));
        continue;
      }
      if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(aMesh.get()))
      {
        addVolumeSensitive<MeshData_AdaptorTetrahedra>(theSelection, anOwner, *aVolume, aLoc);
        addVolumeSensitive<MeshData_AdaptorPyramids>(theSelection, anOwner, *aVolume, aLoc);
        addVolumeSensitive<MeshData_AdaptorPrisms>(theSelection, anOwner, *aVolume, aLoc);
        addVolumeSensitive<MeshData_AdaptorHexahedra>(theSelection, anOwner, *aVolume, aLoc);
      }
      if (aMesh->myElements.IsEmpty())
        continue;
      quorvane::handle<MeshSensitive> aSet = new MeshSensitive(anOwner, aMesh, aLoc);
      if (aMesh->myElements.Length() >= THE_LARGE_MESH_ELEMENTS)
      {
        if (aBvhThread != nullptr)
        {
          aSet->myIsBvhPending.store(true, std::memory_order_release);
          aBvhThread->AddTask(aSet);
        }
        else
          aSet->BVH();
      }
      theSelection->Add(aSet);
    }
  }
}

bool CafShapePrs::toHilightSelected() const
{
  const AIS_InteractiveContext* aCtx = InteractiveContext();
  if (aCtx == nullptr)
    return false;
  const quorvane::handle<VelkHighlightStyle> aSelStyle =
    quorvane::handle<VelkHighlightStyle>::DownCast(aCtx->HighlightStyle(Prs3d_TypeOfHighlight_Selected));
  if (aSelStyle.IsNull())
    return false;
  const int anObjMode = HasDisplayMode() ? DisplayMode() : aCtx->DisplayMode();
  const int aSelMode = aSelStyle->DisplayMode() != -1 ? aSelStyle->DisplayMode() : anObjMode;
  return aSelMode != 0 || anObjMode == 0;
}

bool CafShapePrs::updateHighlightState(int& theNbSelected, int& theNbShown)
{
  theNbSelected = 0;
  theNbShown = 0;
  bool isChanged = false;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    const bool isVisible = !anOwner->Label().IsNull() && anOwner->Label()->Style.IsVisible();
    if (!anOwner->Shape().IsNull() && isVisible)
    {
      ++theNbShown;
      theNbSelected += anOwner->IsSelected() ? 1 : 0;
    }
    if (bool(anOwner->IsSelected()) != anOwner->IsDrawnSelected())
    {
      // a hidden owner that was drawn selected still has a look to lose
      isChanged = isChanged || anOwner->IsDrawnSelected() || isVisible;
      anOwner->SetDrawnSelected(anOwner->IsSelected());
    }
  }
  return isChanged;
}

void CafShapePrs::HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                  const SelectMgr_SequenceOfOwner& theOwners)
{
  const AIS_InteractiveContext* aCtx = InteractiveContext();
  if (aCtx == nullptr)
    return;
  int aNbSelected = 0, aNbShown = 0;
  const bool isChanged = updateHighlightState(aNbSelected, aNbShown);
  (void)theOwners; // the owners' own states tell what to draw
  if (!toHilightSelected())
  {
    drawSelectionStructure(thePrsMgr, isChanged);
    return;
  }
  if (!isChanged)
    return;
  if (aNbSelected == 0 || aNbSelected == aNbShown)
  {
    // all or nothing: the whole presentation takes or loses the tint without recomputation
    const bool toSelect = aNbSelected > 0;
    for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapeDrawer> aDrawer = quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value());
      if (aDrawer.IsNull() || aDrawer->IsSelected() == toSelect)
        continue;
      aDrawer->SetSelected(toSelect);
      aDrawer->Update();
    }
    SynchronizeAspects();
    return;
  }

  // mixed: selected owners move to style groups of their own
  const int aMode = HasDisplayMode() ? DisplayMode() : aCtx->DisplayMode();
  if (thePrsMgr.IsNull() || !thePrsMgr->HasPresentation(this, aMode))
    return;
  const quorvane::handle<PrsMgr_Presentation> aPrs = thePrsMgr->Presentation(this, aMode);
  aPrs->Clear();
  dispatchStyles();
  myToDispatchStyles = false;
  Compute(thePrsMgr, aPrs, aMode);
}

void CafShapePrs::drawSelectionStructure(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr, const bool theIsChanged)
{
  const AIS_InteractiveContext* aCtx = InteractiveContext();
  const quorvane::handle<Prs3d_Drawer>& aSelStyle = aCtx->HighlightStyle(Prs3d_TypeOfHighlight_Selected);
  const quorvane::handle<Prs3d_Presentation>& aStruct = GetSelectPresentation(thePrsMgr);
  if (aStruct.IsNull() || aSelStyle.IsNull())
    return;
  aStruct->SetZLayer(aSelStyle->ZLayer() != Graphic3d_ZLayerId_UNKNOWN ? aSelStyle->ZLayer() : myDrawer->ZLayer());
  aStruct->SetTransformation(TransformationGeom());
  if (theIsChanged || aStruct->NumberOfGroups() == 0)
  {
    aStruct->Clear();
    BRep_Builder aBuilder;
    TopoDS_Compound aSelected;
    aBuilder.MakeCompound(aSelected);
    bool hasSelected = false;
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
      if (anOwner->IsSelected() && !anOwner->Shape().IsNull() && !anOwner->Label().IsNull()
          && anOwner->Label()->Style.IsVisible())
      {
        aBuilder.Add(aSelected, anOwner->Shape());
        hasSelected = true;
      }
    }
    if (hasSelected)
      addWireframe(aStruct, toCellFrame(aSelected), aSelStyle);
  }
  if (aStruct->NumberOfGroups() > 0)
    aStruct->Display();
  else
    aStruct->Erase();
}

void CafShapePrs::ClearSelected()
{
  AIS_ColoredShape::ClearSelected();
  bool isChanged = false;
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeDrawer> aDrawer = quorvane::handle<CafShapeDrawer>::DownCast(anIter.Value());
    if (aDrawer.IsNull() || !aDrawer->IsSelected())
      continue;
    aDrawer->SetSelected(false);
    aDrawer->Update();
    isChanged = true;
  }
  if (isChanged)
    SynchronizeAspects();
}

void CafShapePrs::UpdateEntitySelectability()
{
  const int aMode = GlobalSelectionMode();
  if (!HasSelection(aMode))
    return;
  const quorvane::handle<SelectMgr_Selection>& aSel = Selection(aMode);
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(aSel->Entities()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_SensitiveEntity>& anEntity = anIter.Value();
    if (anEntity.IsNull() || anEntity->BaseSensitive().IsNull())
      continue;
    const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(anEntity->BaseSensitive()->OwnerId());
    if (anOwner.IsNull())
      continue;
    if (!anOwner->Label().IsNull() && anOwner->Label()->Style.IsVisible())
      anEntity->SetActiveForSelection();
    else
      anEntity->ResetSelectionActiveStatus();
  }
}
