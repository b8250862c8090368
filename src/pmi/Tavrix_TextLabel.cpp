#include <Tavrix_TextLabel.h>

#include <BRepLib_MakeEdge.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_BorderTool.h>
#include <Tavrix_CircleBound.h>
#include <Tavrix_RectBound.h>
#include <Tavrix_TextManager.h>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>

namespace
{
  //! The display mode that draws the frame's outline only.
  const int THE_OUTLINE_MODE = 100;

  gp_Pnt along(const gp_Pnt& thePoint, const gp_Dir& theDirection, double theLength)
  {
    return gp_Pnt(thePoint.XYZ() + theDirection.XYZ() * theLength);
  }
}

Tavrix_TextLabel::Tavrix_TextLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, bool theIsShapeMode)
: Tavrix_Label(theSettings, gp::Origin(), theIsShapeMode)
{
  mySettings->myHorizontalTextAlignment = 0;
  mySettings->myVerticalTextAlignment = 2;
}

void Tavrix_TextLabel::SetText(const TCollection_ExtendedString& theText)
{
  myText = theText;
  SetToUpdate();
}

void Tavrix_TextLabel::SetBorderType(Tavrix_TypeOfBorder theType)
{
  if (theType == myBorderType)
    return;
  myBound.Nullify();
  myBorderType = theType;
  SetToUpdate();
}

void Tavrix_TextLabel::SetCornerRadius(float theRadius)
{
  if (theRadius < 0.0f || std::isnan(theRadius))
    throw Standard_OutOfRange("Tavrix_TextLabel::SetCornerRadius: CornerRadius should be positive");
  myCornerRadius = theRadius;
}

void Tavrix_TextLabel::SetPadding(float thePadding)
{
  for (float& aPadding : myPaddings)
    aPadding = thePadding;
}

void Tavrix_TextLabel::updateBoundingRect(bool theToUpdate)
{
  if (theToUpdate)
    SetToUpdate();
  if (!ToUpdate())
    return;
  float aTextWidth = 0.0f, aTextHeight = 0.0f;
  TextManager()->Size(NCollection_Utf8String(myText.ToExtString()), aTextWidth, aTextHeight);
  const bool isScreen = mySettings->myIsParallelToScreen;
  const gp_Dir anX = isScreen ? gp::DX() : mySettings->myPlane.XDirection();
  const gp_Dir anY = isScreen ? gp::DY() : mySettings->myPlane.YDirection();
  const float aWidth = aTextWidth + myPaddings[0] + myPaddings[2];
  const float aHeight = aTextHeight + myPaddings[1] + myPaddings[3];
  gp_Pnt aTopLeft = myIsShapeMode || mySettings->myHasParent ? mySettings->myPlane.Location() : layoutOrigin();
  adjustTopLeft(aWidth, aHeight, aTopLeft);
  if (myBorderType == Tavrix_TOB_Circle)
  {
    if (myBound.IsNull())
      myBound = new Tavrix_CircleBound();
    // The square inscribed in the circle through the frame's corners.
    const float aSide = std::sqrt(aWidth * aWidth + aHeight * aHeight) * 0.5f / 0.70710677f;
    myBound->Init(aTopLeft, anY, anX, aSide, aSide, aTextWidth, aTextHeight);
  }
  else
  {
    quorvane::handle<Tavrix_RectBound> aBound = quorvane::handle<Tavrix_RectBound>::DownCast(myBound);
    if (aBound.IsNull())
    {
      aBound = new Tavrix_RectBound();
      myBound = aBound;
    }
    aBound->Init(aTopLeft, anY, anX, aWidth, aHeight, aTextWidth, aTextHeight);
    aBound->myCornerRadius = myCornerRadius;
    aBound->myRowHeight = aTextHeight;
  }
  myToUpdate = false;
}

