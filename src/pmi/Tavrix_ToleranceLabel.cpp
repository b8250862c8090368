#include <Tavrix_ToleranceLabel.h>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_BorderTool.h>
#include <Tavrix_RectBound.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_TextManager.h>
#include <Tavrix_VisualizationTool.h>
#include <TopoDS_Builder.hxx>
#include <gp_Trsf.hxx>

namespace
{
  //! Half a row high, tan 40 degrees wide: the side triangles of add-on frames.
  const double THE_TRIANGLE_SLOPE = 1.5320888862379562;
  const double THE_TRIANGLE_SINE = 0.6427876096865393;
  const double THE_TRIANGLE_ANGLE = 0.6981317007977318;

  //! The glyph's one byte of the PMI font, read as its own code point.
  NCollection_Utf8String glyphOf(Tavrix_TypeOfTolerance theType)
  {
    return Tavrix_TextManagerBase::ReadableText(Tavrix_StringTool::ToleranceSymbol(theType).ToCString());
  }

  NCollection_Utf8String letterOf(char theLetter)
  {
    const char aText[2] = {theLetter, '\0'};
    return Tavrix_TextManagerBase::ReadableText(aText);
  }
}

Tavrix_ToleranceLabel::Tavrix_ToleranceLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                             const gp_Pnt& theLocation, bool theIsShapeMode)
: Tavrix_Label(theSettings, theLocation, theIsShapeMode)
{
}

TCollection_AsciiString& Tavrix_ToleranceLabel::TopLabel(int theIndex)
{
  if (theIndex < 0 || theIndex >= myTopRows.Length())
    throw Standard_ProgramError("Tavrix_ToleranceLabel::TopLabel(): input index out of bounds.");
  return myTopRows.ChangeValue(theIndex);
}

TCollection_AsciiString& Tavrix_ToleranceLabel::BottomLabel(int theIndex)
{
  if (theIndex < 0 || theIndex >= myBottomRows.Length())
    throw Standard_ProgramError("Tavrix_ToleranceLabel::BottomLabel(): input index out of bounds.");
  return myBottomRows.ChangeValue(theIndex);
}

void Tavrix_ToleranceLabel::WidthAndHeight(double& theWidth, double& theHeight, bool)
{
  Tavrix_Label::WidthAndHeight(theWidth, theHeight, false);
}

void Tavrix_ToleranceLabel::WidthAndHeight(const gp_Trsf& theTrsf, double& theWidth, double& theHeight, bool)
{
  double aWidth = 0.0, aHeight = 0.0;
  WidthAndHeight(aWidth, aHeight, false);
  const gp_Pnt anOrigin = gp::Origin().Transformed(theTrsf);
  const gp_Pnt aCorner = gp_Pnt(aWidth, aHeight, 0.0).Transformed(theTrsf);
  theWidth = std::abs(aCorner.X() - anOrigin.X());
  theHeight = std::abs(aCorner.Y() - anOrigin.Y());
}

std::vector<std::vector<NCollection_Utf8String>> Tavrix_ToleranceLabel::Compartments() const
{
  std::vector<std::vector<NCollection_Utf8String>> aRows;
  const double aFactor = LengthScaleFactor();
  for (NCollection_Vector<Tavrix_LabelItem>::Iterator aRow(myRows); aRow.More(); aRow.Next())
  {
    NCollection_Vector<NCollection_Utf8String> aStrings;
    aRow.Value().FillStrings(aFactor, aStrings);
    aRows.emplace_back(aStrings.begin(), aStrings.end());
  }
  return aRows;
}

