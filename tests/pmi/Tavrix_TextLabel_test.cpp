// Text labels of notes: the frame around the lines with its paddings, the
// circle of balloons, the rules of tables, the outline that picks, and the
// frames drawn and built as shapes.
#include "Tavrix_TestXbf.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <BRepCheck_Analyzer.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_CircleBound.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_TextLabel.h>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace
{
  struct Note
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<Tavrix_TextLabel> Label;

    explicit Note(bool theIsShapeMode = false, const gp_Pnt& thePosition = gp::Origin())
    {
      quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
      aShared->SetFont("DejaVu Sans");
      aShared->SetFontHeight(20.0);
      Settings->SetParameters(aShared);
      Settings->SetZoomable(true);
      Settings->SetFont("DejaVu Sans");
      Settings->SetFontHeight(20.0);
      Label = new Tavrix_TextLabel(Settings, theIsShapeMode);
      // The label starts at the origin; its owner places it afterwards.
      Settings->myPlane.SetLocation(thePosition);
    }

    void TextSize(const char* theText, float& theWidth, float& theHeight)
    {
      Label->TextManager()->Size(NCollection_Utf8String(theText), theWidth, theHeight);
    }
  };

  int childEdges(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      aCount += anIter.Value().ShapeType() == TopAbs_EDGE ? 1 : 0;
    return aCount;
  }
}

TEST(Tavrix_TextLabel, SettersAndFrame)
{
  Note aNote;
  EXPECT_TRUE(aNote.Label->IsEmpty());
  EXPECT_EQ(Tavrix_TOB_None, aNote.Label->BorderType());
  EXPECT_FALSE(aNote.Label->ToDrawFrame());
  EXPECT_EQ(0.0, aNote.Label->CornerRadius());
  EXPECT_EQ(0, aNote.Settings->myHorizontalTextAlignment);
  EXPECT_EQ(2, aNote.Settings->myVerticalTextAlignment);
  EXPECT_TRUE(aNote.Label->AcceptTextAlignment());
  aNote.Label->SetCornerRadius(0.0f);
  EXPECT_THROW(aNote.Label->SetCornerRadius(-0.5f), Standard_OutOfRange);
  EXPECT_EQ(0.0, aNote.Label->CornerRadius());

  // Paddings 2, 3, 4, 5 around the text block; a padding alone changes nothing until the label is marked.
  aNote.Label->SetText("Two\nlines");
  aNote.Label->SetPaddingLeft(2.0f);
  aNote.Label->SetPaddingTop(3.0f);
  aNote.Label->SetPaddingRight(4.0f);
  aNote.Label->SetPaddingBottom(5.0f);
  float aWidth = 0.0f, aHeight = 0.0f;
  aNote.TextSize("Two\nlines", aWidth, aHeight);
  const quorvane::handle<Tavrix_Bound> aBound = aNote.Label->BoundingRect();
  EXPECT_NEAR(aWidth + 6.0, aBound->myWidth, 1e-4);
  EXPECT_NEAR(aHeight + 8.0, aBound->myHeight, 1e-4);
  aNote.Label->SetPaddingLeft(12.0f);
  EXPECT_NEAR(aWidth + 6.0, aNote.Label->BoundingRect()->myWidth, 1e-4);
  aNote.Label->SetToUpdate();
  EXPECT_NEAR(aWidth + 16.0, aNote.Label->BoundingRect()->myWidth, 1e-4);
  // Left and top: the frame hangs right and down from the anchor.
  EXPECT_TRUE(aNote.Label->BoundingRect()->myTopLeft.IsEqual(gp::Origin(), 1e-9));

  // The same border keeps the bound; another lets it go, and a circle's is a circle bound.
  aNote.Label->SetBorderType(Tavrix_TOB_None);
  EXPECT_EQ(aBound, aNote.Label->BoundingRect());
  aNote.Label->SetBorderType(Tavrix_TOB_Circle);
  EXPECT_FALSE(quorvane::handle<Tavrix_CircleBound>::DownCast(aNote.Label->BoundingRect()).IsNull());
}