void Tavrix_TextLabel::adjustTopLeft(double theWidth, double theHeight, gp_Pnt& thePoint)
{
  if (myBorderType != Tavrix_TOB_Circle)
  {
    Tavrix_Label::adjustTopLeft(theWidth, theHeight, thePoint);
    return;
  }
  const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ(), anY = mySettings->myPlane.YDirection().XYZ();
  const double aRadius = std::sqrt(theWidth * theWidth + theHeight * theHeight) * 0.5;
  const double aSide = aRadius / 0.7071067811865476;
  const int aHAlign = mySettings->myHorizontalTextAlignment, aVAlign = mySettings->myVerticalTextAlignment;
  const double aAcross = aVAlign == 1 ? 2.0 * aRadius : aSide, anUp = aHAlign == 1 ? 2.0 * aRadius : aSide;
  gp_XYZ aPoint = thePoint.XYZ();
  if (aHAlign == 2)
    aPoint -= anX * (aAcross / 2.0);
  else if (aHAlign == 0)
    aPoint += anX * (aAcross / 2.0);
  if (aVAlign == 3)
    aPoint -= anY * (anUp / 2.0 - double(TextManager()->LineSpacing()));
  else if (aVAlign == 2)
    aPoint -= anY * (anUp / 2.0);
  else if (aVAlign == 0)
    aPoint += anY * (anUp / 2.0);
  // From the circle's centre to the inscribed square's top-left corner.
  aPoint += anY * (aSide / 2.0) - anX * (aSide / 2.0);
  thePoint.SetXYZ(aPoint);
}

void Tavrix_TextLabel::adjustText(double theWidth, double theHeight, gp_Pnt& thePoint)
{
  const Tavrix_Bound& aBound = *myBound;
  const gp_Dir anX(aBound.myTopRight.XYZ() - aBound.myTopLeft.XYZ());
  const gp_Dir anY(aBound.myTopLeft.XYZ() - aBound.myBottomLeft.XYZ());
  if (mySettings->myHorizontalTextAlignment == 1)
    thePoint = along(thePoint, anX, theWidth / 2.0);
  else if (mySettings->myHorizontalTextAlignment == 2)
    thePoint = along(thePoint, anX, theWidth);
  thePoint = along(thePoint, anY, -theHeight / 2.0);
}

