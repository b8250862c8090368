// Dimension labels: the five text pieces of each value kind, scaling,
// measuring of the frame, the pieces' anchors and the shape-mode compound.
#include "Tavrix_TestXbf.h"
#include <BRepCheck_Analyzer.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_StringTool.h>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  struct Pieces
  {
    std::string Main, Signs, Values, Modifier, Note;
  };

  Pieces pieces(const Tavrix_DimensionLabel& theLabel)
  {
    NCollection_Utf8String aTexts[5];
    theLabel.getStrings(&aTexts[0], &aTexts[1], &aTexts[2], &aTexts[3], &aTexts[4]);
    return {aTexts[0].ToCString(), aTexts[1].ToCString(), aTexts[2].ToCString(), aTexts[3].ToCString(),
            aTexts[4].ToCString()};
  }

  quorvane::handle<Tavrix_PrsBaseParameters> shapeSettings()
  {
    quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
    aSettings->myFontName = "DejaVu Sans";
    aSettings->myFontHeight = 10.0;
    return aSettings;
  }

  // Opens the pieces' anchors to the tests.
  class OpenLabel : public Tavrix_DimensionLabel
  {
  public:
    using Tavrix_DimensionLabel::Tavrix_DimensionLabel;
    void Anchors(gp_Pnt theAnchors[5])
    {
      BoundingRect();
      const quorvane::handle<Tavrix_TextManagerBase> aManager = TextManager();
      anchors(measure(aManager), aManager->LineSpacing(), aManager->Descender(), Settings()->myPlane.Location(),
              theAnchors);
    }
  };

  const char* const THE_PLUS_MINUS = "\xC2\xB1";
  const char* const THE_DEGREE = "\xC2\xB0";
}

TEST(Tavrix_DimensionLabel, TextPiecesOfEachValueKind)
{
  struct Row
  {
    const char* Name;
    Tavrix_TypeOfDimension Type;
    int Kind;
    double Value, Upper, UpperTol, LowerTol;
    bool OneLine;
    Pieces Expected;
  };
  const std::string aDiameter = Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TOD_Diameter).ToCString();
  const Row aRows[] = {
    {"nominal", Tavrix_TOD_Linear, 0, 25, 0, 0, 0, false, {"25", "", "", "", ""}},
    {"angle", Tavrix_TOD_Angle, 0, 45, 0, 0, 0, false, {std::string("45") + THE_DEGREE, "", "", "", ""}},
    {"symmetric", Tavrix_TOD_Linear, 1, 10, 0, 0.1, -0.1, false, {"10", THE_PLUS_MINUS, "0.1", "", ""}},
    {"symmetric zero", Tavrix_TOD_Linear, 1, 10, 0, 0, 0, false, {"10", THE_PLUS_MINUS, "0", "", ""}},
    {"nearly symmetric", Tavrix_TOD_Linear, 1, 10, 0, 0.1, -0.1000005, false, {"10", THE_PLUS_MINUS, "0.1", "", ""}},
    {"stacked", Tavrix_TOD_Linear, 1, 10, 0, 0.1, -0.11, false, {"10", "+\n-", "0.1\n0.11", "", ""}},
    {"stacked upper only", Tavrix_TOD_Linear, 1, 10, 0, 0.2, 0, false, {"10", "+\n ", "0.2\n0", "", ""}},
    {"stacked lower only", Tavrix_TOD_Linear, 1, 10, 0, 0, -0.2, false, {"10", " \n-", "0\n0.2", "", ""}},
    {"one line", Tavrix_TOD_Linear, 1, 10, 0, 0.2, -0.1, true, {"10", "", "+0.2/-0.1", "", ""}},
    {"angle one line", Tavrix_TOD_Angle, 1, 30, 0, 0.5, 0, true,
     {std::string("30") + THE_DEGREE, "", std::string("+0.5") + THE_DEGREE + "/0" + THE_DEGREE, "", ""}},
    {"limits", Tavrix_TOD_Linear, 2, 9.9, 10.1, 0, 0, false, {"", "", "10.1\n9.9", "", ""}},
    {"limits of a diameter", Tavrix_TOD_Diameter, 2, 9.9, 10.1, 0, 0, false, {aDiameter, "", "10.1\n9.9", "", ""}},
    {"average", Tavrix_TOD_Linear, 3, 7, 12, 0, 0, false, {"7", "", "avr.", "", ""}},
    {"maximum", Tavrix_TOD_Linear, 4, 7, 12, 0, 0, false, {"12", "", "max.", "", ""}},
    {"minimum", Tavrix_TOD_Linear, 5, 7, 12, 0, 0, false, {"7", "", "min.", "", ""}},
    {"unknown kind", Tavrix_TOD_Linear, 9, 7, 12, 0.1, 0.1, false, {"7", "", "", "", ""}},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Tavrix_DimensionLabel aLabel(new Tavrix_PrsBaseParameters(false), aRow.Type, false);
    aLabel.myValueKind = aRow.Kind;
    aLabel.myValue = aRow.Value;
    aLabel.myUpperValue = aRow.Upper;
    aLabel.myUpperTolerance = aRow.UpperTol;
    aLabel.myLowerTolerance = aRow.LowerTol;
    aLabel.myIsOneLineTolerance = aRow.OneLine;
    const Pieces aPieces = pieces(aLabel);
    EXPECT_EQ(aRow.Expected.Main, aPieces.Main);
    EXPECT_EQ(aRow.Expected.Signs, aPieces.Signs);
    EXPECT_EQ(aRow.Expected.Values, aPieces.Values);
    EXPECT_EQ(aRow.Expected.Modifier, aPieces.Modifier);
    EXPECT_EQ(aRow.Expected.Note, aPieces.Note);
  }
}

