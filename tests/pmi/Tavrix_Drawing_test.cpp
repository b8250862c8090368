// Frames and glyph texts drawn off screen: the pixels of a rounded frame
// and of a text measured by its manager fall where the geometry says.
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <Graphic3d_AspectLine3d.hxx>
#include <Image_AlienPixMap.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Tavrix_BRepTextManager.h>
#include <Tavrix_BorderTool.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>


#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  // LookDownZ: one unit a pixel, the origin at the centre of the 320 x 240 view.
  int column(double theX) { return int(std::floor(theX + 160.0)); }
  int row(double theY) { return int(std::floor(120.0 - theY)); }

  bool isBackground(const Rgba& thePixel, int theLevel)
  {
    return std::abs(int(thePixel.R) - theLevel) <= 2 && std::abs(int(thePixel.G) - theLevel) <= 2
        && std::abs(int(thePixel.B) - theLevel) <= 2;
  }

}

TEST(Tavrix_Drawing, RoundedFrameFillsItsOutlineOnly)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);

  // A 100 x 60 frame with corners of radius 15, top-left corner at (-50, 30).
  quorvane::handle<Graphic3d_Structure> anArea = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  quorvane::handle<Graphic3d_Group> anAreaGroup = anArea->NewGroup();
  anAreaGroup->SetGroupPrimitivesAspect(UnlitAspect(Quantity_NOC_RED));
  Tavrix_BorderTool::AddRectangularArea(anAreaGroup, gp_Pnt(-50, 30, 0), gp::DX(), gp::DY(), 100.0, 60.0, 15.0);
  anArea->Display();
  aViewer.Structures.push_back(anArea);

  quorvane::handle<Graphic3d_Structure> aBorder = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  quorvane::handle<Graphic3d_Group> aBorderGroup = aBorder->NewGroup();
  aBorderGroup->SetGroupPrimitivesAspect(new Graphic3d_AspectLine3d(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
  quorvane::handle<TColgp_HArray1OfPnt> anOutline;
  Tavrix_BorderTool::AddRectangularBorder(aBorderGroup, anOutline, gp_Pnt(-50, 30, 1), gp::DX(), gp::DY(), 100.0, 60.0, 15.0);
  aBorder->Display();
  aViewer.Structures.push_back(aBorder);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  // Inside: red. The square corner itself lies outside the rounded one: background.
  const Rgba aCentre = PixelAt(anImage, column(0.5), row(0.5));
  EXPECT_GT(aCentre.R, 200);
  EXPECT_LT(aCentre.G, 40);
  EXPECT_TRUE(isBackground(PixelAt(anImage, column(-48.5), row(28.5)), 0));
  EXPECT_TRUE(isBackground(PixelAt(anImage, column(48.5), row(-28.5)), 0));
  EXPECT_GT(PixelAt(anImage, column(-40.5), row(20.5)).R, 200);
  // Every outline point lies on a drawn pixel (within one pixel of it).
  for (int i = anOutline->Lower(); i <= anOutline->Upper(); ++i)
  {
    const gp_Pnt& aPoint = anOutline->Value(i);
    bool isDrawn = false;
    for (int aDx = -1; aDx <= 1 && !isDrawn; ++aDx)
      for (int aDy = -1; aDy <= 1 && !isDrawn; ++aDy)
        isDrawn = PixelAt(anImage, column(aPoint.X()) + aDx, row(aPoint.Y()) + aDy).G > 200;
    EXPECT_TRUE(isDrawn) << i;
  }
  // Nothing beyond the frame.
  for (int aCol = 0; aCol < 320; aCol += 7)
    EXPECT_TRUE(isBackground(PixelAt(anImage, aCol, row(40.5)), 0)) << aCol;
}

TEST(Tavrix_Drawing, GlyphTextInksWithinItsMeasures)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer, Quantity_Color(0.5, 0.5, 0.5, Quantity_TOC_sRGB));
  Image_PixMap anEmpty;
  ASSERT_TRUE(aViewer.Dump(anEmpty));
  const int aLevel = PixelAt(anEmpty, 5, 5).R;

  quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
  anAspect->SetFont("DejaVu Sans");
  anAspect->SetHeight(40.0);
  anAspect->SetColor(Quantity_NOC_WHITE);
  Tavrix_BRepTextManager aManager(anAspect, 72);
  const NCollection_Utf8String aText = Tavrix_TextManagerBase::ReadableText("R5\xB1");
  const float aWidth = aManager.Width(aText);
  ASSERT_GT(aWidth, 40.0f);

  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  const gp_Pnt anOrigin(-60.0, -10.0, 0.0);
  aManager.Text(aPrs, aText, gp_Ax2(anOrigin, gp::DZ(), gp::DX()));
  aPrs->Display();
  aViewer.Structures.push_back(aPrs);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  int anInked = 0;
  double aLeft = 1e9, aRight = -1e9, aBottom = 1e9, aTop = -1e9;
  for (int aRow = 0; aRow < 240; ++aRow)
  {
    for (int aCol = 0; aCol < 320; ++aCol)
    {
      if (isBackground(PixelAt(anImage, aCol, aRow), aLevel))
        continue;
      ++anInked;
      const double aX = aCol - 160.0, aY = 120.0 - aRow;
      aLeft = std::min(aLeft, aX);
      aRight = std::max(aRight, aX + 1.0);
      aBottom = std::min(aBottom, aY - 1.0);
      aTop = std::max(aTop, aY);
    }
  }
  ASSERT_GT(anInked, 200);
  // Left-aligned on the baseline: ink from the anchor to the measured width,
  // between the descender and the ascender, within 2 pixels.
  EXPECT_GE(aLeft, anOrigin.X() - 2.0);
  EXPECT_LE(aRight, anOrigin.X() + aWidth + 2.0);
  EXPECT_GE(aRight, anOrigin.X() + aWidth - 6.0);
  EXPECT_GE(aBottom, anOrigin.Y() + aManager.Descender() - 2.0);
  EXPECT_LE(aTop, anOrigin.Y() + aManager.Ascender() + 2.0);
  EXPECT_GE(aTop, anOrigin.Y() + 20.0);
}

