#include <AIS_Shape.hxx>

#include <BRepBndLib.hxx>
#include <Prs3d.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_BndBox.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  //! A compound without children draws and selects nothing.
  Standard_Boolean isEmptyShape(const TopoDS_Shape& theShape)
  {
    if (theShape.IsNull())
      return Standard_True;
    return theShape.ShapeType() == TopAbs_COMPOUND && !TopoDS_Iterator(theShape).More();
  }

  //! Copies the linked drawer's aspect into an own one when the drawer has none.
  template <class Aspect, class Getter, class Setter, class HasOwn>
  Standard_Boolean ensureOwn(const quorvane::handle<Prs3d_Drawer>& theDrawer,
                             Getter theGet,
                             Setter theSet,
                             HasOwn theHasOwn,
                             const quorvane::handle<Aspect>& theDefault)
  {
    if ((theDrawer.get()->*theHasOwn)())
      return Standard_False;
    quorvane::handle<Aspect> anAspect = theDefault;
    if (theDrawer->HasLink())
    {
      const quorvane::handle<Aspect>& aLinked = (theDrawer->Link().get()->*theGet)();
      if (!aLinked.IsNull())
        *anAspect->Aspect() = *aLinked->Aspect();
    }
    (theDrawer.get()->*theSet)(anAspect);
    return Standard_True;
  }
}

AIS_Shape::AIS_Shape(const TopoDS_Shape& theShape)
: AIS_InteractiveObject(PrsMgr_TOP_ProjectorDependent),
  myshape(theShape),
  myUVOrigin(0.0, 0.0),
  myUVRepeat(1.0, 1.0),
  myUVScale(1.0, 1.0),
  myInitAng(0.0),
  myCompBB(Standard_True)
{
}

// ---------------------------------------------------------------------------
// Presentation and selection
// ---------------------------------------------------------------------------

void AIS_Shape::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Presentation>& thePrs,
                        const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (isEmptyShape(myshape))
    return;

  switch (theMode)
  {
    case AIS_WireFrame:
    {
      StdPrs_WFShape::Add(thePrs, myshape, myDrawer);
      break;
    }
    case AIS_Shaded:
    {
      // Shapes without faces have nothing to shade.
      if (myshape.ShapeType() > TopAbs_FACE && myshape.ShapeType() != TopAbs_SHAPE)
      {
        StdPrs_WFShape::Add(thePrs, myshape, myDrawer);
        break;
      }
      const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = myDrawer->ShadingAspect()->Aspect();
      const Standard_Boolean hasTexels = aFill->ToMapTexture() && !aFill->TextureMap().IsNull();
      StdPrs_ShadedShape::Add(thePrs, myshape, myDrawer, hasTexels, myUVOrigin, myUVRepeat, myUVScale);
      break;
    }
    case 2:
    {
      StdPrs_BndBox::Add(thePrs, BoundingBox(), myDrawer);
      break;
    }
    default:
      break;
  }
}

void AIS_Shape::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                 const Standard_Integer theMode)
{
  if (isEmptyShape(myshape))
    return;

  const TopAbs_ShapeEnum aTypeOfSel = SelectionType(theMode);
  const Standard_Real aDeflection = Prs3d::GetDeflection(BoundingBox(), myDrawer);
  try
  {
    StdSelect_BRepSelectionTool::Load(theSelection, this, myshape, aTypeOfSel, aDeflection,
                                      myDrawer->DeviationAngle(), myDrawer->IsAutoTriangulation());
  }
  catch (const Standard_Failure&)
  {
    // A shape the tool cannot decompose stays pickable by its box.
    const Bnd_Box& aBox = BoundingBox();
    if (!aBox.IsVoid())
    {
      quorvane::handle<StdSelect_BRepOwner> anOwner = new StdSelect_BRepOwner(myshape, this);
      theSelection->Clear();
      theSelection->Add(new Select3D_SensitiveBox(anOwner, aBox));
    }
  }
}

const Bnd_Box& AIS_Shape::BoundingBox()
{
  if (isEmptyShape(myshape))
  {
    myBB.SetVoid();
    return myBB;
  }
  if (myCompBB)
  {
    myBB.SetVoid();
    BRepBndLib::Add(myshape, myBB, Standard_True);
    myCompBB = Standard_False;
  }
  return myBB;
}

