#include <AIS_ColoredShape.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  //! Gathers the compounds below theShape, each descended into once.
  void collectSubCompounds(TopTools_MapOfShape& theMap, const TopoDS_Shape& theShape)
  {
    for (TopoDS_Iterator aChildIter(theShape); aChildIter.More(); aChildIter.Next())
    {
      const TopoDS_Shape& aShape = aChildIter.Value();
      if (aShape.ShapeType() == TopAbs_COMPOUND && theMap.Add(aShape))
        collectSubCompounds(theMap, aShape);
    }
  }
}

AIS_ColoredShape::AIS_ColoredShape(const TopoDS_Shape& theShape)
: AIS_Shape(theShape)
{
  // Sub-shape drawers copy their missing aspects from this drawer, so it
  // must own the aspects a sub-shape may override.
  myDrawer->SetupOwnShadingAspect();
  myDrawer->SetupOwnPointAspect();
  myDrawer->SetOwnLineAspects();
  myDrawer->SetOwnDatumAspects();
}

AIS_ColoredShape::AIS_ColoredShape(const quorvane::handle<AIS_Shape>& theShape)
: AIS_Shape(theShape->Shape())
{
  myDrawer->SetLink(theShape->Attributes());
  myDrawer->SetupOwnShadingAspect();
  myDrawer->SetupOwnPointAspect();
  myDrawer->SetOwnLineAspects();
  myDrawer->SetOwnDatumAspects();
  if (theShape->HasMaterial())
    SetMaterial(theShape->Attributes()->ShadingAspect()->Material());
  if (theShape->HasColor())
  {
    Quantity_Color aColor;
    theShape->Color(aColor);
    SetColor(aColor);
  }
  if (theShape->HasWidth())
    SetWidth(theShape->Width());
  if (theShape->IsTransparent())
    SetTransparency(theShape->Transparency());
  if (theShape->HasTransformation())
    SetLocalTransformation(theShape->LocalTransformation());
}

quorvane::handle<AIS_ColoredDrawer> AIS_ColoredShape::CustomAspects(const TopoDS_Shape& theShape)
{
  quorvane::handle<AIS_ColoredDrawer> aDrawer;
  myShapeColors.Find(theShape, aDrawer);
  if (aDrawer.IsNull())
  {
    aDrawer = new AIS_ColoredDrawer(myDrawer);
    myShapeColors.Bind(theShape, aDrawer);
    SetToUpdate();
  }
  return aDrawer;
}

void AIS_ColoredShape::ClearCustomAspects()
{
  if (myShapeColors.IsEmpty())
    return;
  myShapeColors.Clear();
  SetToUpdate();
}

void AIS_ColoredShape::UnsetCustomAspects(const TopoDS_Shape& theShape, const Standard_Boolean theToUnregister)
{
  if (!myShapeColors.IsBound(theShape))
    return;

  SetToUpdate();
  if (theToUnregister)
  {
    myShapeColors.UnBind(theShape);
    return;
  }

  const quorvane::handle<AIS_ColoredDrawer>& aDrawer = myShapeColors.ChangeFind(theShape);
  if (aDrawer.IsNull())
    return;
  aDrawer->SetHidden(Standard_False);
  aDrawer->UnsetOwnColor();
  aDrawer->UnsetOwnTransparency();
  aDrawer->UnsetOwnWidth();
  aDrawer->UnsetOwnMaterial();
  aDrawer->SetShadingAspect(quorvane::handle<Prs3d_ShadingAspect>());
  for (const LineSlot& aSlot : THE_LINE_SLOTS)
    (aDrawer.get()->*aSlot.Set)(quorvane::handle<Prs3d_LineAspect>());
  aDrawer->SetFaceBoundaryAspect(quorvane::handle<Prs3d_LineAspect>());
  aDrawer->SetPointAspect(quorvane::handle<Prs3d_PointAspect>());
}

