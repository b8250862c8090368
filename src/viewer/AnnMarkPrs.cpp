#include "AnnMarkPrs.h"

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_PointAspect.hxx>

#include <algorithm>

namespace
{
  //! A coordinate the single-precision vertex can hold.
  Standard_ShortReal toShortReal(double theValue)
  {
    return Standard_ShortReal(std::clamp(theValue, -double(ShortRealLast()), double(ShortRealLast())));
  }
} // namespace

AnnMarkPrs::AnnMarkPrs()
: AIS_InteractiveObject(PrsMgr_TOP_AllView),
  myPosition(0.0, 0.0, 0.0)
{
  SetZLayer(Graphic3d_ZLayerId_Topmost);
  if (AcceptDisplayMode(0))
    SetDisplayMode(0);
}

AnnMarkPrs::~AnnMarkPrs() {}

void AnnMarkPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                         const quorvane::handle<Prs3d_Presentation>& thePrs,
                         Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0)
    return;
  thePrs->SetDisplayPriority(Graphic3d_DisplayPriority_Topmost);
  const quorvane::handle<Graphic3d_Group> aGroup =
    thePrs->NumberOfGroups() > 0 ? thePrs->Groups().First() : thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(myDrawer->PointAspect()->Aspect());
  quorvane::handle<Graphic3d_ArrayOfPoints> aPoints = new Graphic3d_ArrayOfPoints(1);
  aPoints->AddVertex(toShortReal(myPosition.X()), toShortReal(myPosition.Y()), toShortReal(myPosition.Z()));
  aGroup->AddPrimitiveArray(aPoints);
}