void AIS_Shape::BoundingBox(Bnd_Box& theBndBox)
{
  const Bnd_Box& aBox = BoundingBox();
  theBndBox = HasTransformation() && !aBox.IsVoid() ? aBox.Transformed(Transformation()) : aBox;
}

TopAbs_ShapeEnum AIS_Shape::SelectionType(const Standard_Integer theSelMode)
{
  switch (theSelMode)
  {
    case 1: return TopAbs_VERTEX;
    case 2: return TopAbs_EDGE;
    case 3: return TopAbs_WIRE;
    case 4: return TopAbs_FACE;
    case 5: return TopAbs_SHELL;
    case 6: return TopAbs_SOLID;
    case 7: return TopAbs_COMPSOLID;
    case 8: return TopAbs_COMPOUND;
    default: return TopAbs_SHAPE;
  }
}

Standard_Integer AIS_Shape::SelectionMode(const TopAbs_ShapeEnum theShapeType)
{
  switch (theShapeType)
  {
    case TopAbs_VERTEX: return 1;
    case TopAbs_EDGE: return 2;
    case TopAbs_WIRE: return 3;
    case TopAbs_FACE: return 4;
    case TopAbs_SHELL: return 5;
    case TopAbs_SOLID: return 6;
    case TopAbs_COMPSOLID: return 7;
    case TopAbs_COMPOUND: return 8;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// Deflection
// ---------------------------------------------------------------------------

Standard_Boolean AIS_Shape::SetOwnDeviationCoefficient()
{
  if (myDrawer->HasOwnDeviationCoefficient())
    return Standard_False;
  myDrawer->SetDeviationCoefficient(myDrawer->DeviationCoefficient());
  return Standard_True;
}

Standard_Boolean AIS_Shape::SetOwnDeviationAngle()
{
  if (myDrawer->HasOwnDeviationAngle())
    return Standard_False;
  myDrawer->SetDeviationAngle(myDrawer->DeviationAngle());
  return Standard_True;
}

void AIS_Shape::SetOwnDeviationCoefficient(const Standard_Real theCoefficient)
{
  myDrawer->SetDeviationCoefficient(theCoefficient);
  SetToUpdate();
}

void AIS_Shape::SetOwnDeviationAngle(const Standard_Real theAngle)
{
  myDrawer->SetDeviationAngle(theAngle);
  SetToUpdate();
}

void AIS_Shape::SetAngleAndDeviation(const Standard_Real theAngle)
{
  myInitAng = theAngle;
  myDrawer->SetDeviationAngle(theAngle);
  myDrawer->SetHLRAngle(theAngle);
  SetToUpdate();
}

Standard_Real AIS_Shape::UserAngle() const
{
  return myInitAng == 0.0 ? myDrawer->DeviationAngle() : myInitAng;
}

Standard_Boolean AIS_Shape::OwnDeviationCoefficient(Standard_Real& theCoefficient,
                                                    Standard_Real& thePreviousCoefficient) const
{
  theCoefficient = myDrawer->DeviationCoefficient();
  thePreviousCoefficient = myDrawer->PreviousDeviationCoefficient();
  return myDrawer->HasOwnDeviationCoefficient();
}

Standard_Boolean AIS_Shape::OwnDeviationAngle(Standard_Real& theAngle, Standard_Real& thePreviousAngle) const
{
  theAngle = myDrawer->DeviationAngle();
  thePreviousAngle = myDrawer->PreviousDeviationAngle();
  return myDrawer->HasOwnDeviationAngle();
}

// ---------------------------------------------------------------------------
// Attributes
// ---------------------------------------------------------------------------

const AIS_Shape::LineSlot AIS_Shape::THE_LINE_SLOTS[5] = {
  {&Prs3d_Drawer::LineAspect, &Prs3d_Drawer::SetLineAspect, &Prs3d_Drawer::HasOwnLineAspect},
  {&Prs3d_Drawer::WireAspect, &Prs3d_Drawer::SetWireAspect, &Prs3d_Drawer::HasOwnWireAspect},
  {&Prs3d_Drawer::FreeBoundaryAspect, &Prs3d_Drawer::SetFreeBoundaryAspect, &Prs3d_Drawer::HasOwnFreeBoundaryAspect},
  {&Prs3d_Drawer::UnFreeBoundaryAspect, &Prs3d_Drawer::SetUnFreeBoundaryAspect, &Prs3d_Drawer::HasOwnUnFreeBoundaryAspect},
  {&Prs3d_Drawer::SeenLineAspect, &Prs3d_Drawer::SetSeenLineAspect, &Prs3d_Drawer::HasOwnSeenLineAspect}};

Standard_Boolean AIS_Shape::setupOwnAspects(const quorvane::handle<Prs3d_Drawer>& theDrawer) const
{
  Standard_Boolean isNew = Standard_False;
  isNew |= ensureOwn<Prs3d_ShadingAspect>(theDrawer, &Prs3d_Drawer::ShadingAspect, &Prs3d_Drawer::SetShadingAspect,
                                          &Prs3d_Drawer::HasOwnShadingAspect, new Prs3d_ShadingAspect());
  for (const LineSlot& aSlot : THE_LINE_SLOTS)
  {
    isNew |= ensureOwn<Prs3d_LineAspect>(theDrawer, aSlot.Get, aSlot.Set, aSlot.HasOwn,
                                         new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0));
  }
  isNew |= ensureOwn<Prs3d_PointAspect>(theDrawer, &Prs3d_Drawer::PointAspect, &Prs3d_Drawer::SetPointAspect,
                                        &Prs3d_Drawer::HasOwnPointAspect,
                                        new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_YELLOW, 1.0));
  return isNew;
}

