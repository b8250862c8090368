#include <Tavrix_SingleExtSegments.h>

#include <Standard_ProgramError.hxx>
#include <Tavrix_MultiLine.h>
#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
  const double THE_PARALLEL_TOL = 1e-12;

  bool isInPlane(const gp_Dir& theNormal, const gp_XYZ& theDirection)
  {
    return theDirection.Modulus() > THE_PARALLEL_TOL
        && std::abs(M_PI / 2.0 - theNormal.Angle(gp_Dir(theDirection))) <= THE_PARALLEL_TOL;
  }
}

Tavrix_SingleExtSegments::Tavrix_SingleExtSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                                   const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode)
: Tavrix_Segments(theSettings, theLabel, theIsShapeMode)
{
}

bool Tavrix_SingleExtSegments::IsValid()
{
  return isInPlane(mySettings->myPlane.Direction(), mySettings->myExtensionAlignment);
}

void Tavrix_SingleExtSegments::RecalculateParams()
{
  Tavrix_PrsBaseParameters& aSettings = *mySettings;
  myPlane = aSettings.myPlane;
  const gp_Dir& aNormal = myPlane.Direction();
  if (!isInPlane(aNormal, aSettings.myExtensionAlignment))
    throw Standard_ProgramError("Tavrix single extension segments: extension direction doesn't lie on working plane");
  const gp_Dir anExtension(aSettings.myExtensionAlignment);
  alignLabelVertically(aSettings.myVerticalTextPlacement);
  if (aSettings.myIsTextPositionSet)
  {
    const gp_Dir anX = aNormal.Crossed(anExtension.Crossed(aNormal));
    const gp_Dir anY = aNormal.Crossed(anX);
    gp_Trsf aToFrame;
    aToFrame.SetTransformation(gp_Ax3(myAttachmentPoint, aNormal, anX));
    const gp_Pnt aLocal = aSettings.myPlane.Location().Transformed(aToFrame);
    double aLx = aLocal.X(), aLy = aLocal.Y();
    const gp_Dir& aSide = aSettings.myIsTextAligned ? aSettings.myTextAlignment : anX;
    const double aZ = std::abs(aSettings.myMinimalFlyout) * std::cos(anY.Angle(aSide));
    // The label comes no closer to the extension line than an arrow's length.
    const double anArrow = aSettings.ArrowLength();
    if (anArrow + aZ > std::abs(aLy))
      aLy = aLy < 0.0 ? -(anArrow + aZ) : anArrow + aZ;
    aSettings.myHorizontalTextPlacement = aLy > 0.0 ? 0 : 2;
    myLeaderDirection = aLy > 0.0 ? anY : anY.Reversed();
    myExtensionDirection = aLx < -1e-7 ? anX.Reversed() : anX;
    myExtensionLength = std::abs(aLx);
    myLeaderLength = std::abs(aLy + aZ);
  }
  else
  {
    myExtensionDirection = anExtension;
    myLeaderDirection = aNormal.Crossed(anExtension);
    myExtensionLength = aSettings.myIsFlyoutFixed ? aSettings.myFlyout : aSettings.myMinimalFlyout;
    if (!aSettings.myIsTextOffsetFixed)
      myLeaderLength = 0.0;
    if (aSettings.myHorizontalTextPlacement == 2)
      myLeaderDirection.Reverse();
  }
  alignLabelToSide(aSettings.myHorizontalTextPlacement);
}

gp_Pnt Tavrix_SingleExtSegments::extensionEnd() const
{
  return gp_Pnt(myAttachmentPoint.XYZ()
                + myExtensionDirection.XYZ() * (myExtensionLength + mySettings->myExtensionOvershoot));
}

void Tavrix_SingleExtSegments::PlaceText(gp_Ax2& theAxes)
{
  const gp_Dir aSide = mySettings->myHorizontalTextPlacement == 2 ? myLeaderDirection : myLeaderDirection.Reversed();
  const gp_Dir aNormal = myLabel.IsNull() ? mySettings->myPlane.Direction() : myLabel->Settings()->myPlane.Direction();
  const gp_Dir anX = aNormal.CrossCrossed(aSide, aNormal);
  const gp_Pnt aLocation(extensionEnd().XYZ() + myLeaderDirection.XYZ() * myLeaderLength);
  theAxes = gp_Ax2(aLocation, aNormal, anX);
}

void Tavrix_SingleExtSegments::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                       const quorvane::handle<PrsMgr_PresentationManager>&,
                                       const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  if (theMode < 0 || !IsValid())
    return;
  const quorvane::handle<Tavrix_MultiLine> aLine = multiLine();
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const quorvane::handle<Tavrix_Arrow> aNone;
  const gp_Pnt anEnd = extensionEnd();
  aLine->AddEdge(myAttachmentPoint, anEnd, aNone, aNone);
  const gp_Pnt aTextPoint(anEnd.XYZ() + myLeaderDirection.XYZ() * myLeaderLength);
  aLine->AddEdge(anEnd, aTextPoint, new Tavrix_Arrow(anEnd, mySettings), aNone);
  if (aSettings.myVerticalTextPlacement != 1 && aSettings.myToDrawTextUnderline && !myLabel.IsNull())
  {
    gp_Dir anUnder = myLeaderDirection;
    if (aSettings.myIsTextAligned)
      anUnder = aSettings.myTextAlignment.Dot(myLeaderDirection) < 0.0 ? aSettings.myTextAlignment.Reversed()
                                                                       : aSettings.myTextAlignment;
    const quorvane::handle<Tavrix_Bound>& aBound = myLabel->BoundingRect();
    const double aWidth = aBound.IsNull() ? 0.0 : double(aBound->myWidth);
    aLine->AddEdge(aTextPoint, false, gp::Origin(), gp_Pnt(aTextPoint.XYZ() + anUnder.XYZ() * aWidth), true,
                   aTextPoint, aNone, aNone);
  }
  aLine->Compute(theObject, theStructure, theMode, aSettings.myDrawer, aSettings.myPlane, !aSettings.IsZoomable());
}