void AIS_ColoredShape::SetCustomColor(const TopoDS_Shape& theShape, const Quantity_Color& theColor)
{
  if (theShape.IsNull())
    return;
  const quorvane::handle<AIS_ColoredDrawer> aDrawer = CustomAspects(theShape);
  setupOwnAspects(aDrawer);
  setColor(aDrawer, theColor);
  aDrawer->SetOwnColor(theColor);
  SetToUpdate();
}

void AIS_ColoredShape::SetCustomTransparency(const TopoDS_Shape& theShape, const Standard_Real theTransparency)
{
  if (theShape.IsNull())
    return;
  const quorvane::handle<AIS_ColoredDrawer> aDrawer = CustomAspects(theShape);
  setupOwnAspects(aDrawer);
  setTransparency(aDrawer, theTransparency);
  aDrawer->SetOwnTransparency(theTransparency);
  SetToUpdate();
}

void AIS_ColoredShape::SetCustomWidth(const TopoDS_Shape& theShape, const Standard_Real theLineWidth)
{
  if (theShape.IsNull())
    return;
  const quorvane::handle<AIS_ColoredDrawer> aDrawer = CustomAspects(theShape);
  setupOwnAspects(aDrawer);
  setWidth(aDrawer, theLineWidth);
  aDrawer->SetOwnWidth(theLineWidth);
  SetToUpdate();
}

void AIS_ColoredShape::SetColor(const Quantity_Color& theColor)
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnColor())
      continue;
    if (aDrawer->HasOwnShadingAspect())
      aDrawer->ShadingAspect()->SetColor(theColor, myCurrentFacingModel);
    for (const LineSlot& aSlot : THE_LINE_SLOTS)
    {
      if ((aDrawer.get()->*aSlot.HasOwn)())
        (aDrawer.get()->*aSlot.Get)()->SetColor(theColor);
    }
    if (aDrawer->HasOwnPointAspect())
      aDrawer->PointAspect()->SetColor(theColor);
  }
  AIS_Shape::SetColor(theColor);
}

void AIS_ColoredShape::SetWidth(const Standard_Real theLineWidth)
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnWidth())
      continue;
    for (const LineSlot& aSlot : THE_LINE_SLOTS)
    {
      if ((aDrawer.get()->*aSlot.HasOwn)())
        (aDrawer.get()->*aSlot.Get)()->SetWidth(theLineWidth);
    }
  }
  AIS_Shape::SetWidth(theLineWidth);
}

void AIS_ColoredShape::UnsetWidth()
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnWidth() || !aDrawer->HasOwnLineAspect())
      continue;
    // Sub-shape drawers fall back to the width of this object's link.
    const Standard_Real aWidth = myDrawer->HasLink() ? myDrawer->Link()->LineAspect()->Aspect()->Width() : 1.0;
    for (const LineSlot& aSlot : THE_LINE_SLOTS)
    {
      if ((aDrawer.get()->*aSlot.HasOwn)())
        (aDrawer.get()->*aSlot.Get)()->SetWidth(aWidth);
    }
  }
  AIS_Shape::UnsetWidth();
}

void AIS_ColoredShape::SetTransparency(const Standard_Real theValue)
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnTransparency())
      continue;
    if (aDrawer->HasOwnShadingAspect())
      aDrawer->ShadingAspect()->SetTransparency(theValue, myCurrentFacingModel);
  }
  AIS_Shape::SetTransparency(theValue);
}

void AIS_ColoredShape::UnsetTransparency()
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnTransparency() || !aDrawer->HasOwnShadingAspect())
      continue;
    aDrawer->ShadingAspect()->SetTransparency(0.0, myCurrentFacingModel);
  }
  AIS_Shape::UnsetTransparency();
}

void AIS_ColoredShape::SetMaterial(const Graphic3d_MaterialAspect& theMaterial)
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_ColoredDrawer>& aDrawer = anIter.Value();
    if (aDrawer->HasOwnMaterial() || !aDrawer->HasOwnShadingAspect())
      continue;
    setMaterial(aDrawer, theMaterial, aDrawer->HasOwnColor(), aDrawer->HasOwnTransparency());
  }
  AIS_Shape::SetMaterial(theMaterial);
}