TEST(Tavrix_DimensionLabel, PlacesSymbolModifierAndScale)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  Tavrix_DimensionLabel aLabel(aSettings, Tavrix_TOD_Diameter, false);
  EXPECT_EQ(2.0f, aSettings->myPadding);
  EXPECT_TRUE(aLabel.AcceptTextAlignment());
  EXPECT_FALSE(aLabel.IsEmpty());
  EXPECT_TRUE(Tavrix_DimensionLabel(aSettings, Tavrix_TOD_None, false).IsEmpty());

  aLabel.myValue = 10;
  aLabel.myPlaces = "4X";
  aLabel.AddModifier("CR");
  aLabel.AddModifier(TCollection_ExtendedString("\xC3\x8C", true));
  aLabel.myNote = "THRU";
  Pieces aPieces = pieces(aLabel);
  EXPECT_EQ("4X " + std::string(Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TOD_Diameter).ToCString()) + "10",
            aPieces.Main);
  EXPECT_EQ("CR\xC3\x8C", aPieces.Modifier);
  EXPECT_EQ("THRU", aPieces.Note);
  // A symbol override replaces the default one, also where that is empty.
  aLabel.mySymbol = 'R';
  EXPECT_EQ("4X R10", pieces(aLabel).Main);
  Tavrix_DimensionLabel aLinear(aSettings, Tavrix_TOD_Linear, false);
  aLinear.mySymbol = 'S';
  aLinear.myValue = 3;
  EXPECT_EQ("S3", pieces(aLinear).Main);
  // Null pointers skip pieces.
  NCollection_Utf8String aValues;
  aLinear.getStrings(nullptr, nullptr, &aValues, nullptr, nullptr);
  EXPECT_TRUE(aValues.IsEmpty());

  // Lengths are scaled by the shared factor, angles never.
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetLengthScaleFactor(25.4);
  aSettings->SetParameters(aShared);
  Tavrix_DimensionLabel anInch(aSettings, Tavrix_TOD_Linear, false);
  anInch.myValue = 1;
  anInch.myUpperValue = 2;
  EXPECT_EQ("25.4", pieces(anInch).Main);
  EXPECT_DOUBLE_EQ(25.4, anInch.MinValue());
  EXPECT_DOUBLE_EQ(25.4, anInch.AverageValue());
  EXPECT_DOUBLE_EQ(50.8, anInch.MaxValue());
  Tavrix_DimensionLabel anAngle(aSettings, Tavrix_TOD_Angle, false);
  anAngle.myValue = 1;
  EXPECT_EQ(std::string("1") + THE_DEGREE, pieces(anAngle).Main);
  EXPECT_EQ(1.0, anAngle.MinValue());
}