TEST(Tavrix_TextLabel, IconsWidenTheFrameByTheirColumn)
{
  Note aNote;
  aNote.Label->SetText("first\nsecond");
  const double aPlain = aNote.Label->BoundingRect()->myWidth;
  const std::string anImage = std::string(ZELVORA_TEST_DATA) + "/images/gray8.png";
  aNote.Label->BindIcon(1, "no/such/image.png");
  EXPECT_FALSE(aNote.Label->HasIcons());
  aNote.Label->BindIcon(1, anImage.c_str());
  EXPECT_TRUE(aNote.Label->HasIcons());
  EXPECT_FALSE(aNote.Label->FindIcon(1).IsNull());
  EXPECT_TRUE(aNote.Label->FindIcon(7).IsNull());
  EXPECT_THROW(aNote.Label->FindIcon(-1), Standard_ProgramError);
  EXPECT_THROW(aNote.Label->BindIcon(-1, anImage.c_str()), Standard_ProgramError);
  // Binding marks nothing; the next layout makes room for the column.
  EXPECT_NEAR(aPlain, aNote.Label->BoundingRect()->myWidth, 1e-4);
  aNote.Label->SetToUpdate();
  const quorvane::handle<Tavrix_TextManagerBase> aManager = aNote.Label->TextManager();
  EXPECT_NEAR(aPlain + 2.0 * aManager->LineSpacing() - aManager->Ascender(), aNote.Label->BoundingRect()->myWidth,
              1e-4);
}

TEST(Tavrix_TextLabel, CircleAroundAThirtyByFortyFrame)
{
  struct Row
  {
    const char* Name;
    int HAlign, VAlign;
    gp_Pnt TopLeft; //!< the inscribed square's top-left corner
  };
  const double aSide = 25.0 * std::sqrt(2.0);
  const Row aRows[] = {
    {"both centred: the anchor is the centre", 1, 1, gp_Pnt(-aSide / 2, aSide / 2, 0)},
    {"left and top: the anchor is the square's corner", 0, 2, gp::Origin()},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Note aNote;
    aNote.Label->SetBorderType(Tavrix_TOB_Circle);
    aNote.Label->SetPaddingLeft(15.0f);
    aNote.Label->SetPaddingRight(15.0f);
    aNote.Label->SetPaddingTop(20.0f);
    aNote.Label->SetPaddingBottom(20.0f);
    aNote.Settings->myHorizontalTextAlignment = aRow.HAlign;
    aNote.Settings->myVerticalTextAlignment = aRow.VAlign;
    aNote.Label->SetToUpdate();
    const quorvane::handle<Tavrix_CircleBound> aBound =
      quorvane::handle<Tavrix_CircleBound>::DownCast(aNote.Label->BoundingRect());
    ASSERT_FALSE(aBound.IsNull());
    EXPECT_NEAR(aSide, aBound->myWidth, 1e-3);
    EXPECT_NEAR(25.0, aBound->myRadius, 1e-3);
    EXPECT_TRUE(aBound->myTopLeft.IsEqual(aRow.TopLeft, 1e-3))
      << aBound->myTopLeft.X() << " " << aBound->myTopLeft.Y();
  }
}

