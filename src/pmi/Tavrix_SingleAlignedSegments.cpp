#include <Tavrix_SingleAlignedSegments.h>

#include <Tavrix_Dot.h>
#include <Tavrix_MultiLine.h>
#include <Tavrix_PositionTool.h>
#include <gp_Lin.hxx>

#include <cmath>

Tavrix_SingleAlignedSegments::Tavrix_SingleAlignedSegments(
  const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, const quorvane::handle<Tavrix_Label>& theLabel,
  bool theIsShapeMode)
: Tavrix_Segments(theSettings, theLabel, theIsShapeMode)
{
}

quorvane::handle<Tavrix_Arrow> Tavrix_SingleAlignedSegments::arrow(Tavrix_TypeOfArrow theKind) const
{
  switch (theKind)
  {
    case Tavrix_TOA_Arrow:
      return new Tavrix_Arrow(gp::Origin(), mySettings);
    case Tavrix_TOA_Dot:
      return new Tavrix_Dot(gp::Origin(), mySettings);
    default:
      return quorvane::handle<Tavrix_Arrow>();
  }
}

gp_Pnt Tavrix_SingleAlignedSegments::LocateText(const gp_Pnt& thePoint) const
{
  const gp_XYZ& anAlignment = mySettings->myExtensionAlignment;
  if (anAlignment.Modulus() <= 1e-12)
    return thePoint;
  return Tavrix_PositionTool::ProjectPointOnLine(thePoint, gp_Lin(myAttachmentPoint, gp_Dir(anAlignment)));
}

void Tavrix_SingleAlignedSegments::RecalculateParams()
{
  Tavrix_PrsBaseParameters& aSettings = *mySettings;
  alignLabelVertically(aSettings.myVerticalTextPlacement);
  if (aSettings.myIsTextPositionSet)
  {
    const gp_Dir& aSide = aSettings.myIsTextAligned ? aSettings.myTextAlignment : aSettings.myPlane.XDirection();
    const gp_XYZ anOffset = aSettings.myPlane.Location().XYZ() - myAttachmentPoint.XYZ();
    aSettings.myHorizontalTextPlacement = anOffset.Dot(aSide.XYZ()) > 0.0 ? 2 : 0;
  }
  alignLabelToSide(aSettings.myHorizontalTextPlacement);
}

void Tavrix_SingleAlignedSegments::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                           const quorvane::handle<PrsMgr_PresentationManager>&,
                                           const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  if (theMode < 0)
    return;
  const quorvane::handle<Tavrix_MultiLine> aLine = multiLine();
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const gp_Pnt aLabelOrigin = myLabel.IsNull() ? aSettings.myPlane.Location() : myLabel->Settings()->myPlane.Location();
  // A label on its attachment point has no leader; one not finite has no place.
  if (myAttachmentPoint.SquareDistance(aLabelOrigin) < 1e-7 * 1e-7
      || !std::isfinite(myAttachmentPoint.SquareDistance(aLabelOrigin)))
    return;
  const quorvane::handle<Tavrix_Arrow> aNone;
  aLine->AddEdge(myAttachmentPoint, aLabelOrigin, arrow(myArrowKind), aNone);
  const gp_Dir anUnder =
    aSettings.myIsTextAligned ? aSettings.myTextAlignment : gp_Dir(aLabelOrigin.XYZ() - myAttachmentPoint.XYZ());
  if (aSettings.myVerticalTextPlacement != 1 && aSettings.myToDrawTextUnderline && !myLabel.IsNull())
  {
    const gp_Pnt anEnd(aLabelOrigin.XYZ() + anUnder.XYZ() * myLabel->Width(true));
    aLine->AddEdge(aLabelOrigin, false, gp::Origin(), anEnd, true, aLabelOrigin, aNone, aNone);
  }
  aLine->Compute(theObject, theStructure, theMode, aSettings.myDrawer, aSettings.myPlane, !aSettings.IsZoomable());
}
