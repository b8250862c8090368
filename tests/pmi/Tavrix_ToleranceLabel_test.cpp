// Tolerance labels: the grid of compartments in common columns, add-on
// frames, text rows above and below, the bound the leaders and picking use,
// and the frame drawn in the viewer and built as shapes.
#include "Tavrix_TestXbf.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepCheck_Analyzer.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_Parameters.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_ToleranceLabel.h>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A row of a tolerance kind, a value and datum references split at "|".
  Tavrix_LabelItem row(Tavrix_TypeOfTolerance theKind, double theValue, const char* theReferences,
                       const Tavrix_LabelItem::Frames& theFrames = Tavrix_LabelItem::Frames())
  {
    quorvane::handle<Tavrix_StringArray> aParts;
    if (theReferences != nullptr)
      Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString(theReferences), "|");
    return Tavrix_LabelItem(theKind, Tavrix_TOD_None, theValue, aParts, theFrames, '.');
  }

  struct Frame
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<Tavrix_ToleranceLabel> Label;

    explicit Frame(bool theIsShapeMode = false)
    {
      quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
      aShared->SetFont("DejaVu Sans");
      aShared->SetFontHeight(20.0);
      Settings->SetParameters(aShared);
      Settings->SetZoomable(true);
      Settings->SetFont("DejaVu Sans");
      Settings->SetFontHeight(20.0);
      Label = new Tavrix_ToleranceLabel(Settings, gp::Origin(), theIsShapeMode);
    }

    float Width(const char* theText) { return Label->TextManager()->Width(NCollection_Utf8String(theText)); }
    float RowHeight() { return Label->TextManager()->LineSpacing() + 2.0f * Label->Padding(); }
  };
}

TEST(Tavrix_ToleranceLabel, GridBoundAndAttachment)
{
  // Without rows: empty, a bound of nothing.
  Frame anEmpty;
  EXPECT_TRUE(anEmpty.Label->IsEmpty());
  EXPECT_EQ(0.0, anEmpty.Label->BoundingRect()->myWidth);
  EXPECT_EQ(0.0, anEmpty.Label->BoundingRect()->myHeight);

  // A datum: one cell, the letter's width and two paddings wide, a row high.
  Frame aDatum;
  aDatum.Label->AddNewItem(Tavrix_LabelItem(TCollection_ExtendedString("A"), '.', '|'));
  aDatum.Label->SetToUpdate();
  const float aPadding = aDatum.Label->Padding();
  EXPECT_NEAR(aDatum.Width("A") + 2.0f * aPadding, aDatum.Label->BoundingRect()->myWidth, 1e-4);
  EXPECT_NEAR(aDatum.RowHeight(), aDatum.Label->BoundingRect()->myHeight, 1e-4);
  EXPECT_EQ(1, aDatum.Label->NbItems());

  // Rows of three and five compartments: the first three columns as wide
  // as the wider of both rows, the bound as wide as all columns.
  Frame aFrame;
  aFrame.Label->AddNewItem(row(Tavrix_TOT_Position, 0.5, "WWW"));
  aFrame.Label->AddNewItem(row(Tavrix_TOT_Flatness, 0.05, "A|B|C"));
  aFrame.Label->SetToUpdate();
  const std::vector<float> aColumns = aFrame.Label->ColumnWidths(aFrame.Label->TextManager());
  ASSERT_EQ(5u, aColumns.size());
  EXPECT_NEAR(std::max(aFrame.Width("WWW"), aFrame.Width("A")) + 2.0f * aPadding, aColumns[2], 1e-4);
  EXPECT_NEAR(aFrame.Width("C") + 2.0f * aPadding, aColumns[4], 1e-4);
  float aSum = 0.0f;
  for (float aColumn : aColumns)
    aSum += aColumn;
  const quorvane::handle<Tavrix_Bound>& aBound = aFrame.Label->BoundingRect();
  EXPECT_NEAR(aSum, aBound->myWidth, 1e-3);
  EXPECT_NEAR(2.0 * aFrame.RowHeight(), aBound->myHeight, 1e-3);
  // Leaders at the sides attach at the middle of the first row.
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = aFrame.Label->GetAttachmentPoints(Tavrix_TOLA_LeftRight);
  ASSERT_FALSE(aPoints.IsNull());
  EXPECT_NEAR(aBound->myTopLeft.Y() - aFrame.RowHeight() / 2.0, aPoints->Value(aPoints->Lower()).Y(), 1e-4);

  // An add-on frame with triangles on both sides widens the bound by its
  // cells, the gaps before it, and the right triangle.
  Frame anAddOn;
  Tavrix_LabelItem::Frames aFrames = new NCollection_Array1<Tavrix_AdditionalFrame>(1, 1);
  aFrames->ChangeFirst().myKind = 3;
  aFrames->ChangeFirst().mySymbol = Tavrix_TOT_Flatness;
  aFrames->ChangeFirst().myLetter = 'M';
  anAddOn.Label->AddNewItem(row(Tavrix_TOT_Position, 0.5, "A", aFrames));
  anAddOn.Label->SetFrameLeftPadding(4.0f);
  anAddOn.Label->SetToUpdate();
  const std::vector<float> anAddOnColumns = anAddOn.Label->ColumnWidths(anAddOn.Label->TextManager());
  float aGrid = 0.0f;
  for (float aColumn : anAddOnColumns)
    aGrid += aColumn;
  const NCollection_Utf8String aGlyph =
    Tavrix_TextManagerBase::ReadableText(Tavrix_StringTool::ToleranceSymbol(Tavrix_TOT_Flatness).ToCString());
  const double anExpected = aGrid + 4.0 + anAddOn.Label->TextManager()->LineSpacing()
                          + anAddOn.Label->TextManager()->Width(aGlyph) + anAddOn.Width("M") + 4.0 * aPadding
                          + anAddOn.RowHeight() / 2.0 * std::tan(40.0 * M_PI / 180.0) + 4.0;
  EXPECT_NEAR(anExpected, anAddOn.Label->BoundingRect()->myWidth, 1e-3);
}

