#include <Tavrix_PrsBaseParameters.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <gp_Trsf.hxx>

#include <cmath>

Tavrix_PrsBaseParameters::Tavrix_PrsBaseParameters(bool theIsTwoAttachment)
: myPlane(gp::Origin(), gp::DZ(), gp::DX()),
  myIsTwoAttachment(theIsTwoAttachment),
  myTextAlignment(gp::DX()),
  myExtensionAlignment(1.0, 0.0, 0.0)
{
}

void Tavrix_PrsBaseParameters::SetTextAngle(double theDegrees)
{
  if (theDegrees > 180.0 || theDegrees < -180.0)
    throw Standard_ProgramError("Tavrix_PrsBaseParameters::SetTextAngle: input angle should be in bounds [-180, 180] degrees");
  if (std::abs(theDegrees) < 1e-7)
  {
    myIsTextAligned = false;
    myTextAlignment = gp::DX();
  }
  else
  {
    myIsTextAligned = true;
    gp_Trsf aRotation;
    aRotation.SetRotation(gp_Ax1(gp::Origin(), myPlane.Direction()), theDegrees * M_PI / 180.0);
    myTextAlignment = myPlane.XDirection().Transformed(aRotation);
  }
  myIsChanged = true;
}

void Tavrix_PrsBaseParameters::SetTextPosition(const gp_Pnt&, bool)
{
  myIsChanged = true;
  myIsTextPositionSet = true;
  myIsFlyoutFixed = false;
  myIsTextOffsetFixed = false;
  myTextOffset = 0.0;
  myFlyout = 0.0;
}

void Tavrix_PrsBaseParameters::SetPlane(const gp_Ax2& thePlane)
{
  if (myIsTextAligned)
  {
    gp_Ax3 anOld(myPlane);
    gp_Ax3 aNew(thePlane);
    anOld.SetLocation(gp::Origin());
    aNew.SetLocation(gp::Origin());
    gp_Trsf aToOwnAxes, aFromOwnAxes;
    aToOwnAxes.SetTransformation(gp::XOY(), anOld);
    aFromOwnAxes.SetTransformation(aNew, gp::XOY());
    myTextAlignment = myTextAlignment.Transformed(aToOwnAxes).Transformed(aFromOwnAxes);
  }
  myIsChanged = true;
}

void Tavrix_PrsBaseParameters::SetTextAligned(const gp_Dir& theDirection)
{
  myIsTextAligned = true;
  myTextAlignment = theDirection;
  if (std::abs(M_PI / 2.0 - theDirection.Angle(myPlane.Direction())) > 1e-12)
    throw Standard_ProgramError("Tavrix_PrsBase: text alignment direction should be normal to dimension plane normal.\n");
}

void Tavrix_PrsBaseParameters::SetFont(const TCollection_AsciiString& theName)
{
  if (theName.IsEqual(myFontName))
    return;
  myFontName = theName;
  initTextBuilder();
}

void Tavrix_PrsBaseParameters::SetFontHeight(double theHeight)
{
  if (std::abs(theHeight - myFontHeight) < 1e-7)
    return;
  myFontHeight = theHeight;
  initTextBuilder();
}

void Tavrix_PrsBaseParameters::SetParameters(const quorvane::handle<Tavrix_Parameters>& theParameters)
{
  if (theParameters.IsNull())
    return;
  myParameters = theParameters;
  myDrawer = theParameters->Drawer();
}

void Tavrix_PrsBaseParameters::initTextBuilder()
{
  if (Tavrix_BRepTextManagerGen* aBuilder = dynamic_cast<Tavrix_BRepTextManagerGen*>(myTextBuilder.get()))
    aBuilder->Init(myFontName.ToCString(), myFontAspect, myFontHeight, myComputedResolution);
}

quorvane::handle<Prs3d_ArrowAspect> Tavrix_PrsBaseParameters::ArrowAspect() const
{
  if (!myArrowAspect.IsNull() || myDrawer.IsNull())
    return myArrowAspect;
  return myDrawer->ArrowAspect();
}

quorvane::handle<Prs3d_PointAspect> Tavrix_PrsBaseParameters::PointAspect() const
{
  if (!myPointAspect.IsNull() || myDrawer.IsNull())
    return myPointAspect;
  return myDrawer->PointAspect();
}

double Tavrix_PrsBaseParameters::ArrowLength() const
{
  const quorvane::handle<Prs3d_ArrowAspect> anAspect = ArrowAspect();
  return anAspect.IsNull() ? myArrowLength : anAspect->Length();
}

double Tavrix_PrsBaseParameters::ArrowAngle() const
{
  const quorvane::handle<Prs3d_ArrowAspect> anAspect = ArrowAspect();
  return anAspect.IsNull() ? myArrowAngle : anAspect->Angle();
}
