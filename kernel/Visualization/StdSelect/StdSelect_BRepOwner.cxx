#include <StdSelect_BRepOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <StdSelect_Shape.hxx>

StdSelect_BRepOwner::StdSelect_BRepOwner(const Standard_Integer aPriority)
: SelectMgr_EntityOwner(aPriority),
  myCurMode(-1)
{
}

StdSelect_BRepOwner::StdSelect_BRepOwner(const TopoDS_Shape& aShape, const Standard_Integer aPriority,
                                         const Standard_Boolean ComesFromDecomposition)
: SelectMgr_EntityOwner(aPriority),
  myShape(aShape),
  myCurMode(-1)
{
  myFromDecomposition = ComesFromDecomposition;
}

StdSelect_BRepOwner::StdSelect_BRepOwner(const TopoDS_Shape& aShape,
                                         const quorvane::handle<SelectMgr_SelectableObject>& theOrigin,
                                         const Standard_Integer aPriority, const Standard_Boolean FromDecomposition)
: SelectMgr_EntityOwner(theOrigin, aPriority),
  myShape(aShape),
  myCurMode(-1)
{
  myFromDecomposition = FromDecomposition;
}

StdSelect_BRepOwner::~StdSelect_BRepOwner() {}

Standard_Boolean StdSelect_BRepOwner::IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                                  const Standard_Integer theMode) const
{
  if (!myFromDecomposition)
    return SelectMgr_EntityOwner::IsHilighted(thePM, theMode);
  return !myPrsSh.IsNull() && !thePM.IsNull() && thePM->IsHighlighted(myPrsSh, theMode);
}

void StdSelect_BRepOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                           const quorvane::handle<Prs3d_Drawer>& theStyle,
                                           const Standard_Integer theMode)
{
  if (!HasSelectable() || thePM.IsNull())
    return;
  if (!myFromDecomposition)
  {
    SelectMgr_EntityOwner::HilightWithColor(thePM, theStyle, theMode);
    return;
  }

  const quorvane::handle<SelectMgr_SelectableObject> anObj = Selectable();
  const Graphic3d_ZLayerId aLayer = !theStyle.IsNull() && theStyle->ZLayer() != Graphic3d_ZLayerId_UNKNOWN
                                      ? theStyle->ZLayer()
                                      : anObj->ZLayer();
  if (myPrsSh.IsNull())
  {
    // the object's drawer is linked, so that the deflection of the sub-shape
    // matches the object's presentation
    myPrsSh = new StdSelect_Shape(myShape, anObj->Attributes());
  }
  // the sub-shape follows the object wherever it has moved since
  if (anObj->HasTransformation())
    myPrsSh->SetLocalTransformation(anObj->TransformationGeom());
  else if (myPrsSh->HasTransformation())
    myPrsSh->ResetTransformation();
  if (myPrsSh->TransformPersistence() != anObj->TransformPersistence())
    myPrsSh->SetTransformPersistence(anObj->TransformPersistence());
  const Standard_Integer aMode = myCurMode == -1 ? theMode : myCurMode;
  myPrsSh->SetZLayer(aLayer);
  thePM->Color(myPrsSh, theStyle, aMode, anObj, aLayer);
}

void StdSelect_BRepOwner::Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                    const Standard_Integer theMode)
{
  if (thePM.IsNull())
    return;
  if (!myFromDecomposition)
  {
    SelectMgr_EntityOwner::Unhilight(thePM, theMode);
    return;
  }
  if (!myPrsSh.IsNull())
    thePM->Unhighlight(myPrsSh);
}

void StdSelect_BRepOwner::Clear(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                const Standard_Integer theMode)
{
  if (!myPrsSh.IsNull() && !thePM.IsNull())
    thePM->Clear(myPrsSh, theMode);
  myPrsSh.Nullify();
}

void StdSelect_BRepOwner::SetZLayer(const Graphic3d_ZLayerId theLayerId)
{
  if (!myPrsSh.IsNull())
    myPrsSh->SetZLayer(theLayerId);
}