TEST(Tavrix_ToleranceLabel, TextRowsAboveAndBelow)
{
  Frame aFrame;
  aFrame.Label->AddNewTopLabel("first");
  aFrame.Label->AddNewTopLabel("second");
  aFrame.Label->AddNewBottomLabel("below");
  EXPECT_EQ(TCollection_AsciiString("second"), aFrame.Label->TopLabel(1));
  aFrame.Label->TopLabel(0) = "changed";
  EXPECT_EQ(TCollection_AsciiString("changed"), aFrame.Label->TopLabels().Value(0));
  EXPECT_EQ(TCollection_AsciiString("below"), aFrame.Label->BottomLabel(0));
  EXPECT_THROW(aFrame.Label->TopLabel(2), Standard_ProgramError);
  EXPECT_THROW(aFrame.Label->TopLabel(-1), Standard_ProgramError);
  EXPECT_THROW(aFrame.Label->BottomLabel(1), Standard_ProgramError);
  // Rows above and below are not measured: still empty, a bound of nothing.
  EXPECT_TRUE(aFrame.Label->IsEmpty());
  EXPECT_EQ(0.0, aFrame.Label->BoundingRect()->myHeight);
}

TEST(Tavrix_ToleranceLabel, DrawnAndBuilt)
{
  using namespace Tavrix_TestPictures;
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  Frame aFrame;
  aFrame.Settings->myPlane.SetLocation(gp_Pnt(-150, 40, 0));
  Tavrix_LabelItem::Frames aFrames = new NCollection_Array1<Tavrix_AdditionalFrame>(1, 2);
  aFrames->ChangeFirst().myKind = 1;
  aFrames->ChangeFirst().mySymbol = Tavrix_TOT_Flatness;
  aFrames->ChangeFirst().myLetter = 'F';
  aFrames->ChangeLast().myKind = 3;
  aFrames->ChangeLast().mySymbol = Tavrix_TOT_Position;
  aFrames->ChangeLast().myLetter = 'M';
  aFrame.Label->AddNewItem(row(Tavrix_TOT_Position, 0.5, "A|B|C", aFrames));
  aFrame.Label->AddNewItem(row(Tavrix_TOT_Flatness, 0.05, nullptr));
  aFrame.Label->AddNewTopLabel("ALL OVER");
  aFrame.Label->AddNewBottomLabel("2X");
  aFrame.Label->SetToUpdate();
  ShowLabel(aViewer, aFrame.Label);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "tolerance-label.png");

  const auto isLit = [](const OpenGl_TestViewer::Rgba& thePixel) {
    return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100;
  };
  const Tavrix_Bound& aBound = *aFrame.Label->BoundingRect();
  // The grid's corners are drawn (the last add-on frame's triangle points
  // at the bound's right side); the texts above and below lie outside the bound.
  float aGrid = 0.0f;
  for (float aColumn : aFrame.Label->ColumnWidths(aFrame.Label->TextManager()))
    aGrid += aColumn;
  const gp_Pnt aGridRight = aBound.myTopLeft.Translated(gp_Vec(aGrid, 0, 0));
  const gp_Pnt aTip = aBound.myTopRight.Translated(gp_Vec(0, -aFrame.RowHeight() / 2.0, 0));
  for (const gp_Pnt& aCorner : {aBound.myTopLeft, aBound.myBottomLeft, aGridRight, aTip})
    EXPECT_TRUE(Near(anImage, Column(aCorner.X()), Row(aCorner.Y()), 2, isLit)) << aCorner.X() << " " << aCorner.Y();
  int anAbove = 0, aBelow = 0;
  const double aRowHeight = aFrame.RowHeight();
  for (double aX = aBound.myTopLeft.X(); aX < aBound.myTopLeft.X() + 120; aX += 1.0)
    for (double aY = 2.0; aY < aRowHeight - 2.0; aY += 1.0)
    {
      anAbove += isLit(OpenGl_TestViewer::PixelAt(anImage, Column(aX), Row(aBound.myTopLeft.Y() + aY))) ? 1 : 0;
      aBelow += isLit(OpenGl_TestViewer::PixelAt(anImage, Column(aX), Row(aBound.myBottomLeft.Y() - aY))) ? 1 : 0;
    }
  EXPECT_GT(anAbove, 40);
  EXPECT_GT(aBelow, 20);
  // The outline for picking is the bound, closed.
  const quorvane::handle<TColgp_HArray1OfPnt>& anOutline = aFrame.Label->Outline();
  ASSERT_FALSE(anOutline.IsNull());
  ASSERT_EQ(5, anOutline->Length());
  EXPECT_TRUE(anOutline->First().IsEqual(anOutline->Last(), 1e-12));

  // Shape mode: cells, glyph texts and triangles make one valid compound.
  Frame aShaped(true);
  aShaped.Label->AddNewItem(row(Tavrix_TOT_Position, 0.5, "A|B", aFrames));
  aShaped.Label->SetToUpdate();
  const TopoDS_Shape aShape = aShaped.Label->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  int aChildren = 0;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    ++aChildren;
  // Five cells with texts, two add-on frames of two cells each, three triangles.
  EXPECT_GE(aChildren, 4 + 4 + 3);
}