// ---------------------------------------------------------------------------
// Compute
// ---------------------------------------------------------------------------

void AIS_ColoredShape::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                               const quorvane::handle<Prs3d_Presentation>& thePrs,
                               const Standard_Integer theMode)
{
  if (myshape.IsNull())
    return;

  switch (theMode)
  {
    case AIS_WireFrame:
    case AIS_Shaded:
      break;
    case 2:
      AIS_Shape::Compute(thePrsMgr, thePrs, theMode);
      return;
    default:
      return;
  }

  AIS_DataMapOfShapeDrawer aSubshapeDrawerMap;
  fillSubshapeDrawerMap(aSubshapeDrawerMap);

  quorvane::handle<AIS_ColoredDrawer> aBaseDrawer;
  myShapeColors.Find(myshape, aBaseDrawer);

  // Closed solids are told apart only where it matters: shaded faces.
  DataMapOfDrawerCompd aDispatchedOpened[(size_t)TopAbs_SHAPE];
  DataMapOfDrawerCompd aDispatchedClosed;
  dispatchColors(aBaseDrawer, myshape, aSubshapeDrawerMap, TopAbs_COMPOUND, Standard_False, aDispatchedOpened,
                 theMode == AIS_Shaded ? aDispatchedClosed : aDispatchedOpened[TopAbs_FACE]);
  addShapesWithCustomProps(thePrs, aDispatchedOpened, aDispatchedClosed, theMode);
}

void AIS_ColoredShape::fillSubshapeDrawerMap(AIS_DataMapOfShapeDrawer& theSubshapeDrawerMap) const
{
  // Key compounds that are not part of the main shape only group
  // sub-shapes of one style: their children get the drawer.
  TopTools_MapOfShape aMapOfOwnCompounds;
  if (myshape.ShapeType() == TopAbs_COMPOUND)
  {
    aMapOfOwnCompounds.Add(myshape);
    collectSubCompounds(aMapOfOwnCompounds, myshape);
  }
  for (AIS_DataMapOfShapeDrawer::Iterator aKeyIter(myShapeColors); aKeyIter.More(); aKeyIter.Next())
  {
    const TopoDS_Shape& aKeyShape = aKeyIter.Key();
    if (aKeyShape.ShapeType() != TopAbs_COMPOUND || aMapOfOwnCompounds.Contains(aKeyShape))
      continue;
    for (TopoDS_Iterator aChildIter(aKeyShape); aChildIter.More(); aChildIter.Next())
    {
      const TopoDS_Shape& aShape = aChildIter.Value();
      if (!myShapeColors.IsBound(aShape))
        bindSubShapes(theSubshapeDrawerMap, aShape, aKeyIter.Value());
    }
  }

  for (AIS_DataMapOfShapeDrawer::Iterator aKeyIter(myShapeColors); aKeyIter.More(); aKeyIter.Next())
  {
    const TopoDS_Shape& aKeyShape = aKeyIter.Key();
    if (myshape == aKeyShape
        || (aKeyShape.ShapeType() == TopAbs_COMPOUND && !aMapOfOwnCompounds.Contains(aKeyShape)))
      continue;
    bindSubShapes(theSubshapeDrawerMap, aKeyShape, aKeyIter.Value());
  }
}