void Tavrix_TextLabel::internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                                       int theMode, TopoDS_Shape& theShape)
{
  quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder;
  quorvane::handle<Tavrix_TextManager> aViewer;
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  if (!textTools(theIsShapeMode, theStructure, mySettings->myHorizontalTextAlignment, theIsShapeMode ? 2 : 1,
                 aBuilder, aViewer)
      || (!theIsShapeMode && aDrawer.IsNull()))
    return;
  const quorvane::handle<Tavrix_Bound>& aBound = BoundingRect();
  const double aWidth = aBound->myWidth, aHeight = aBound->myHeight;
  const double aTextWidth = aBound->myTextWidth, aTextHeight = aBound->myTextHeight;
  const gp_Pnt aTopLeft = aBound->myTopLeft;
  const gp_Dir anX(aBound->myTopRight.XYZ() - aTopLeft.XYZ());
  const gp_Dir anY(aTopLeft.XYZ() - aBound->myBottomLeft.XYZ());
  const gp_Pnt aCentre = along(along(aTopLeft, anX, aWidth / 2.0), anY, -aHeight / 2.0);
  const double aSpacing = TextManager()->LineSpacing();
  const int aRows = aSpacing > 0.0 ? int(aTextHeight / aSpacing) : 0;
  const gp_Pnt aStart = myBorderType == Tavrix_TOB_Circle
                        ? along(along(aCentre, anY, aTextHeight / 2.0), anX, -aTextWidth / 2.0)
                        : along(along(aTopLeft, anX, myPaddings[0]), anY, -myPaddings[1]);
  const bool isOutlineMode = theMode == THE_OUTLINE_MODE;
  // The circle's frame is the circle's own box, as wide as the text block and its paddings.
  const double aFrameWidth = aTextWidth + myPaddings[0] + myPaddings[2];
  const double aFrameHeight = aTextHeight + myPaddings[1] + myPaddings[3];

  TopoDS_Compound aCompound;
  TopoDS_Builder aShapes;
  aShapes.MakeCompound(aCompound);
  quorvane::handle<Graphic3d_Group> aBorderGroup;
  if (!theIsShapeMode)
  {
    const quorvane::handle<Graphic3d_Group> aBackground = theStructure->NewGroup();
    const quorvane::handle<Prs3d_ShadingAspect>& aShading = aDrawer->ShadingAspect();
    aShading->Aspect()->SetPolygonOffsets(Aspect_POM_Fill, -5.0f, 10.0f);
    aBackground->SetGroupPrimitivesAspect(aShading->Aspect());
    if (!isOutlineMode && aShading->Aspect()->InteriorStyle() != Aspect_IS_EMPTY)
    {
      if (myBorderType == Tavrix_TOB_Rectangle || myBorderType == Tavrix_TOB_Table)
        Tavrix_BorderTool::AddRectangularArea(aBackground, aTopLeft, anX, anY, aWidth, aHeight, myCornerRadius);
      else if (myBorderType == Tavrix_TOB_Circle)
        Tavrix_BorderTool::AddCircularArea(aBackground, aTopLeft, anX, anY, aFrameWidth, aFrameHeight);
    }
    aBorderGroup = theStructure->NewGroup();
    aBorderGroup->SetGroupPrimitivesAspect(aDrawer->LineAspect()->Aspect());
  }
  TopoDS_Shape aBorder;
  if (myBorderType == Tavrix_TOB_None && isOutlineMode && !theIsShapeMode)
    Tavrix_BorderTool::AddRectangularBorder(aBorderGroup, myOutline, aTopLeft, anX, anY, aWidth, aHeight, myCornerRadius);
  else if (myBorderType == Tavrix_TOB_None)
  {
    // No frame: the text block itself is what picks.
    myOutline = new TColgp_HArray1OfPnt(0, 3);
    myOutline->SetValue(0, aStart);
    myOutline->SetValue(1, along(aStart, anX, aTextWidth));
    myOutline->SetValue(2, along(along(aStart, anX, aTextWidth), anY, -aTextHeight));
    myOutline->SetValue(3, along(aStart, anY, -aTextHeight));
    if (!theIsShapeMode)
      for (const gp_Pnt& aCorner : *myOutline)
        aBorderGroup->ChangeBoundingBox().Add(
          Graphic3d_Vec4(float(aCorner.X()), float(aCorner.Y()), float(aCorner.Z()), 1.0f));
  }
  else if (myBorderType == Tavrix_TOB_Circle)
  {
    if (theIsShapeMode)
      Tavrix_BorderTool::AddCircularBorder(aBorder, aTopLeft, anX, anY, aFrameWidth, aFrameHeight);
    else
      Tavrix_BorderTool::AddCircularBorder(aBorderGroup, myOutline, aTopLeft, anX, anY, aFrameWidth, aFrameHeight);
  }
  else
  {
    // A table is ruled between its text lines.
    for (int aRule = 1; myBorderType == Tavrix_TOB_Table && aRule < aRows; ++aRule)
    {
      const double aDepth = myPaddings[1] + float(aRule) * float(aSpacing);
      const gp_Pnt aLeft = along(aTopLeft, anY, -aDepth), aRight = along(aLeft, anX, aWidth);
      if (theIsShapeMode)
      {
        BRepLib_MakeEdge anEdge(aLeft, aRight);
        if (anEdge.IsDone())
          aShapes.Add(aCompound, anEdge.Edge());
        continue;
      }
      quorvane::handle<Graphic3d_ArrayOfSegments> aSegment = new Graphic3d_ArrayOfSegments(2);
      aSegment->AddVertex(aLeft);
      aSegment->AddVertex(aRight);
      aBorderGroup->AddPrimitiveArray(aSegment, true);
    }
    if (theIsShapeMode)
      Tavrix_BorderTool::AddRectangularBorder(aBorder, aTopLeft, anX, anY, aWidth, aHeight, myCornerRadius);
    else
      Tavrix_BorderTool::AddRectangularBorder(aBorderGroup, myOutline, aTopLeft, anX, anY, aWidth, aHeight,
                                              myCornerRadius);
  }
  if (!aBorder.IsNull())
    aShapes.Add(aCompound, aBorder);

  if (!isOutlineMode)
  {
    gp_Pnt anAnchor = aStart;
    adjustText(aTextWidth, aTextHeight, anAnchor);
    const bool isScreen = mySettings->myIsParallelToScreen;
    const gp_Ax2 anAxes(anAnchor, isScreen ? gp::DZ() : mySettings->myPlane.Direction(),
                        isScreen ? gp::DX() : mySettings->myPlane.XDirection());
    const NCollection_Utf8String aText(myText.ToExtString());
    if (theIsShapeMode)
    {
      TopoDS_Shape aGlyphs;
      if (aBuilder->BuildText(aGlyphs, aText, anAxes))
        aShapes.Add(aCompound, aGlyphs);
    }
    else
    {
      const quorvane::handle<Graphic3d_Group> aTextGroup = theStructure->NewGroup();
      const bool isFlipping = IsFlipping();
      if (isFlipping)
        aTextGroup->SetFlippingOptions(true, gp_Ax2(aCentre, mySettings->myPlane.Direction(),
                                                    mySettings->myPlane.XDirection()));
      aViewer->Text(theStructure, aText, anAxes);
      if (isFlipping)
        theStructure->CurrentGroup()->SetFlippingOptions(false, gp_Ax2());
    }
  }
  if (theIsShapeMode)
    theShape = aCompound;
}