std::vector<float> Tavrix_ToleranceLabel::ColumnWidths(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const
{
  std::vector<float> aWidths;
  const float aPadding = Padding();
  for (const std::vector<NCollection_Utf8String>& aRow : Compartments())
  {
    if (aRow.size() > aWidths.size())
      aWidths.resize(aRow.size(), 0.0f);
    for (size_t aColumn = 0; aColumn < aRow.size(); ++aColumn)
      aWidths[aColumn] = std::max(aWidths[aColumn], theManager->Width(aRow[aColumn]) + 2.0f * aPadding);
  }
  return aWidths;
}

float Tavrix_ToleranceLabel::addOnWidth(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const
{
  const float aPadding = Padding(), aSpacing = theManager->LineSpacing();
  const float aRowHeight = aSpacing + 2.0f * aPadding;
  float aWidest = 0.0f;
  bool hasFrames = false;
  for (NCollection_Vector<Tavrix_LabelItem>::Iterator aRow(myRows); aRow.More(); aRow.Next())
  {
    const Tavrix_LabelItem::Frames& aFrames = aRow.Value().myAdditionalFrames;
    if (aFrames.IsNull() || aFrames->IsEmpty())
      continue;
    hasFrames = true;
    float aWidth = myFrameLeftPadding;
    for (const Tavrix_AdditionalFrame& aFrame : *aFrames)
    {
      const NCollection_Utf8String aGlyph = glyphOf(aFrame.mySymbol), aLetter = letterOf(aFrame.myLetter);
      // A line spacing before each frame holds its decoration; empty cells
      // still take their padding, as drawn.
      aWidth += aSpacing + theManager->Width(aGlyph) + 2.0f * aPadding + theManager->Width(aLetter) + 2.0f * aPadding;
      if (aFrame.myKind == 3)
        aWidth += float(aRowHeight / THE_TRIANGLE_SLOPE * THE_TRIANGLE_SINE);
    }
    aWidest = std::max(aWidest, aWidth);
  }
  return hasFrames ? aWidest : 0.0f;
}

void Tavrix_ToleranceLabel::updateBoundingRect(bool theToUpdate)
{
  if (theToUpdate)
    SetToUpdate();
  if (!ToUpdate())
    return;
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  const std::vector<float> aColumns = ColumnWidths(aManager);
  myGridWidth = 0.0f;
  for (float aColumn : aColumns)
    myGridWidth += aColumn;
  const float anAddOn = addOnWidth(aManager);
  const float aRowHeight = aManager->LineSpacing() + 2.0f * Padding();
  const float aWidth = myGridWidth + anAddOn + (anAddOn > 1e-7f ? myFrameLeftPadding : 0.0f);
  const float aHeight = float(myRows.Length()) * aRowHeight;
  gp_Pnt aTopLeft = myIsShapeMode ? mySettings->myPlane.Location() : layoutOrigin();
  adjustTopLeft(aWidth, aHeight, aTopLeft);
  quorvane::handle<Tavrix_RectBound> aBound = quorvane::handle<Tavrix_RectBound>::DownCast(myBound);
  if (aBound.IsNull())
  {
    aBound = new Tavrix_RectBound();
    myBound = aBound;
  }
  aBound->Init(aTopLeft, mySettings->myPlane.YDirection(), mySettings->myPlane.XDirection(), aWidth, aHeight, 0.0f,
               0.0f);
  // Leaders at a side attach at the middle of the first row.
  aBound->myRowHeight = aRowHeight;
  myToUpdate = false;
}

void Tavrix_ToleranceLabel::adjustText(double theWidth, double theHeight, gp_Pnt& thePoint)
{
  const double aPadding = double(Padding());
  const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ(), anY = mySettings->myPlane.YDirection().XYZ();
  switch (mySettings->myHorizontalTextAlignment)
  {
    case 2: thePoint.ChangeCoord() += anX * (aPadding + theWidth); break;
    case 1: thePoint.ChangeCoord() += anX * (aPadding + theWidth / 2.0); break;
    case 0: thePoint.ChangeCoord() += anX * aPadding; break;
    default: break;
  }
  switch (mySettings->myVerticalTextAlignment)
  {
    case 1: thePoint.ChangeCoord() -= anY * (aPadding + theHeight / 2.0); break;
    case 0: thePoint.ChangeCoord() -= anY * theHeight; break;
    default: break;
  }
}

namespace
{
  //! Where the frame's pieces go: a compound in shape mode, else the frame's
  //! arrays (all cells and decorations in one group) and the structure's texts.
  struct FramePainter
  {
    bool IsShapeMode = false;
    gp_Ax2 Placement;
    TopoDS_Compound Compound;
    quorvane::handle<Tavrix_BRepTextManagerGen> Builder;
    quorvane::handle<Tavrix_TextManager> Manager;
    quorvane::handle<Graphic3d_Structure> Structure;
    quorvane::handle<Graphic3d_ArrayOfTriangles> Fills;
    quorvane::handle<Graphic3d_ArrayOfSegments> Borders;

    //! Arrays sized once for theCells cells and theFrames' decorations: filling them never reallocates.
    void Reserve(int theCells, const NCollection_Vector<Tavrix_LabelItem>& theRows)
    {
      int aTriangles = 0, aSegments = 0;
      for (NCollection_Vector<Tavrix_LabelItem>::Iterator aRow(theRows); aRow.More(); aRow.Next())
      {
        if (aRow.Value().myAdditionalFrames.IsNull())
          continue;
        for (const Tavrix_AdditionalFrame& aFrame : *aRow.Value().myAdditionalFrames)
        {
          static const int THE_TRIANGLES[] = {1, 0, 1, 2}, THE_SEGMENTS[] = {8, 48, 6, 12};
          if (aFrame.myKind >= 0 && aFrame.myKind <= 3)
          {
            aTriangles += THE_TRIANGLES[aFrame.myKind];
            aSegments += THE_SEGMENTS[aFrame.myKind];
          }
        }
      }
      Fills = new Graphic3d_ArrayOfTriangles(std::max(6 * theCells + 3 * aTriangles, 1));
      Borders = new Graphic3d_ArrayOfSegments(std::max(8 * theCells + aSegments, 1));
    }

    void Cell(const gp_Pnt& theTopLeft, double theWidth, double theHeight)
    {
      gp_Pnt aTopRight, aBottomLeft, aBottomRight;
      Tavrix_VisualizationTool::CalculateFrame(theTopLeft, Placement.XDirection(), Placement.YDirection(), theWidth,
                                               theHeight, aTopRight, aBottomLeft, aBottomRight);
      if (IsShapeMode)
      {
        TopoDS_Shape aFrame;
        Tavrix_VisualizationTool::AddFrame(aFrame, theTopLeft, aTopRight, aBottomLeft, aBottomRight);
        if (!aFrame.IsNull())
          TopoDS_Builder().Add(Compound, aFrame);
        return;
      }
      Tavrix_VisualizationTool::AddFrame(Fills, theTopLeft, aTopRight, aBottomLeft, aBottomRight);
      Tavrix_VisualizationTool::AddBorder(Borders, theTopLeft, aTopRight, aBottomLeft, aBottomRight);
    }

    void Text(const NCollection_Utf8String& theText, const gp_Pnt& theAnchor)
    {
      gp_Ax2 aPlacement = Placement;
      aPlacement.SetLocation(theAnchor);
      if (!IsShapeMode)
      {
        Manager->Text(Structure, theText, aPlacement);
        return;
      }
      TopoDS_Shape aText;
      if (Builder->BuildText(aText, theText, aPlacement))
        TopoDS_Builder().Add(Compound, aText);
    }

    void Triangle(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
    {
      if (IsShapeMode)
      {
        TopoDS_Shape aBorder;
        Tavrix_BorderTool::AddTriangularBorder(aBorder, theA, theB, theC);
        if (!aBorder.IsNull())
          TopoDS_Builder().Add(Compound, aBorder);
        return;
      }
      Tavrix_BorderTool::AddTriangularBorder(Borders, theA, theB, theC);
      Tavrix_BorderTool::AddTriangularArea(Fills, theA, theB, theC);
    }

    void Segment(const gp_Pnt& theA, const gp_Pnt& theB)
    {
      if (!IsShapeMode)
      {
        Borders->AddVertex(theA);
        Borders->AddVertex(theB);
      }
    }
  };

  gp_Pnt along(const gp_Pnt& thePoint, const gp_Dir& theDirection, double theLength)
  {
    return gp_Pnt(thePoint.XYZ() + theDirection.XYZ() * theLength);
  }

  //! The decoration of an add-on frame at the symbol cell's left edge, from theTop down theHeight.
  void decorate(FramePainter& thePainter, int theKind, const gp_Pnt& theTop, double theHeight, double theSpacing)
  {
    const gp_Dir& anX = thePainter.Placement.XDirection();
    const gp_Dir& anY = thePainter.Placement.YDirection();
    const gp_Pnt aBottom = along(theTop, anY, -theHeight);
    const gp_Pnt aMiddle((theTop.XYZ() + aBottom.XYZ()) / 2.0);
    if (theKind == 0)
    {
      const gp_Pnt aShaftEnd = along(aMiddle, anX, -0.3 * theSpacing);
      thePainter.Segment(aMiddle, aShaftEnd);
      thePainter.Triangle(along(aShaftEnd, anY, 0.2 * theSpacing), along(aShaftEnd, anY, -0.2 * theSpacing),
                          along(aMiddle, anX, -0.8 * theSpacing));
    }
    else if (theKind == 1)
    {
      const gp_Ax1 anAxis(along(aMiddle, anX, -0.3 * theSpacing), thePainter.Placement.Direction());
      gp_Pnt aPoint = aMiddle;
      for (int aStep = 0; aStep < 24; ++aStep)
      {
        const gp_Pnt aNext = aPoint.Rotated(anAxis, 2.0 * M_PI / 24.0);
        thePainter.Segment(aPoint, aNext);
        aPoint = aNext;
      }
    }
    else if (theKind == 2 || theKind == 3)
    {
      const gp_Dir aSide = anY.Rotated(gp_Ax1(gp::Origin(), thePainter.Placement.Direction()), THE_TRIANGLE_ANGLE);
      thePainter.Triangle(theTop, aBottom, along(aBottom, aSide, theHeight / THE_TRIANGLE_SLOPE));
    }
  }
}

void Tavrix_ToleranceLabel::internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                                            int, TopoDS_Shape& theShape)
{
  mySettings->myVerticalTextAlignment = 1;
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  FramePainter aPainter;
  aPainter.IsShapeMode = theIsShapeMode;
  if (!textTools(theIsShapeMode, theStructure, mySettings->myHorizontalTextAlignment,
                 mySettings->myVerticalTextAlignment, aPainter.Builder, aPainter.Manager)
      || (!theIsShapeMode && aDrawer.IsNull()))
    return;
  if (!theIsShapeMode)
    aDrawer->TextAspect()->Aspect()->SetTextZoomable(true);
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  aPainter.Structure = theStructure;
  aPainter.Placement = mySettings->myPlane;
  TopoDS_Builder().MakeCompound(aPainter.Compound);
  const quorvane::handle<Tavrix_Bound>& aBound = BoundingRect();
  const gp_Pnt aTopLeft = aBound->myTopLeft;
  const double aWidth = aBound->myWidth, aHeight = aBound->myHeight;
  const gp_Dir& anX = aPainter.Placement.XDirection();
  const gp_Dir& anY = aPainter.Placement.YDirection();
  const float aSpacing = aManager->LineSpacing();
  const double aRowHeight = aSpacing + 2.0 * Padding();
  const bool isFlipping = !theIsShapeMode && IsFlipping();
  const gp_Ax2 aFlipPlane(along(along(aTopLeft, anX, aWidth / 2.0), anY, -aHeight / 2.0), aPainter.Placement.Direction(),
                          anX);
  if (isFlipping)
    theStructure->CurrentGroup()->SetFlippingOptions(true, aFlipPlane);

  // The grid, column by column: each as wide as its widest compartment.
  const std::vector<std::vector<NCollection_Utf8String>> aRows = Compartments();
  int aCells = 0;
  for (int aRow = 0; aRow < myRows.Length(); ++aRow)
  {
    const Tavrix_LabelItem::Frames& aFrames = myRows.Value(aRow).myAdditionalFrames;
    aCells += int(aRows[size_t(aRow)].size()) + (aFrames.IsNull() ? 0 : 2 * aFrames->Length());
  }
  aPainter.Reserve(aCells, myRows);
  const std::vector<float> aColumns = ColumnWidths(aManager);
  double aLeft = 0.0;
  for (size_t aColumn = 0; aColumn < aColumns.size(); ++aColumn)
  {
    for (size_t aRow = 0; aRow < aRows.size(); ++aRow)
    {
      if (aColumn >= aRows[aRow].size())
        continue;
      const gp_Pnt aCell = along(along(aTopLeft, anX, aLeft), anY, -double(aRow) * aRowHeight);
      aPainter.Cell(aCell, aColumns[aColumn], aRowHeight);
      float aTextWidth = 0.0f, aTextHeight = 0.0f;
      aManager->Size(aRows[aRow][aColumn], aTextWidth, aTextHeight);
      gp_Pnt anAnchor = aCell;
      adjustText(aTextWidth, aTextHeight, anAnchor);
      aPainter.Text(aRows[aRow][aColumn], anAnchor);
    }
    aLeft += aColumns[aColumn];
  }

  // Add-on frames right of their row, advanced as measured.
  const gp_Pnt anAddOn = along(aTopLeft, anX, myGridWidth + myFrameLeftPadding + aSpacing);
  const double aPadding = Padding();
  for (int aRow = 0; aRow < myRows.Length(); ++aRow)
  {
    const Tavrix_LabelItem::Frames& aFrames = myRows.Value(aRow).myAdditionalFrames;
    if (aFrames.IsNull())
      continue;
    double anOffset = 0.0;
    for (const Tavrix_AdditionalFrame& aFrame : *aFrames)
    {
      const gp_Pnt aSymbolCell = along(along(anAddOn, anX, anOffset), anY, -double(aRow) * aRowHeight);
      const NCollection_Utf8String aGlyph = glyphOf(aFrame.mySymbol), aLetter = letterOf(aFrame.myLetter);
      const double aSymbolWidth = aManager->Width(aGlyph) + 2.0 * aPadding;
      aPainter.Cell(aSymbolCell, aSymbolWidth, aRowHeight);
      gp_Pnt anAnchor = aSymbolCell;
      adjustText(aSymbolWidth, aSpacing, anAnchor);
      aPainter.Text(aGlyph, anAnchor);
      decorate(aPainter, aFrame.myKind, aSymbolCell, aRowHeight, aSpacing);
      const gp_Pnt aLetterCell = along(aSymbolCell, anX, aSymbolWidth);
      const double aLetterWidth = aManager->Width(aLetter);
      aPainter.Cell(aLetterCell, aLetterWidth + 2.0 * aPadding, aRowHeight);
      anAnchor = aLetterCell;
      adjustText(aLetterWidth, aSpacing, anAnchor);
      aPainter.Text(aLetter, anAnchor);
      if (aFrame.myKind == 3)
      {
        const gp_Pnt aTop = along(aLetterCell, anX, aLetterWidth + 2.0 * aPadding);
        const gp_Pnt aBottom = along(aTop, anY, -aRowHeight);
        const gp_Dir aSide = anY.Rotated(gp_Ax1(gp::Origin(), aPainter.Placement.Direction()), -THE_TRIANGLE_ANGLE);
        aPainter.Triangle(aTop, aBottom, along(aBottom, aSide, aRowHeight / THE_TRIANGLE_SLOPE));
      }
      anOffset += aSymbolWidth + aLetterWidth + 2.0 * aPadding + aSpacing;
    }
  }

  // Text rows: the last added above sits on the frame; rows below go down in order.
  gp_Pnt aCursor = along(aTopLeft, anY, aRowHeight);
  for (int anIndex = myTopRows.Length() - 1; anIndex >= 0; --anIndex, aCursor = along(aCursor, anY, aRowHeight))
  {
    const NCollection_Utf8String aText(myTopRows.Value(anIndex).ToCString());
    gp_Pnt anAnchor = aCursor;
    adjustText(aManager->Width(aText), aSpacing, anAnchor);
    aPainter.Text(aText, anAnchor);
  }
  aCursor = along(aTopLeft, anY, -aHeight);
  for (int anIndex = 0; anIndex < myBottomRows.Length(); ++anIndex, aCursor = along(aCursor, anY, -aRowHeight))
  {
    const NCollection_Utf8String aText(myBottomRows.Value(anIndex).ToCString());
    gp_Pnt anAnchor = aCursor;
    adjustText(aManager->Width(aText), aSpacing, anAnchor);
    aPainter.Text(aText, anAnchor);
  }

  if (theIsShapeMode)
    theShape = aPainter.Compound;
  else
  {
    if (isFlipping)
      theStructure->CurrentGroup()->SetFlippingOptions(false, gp_Ax2());
    quorvane::handle<Graphic3d_AspectFillArea3d> aFill =
      new Graphic3d_AspectFillArea3d(*aDrawer->ShadingAspect()->Aspect());
    aFill->SetPolygonOffsets(Aspect_POM_Fill, 5.0f, 10.0f);
    aFill->SetShadingModel(Graphic3d_TOSM_UNLIT);
    const quorvane::handle<Graphic3d_Group> aGroup = theStructure->NewGroup();
    if (isFlipping)
      aGroup->SetFlippingOptions(true, aFlipPlane);
    aGroup->SetGroupPrimitivesAspect(aFill);
    if (aPainter.Fills->VertexNumber() > 0)
      aGroup->AddPrimitiveArray(aPainter.Fills);
    aGroup->SetPrimitivesAspect(aDrawer->LineAspect()->Aspect());
    if (aPainter.Borders->VertexNumber() > 0)
      aGroup->AddPrimitiveArray(aPainter.Borders);
    if (isFlipping)
      aGroup->SetFlippingOptions(false, gp_Ax2());
  }
  myOutline = new TColgp_HArray1OfPnt(1, 5);
  myOutline->SetValue(1, aTopLeft);
  myOutline->SetValue(2, along(aTopLeft, anY, -aHeight));
  myOutline->SetValue(3, along(along(aTopLeft, anX, aWidth), anY, -aHeight));
  myOutline->SetValue(4, along(aTopLeft, anX, aWidth));
  myOutline->SetValue(5, aTopLeft);
}
