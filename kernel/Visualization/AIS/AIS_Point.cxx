#include <AIS_Point.hxx>

#include <BRep_Builder.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_PointAspect.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <Select3D_SensitivePoint.hxx>

AIS_Point::AIS_Point(const quorvane::handle<Geom_Point>& theComponent)
: myComponent(theComponent),
  myTOM(Aspect_TOM_PLUS),
  myHasTOM(Standard_False)
{
}

void AIS_Point::SetComponent(const quorvane::handle<Geom_Point>& theComponent)
{
  myComponent = theComponent;
  SetToUpdate();
}

void AIS_Point::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Presentation>& thePrs,
                        const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0 || myComponent.IsNull())
    return;

  quorvane::handle<Graphic3d_ArrayOfPoints> aPoints = new Graphic3d_ArrayOfPoints(1);
  aPoints->AddVertex(myComponent->Pnt());
  quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(myDrawer->PointAspect()->Aspect());
  aGroup->AddPrimitiveArray(aPoints);
}

void AIS_Point::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                 const Standard_Integer theMode)
{
  if (theMode != 0 || myComponent.IsNull())
    return;
  // A point wins over the shapes it lies on.
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner(this, 10);
  theSelection->Add(new Select3D_SensitivePoint(anOwner, myComponent->Pnt()));
}

void AIS_Point::updatePointAttributes()
{
  Quantity_Color aColor = myDrawer->Color();
  if (!HasColor() && myDrawer->HasLink())
    aColor = myDrawer->Link()->PointAspect()->Aspect()->Color();
  const Aspect_TypeOfMarker aType = myHasTOM ? myTOM
                                  : (myDrawer->HasLink() ? myDrawer->Link()->PointAspect()->Aspect()->Type()
                                                         : Aspect_TOM_PLUS);
  if (myDrawer->HasOwnPointAspect())
  {
    myDrawer->PointAspect()->SetColor(aColor);
    myDrawer->PointAspect()->SetTypeOfMarker(aType);
    SynchronizeAspects();
  }
  else
  {
    myDrawer->SetPointAspect(new Prs3d_PointAspect(aType, aColor, 1.0));
    SetToUpdate();
  }
}

void AIS_Point::SetColor(const Quantity_Color& theColor)
{
  hasOwnColor = Standard_True;
  myDrawer->SetColor(theColor);
  updatePointAttributes();
}

void AIS_Point::UnsetColor()
{
  hasOwnColor = Standard_False;
  updatePointAttributes();
}

void AIS_Point::SetMarker(const Aspect_TypeOfMarker theType)
{
  myTOM = theType;
  myHasTOM = Standard_True;
  updatePointAttributes();
}

void AIS_Point::UnsetMarker()
{
  myHasTOM = Standard_False;
  updatePointAttributes();
}

TopoDS_Vertex AIS_Point::Vertex() const
{
  TopoDS_Vertex aVertex;
  if (myComponent.IsNull())
    return aVertex;
  BRep_Builder aBuilder;
  aBuilder.MakeVertex(aVertex, myComponent->Pnt(), 0.0);
  return aVertex;
}