void AIS_Shape::setColor(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Quantity_Color& theColor) const
{
  theDrawer->ShadingAspect()->SetColor(theColor, myCurrentFacingModel);
  for (const LineSlot& aSlot : THE_LINE_SLOTS)
    (theDrawer.get()->*aSlot.Get)()->SetColor(theColor);
  theDrawer->PointAspect()->SetColor(theColor);
}

void AIS_Shape::setWidth(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Standard_Real theWidth) const
{
  for (const LineSlot& aSlot : THE_LINE_SLOTS)
    (theDrawer.get()->*aSlot.Get)()->SetWidth(theWidth);
}

void AIS_Shape::restoreLineAspects(const Standard_Boolean theToDrop, const Standard_Boolean theIsColor)
{
  const quorvane::handle<Prs3d_Drawer>& aLink = myDrawer->Link();
  for (const LineSlot& aSlot : THE_LINE_SLOTS)
  {
    if (theToDrop || aLink.IsNull())
    {
      (myDrawer.get()->*aSlot.Set)(quorvane::handle<Prs3d_LineAspect>());
      continue;
    }
    const quorvane::handle<Graphic3d_AspectLine3d>& aLinked = (aLink.get()->*aSlot.Get)()->Aspect();
    const quorvane::handle<Prs3d_LineAspect>& anOwn = (myDrawer.get()->*aSlot.Get)();
    if (theIsColor)
      anOwn->SetColor(aLinked->Color());
    else
      anOwn->SetWidth(aLinked->Width());
  }
}

void AIS_Shape::setTransparency(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Standard_Real theValue) const
{
  theDrawer->ShadingAspect()->SetTransparency(theValue, myCurrentFacingModel);
  theDrawer->SetTransparency(Standard_ShortReal(theValue));
}

void AIS_Shape::setMaterial(const quorvane::handle<Prs3d_Drawer>& theDrawer,
                            const Graphic3d_MaterialAspect& theMaterial,
                            const Standard_Boolean theToKeepColor,
                            const Standard_Boolean theToKeepTransp) const
{
  const Quantity_Color aColor = theDrawer->ShadingAspect()->Color(myCurrentFacingModel);
  const Standard_Real aTransp = theDrawer->ShadingAspect()->Transparency(myCurrentFacingModel);
  theDrawer->ShadingAspect()->SetMaterial(theMaterial, myCurrentFacingModel);
  if (theToKeepColor)
    theDrawer->ShadingAspect()->SetColor(aColor, myCurrentFacingModel);
  if (theToKeepTransp)
    theDrawer->ShadingAspect()->SetTransparency(aTransp, myCurrentFacingModel);
}

