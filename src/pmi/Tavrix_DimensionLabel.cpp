#include <Tavrix_DimensionLabel.h>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_RectBound.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_TextManager.h>
#include <Tavrix_VisualizationTool.h>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>

namespace
{
  enum Piece
  {
    Piece_Main,
    Piece_Signs,
    Piece_Values,
    Piece_Modifier,
    Piece_Note
  };

  TCollection_ExtendedString num(double theValue) { return TCollection_ExtendedString(theValue); }

  NCollection_Utf8String utf8(const TCollection_ExtendedString& theText)
  {
    return NCollection_Utf8String(theText.ToExtString());
  }
}

Tavrix_DimensionLabel::Tavrix_DimensionLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                             Tavrix_TypeOfDimension theType, bool theIsShapeMode)
: Tavrix_Label(theSettings, gp::Origin(), theIsShapeMode),
  myTypeOfDimension(theType)
{
  mySettings->SetPadding(2.0f);
}

double Tavrix_DimensionLabel::LengthScaleFactor() const
{
  return myTypeOfDimension == Tavrix_TOD_Angle ? 1.0 : Tavrix_Label::LengthScaleFactor();
}

void Tavrix_DimensionLabel::getStrings(NCollection_Utf8String* theMain, NCollection_Utf8String* theSigns,
                                       NCollection_Utf8String* theValues, NCollection_Utf8String* theModifier,
                                       NCollection_Utf8String* theNote) const
{
  const double aFactor = LengthScaleFactor();
  const TCollection_ExtendedString aDegree =
    myTypeOfDimension == Tavrix_TOD_Angle ? TCollection_ExtendedString(char16_t(0x00B0)) : TCollection_ExtendedString();

  TCollection_ExtendedString aMain = myPlaces;
  if (!aMain.IsEmpty())
    aMain += " ";
  if (mySymbol == '.')
    aMain += TCollection_ExtendedString(Tavrix_StringTool::DefaultDimensionSymbol(myTypeOfDimension).ToCString(), true);
  else
    aMain += TCollection_ExtendedString(TCollection_AsciiString(mySymbol).ToCString(), false);
  if (myValueKind != 2)
  {
    aMain += num((myValueKind == 4 ? myUpperValue : myValue) * aFactor);
    aMain += aDegree;
  }

  TCollection_ExtendedString aSigns, aValues;
  switch (myValueKind)
  {
    case 1:
    {
      if (std::abs(std::abs(myUpperTolerance) - std::abs(myLowerTolerance)) < 1e-6)
      {
        aSigns = TCollection_ExtendedString(char16_t(0x00B1));
        aValues = num(myUpperTolerance * aFactor) + aDegree;
        break;
      }
      const double anUpper = std::abs(myUpperTolerance * aFactor), aLower = std::abs(myLowerTolerance * aFactor);
      const bool hasUpper = anUpper > 1e-7, hasLower = aLower > 1e-7;
      if (myIsOneLineTolerance)
      {
        aValues = TCollection_ExtendedString(hasUpper ? "+" : "") + num(anUpper) + aDegree + "/";
        aValues += TCollection_ExtendedString(hasLower ? "-" : "") + num(aLower) + aDegree;
      }
      else
      {
        // A blank keeps the other line in place when only one deviation is written.
        aSigns = TCollection_ExtendedString(hasUpper ? "+" : (hasLower ? " " : "")) + "\n";
        aSigns += TCollection_ExtendedString(hasLower ? "-" : (hasUpper ? " " : ""));
        aValues = num(anUpper) + aDegree + "\n" + num(aLower) + aDegree;
      }
      break;
    }
    case 2:
      aValues = num(myUpperValue * aFactor) + aDegree + "\n" + num(myValue * aFactor) + aDegree;
      break;
    case 3: aValues = "avr."; break;
    case 4: aValues = "max."; break;
    case 5: aValues = "min."; break;
    default: break;
  }

  if (theMain != nullptr)
    *theMain = utf8(aMain);
  if (theSigns != nullptr)
    *theSigns = utf8(aSigns);
  if (theValues != nullptr)
    *theValues = utf8(aValues);
  if (theModifier != nullptr)
    *theModifier = utf8(myModifier);
  if (theNote != nullptr)
    *theNote = utf8(myNote);
}

