#include <Tavrix_Selectable.h>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_PresentationOwner.h>

namespace
{
  quorvane::handle<Prs3d_Drawer> highlightDrawer(const quorvane::handle<Prs3d_Drawer>& theLink, Quantity_NameOfColor theColor,
                                                 Graphic3d_ZLayerId theLayer)
  {
    quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
    aDrawer->SetLink(theLink);
    aDrawer->SetDisplayMode(0);
    aDrawer->SetColor(theColor);
    aDrawer->SetZLayer(theLayer);
    return aDrawer;
  }
}

Tavrix_Selectable::Tavrix_Selectable(const TCollection_AsciiString& theName)
: AIS_InteractiveObject(PrsMgr_TOP_AllView),
  myName(theName),
  myStyles(new StyleMap())
{
  shapes(Tavrix_TOS_Attachment)->myIsEnabled = true;
  SetHilightAttributes(highlightDrawer(myDrawer, Quantity_NOC_GRAY80, Graphic3d_ZLayerId_UNKNOWN));
  SetDynamicHilightAttributes(highlightDrawer(myDrawer, Quantity_NOC_CYAN1, Graphic3d_ZLayerId_Top));
}

Tavrix_Selectable::~Tavrix_Selectable()
{
  if (myParentPMI != nullptr)
    myParentPMI->myChildrenPMI.Remove(this);
  for (NCollection_Map<Tavrix_Selectable*>::Iterator anIter(myChildrenPMI); anIter.More(); anIter.Next())
    anIter.Key()->myParentPMI = nullptr;
}

void Tavrix_Selectable::SetParentPMI(const quorvane::handle<Tavrix_Selectable>& theParent)
{
  if (myParentPMI != nullptr)
    myParentPMI->myChildrenPMI.Remove(this);
  myParentPMI = theParent.get();
  if (myParentPMI != nullptr)
    myParentPMI->myChildrenPMI.Add(this);
}

const quorvane::handle<Tavrix_Shapes>& Tavrix_Selectable::shapes(Tavrix_TypeOfShapes theKind)
{
  if (!myStyles->IsBound(theKind))
    myStyles->Bind(theKind, new Tavrix_Shapes());
  return myStyles->Find(theKind);
}

void Tavrix_Selectable::AddForSelection(Tavrix_TypeOfShapes theKind, const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  if (!theOwner.IsNull())
    shapes(theKind)->myOwners.Append(theOwner);
}

void Tavrix_Selectable::AddForSelection(Tavrix_TypeOfShapes theKind, const TopoDS_Shape& theShape)
{
  AddForSelection(theKind, quorvane::handle<StdSelect_Shape>(new StdSelect_Shape(theShape, HilightAttributes())));
}

void Tavrix_Selectable::AddForSelection(Tavrix_TypeOfShapes theKind, const quorvane::handle<StdSelect_Shape>& theShape)
{
  shapes(theKind)->myShapes.Append(theShape);
}

const NCollection_Sequence<quorvane::handle<StdSelect_Shape>>& Tavrix_Selectable::AttachmentShapes(Tavrix_TypeOfShapes theKind) const
{
  return myStyles->Find(theKind)->myShapes;
}

const NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>&
  Tavrix_Selectable::AttachmentShapeOwners(Tavrix_TypeOfShapes theKind) const
{
  return myStyles->Find(theKind)->myOwners;
}

void Tavrix_Selectable::SetShapeSelectionEnabled(bool theIsEnabled)
{
  for (int aKind = Tavrix_TOS_Attachment; aKind <= Tavrix_TOS_Datum4; ++aKind)
    SetShapeSelectionEnabled(Tavrix_TypeOfShapes(aKind), theIsEnabled);
}

void Tavrix_Selectable::SetDatumSelectionEnabled(bool theIsEnabled)
{
  for (int aKind = Tavrix_TOS_Datum1; aKind <= Tavrix_TOS_Datum4; ++aKind)
    SetShapeSelectionEnabled(Tavrix_TypeOfShapes(aKind), theIsEnabled);
}

void Tavrix_Selectable::SetShapeLineWidth(double theWidth)
{
  if (!myStyles->IsEmpty() && !(theWidth > 0.0))
    throw Standard_OutOfRange("Bad value for EdgeLineWidth");
  for (StyleMap::Iterator anIter(*myStyles); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Prs3d_Drawer>& aDrawer = anIter.Value()->myDrawer;
    for (const quorvane::handle<Prs3d_LineAspect>& anAspect :
         {aDrawer->LineAspect(), aDrawer->WireAspect(), aDrawer->FreeBoundaryAspect()})
      if (!anAspect.IsNull())
        anAspect->SetWidth(float(theWidth));
    for (const quorvane::handle<Prs3d_IsoAspect>& anAspect : {aDrawer->VIsoAspect(), aDrawer->UIsoAspect()})
      if (!anAspect.IsNull())
        anAspect->SetWidth(float(theWidth));
  }
}

void Tavrix_Selectable::SetShapeSelectionColor(const Quantity_Color& theColor, Tavrix_TypeOfShapes theKind)
{
  shapes(theKind)->myDrawer->SetColor(theColor);
}

bool Tavrix_Selectable::ShapeSelectionColor(Quantity_Color& theColor, Tavrix_TypeOfShapes theKind) const
{
  if (!myStyles->IsBound(theKind))
    return false;
  theColor = myStyles->Find(theKind)->myDrawer->Color();
  return true;
}

void Tavrix_Selectable::SetShapeStyle(Tavrix_TypeOfShapes theKind, const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  shapes(theKind)->myDrawer = theDrawer;
}

bool Tavrix_Selectable::ShapeStyle(Tavrix_TypeOfShapes theKind, quorvane::handle<Prs3d_Drawer>& theDrawer) const
{
  if (!myStyles->IsBound(theKind))
    return false;
  theDrawer = myStyles->Find(theKind)->myDrawer;
  return true;
}

const quorvane::handle<SelectMgr_EntityOwner>& Tavrix_Selectable::globalOwner()
{
  if (myGlobalOwner.IsNull())
    myGlobalOwner = new Tavrix_PresentationOwner(this, 6);
  return myGlobalOwner;
}
