#include <Tavrix_RoundLabel.h>

#include <BRepLib_MakeEdge.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_BorderTool.h>
#include <Tavrix_CircleBound.h>
#include <Tavrix_TextManager.h>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>

Tavrix_RoundLabel::Tavrix_RoundLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                     const gp_Pnt& thePosition, bool theIsShapeMode)
: Tavrix_Label(theSettings, thePosition, theIsShapeMode),
  myValues(1, 0)
{
  mySettings->myPadding = 0.0f;
  storeAlignments();
}

void Tavrix_RoundLabel::storeAlignments()
{
  // Stored before the first bound, so that every bound is laid out as drawn.
  mySettings->myHorizontalTextAlignment = 1;
  mySettings->myVerticalTextAlignment = 2;
}

void Tavrix_RoundLabel::SetValue(double theValue)
{
  myValues = NCollection_Array1<double>(0, 0);
  myValues.SetValue(0, theValue);
}

void Tavrix_RoundLabel::SetValues(double theFirst, double theSecond)
{
  myValues = NCollection_Array1<double>(0, 1);
  myValues.SetValue(0, theFirst);
  myValues.SetValue(1, theSecond);
}

TCollection_ExtendedString Tavrix_RoundLabel::TopValue() const
{
  const double aFactor = LengthScaleFactor();
  switch (myValues.Length())
  {
    case 0:
      return myUpperText;
    case 1:
    {
      // The type of value is the UTF-8 diameter prefix, not a byte string.
      TCollection_ExtendedString aText(myTypeOfValue.ToCString(), true);
      aText += TCollection_ExtendedString(myValues.First() * aFactor);
      return aText;
    }
    case 2:
    {
      TCollection_ExtendedString aText(myValues.First() * aFactor);
      aText += "X";
      aText += TCollection_ExtendedString(myValues.Last() * aFactor);
      return aText;
    }
    default:
      return TCollection_ExtendedString();
  }
}

TCollection_ExtendedString Tavrix_RoundLabel::UpperRow() const
{
  return myUpperText.IsEmpty() ? TopValue() : myUpperText;
}

Tavrix_RoundLabel::Measures Tavrix_RoundLabel::measure() const
{
  Measures aMeasures;
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  aMeasures.Upper = NCollection_Utf8String(UpperRow().ToExtString());
  aMeasures.Lower = NCollection_Utf8String(myLowerText.ToExtString());
  aMeasures.Spacing = aManager->LineSpacing();
  aMeasures.MaxWidth = std::max(aManager->Width(aMeasures.Upper), aManager->Width(aMeasures.Lower));
  const float aPadding = Padding();
  const float aBoxWidth = aMeasures.MaxWidth + 2.0f * aPadding;
  const float aBoxHeight = 2.0f * aMeasures.Spacing + 2.0f * aPadding;
  aMeasures.Diameter = std::sqrt(double(aBoxWidth * aBoxWidth + aBoxHeight * aBoxHeight));
  return aMeasures;
}

double Tavrix_RoundLabel::Width(bool)
{
  const quorvane::handle<Tavrix_Bound>& aBound = BoundingRect();
  if (aBound.IsNull())
    return 0.0;
  return std::sqrt(double(aBound->myWidth * aBound->myWidth + aBound->myHeight * aBound->myHeight));
}

void Tavrix_RoundLabel::updateBoundingRect(bool theToUpdate)
{
  if (theToUpdate)
    SetToUpdate();
  if (!ToUpdate())
    return;
  const Measures aMeasures = measure();
  gp_Pnt aTopLeft = myIsShapeMode ? mySettings->myPlane.Location() : layoutOrigin();
  adjustTopLeft(aMeasures.MaxWidth, 2.0 * aMeasures.Spacing, aTopLeft);
  if (myBound.IsNull())
    myBound = new Tavrix_CircleBound();
  // The square whose circumscribed circle has the diameter.
  const float aSide = float(aMeasures.Diameter) * 0.5f / 0.70710677f;
  myBound->Init(aTopLeft, mySettings->myPlane.YDirection(), mySettings->myPlane.XDirection(), aSide, aSide,
                aMeasures.MaxWidth, 2.0f * aMeasures.Spacing);
  myToUpdate = false;
}