Tavrix_DimensionLabel::Measures Tavrix_DimensionLabel::measure(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const
{
  Measures aResult;
  NCollection_Utf8String* aTexts = aResult.Texts;
  getStrings(&aTexts[Piece_Main], &aTexts[Piece_Signs], &aTexts[Piece_Values], &aTexts[Piece_Modifier],
             &aTexts[Piece_Note]);
  aResult.MainWidth = theManager->Width(aTexts[Piece_Main]);
  aResult.ModifierWidth = theManager->Width(aTexts[Piece_Modifier]);
  aResult.SignsWidth = theManager->Width(aTexts[Piece_Signs]);
  theManager->Size(aTexts[Piece_Values], aResult.ValuesWidth, aResult.ValuesHeight);
  theManager->Size(aTexts[Piece_Note], aResult.NoteWidth, aResult.NoteHeight);
  return aResult;
}

void Tavrix_DimensionLabel::updateBoundingRect(bool theToUpdate)
{
  if (theToUpdate)
    SetToUpdate();
  if (!ToUpdate())
    return;
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
  myMeasures = measure(aManager);
  const Measures& aMeasures = myMeasures;
  const float aSpacing = aManager->LineSpacing();
  const float aTextWidth =
    std::max(aMeasures.MainWidth + aMeasures.SignsWidth + aMeasures.ValuesWidth + aMeasures.ModifierWidth,
             aMeasures.NoteWidth);
  const float aTextHeight = std::max(aSpacing, aMeasures.ValuesHeight) + aMeasures.NoteHeight;
  const float aPadding = Padding();
  const float aWidth = aTextWidth + 2.0f * aPadding;
  const float aHeight = aTextHeight + 2.0f * aPadding;

  gp_Pnt aTopLeft = layoutOrigin();
  adjustTopLeft(aWidth, aHeight, aTopLeft);
  if (myBound.IsNull())
    myBound = new Tavrix_RectBound();
  myBound->Init(aTopLeft, mySettings->myPlane.YDirection(), mySettings->myPlane.XDirection(), aWidth, aHeight,
                aTextWidth, aTextHeight);
  myToUpdate = false;
}

void Tavrix_DimensionLabel::anchors(const Measures& theMeasures, float theLineSpacing, float theDescender,
                                    const gp_Pnt& theBase, gp_Pnt theAnchors[5]) const
{
  const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ();
  const gp_XYZ anY = mySettings->myPlane.YDirection().XYZ();
  const double aPadding = double(Padding());
  const double aWidth = myBound->myWidth;
  const double aW1 = theMeasures.MainWidth, aW2 = theMeasures.SignsWidth, aW3 = theMeasures.ValuesWidth;
  const double aW4 = theMeasures.ModifierWidth, aH3 = theMeasures.ValuesHeight, aH5 = theMeasures.NoteHeight;
  // Offsets of the four first-line pieces along X from the base.
  double anOffsets[4] = {0.0, 0.0, 0.0, 0.0};
  switch (mySettings->myHorizontalTextAlignment)
  {
    case 0:
      anOffsets[0] = aPadding;
      anOffsets[1] = aPadding + aW1;
      anOffsets[2] = aPadding + aW1 + aW2;
      anOffsets[3] = aPadding + aW1 + aW2 + aW3;
      break;
    case 1:
      anOffsets[0] = (2.0 * aPadding + aW1 - aWidth) / 2.0;
      anOffsets[1] = anOffsets[0] + (aW1 + aW2) / 2.0;
      anOffsets[2] = anOffsets[1] + (aW2 + aW3) / 2.0;
      anOffsets[3] = anOffsets[2] + (aW3 + aW4) / 2.0;
      break;
    case 2:
      anOffsets[0] = -(aWidth - aPadding - aW1);
      anOffsets[1] = -(aWidth - aPadding - aW1 - aW2);
      anOffsets[2] = -(aWidth - aPadding - aW1 - aW2 - aW3);
      anOffsets[3] = -(aWidth - aPadding - aW1 - aW2 - aW3 - aW4);
      break;
    default: break;
  }
  // A tolerance block higher than a line lifts the main text and the
  // modifier to its middle.
  const double aLift = aH3 > double(theLineSpacing) ? (aH3 - double(theLineSpacing)) / 2.0 : 0.0;
  double aFirstLine = 0.0, aColumns = 0.0, aNote = 0.0;
  switch (mySettings->myVerticalTextAlignment)
  {
    case 2:
    case 3:
      aFirstLine = -(aPadding + aLift);
      aColumns = -aPadding;
      aNote = -(aH3 + aPadding);
      break;
    case 1:
      aFirstLine = aColumns = aH5;
      aNote = -aH3;
      break;
    case 0:
    {
      const double anE = aPadding - double(theDescender) + aH5;
      aFirstLine = anE + aLift;
      aColumns = anE;
      break;
    }
    default: break;
  }
  const double aVertical[4] = {aFirstLine, aColumns, aColumns, aFirstLine};
  for (int i = 0; i < 4; ++i)
    theAnchors[i] = gp_Pnt(theBase.XYZ() + anX * anOffsets[i] + anY * aVertical[i]);
  theAnchors[Piece_Note] = gp_Pnt(theBase.XYZ() + anY * aNote);
}

void Tavrix_DimensionLabel::internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                                            int, TopoDS_Shape& theShape)
{
  quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder;
  quorvane::handle<Tavrix_TextManager> aViewerManager;
  if (!textTools(theIsShapeMode, theStructure, mySettings->myHorizontalTextAlignment,
                 mySettings->myVerticalTextAlignment, aBuilder, aViewerManager))
    return;
  const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();

  gp_Ax2 aPlacement = mySettings->myPlane;
  aPlacement.SetLocation(theIsShapeMode ? mySettings->myPlane.Location() : layoutOrigin());
  // Measured once per layout: a long text costs one measurement.
  const quorvane::handle<Tavrix_Bound>& aBound = BoundingRect();
  const Measures& aMeasures = myMeasures;
  gp_Pnt anAnchors[5];
  anchors(aMeasures, aManager->LineSpacing(), aManager->Descender(), aPlacement.Location(), anAnchors);

  // Texts write no depth: a background drawn after them would hide them,
  // so the framed background comes first and the texts get a group after it.
  const bool isFrameFirst = !theIsShapeMode && myHasFrame;
  TopoDS_Compound aCompound;
  if (isFrameFirst)
  {
    drawFrame(false, theStructure, aCompound);
    theStructure->NewGroup();
  }
  const bool isFlipping = !theIsShapeMode && IsFlipping();
  if (isFlipping)
  {
    const gp_Pnt aCentre(aBound->myTopLeft.XYZ() + aPlacement.XDirection().XYZ() * (aBound->myWidth / 2.0)
                         - aPlacement.YDirection().XYZ() * (aBound->myHeight / 2.0));
    theStructure->CurrentGroup()->SetFlippingOptions(true, gp_Ax2(aCentre, aPlacement.Direction(), aPlacement.XDirection()));
  }
  TopoDS_Builder aShapeBuilder;
  aShapeBuilder.MakeCompound(aCompound);
  for (int aPiece = Piece_Main; aPiece <= Piece_Note; ++aPiece)
  {
    aPlacement.SetLocation(anAnchors[aPiece]);
    if (!theIsShapeMode)
    {
      aViewerManager->Text(theStructure, aMeasures.Texts[aPiece], aPlacement);
      continue;
    }
    TopoDS_Shape aText;
    if (aBuilder->BuildText(aText, aMeasures.Texts[aPiece], aPlacement))
      aShapeBuilder.Add(aCompound, aText);
  }
  if (isFlipping)
    theStructure->CurrentGroup()->SetFlippingOptions(false, gp_Ax2());

  if (!isFrameFirst)
    drawFrame(theIsShapeMode, theStructure, aCompound);
  myOutline = new TColgp_HArray1OfPnt(1, 4);
  myOutline->SetValue(1, aBound->myTopLeft);
  myOutline->SetValue(2, aBound->myBottomLeft);
  myOutline->SetValue(3, aBound->myBottomRight);
  myOutline->SetValue(4, aBound->myTopRight);
  if (theIsShapeMode)
    theShape = aCompound;
}