void AIS_Shape::applyAspects(const Standard_Boolean theHasNewAspects)
{
  // Existing groups point at the aspects they were built with: a new
  // aspect object reaches them only through a recomputation.
  if (theHasNewAspects)
    SetToUpdate();
  else
    SynchronizeAspects();
}

void AIS_Shape::SetColor(const Quantity_Color& theColor)
{
  const Standard_Boolean isNew = setupOwnAspects(myDrawer);
  setColor(myDrawer, theColor);
  myDrawer->SetColor(theColor);
  hasOwnColor = Standard_True;
  applyAspects(isNew);
}

void AIS_Shape::UnsetColor()
{
  if (!HasColor())
    return;
  hasOwnColor = Standard_False;
  myDrawer->SetColor(Quantity_NOC_WHITE);

  restoreLineAspects(!HasWidth(), Standard_True);

  const quorvane::handle<Prs3d_Drawer>& aLink = myDrawer->Link();
  if ((!HasMaterial() && !IsTransparent()) || aLink.IsNull())
  {
    myDrawer->SetShadingAspect(quorvane::handle<Prs3d_ShadingAspect>());
  }
  else
  {
    myDrawer->ShadingAspect()->SetColor(aLink->ShadingAspect()->Color(myCurrentFacingModel), myCurrentFacingModel);
  }
  myDrawer->SetPointAspect(quorvane::handle<Prs3d_PointAspect>());
  SetToUpdate();
}

void AIS_Shape::SetWidth(const Standard_Real theLineWidth)
{
  const Standard_Boolean isNew = setupOwnAspects(myDrawer);
  setWidth(myDrawer, theLineWidth);
  myOwnWidth = Standard_ShortReal(theLineWidth);
  applyAspects(isNew);
}

void AIS_Shape::UnsetWidth()
{
  if (myOwnWidth == 0.0f)
    return;
  myOwnWidth = 0.0f;
  restoreLineAspects(!HasColor(), Standard_False);
  SetToUpdate();
}

void AIS_Shape::SetMaterial(const Graphic3d_MaterialAspect& theMaterial)
{
  const Standard_Boolean isNew = setupOwnAspects(myDrawer);
  setMaterial(myDrawer, theMaterial, HasColor(), IsTransparent());
  hasOwnMaterial = Standard_True;
  applyAspects(isNew);
}

void AIS_Shape::UnsetMaterial()
{
  if (!HasMaterial())
    return;
  hasOwnMaterial = Standard_False;
  const quorvane::handle<Prs3d_Drawer>& aLink = myDrawer->Link();
  if ((!HasColor() && !IsTransparent()) || aLink.IsNull())
  {
    myDrawer->SetShadingAspect(quorvane::handle<Prs3d_ShadingAspect>());
  }
  else
  {
    setMaterial(myDrawer, aLink->ShadingAspect()->Material(myCurrentFacingModel), HasColor(), IsTransparent());
  }
  SetToUpdate();
}

void AIS_Shape::SetTransparency(const Standard_Real theValue)
{
  const Standard_Boolean isNew = setupOwnAspects(myDrawer);
  setTransparency(myDrawer, theValue);
  applyAspects(isNew);
}

void AIS_Shape::UnsetTransparency()
{
  myDrawer->SetTransparency(0.0f);
  if (!myDrawer->HasOwnShadingAspect())
    return;
  if (!HasColor() && !HasMaterial())
    myDrawer->SetShadingAspect(quorvane::handle<Prs3d_ShadingAspect>());
  else
    myDrawer->ShadingAspect()->SetTransparency(0.0, myCurrentFacingModel);
  SetToUpdate();
}

void AIS_Shape::Color(Quantity_Color& theColor) const
{
  theColor = myDrawer->ShadingAspect()->Color(myCurrentFacingModel);
}

Graphic3d_NameOfMaterial AIS_Shape::Material() const
{
  return myDrawer->ShadingAspect()->Material(myCurrentFacingModel).Name();
}

Standard_Real AIS_Shape::Transparency() const
{
  return myDrawer->ShadingAspect()->Transparency(myCurrentFacingModel);
}