void Tavrix_RoundLabel::internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                                        int, TopoDS_Shape& theShape)
{
  storeAlignments();
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder;
  quorvane::handle<Tavrix_TextManager> aViewerManager;
  if (!textTools(theIsShapeMode, theStructure, Graphic3d_HTA_CENTER, Graphic3d_VTA_TOP, aBuilder, aViewerManager)
      || (!theIsShapeMode && aDrawer.IsNull()))
    return;
  const Measures aMeasures = measure();
  const double aPadding = Padding();
  const double aBoxWidth = aMeasures.MaxWidth + 2.0 * aPadding, aBoxHeight = 2.0 * aMeasures.Spacing + 2.0 * aPadding;
  const gp_Pnt aTopLeft = BoundingRect()->myTopLeft;
  const gp_Dir& anX = mySettings->myPlane.XDirection();
  const gp_Dir& anY = mySettings->myPlane.YDirection();
  const double aRadius = aMeasures.Diameter / 2.0;
  const gp_Pnt aCentre(aTopLeft.XYZ() + gp_Dir(anX.XYZ() - anY.XYZ()).XYZ() * aRadius);
  const gp_Pnt aLineStart(aCentre.XYZ() - anX.XYZ() * aRadius), aLineEnd(aCentre.XYZ() + anX.XYZ() * aRadius);

  TopoDS_Compound aCompound;
  TopoDS_Builder aShapes;
  aShapes.MakeCompound(aCompound);
  if (theIsShapeMode)
  {
    TopoDS_Shape aCircle;
    Tavrix_BorderTool::AddCircularBorder(aCircle, aTopLeft, anX, anY, aBoxWidth, aBoxHeight);
    if (!aCircle.IsNull())
      aShapes.Add(aCompound, aCircle);
    BRepLib_MakeEdge aLine(aLineStart, aLineEnd);
    if (aLine.IsDone())
      aShapes.Add(aCompound, aLine.Edge());
  }
  else
  {
    const quorvane::handle<Graphic3d_Group> aGroup = theStructure->NewGroup();
    Tavrix_BorderTool::AddCircularBorder(aGroup, myOutline, aTopLeft, anX, anY, aBoxWidth, aBoxHeight);
    const quorvane::handle<Prs3d_ShadingAspect>& aShading = aDrawer->ShadingAspect();
    if (!aShading.IsNull() && aShading->Aspect()->InteriorStyle() != Aspect_IS_EMPTY)
      Tavrix_BorderTool::AddCircularArea(aGroup, aTopLeft, anX, anY, aBoxWidth, aBoxHeight);
    quorvane::handle<Graphic3d_ArrayOfSegments> aLine = new Graphic3d_ArrayOfSegments(2);
    aLine->AddVertex(aLineStart);
    aLine->AddVertex(aLineEnd);
    aGroup->AddPrimitiveArray(aLine);
    if (!aShading.IsNull())
      aGroup->SetGroupPrimitivesAspect(aShading->Aspect());
    const quorvane::handle<Graphic3d_Group> aTextGroup = theStructure->NewGroup();
    if (IsFlipping())
      aTextGroup->SetFlippingOptions(true, gp_Ax2(aCentre, mySettings->myPlane.Direction(), anX));
  }

  gp_Ax2 aPlacement = mySettings->myPlane;
  const gp_Pnt anAnchors[2] = {gp_Pnt(aCentre.XYZ() + anY.XYZ() * aMeasures.Spacing), aCentre};
  const NCollection_Utf8String* aRows[2] = {&aMeasures.Upper, &aMeasures.Lower};
  for (int aRow = 0; aRow < 2; ++aRow)
  {
    if (aRows[aRow]->IsEmpty())
      continue;
    aPlacement.SetLocation(anAnchors[aRow]);
    if (!theIsShapeMode)
    {
      aViewerManager->Text(theStructure, *aRows[aRow], aPlacement);
      continue;
    }
    TopoDS_Shape aText;
    if (aBuilder->BuildText(aText, *aRows[aRow], aPlacement))
      aShapes.Add(aCompound, aText);
  }
  if (theIsShapeMode)
    theShape = aCompound;
  else if (IsFlipping())
    theStructure->CurrentGroup()->SetFlippingOptions(false, gp_Ax2());
}