void Tavrix_DimensionLabel::drawFrame(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                                      TopoDS_Compound& theCompound)
{
  const Tavrix_Bound& aBound = *myBound;
  if (theIsShapeMode)
  {
    if (!myHasFrame)
      return;
    TopoDS_Shape aFrame;
    Tavrix_VisualizationTool::AddFrame(aFrame, aBound.myTopLeft, aBound.myTopRight, aBound.myBottomLeft,
                                       aBound.myBottomRight);
    if (!aFrame.IsNull())
      TopoDS_Builder().Add(theCompound, aFrame);
    return;
  }
  if (!myHasFrame)
  {
    // The content box still counts for the structure's extent.
    const double aPadding = double(Padding());
    const gp_XYZ anX = mySettings->myPlane.XDirection().XYZ(), anY = mySettings->myPlane.YDirection().XYZ();
    const gp_XYZ aTopLeft = aBound.myTopLeft.XYZ() + anX * aPadding - anY * aPadding;
    const gp_XYZ aRight = anX * double(aBound.myTextWidth), aDown = anY * double(aBound.myTextHeight);
    Graphic3d_BndBox4f& aBox = theStructure->CurrentGroup()->ChangeBoundingBox();
    for (const gp_XYZ& aCorner : {aTopLeft, aTopLeft + aRight, aTopLeft - aDown, aTopLeft + aRight - aDown})
      aBox.Add(Graphic3d_Vec4(float(aCorner.X()), float(aCorner.Y()), float(aCorner.Z()), 1.0f));
    return;
  }
  const quorvane::handle<Prs3d_Drawer>& aDrawer = Drawer();
  if (aDrawer.IsNull())
    return;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTriangles = new Graphic3d_ArrayOfTriangles(6);
  Tavrix_VisualizationTool::AddFrame(aTriangles, aBound.myTopLeft, aBound.myTopRight, aBound.myBottomLeft,
                                     aBound.myBottomRight);
  quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(8);
  Tavrix_VisualizationTool::AddBorder(aSegments, aBound.myTopLeft, aBound.myTopRight, aBound.myBottomLeft,
                                      aBound.myBottomRight);
  quorvane::handle<Graphic3d_Group> aBorderGroup = theStructure->NewGroup();
  aBorderGroup->SetGroupPrimitivesAspect(aDrawer->LineAspect()->Aspect());
  aBorderGroup->AddPrimitiveArray(aSegments);
  quorvane::handle<Graphic3d_Group> anAreaGroup = theStructure->NewGroup();
  // Behind the text and lines drawn in the frame's plane.
  quorvane::handle<Graphic3d_AspectFillArea3d> aFill =
    new Graphic3d_AspectFillArea3d(*aDrawer->ShadingAspect()->Aspect());
  aFill->SetPolygonOffsets(Aspect_POM_Fill, 5.0f, 10.0f);
  aFill->SetShadingModel(Graphic3d_TOSM_UNLIT);
  anAreaGroup->SetGroupPrimitivesAspect(aFill);
  anAreaGroup->AddPrimitiveArray(aTriangles);
}