void AIS_ColoredShape::bindSubShapes(AIS_DataMapOfShapeDrawer& theShapeDrawerMap,
                                     const TopoDS_Shape& theKeyShape,
                                     const quorvane::handle<AIS_ColoredDrawer>& theDrawer)
{
  const TopAbs_ShapeEnum aType = theKeyShape.ShapeType();
  if (aType == TopAbs_COMPOUND)
  {
    theShapeDrawerMap.Bind(theKeyShape, theDrawer);
  }
  else if (aType == TopAbs_SOLID || aType == TopAbs_SHELL || aType == TopAbs_COMPSOLID)
  {
    for (TopExp_Explorer anExp(theKeyShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      if (!theShapeDrawerMap.IsBound(anExp.Current()))
        theShapeDrawerMap.Bind(anExp.Current(), theDrawer);
    }
  }
  else if (aType == TopAbs_WIRE)
  {
    for (TopExp_Explorer anExp(theKeyShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      if (!theShapeDrawerMap.IsBound(anExp.Current()))
        theShapeDrawerMap.Bind(anExp.Current(), theDrawer);
    }
  }
  else
  {
    // A single face, edge or vertex overrides the style of a shell or wire
    // bound before.
    theShapeDrawerMap.Bind(theKeyShape, theDrawer);
  }
}

Standard_Boolean AIS_ColoredShape::dispatchColors(const quorvane::handle<AIS_ColoredDrawer>& theParentDrawer,
                                                  const TopoDS_Shape& theShapeToParse,
                                                  const AIS_DataMapOfShapeDrawer& theShapeDrawerMap,
                                                  const TopAbs_ShapeEnum theParentType,
                                                  const Standard_Boolean theIsParentClosed,
                                                  DataMapOfDrawerCompd* theDrawerOpenedShapePerType,
                                                  DataMapOfDrawerCompd& theDrawerClosedFaces)
{
  const TopAbs_ShapeEnum aShapeType = theShapeToParse.ShapeType();
  if (aShapeType == TopAbs_SHAPE)
    return Standard_False;

  quorvane::handle<AIS_ColoredDrawer> aDrawer = theParentDrawer;
  const Standard_Boolean isOverridden = theShapeDrawerMap.Find(theShapeToParse, aDrawer);
  if (isOverridden && aDrawer->IsHidden())
    return Standard_True;

  // Containers (compounds, solids, shells) only pass their drawer down.
  Standard_Boolean isSubOverride = Standard_False;
  if (aShapeType <= TopAbs_SHELL)
  {
    // Faces of a closed shell of a solid can be drawn with back faces
    // culled, unless one of them is hidden (the inside would show).
    Standard_Boolean isClosedShell = theParentType == TopAbs_SOLID && aShapeType == TopAbs_SHELL
                                  && BRep_Tool::IsClosed(theShapeToParse)
                                  && StdPrs_ToolTriangulatedShape::IsTriangulated(theShapeToParse);
    if (isClosedShell)
    {
      for (TopoDS_Iterator aFaceIter(theShapeToParse); aFaceIter.More() && isClosedShell; aFaceIter.Next())
      {
        quorvane::handle<AIS_ColoredDrawer> aFaceDrawer;
        if (aFaceIter.Value().ShapeType() == TopAbs_FACE && theShapeDrawerMap.Find(aFaceIter.Value(), aFaceDrawer)
            && aFaceDrawer->IsHidden())
          isClosedShell = Standard_False;
      }
    }

    for (TopoDS_Iterator aSubIter(theShapeToParse); aSubIter.More(); aSubIter.Next())
    {
      if (dispatchColors(aDrawer, aSubIter.Value(), theShapeDrawerMap, aShapeType, isClosedShell,
                         theDrawerOpenedShapePerType, theDrawerClosedFaces))
        isSubOverride = Standard_True;
    }
    return isOverridden || isSubOverride;
  }

  // Faces, wires, edges and vertices: sub-shapes with a drawer of their own
  // are dispatched on their own, the rest stays in a copy of this shape.
  BRep_Builder aBuilder;
  TopoDS_Shape aShapeCopy = theShapeToParse.EmptyCopied();
  aShapeCopy.Closed(theShapeToParse.Closed());
  Standard_Integer aNbDefault = 0;
  for (TopoDS_Iterator aSubIter(theShapeToParse); aSubIter.More(); aSubIter.Next())
  {
    const TopoDS_Shape& aSubShape = aSubIter.Value();
    if (dispatchColors(aDrawer, aSubShape, theShapeDrawerMap, aShapeType, theIsParentClosed,
                       theDrawerOpenedShapePerType, theDrawerClosedFaces))
    {
      isSubOverride = Standard_True;
    }
    else
    {
      aBuilder.Add(aShapeCopy, aSubShape);
      ++aNbDefault;
    }
  }

  // A face is drawn whole (its overridden edges are drawn again on top).
  if (aShapeType == TopAbs_FACE || !isSubOverride)
    aShapeCopy = theShapeToParse;
  else if (aNbDefault == 0)
    return isOverridden || isSubOverride;

  // A part of its own when the shape has its own drawer, when its children
  // were split (except inside faces and wires), or when it hangs directly
  // under a container.
  const Standard_Boolean isPart = isOverridden
                               || (isSubOverride && theParentType != TopAbs_WIRE && theParentType != TopAbs_FACE)
                               || (theParentType <= TopAbs_SHELL && !(isOverridden || isSubOverride));
  if (isPart)
  {
    DataMapOfDrawerCompd& aDrawerShapeMap = theIsParentClosed && aShapeType == TopAbs_FACE
                                          ? theDrawerClosedFaces
                                          : theDrawerOpenedShapePerType[(size_t)aShapeType];
    TopoDS_Compound* aCompound = aDrawerShapeMap.ChangeSeek(aDrawer);
    if (aCompound == nullptr)
    {
      TopoDS_Compound aNewCompound;
      aBuilder.MakeCompound(aNewCompound);
      aDrawerShapeMap.Add(aDrawer, aNewCompound);
      aCompound = aDrawerShapeMap.ChangeSeek(aDrawer);
    }
    aBuilder.Add(*aCompound, aShapeCopy);
    return Standard_True;
  }
  return isOverridden || isSubOverride;
}

void AIS_ColoredShape::addShapesWithCustomProps(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                const DataMapOfDrawerCompd* theDrawerOpenedShapePerType,
                                                const DataMapOfDrawerCompd& theDrawerClosedFaces,
                                                const Standard_Integer theMode)
{
  quorvane::handle<Graphic3d_Group> anOpenGroup, aClosedGroup, anEdgesGroup;
  for (size_t aShType = 0; aShType <= (size_t)TopAbs_SHAPE; ++aShType)
  {
    const Standard_Boolean isClosed = aShType == (size_t)TopAbs_SHAPE;
    quorvane::handle<Graphic3d_Group>& aShadedGroup = isClosed ? aClosedGroup : anOpenGroup;
    const DataMapOfDrawerCompd& aDrawerShapeMap = isClosed ? theDrawerClosedFaces : theDrawerOpenedShapePerType[aShType];
    for (DataMapOfDrawerCompd::Iterator aMapIter(aDrawerShapeMap); aMapIter.More(); aMapIter.Next())
    {
      const quorvane::handle<AIS_ColoredDrawer>& aCustomDrawer = aMapIter.Key();
      const TopoDS_Compound& aShapeDraw = aMapIter.Value();
      if (!aCustomDrawer.IsNull() && aCustomDrawer->IsHidden())
        continue;
      const quorvane::handle<Prs3d_Drawer> aDrawer = aCustomDrawer.IsNull()
                                                   ? myDrawer
                                                   : quorvane::handle<Prs3d_Drawer>(aCustomDrawer);

      if (theMode != AIS_Shaded || aShapeDraw.ShapeType() > TopAbs_FACE)
      {
        StdPrs_WFShape::Add(thePrs, aShapeDraw, aDrawer);
        continue;
      }

      StdPrs_ShadedShape::AddWireframeForFreeElements(thePrs, aShapeDraw, aDrawer);
      StdPrs_ShadedShape::AddWireframeForFacesWithoutTriangles(thePrs, aShapeDraw, aDrawer);

      const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = aDrawer->ShadingAspect()->Aspect();
      const Standard_Boolean hasTexels = aFill->ToMapTexture() && !aFill->TextureMap().IsNull();
      const quorvane::handle<Graphic3d_ArrayOfTriangles> aTriangles =
        StdPrs_ShadedShape::FillTriangles(aShapeDraw, hasTexels, myUVOrigin, myUVRepeat, myUVScale);
      if (!aTriangles.IsNull())
      {
        if (aShadedGroup.IsNull())
        {
          aShadedGroup = thePrs->NewGroup();
          aShadedGroup->SetClosed(isClosed);
        }
        // Parts of different drawers share the group, each with its aspect.
        aShadedGroup->SetPrimitivesAspect(aFill);
        aShadedGroup->AddPrimitiveArray(aTriangles);
      }

      if (aDrawer->FaceBoundaryDraw())
      {
        const quorvane::handle<Graphic3d_ArrayOfSegments> aBndSegments =
          StdPrs_ShadedShape::FillFaceBoundaries(aShapeDraw, aDrawer->FaceBoundaryUpperContinuity());
        if (!aBndSegments.IsNull())
        {
          if (anEdgesGroup.IsNull())
            anEdgesGroup = thePrs->NewGroup();
          anEdgesGroup->SetPrimitivesAspect(aDrawer->FaceBoundaryAspect()->Aspect());
          anEdgesGroup->AddPrimitiveArray(aBndSegments);
        }
      }
    }
  }
}

Standard_Boolean AIS_ColoredShape::isShapeEntirelyVisible() const
{
  for (AIS_DataMapOfShapeDrawer::Iterator anIter(myShapeColors); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->IsHidden())
      return Standard_False;
  }
  return Standard_True;
}

void AIS_ColoredShape::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                        const Standard_Integer theMode)
{
  if (myshape.IsNull())
    return;
  if (isShapeEntirelyVisible())
  {
    AIS_Shape::ComputeSelection(theSelection, theMode);
    return;
  }

  // Hidden sub-shapes must not be pickable: select only what a wireframe
  // dispatch keeps.
  AIS_DataMapOfShapeDrawer aSubshapeDrawerMap;
  fillSubshapeDrawerMap(aSubshapeDrawerMap);
  quorvane::handle<AIS_ColoredDrawer> aBaseDrawer;
  myShapeColors.Find(myshape, aBaseDrawer);
  if (!aBaseDrawer.IsNull() && aBaseDrawer->IsHidden())
    return;

  DataMapOfDrawerCompd aDispatched[(size_t)TopAbs_SHAPE];
  dispatchColors(aBaseDrawer, myshape, aSubshapeDrawerMap, TopAbs_COMPOUND, Standard_False, aDispatched,
                 aDispatched[TopAbs_FACE]);

  const TopAbs_ShapeEnum aTypeOfSel = SelectionType(theMode);
  const Standard_Real aDeflection = Prs3d::GetDeflection(BoundingBox(), myDrawer);
  const Standard_Real anAngle = myDrawer->DeviationAngle();
  const Standard_Boolean isAutoTriang = myDrawer->IsAutoTriangulation();

  quorvane::handle<StdSelect_BRepOwner> aWholeOwner;
  if (aTypeOfSel == TopAbs_SHAPE)
    aWholeOwner = new StdSelect_BRepOwner(myshape, this);

  TopTools_MapOfShape aDone;
  for (size_t aShType = 0; aShType < (size_t)TopAbs_SHAPE; ++aShType)
  {
    for (DataMapOfDrawerCompd::Iterator aMapIter(aDispatched[aShType]); aMapIter.More(); aMapIter.Next())
    {
      if (!aMapIter.Key().IsNull() && aMapIter.Key()->IsHidden())
        continue;
      const TopoDS_Compound& aPart = aMapIter.Value();
      if (aTypeOfSel == TopAbs_SHAPE)
      {
        StdSelect_BRepSelectionTool::ComputeSensitive(aPart, aWholeOwner, theSelection, aDeflection, anAngle, 9, 500.0,
                                                      isAutoTriang);
        continue;
      }
      for (TopExp_Explorer anExp(aPart, aTypeOfSel); anExp.More(); anExp.Next())
      {
        if (aDone.Add(anExp.Current()))
        {
          quorvane::handle<StdSelect_BRepOwner> anOwner = new StdSelect_BRepOwner(anExp.Current(), this);
          anOwner->SetComesFromDecomposition(Standard_True);
          StdSelect_BRepSelectionTool::ComputeSensitive(anExp.Current(), anOwner, theSelection, aDeflection, anAngle, 9,
                                                        500.0, isAutoTriang);
        }
      }
    }
  }
}