TEST(Tavrix_DimensionLabel, FrameMeasuresItsPieces)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = shapeSettings();
  quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(aSettings, Tavrix_TOD_Linear, true);
  aLabel->myValue = 10;
  aLabel->myValueKind = 1;
  aLabel->myUpperTolerance = 0.2;
  aLabel->myLowerTolerance = -0.1;
  const quorvane::handle<Tavrix_TextManagerBase> aManager = aLabel->TextManager();
  NCollection_Utf8String aMain, aSigns, aValues;
  aLabel->getStrings(&aMain, &aSigns, &aValues, nullptr, nullptr);
  float aValuesWidth = 0.0f, aValuesHeight = 0.0f;
  aManager->Size(aValues, aValuesWidth, aValuesHeight);
  const float aFirstLine = aManager->Width(aMain) + aManager->Width(aSigns) + aValuesWidth;
  ASSERT_GT(aFirstLine, 10.0f);
  ASSERT_GT(aValuesHeight, aManager->LineSpacing());

  const quorvane::handle<Tavrix_Bound>& aBound = aLabel->BoundingRect();
  ASSERT_FALSE(aBound.IsNull());
  EXPECT_FLOAT_EQ(aFirstLine, aBound->myTextWidth);
  EXPECT_FLOAT_EQ(aValuesHeight, aBound->myTextHeight);
  EXPECT_FLOAT_EQ(aFirstLine + 4.0f, aBound->myWidth);
  EXPECT_NEAR(aFirstLine, aLabel->Width(false), 1e-5);
  // Left of the anchor at the origin, centred on it vertically.
  EXPECT_NEAR(0.0, aBound->myTopLeft.X(), 1e-12);
  EXPECT_NEAR(aBound->myHeight / 2.0, aBound->myTopLeft.Y(), 1e-5);

  // A note wider than the first line decides the width; its height adds.
  aLabel->myNote = "A NOTE MUCH WIDER THAN THE VALUE";
  aLabel->SetToUpdate();
  float aNoteWidth = 0.0f, aNoteHeight = 0.0f;
  aManager->Size(NCollection_Utf8String(aLabel->myNote.ToExtString()), aNoteWidth, aNoteHeight);
  ASSERT_GT(aNoteWidth, aFirstLine);
  EXPECT_FLOAT_EQ(aNoteWidth, aLabel->BoundingRect()->myTextWidth);
  EXPECT_FLOAT_EQ(aValuesHeight + aNoteHeight, aLabel->BoundingRect()->myTextHeight);
  // A single line is never lower than the line spacing.
  aLabel->myNote.Clear();
  aLabel->myValueKind = 0;
  aLabel->SetToUpdate();
  EXPECT_FLOAT_EQ(aManager->LineSpacing(), aLabel->BoundingRect()->myTextHeight);
}

TEST(Tavrix_DimensionLabel, StackedColumnsShareTheirLines)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = shapeSettings();
  quorvane::handle<OpenLabel> aLabel = new OpenLabel(aSettings, Tavrix_TOD_Linear, true);
  aLabel->myValue = 10;
  aLabel->myValueKind = 1;
  aLabel->myUpperTolerance = 0.2;
  aLabel->myLowerTolerance = -0.1;
  for (int aVAlign : {0, 1, 2, 3})
  {
    for (int aHAlign : {0, 1, 2})
    {
      SCOPED_TRACE(testing::Message() << aHAlign << " " << aVAlign);
      aSettings->myVerticalTextAlignment = aVAlign;
      aSettings->myHorizontalTextAlignment = aHAlign;
      aLabel->SetToUpdate();
      gp_Pnt anAnchors[5];
      aLabel->Anchors(anAnchors);
      EXPECT_NEAR(anAnchors[1].Y(), anAnchors[2].Y(), 1e-9);
      // The main text and the modifier sit on one line; the columns follow the main text.
      EXPECT_NEAR(anAnchors[0].Y(), anAnchors[3].Y(), 1e-9);
      EXPECT_LT(anAnchors[0].X(), anAnchors[1].X());
      EXPECT_LT(anAnchors[1].X(), anAnchors[2].X());
      EXPECT_LE(anAnchors[2].X(), anAnchors[3].X());
      if (aHAlign == 0)
        EXPECT_NEAR(aLabel->BoundingRect()->myTopLeft.X() + 2.0, anAnchors[0].X(), 1e-6);
    }
  }
}

TEST(Tavrix_DimensionLabel, ShapeModeBuildsOneCompound)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = shapeSettings();
  aSettings->myPlane = gp_Ax2(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX());
  quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(aSettings, Tavrix_TOD_Linear, true);
  aLabel->setLocation(gp_Pnt(0, 0, 5));
  aLabel->myValue = 10;
  aLabel->myValueKind = 1;
  aLabel->myUpperTolerance = 0.1;
  aLabel->myLowerTolerance = -0.1;
  TopoDS_Shape aShape = aLabel->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  int aPieces = 0;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    ++aPieces;
  EXPECT_EQ(3, aPieces); // "10", "±", "0.1"
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  ASSERT_FALSE(aLabel->Outline().IsNull());
  EXPECT_EQ(4, aLabel->Outline()->Length());
  EXPECT_TRUE(aLabel->Outline()->Value(1).IsEqual(aLabel->BoundingRect()->myTopLeft, 0.0));
  EXPECT_TRUE(aLabel->Outline()->Value(3).IsEqual(aLabel->BoundingRect()->myBottomRight, 0.0));

  // With a frame: one more piece, the frame's wire.
  aLabel->myHasFrame = true;
  aShape = aLabel->BuildShape();
  aPieces = 0;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    ++aPieces;
  EXPECT_EQ(4, aPieces);

  // Shape mode builds with a glyph builder: another manager left in the
  // settings is replaced by one.
  aSettings->myTextBuilder = Tavrix_Parameters::Default()->TextManager();
  EXPECT_FALSE(aLabel->BuildShape().IsNull());
  EXPECT_TRUE(aSettings->myTextBuilder->IsKind(QRV_TYPE(Tavrix_BRepTextManagerGen)));
}