TEST(Tavrix_TextLabel, TablesNoFrameAndShapes)
{
  // A table of three lines has two rules; of one line, none.
  for (const char* aText : {"one\ntwo\nthree", "one"})
  {
    SCOPED_TRACE(aText);
    Note aNote(true);
    aNote.Label->SetText(aText);
    aNote.Label->SetPadding(3.0f);
    aNote.Label->SetBorderType(Tavrix_TOB_Table);
    const TopoDS_Shape aShape = aNote.Label->BuildShape();
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
    EXPECT_EQ(std::string(aText) == "one" ? 0 : 2, childEdges(aShape));
  }

  // Without a frame the text block itself, paddings left out, picks.
  using namespace Tavrix_TestPictures;
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  struct Shown
  {
    Tavrix_TypeOfBorder Border;
    gp_Pnt Position;
  };
  const Shown aShown[] = {{Tavrix_TOB_None, gp_Pnt(-300, 200, 0)},
                          {Tavrix_TOB_Rectangle, gp_Pnt(0, 200, 0)},
                          {Tavrix_TOB_Table, gp_Pnt(-300, 0, 0)},
                          {Tavrix_TOB_Circle, gp_Pnt(0, 0, 0)}};
  std::vector<Note> aNotes;
  for (const Shown& anItem : aShown)
  {
    aNotes.emplace_back(false, anItem.Position);
    Note& aNote = aNotes.back();
    aNote.Label->SetText("NOTE 1\nSEE SHEET 2\nPAINTED");
    aNote.Label->SetPadding(6.0f);
    aNote.Label->SetCornerRadius(8.0f);
    aNote.Label->SetBorderType(anItem.Border);
    if (anItem.Border == Tavrix_TOB_Rectangle)
      aNote.Label->BindIcon(1, (std::string(ZELVORA_TEST_DATA) + "/images/rgb8.png").c_str());
    ShowLabel(aViewer, aNote.Label);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "text-labels.png");

  const quorvane::handle<TColgp_HArray1OfPnt>& aBlock = aNotes[0].Label->Outline();
  ASSERT_FALSE(aBlock.IsNull());
  ASSERT_EQ(4, aBlock->Length());
  EXPECT_TRUE(aBlock->First().IsEqual(gp_Pnt(-294, 194, 0), 1e-3));
  const auto isLit = [](const OpenGl_TestViewer::Rgba& thePixel) {
    return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100;
  };
  // No frame drawn at the unframed note's corner; the rectangle's and the table's frame corners are.
  EXPECT_FALSE(Near(anImage, Column(-300.0), Row(200.0), 1, isLit));
  const Tavrix_Bound& aTable = *aNotes[2].Label->BoundingRect();
  EXPECT_TRUE(Near(anImage, Column(aTable.myTopLeft.X()), Row(aTable.myTopLeft.Y()), 2, isLit));
  EXPECT_TRUE(Near(anImage, Column(aTable.myBottomRight.X()), Row(aTable.myBottomRight.Y()), 2, isLit));
  // The table's first rule, a line spacing below the top padding.
  const double aRule = aTable.myTopLeft.Y() - 6.0 - aNotes[2].Label->TextManager()->LineSpacing();
  EXPECT_TRUE(Near(anImage, Column(aTable.myTopLeft.X() + aTable.myWidth / 2.0), Row(aRule), 1, isLit));
  // The rectangle's icon sits in its column, in the middle of the second line.
  const quorvane::handle<Tavrix_TextManagerBase> aManager = aNotes[1].Label->TextManager();
  const double aGap = aManager->LineSpacing() - aManager->Ascender(), aSide = aManager->Ascender();
  const gp_Pnt anIcon(6.0 + aGap / 2.0 + aSide / 2.0, 194.0 - aGap / 2.0 - aManager->LineSpacing() - aSide / 2.0, 0);
  EXPECT_TRUE(Near(anImage, Column(anIcon.X()), Row(anIcon.Y()), 0,
                   [](const OpenGl_TestViewer::Rgba& thePixel) { return thePixel.R + thePixel.G + thePixel.B > 60; }));
  EXPECT_FALSE(Near(anImage, Column(anIcon.X()), Row(anIcon.Y() + aManager->LineSpacing()), 0,
                    [](const OpenGl_TestViewer::Rgba& thePixel) { return thePixel.R + thePixel.G + thePixel.B > 60; }));
  // The balloon's circle passes through the frame's corners' circle: its lowest point is drawn.
  const quorvane::handle<Tavrix_CircleBound> aCircle =
    quorvane::handle<Tavrix_CircleBound>::DownCast(aNotes[3].Label->BoundingRect());
  const gp_Pnt aLowest = aCircle->Centre().Translated(gp_Vec(0, -aCircle->myRadius, 0));
  EXPECT_TRUE(Near(anImage, Column(aLowest.X()), Row(aLowest.Y()), 2, isLit));
}

TEST(Tavrix_TextLabel, FrameWithoutWidthBuildsNothingAndSaysSo)
{
  // Line breaks alone measure no width: the frame has no direction to be built along.
  for (const Tavrix_TypeOfBorder aBorder : {Tavrix_TOB_None, Tavrix_TOB_Circle, Tavrix_TOB_Rectangle, Tavrix_TOB_Table})
  {
    SCOPED_TRACE(int(aBorder));
    Note aNote(true);
    aNote.Label->SetText("\n\n");
    aNote.Label->SetBorderType(aBorder);
    IETest::MessageRecorder aRecorder;
    EXPECT_TRUE(aNote.Label->BuildShape().IsNull());
    ASSERT_EQ(1u, aRecorder.Texts().size());
    EXPECT_EQ(0u, aRecorder.Texts()[0].find("Tavrix_Label::BuildShape -> object 'Tavrix_TextLabel' : "))
      << aRecorder.Texts()[0];
    EXPECT_EQ(Message_Fail, aRecorder.Gravities()[0]);
  }
}