TEST(Tavrix_Drawing, DimensionLabelsInkWithinTheirFrames)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);

  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(28.0);
  aShared->SetLengthScaleFactor(25.4);
  quorvane::handle<Prs3d_ShadingAspect> aFill = new Prs3d_ShadingAspect();
  aFill->SetColor(Quantity_Color(0.0, 0.0, 0.6, Quantity_TOC_RGB));
  aShared->Drawer()->SetShadingAspect(aFill);

  // Four labels of different kinds and alignments at their anchors.
  struct Row
  {
    gp_Pnt Anchor;
    int HAlign, VAlign;
    int Kind;
    double Value, Upper, UpperTol, LowerTol;
    bool HasFrame;
  };
  const Row aRows[] = {
    {gp_Pnt(-280, 180, 0), 0, 2, 1, 1.0, 0.0, 0.1, -0.1, true},      // 25.4 ± 2.54, framed
    {gp_Pnt(0, 60, 0), 1, 1, 2, 0.39, 0.41, 0.0, 0.0, false},        // stacked limits
    {gp_Pnt(280, -60, 0), 2, 0, 1, 0.5, 0.0, 0.01, -0.02, true},     // stacked deviations, framed
    {gp_Pnt(-280, -180, 0), 0, 3, 4, 0.0, 2.0, 0.0, 0.0, false},     // max.
  };
  std::vector<quorvane::handle<Tavrix_DimensionLabel>> aLabels;
  for (const Row& aRow : aRows)
  {
    quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
    aSettings->SetZoomable(true);
    aSettings->SetParameters(aShared);
    quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(aSettings, Tavrix_TOD_Linear, false);
    aSettings->myHorizontalTextAlignment = aRow.HAlign;
    aSettings->myVerticalTextAlignment = aRow.VAlign;
    aLabel->setLocation(aRow.Anchor);
    aLabel->myValueKind = aRow.Kind;
    aLabel->myValue = aRow.Value;
    aLabel->myUpperValue = aRow.Upper;
    aLabel->myUpperTolerance = aRow.UpperTol;
    aLabel->myLowerTolerance = aRow.LowerTol;
    aLabel->myHasFrame = aRow.HasFrame;
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aPrs->NewGroup();
    aLabel->Compute(aPrs, 0);
    aPrs->Display();
    aViewer.Structures.push_back(aPrs);
    aLabels.push_back(aLabel);
  }

  Image_AlienPixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "dimension-labels.png");

  // Every inked pixel lies inside one of the frames (2 pixels of slack).
  std::vector<int> anInked(aLabels.size(), 0);
  for (int aRow = 0; aRow < THE_HEIGHT; ++aRow)
  {
    for (int aCol = 0; aCol < THE_WIDTH; ++aCol)
    {
      if (isBackground(PixelAt(anImage, aCol, aRow), 0))
        continue;
      const double aX = aCol + 0.5 - THE_WIDTH / 2.0, aY = THE_HEIGHT / 2.0 - aRow - 0.5;
      bool isInside = false;
      for (size_t i = 0; i < aLabels.size() && !isInside; ++i)
      {
        const quorvane::handle<Tavrix_Bound>& aBound = aLabels[i]->BoundingRect();
        isInside = aX >= aBound->myTopLeft.X() - 2.0 && aX <= aBound->myTopRight.X() + 2.0
                && aY <= aBound->myTopLeft.Y() + 2.0 && aY >= aBound->myBottomLeft.Y() - 2.0;
        if (isInside)
          ++anInked[i];
      }
      EXPECT_TRUE(isInside) << aCol << " " << aRow;
    }
  }
  for (size_t i = 0; i < aLabels.size(); ++i)
  {
    SCOPED_TRACE(i);
    const quorvane::handle<Tavrix_Bound>& aBound = aLabels[i]->BoundingRect();
    EXPECT_GT(anInked[i], 150);
    // The anchor lies where the alignments put it on the frame.
    const Row& aRow = aRows[i];
    const double anAnchorX = aRow.HAlign == 0 ? aBound->myTopLeft.X()
                           : aRow.HAlign == 1 ? (aBound->myTopLeft.X() + aBound->myTopRight.X()) / 2.0
                                              : aBound->myTopRight.X();
    EXPECT_NEAR(aRow.Anchor.X(), anAnchorX, 1e-4);
    if (!aRow.HasFrame)
      continue;
    // A framed label: its border's corners are drawn, its inside is filled.
    const auto isBorder = [](const Rgba& thePixel) { return thePixel.R > 200 && thePixel.G > 200; };
    for (const gp_Pnt& aCorner : {aBound->myTopLeft, aBound->myTopRight, aBound->myBottomLeft, aBound->myBottomRight})
      EXPECT_TRUE(Near(anImage, Column(aCorner.X()), Tavrix_TestPictures::Row(aCorner.Y()), 2, isBorder))
        << aCorner.X() << " " << aCorner.Y();
    const Rgba anInside = PixelAt(anImage, Column(aBound->myTopLeft.X() + 1.5), Tavrix_TestPictures::Row(aBound->myTopLeft.Y() - 1.5));
    EXPECT_LT(anInside.R, 40);
    EXPECT_GT(anInside.B, 100);
  }
}
