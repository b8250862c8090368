#include <Tavrix_TextLabel.h>

#include <BRepLib_MakeEdge.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangleStrips.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Standard_ProgramError.hxx>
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

void Tavrix_TextLabel::BindIcon(int theIndex, const TCollection_AsciiString& theImagePath)
{
  if (theIndex < 0)
    throw Standard_ProgramError("Tavrix_TextLabel::BindIcon: invalid index");
  quorvane::handle<Graphic3d_Texture2Dmanual> aTexture = new Graphic3d_Texture2Dmanual(theImagePath);
  if (aTexture->IsDone())
    myIcons.Bind(double(theIndex), aTexture);
}

quorvane::handle<Graphic3d_Texture2Dmanual> Tavrix_TextLabel::FindIcon(int theIndex) const
{
  if (theIndex < 0)
    throw Standard_ProgramError("Tavrix_TextLabel::FindIcon: invalid index");
  const quorvane::handle<Graphic3d_Texture2Dmanual>* anIcon = myIcons.Seek(double(theIndex));
  return anIcon != nullptr ? *anIcon : quorvane::handle<Graphic3d_Texture2Dmanual>();
}

double Tavrix_TextLabel::IconWidth() const
{
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  return 2.0 * double(aManager->LineSpacing()) - double(aManager->Ascender());
}

void Tavrix_TextLabel::drawIcons(const quorvane::handle<Graphic3d_Structure>& theStructure, const gp_Pnt& theColumnTop,
                                 const gp_Dir& theX, const gp_Dir& theY, int theRows, double theFrameHeight)
{
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  const double aSpacing = aManager->LineSpacing(), anAscender = aManager->Ascender();
  const double aGap = aSpacing - anAscender;
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  for (int aRow = 0; aRow < theRows; ++aRow)
  {
    const quorvane::handle<Graphic3d_Texture2Dmanual> anIcon = FindIcon(aRow);
    if (anIcon.IsNull())
      continue;
    // A square of the ascender's side in the middle of its row, a half gap in from the column's edge.
    const gp_Pnt aCorner = along(along(theColumnTop, theX, aGap / 2.0), theY, -(aGap / 2.0 + aRow * aSpacing));
    quorvane::handle<Graphic3d_ArrayOfTriangleStrips> aSquare =
      new Graphic3d_ArrayOfTriangleStrips(4, 0, false, false, false, true);
    aSquare->AddVertex(aCorner, gp_Pnt2d(0.0, 1.0));
    aSquare->AddVertex(along(aCorner, theY, -anAscender), gp_Pnt2d(0.0, 0.0));
    aSquare->AddVertex(along(aCorner, theX, anAscender), gp_Pnt2d(1.0, 1.0));
    aSquare->AddVertex(along(along(aCorner, theY, -anAscender), theX, anAscender), gp_Pnt2d(1.0, 0.0));
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect =
      new Graphic3d_AspectFillArea3d(*aDrawer->ShadingAspect()->Aspect());
    anIcon->SetAnisoFilter(Graphic3d_LOTA_QUALITY);
    anIcon->DisableRepeat();
    anIcon->DisableModulate();
    // Icons show their own colours, whatever the light.
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
    anAspect->SetInteriorColor(Quantity_NOC_WHITE);
    anAspect->SetTextureMap(anIcon);
    anAspect->SetTextureMapOn();
    const quorvane::handle<Graphic3d_Group> aGroup = theStructure->NewGroup();
    aGroup->SetGroupPrimitivesAspect(anAspect);
    aGroup->AddPrimitiveArray(aSquare, true);
  }
  // The separator between the icons and the text, the frame's height long.
  const gp_Pnt aTop = along(theColumnTop, theX, aGap + anAscender);
  quorvane::handle<Graphic3d_ArrayOfSegments> aSeparator = new Graphic3d_ArrayOfSegments(2);
  aSeparator->AddVertex(aTop);
  aSeparator->AddVertex(along(aTop, theY, -theFrameHeight));
  const quorvane::handle<Graphic3d_Group> aGroup = theStructure->NewGroup();
  aGroup->SetGroupPrimitivesAspect(aDrawer->LineAspect()->Aspect());
  aGroup->AddPrimitiveArray(aSeparator);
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
  const float aWidth = aTextWidth + myPaddings[0] + myPaddings[2] + (HasIcons() ? float(IconWidth()) : 0.0f);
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
  // With icons the text block starts right of their column.
  const double anIconWidth = HasIcons() ? IconWidth() : 0.0;
  const gp_Pnt aBlockStart = myBorderType == Tavrix_TOB_Circle
                             ? along(along(aCentre, anY, aTextHeight / 2.0), anX, -(aTextWidth + anIconWidth) / 2.0)
                             : along(along(aTopLeft, anX, myPaddings[0]), anY, -myPaddings[1]);
  const gp_Pnt aStart = along(aBlockStart, anX, anIconWidth);
  const bool isOutlineMode = theMode == THE_OUTLINE_MODE;
  // The circle's frame is the circle's own box, as wide as the text block and its paddings.
  const double aFrameWidth = aTextWidth + anIconWidth + myPaddings[0] + myPaddings[2];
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
    const double aBlockWidth = aTextWidth + anIconWidth;
    myOutline = new TColgp_HArray1OfPnt(0, 3);
    myOutline->SetValue(0, aBlockStart);
    myOutline->SetValue(1, along(aBlockStart, anX, aBlockWidth));
    myOutline->SetValue(2, along(along(aBlockStart, anX, aBlockWidth), anY, -aTextHeight));
    myOutline->SetValue(3, along(aBlockStart, anY, -aTextHeight));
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
  if (!theIsShapeMode && HasIcons())
    drawIcons(theStructure, aBlockStart, anX, anY, aRows, aTextHeight);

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
