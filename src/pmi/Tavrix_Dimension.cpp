#include <Tavrix_Dimension.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_ShapeTool.h>
#include <Tavrix_TextManager.h>

Tavrix_Dimension::Tavrix_Dimension(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType,
                                   bool theIsTwoAttachment, const gp_Ax2& thePlane)
: Tavrix_Presentation(theName, theIsTwoAttachment),
  myTextPosition(gp::Origin())
{
  myLabel = new Tavrix_DimensionLabel(mySettings, theType, false);
  // The presentation's own plane setter: subclasses are not built yet.
  Tavrix_Presentation::SetPlane(thePlane);
  updateAspects();
}

Tavrix_TypeOfDimension Tavrix_Dimension::TypeOfDimension() const
{
  return TypeOf(myLabel);
}

Tavrix_TypeOfDimension Tavrix_Dimension::TypeOf(const quorvane::handle<Tavrix_Label>& theLabel)
{
  const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(theLabel);
  return aLabel.IsNull() ? Tavrix_TOD_None : aLabel->myTypeOfDimension;
}

void Tavrix_Dimension::SetTypeOfDimension(Tavrix_TypeOfDimension theType)
{
  const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(myLabel);
  if (aLabel.IsNull())
    return;
  aLabel->myTypeOfDimension = theType;
  aLabel->SetToUpdate();
}

bool Tavrix_Dimension::IsValid()
{
  recalculateParams();
  if (mySettings->myIsChanged)
    return false;
  const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(myLabel);
  return !aLabel.IsNull() && !aLabel->IsEmpty();
}

void Tavrix_Dimension::SetTextPosition(const gp_Pnt& thePosition, bool)
{
  Tavrix_Presentation::SetTextPosition(thePosition, false);
  myTextPosition = thePosition;
}

const gp_Pnt& Tavrix_Dimension::TextPosition() const
{
  return PlacedTextPosition(*this, myTextPosition, myPlacedPosition);
}

const gp_Pnt& Tavrix_Dimension::PlacedTextPosition(const Tavrix_PrsBase& theObject, const gp_Pnt& theGiven,
                                                   gp_Pnt& thePlaced)
{
  // Leaders (radial dimensions) keep the position they were given or computed.
  if (theObject.Settings()->myIsTextPositionSet
      || quorvane::handle<Tavrix_LinearSegments>::DownCast(theObject.Segments()).IsNull() || theObject.Label().IsNull())
    return theGiven;
  gp_Ax2 anAxes;
  theObject.Segments()->PlaceText(anAxes);
  theObject.Label()->SetPosition(anAxes);
  thePlaced = theObject.Settings()->myPlane.Location();
  return thePlaced;
}

void Tavrix_Dimension::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode)
{
  // Linear and angular lines only: the radial dimension computes its own way.
  if (quorvane::handle<Tavrix_LinearSegments>::DownCast(mySegments).IsNull())
    return;
  computeRoad(theManager, theStructure, theMode);
  if (!mySettings->myIsTextPositionSet && !theStructure->IsEmpty())
    myTextPosition = mySettings->myPlane.Location();
}

void Tavrix_Dimension::updateAspects()
{
  const Quantity_Color aColor = myDrawer->LineAspect()->Aspect()->Color();
  if (myDrawer->HasOwnArrowAspect())
    myDrawer->ArrowAspect()->SetColor(aColor);
  if (myDrawer->HasOwnPointAspect())
    myDrawer->PointAspect()->SetColor(aColor);
}

bool Tavrix_Dimension::CircleFromEdge(const TopoDS_Edge& theEdge, gp_Circ& theCircle, double& theFirst,
                                      double& theLast)
{
  return Tavrix_ShapeTool::CircleFromEdge(theEdge, theCircle, theFirst, theLast);
}

bool Tavrix_Dimension::toRecalculate()
{
  if (!mySettings->myIsChanged && HasSameResolution())
    return false;
  const quorvane::handle<Tavrix_TextManager> aManager = quorvane::handle<Tavrix_TextManager>::DownCast(myLabel->TextManager());
  if (aManager.IsNull())
    return false;
  mySettings->myComputedResolution = aManager->Resolution();
  return true;
}

void Tavrix_Dimension::finishRecalculation(int thePlacementResult)
{
  FinishRecalculation(*this, thePlacementResult);
}

void Tavrix_Dimension::FinishRecalculation(const Tavrix_PrsBase& theObject, int thePlacementResult)
{
  const quorvane::handle<Tavrix_PrsBaseParameters>& aSettings = theObject.Settings();
  aSettings->myHorizontalTextPlacement = thePlacementResult;
  aSettings->myIsChanged = false;
  int anAnchor = 0;
  if (LabelAnchor(aSettings->myVerticalTextPlacement, anAnchor))
  {
    aSettings->myVerticalTextAlignment = anAnchor;
    theObject.Label()->SetToUpdate();
  }
}

bool Tavrix_Dimension::LabelAnchor(int thePlacement, int& theAnchor)
{
  switch (thePlacement)
  {
    case 0:
      theAnchor = 2;
      return true;
    case 1:
      theAnchor = 1;
      return true;
    case 2:
    case 3:
      theAnchor = 0;
      return true;
    default:
      return false;
  }
}
