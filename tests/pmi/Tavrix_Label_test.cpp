// Label frames: bounds with their attachment points, the label base's
// placement rules, settings, selection and text manager, and label cells.
#include <Select3D_SensitiveFace.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_CircleBound.h>
#include <Tavrix_Label.h>
#include <Tavrix_LabelItem.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RectBound.h>
#include <Tavrix_StringTool.h>

#include "Tavrix_TestLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
  void expectPoints(const std::vector<gp_Pnt>& theExpected, const quorvane::handle<TColgp_HArray1OfPnt>& theActual,
                    double theTolerance = 1e-12)
  {
    ASSERT_FALSE(theActual.IsNull());
    ASSERT_EQ(0, theActual->Lower());
    ASSERT_EQ(int(theExpected.size()), theActual->Length());
    for (int i = 0; i < theActual->Length(); ++i)
      EXPECT_LE(theExpected[i].Distance(theActual->Value(i)), theTolerance)
        << i << ": " << theActual->Value(i).X() << " " << theActual->Value(i).Y() << " " << theActual->Value(i).Z();
  }

  quorvane::handle<Tavrix_RectBound> rectBound()
  {
    quorvane::handle<Tavrix_RectBound> aBound = new Tavrix_RectBound();
    aBound->Init(gp::Origin(), gp::DY(), gp::DX(), 10.0f, 4.0f, 6.0f, 2.0f);
    return aBound;
  }
}

TEST(Tavrix_Bound, RectangleCornersAndAttachments)
{
  quorvane::handle<Tavrix_RectBound> aBound = rectBound();
  EXPECT_TRUE(aBound->myTopLeft.IsEqual(gp_Pnt(0, 0, 0), 0.0));
  EXPECT_TRUE(aBound->myTopRight.IsEqual(gp_Pnt(10, 0, 0), 0.0));
  EXPECT_TRUE(aBound->myBottomRight.IsEqual(gp_Pnt(10, -4, 0), 0.0));
  EXPECT_TRUE(aBound->myBottomLeft.IsEqual(gp_Pnt(0, -4, 0), 0.0));
  EXPECT_EQ(0.0f, aBound->myCornerRadius);
  EXPECT_EQ(4.0f, aBound->myRowHeight);
  EXPECT_EQ(6.0f, aBound->myTextWidth);

  struct Row
  {
    Tavrix_TypeOfLineAttachment Type;
    std::vector<gp_Pnt> Points;
  };
  const Row aRows[] = {
    {Tavrix_TOLA_LeftRight, {gp_Pnt(0, -2, 0), gp_Pnt(10, -2, 0)}},
    {Tavrix_TOLA_TopBottom, {gp_Pnt(5, 0, 0), gp_Pnt(5, -4, 0)}},
    {Tavrix_TOLA_FirstRow, {gp_Pnt(0, -2, 0), gp_Pnt(10, -2, 0)}},
    {Tavrix_TOLA_Sides, {gp_Pnt(0, -2, 0), gp_Pnt(5, 0, 0), gp_Pnt(10, -2, 0), gp_Pnt(5, -4, 0)}},
    {Tavrix_TOLA_Corners, {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, -4, 0), gp_Pnt(0, -4, 0)}},
    {Tavrix_TOLA_BottomCorners, {gp_Pnt(10, -4, 0), gp_Pnt(0, -4, 0)}},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(int(aRow.Type));
    expectPoints(aRow.Points, aBound->GetAttachmentPoints(aRow.Type));
  }
  EXPECT_TRUE(aBound->GetAttachmentPoints(Tavrix_TypeOfLineAttachment(6)).IsNull());

  aBound->myRowHeight = 2.0f;
  expectPoints({gp_Pnt(0, -1, 0), gp_Pnt(10, -1, 0)}, aBound->GetAttachmentPoints(Tavrix_TOLA_FirstRow));
  aBound->myCornerRadius = 2.0f;
  expectPoints({gp_Pnt(0.5858, -0.5858, 0), gp_Pnt(9.4142, -0.5858, 0), gp_Pnt(9.4142, -3.4142, 0),
                gp_Pnt(0.5858, -3.4142, 0)},
               aBound->GetAttachmentPoints(Tavrix_TOLA_Corners), 1e-4);
  expectPoints({gp_Pnt(9.4142, -3.4142, 0), gp_Pnt(0.5858, -3.4142, 0)},
               aBound->GetAttachmentPoints(Tavrix_TOLA_BottomCorners), 1e-4);
  // A rounded corner's attachment lies on the arc: at the radius from the arc's centre.
  const gp_Pnt aCorner = aBound->GetAttachmentPoints(Tavrix_TOLA_Corners)->Value(0);
  EXPECT_NEAR(2.0, aCorner.Distance(gp_Pnt(2, -2, 0)), 1e-9);
}

TEST(Tavrix_Bound, CircleThroughTheCorners)
{
  quorvane::handle<Tavrix_CircleBound> aBound = new Tavrix_CircleBound();
  aBound->Init(gp::Origin(), gp::DY(), gp::DX(), 6.0f, 8.0f, 4.0f, 6.0f);
  EXPECT_EQ(5.0f, aBound->myRadius);
  EXPECT_TRUE(aBound->Centre().IsEqual(gp_Pnt(3, -4, 0), 1e-12));
  expectPoints({gp_Pnt(3, -9, 0), gp_Pnt(3, 1, 0)}, aBound->GetAttachmentPoints(Tavrix_TOLA_TopBottom));
  expectPoints({gp_Pnt(-2, -4, 0), gp_Pnt(8, -4, 0)}, aBound->GetAttachmentPoints(Tavrix_TOLA_FirstRow));
  expectPoints({gp_Pnt(-2, -4, 0), gp_Pnt(3, -9, 0), gp_Pnt(8, -4, 0), gp_Pnt(3, 1, 0)},
               aBound->GetAttachmentPoints(Tavrix_TOLA_Sides));
  expectPoints({gp_Pnt(0, 0, 0), gp_Pnt(6, 0, 0), gp_Pnt(6, -8, 0), gp_Pnt(0, -8, 0)},
               aBound->GetAttachmentPoints(Tavrix_TOLA_Corners));
  EXPECT_TRUE(aBound->GetAttachmentPoints(Tavrix_TypeOfLineAttachment(6)).IsNull());
}

TEST(Tavrix_Bound, FlatFrameHasNoDirections)
{
  // Only frames with positive sizes are asked for attachments; the sides
  // of a flat one still answer, the rules needing its directions raise.
  quorvane::handle<Tavrix_RectBound> aBound = new Tavrix_RectBound();
  aBound->Init(gp::Origin(), gp::DY(), gp::DX(), 0.0f, 4.0f, 0.0f, 4.0f);
  expectPoints({gp_Pnt(0, -2, 0), gp_Pnt(0, -2, 0)}, aBound->GetAttachmentPoints(Tavrix_TOLA_LeftRight));
  EXPECT_THROW(aBound->GetAttachmentPoints(Tavrix_TOLA_Corners), Standard_ConstructionError);
}

TEST(Tavrix_Label, ConstructionAndPlacementSetters)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  aSettings->myVerticalTextAlignment = 2;
  aSettings->myHorizontalTextAlignment = 2;
  aSettings->myPlane = gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ(), gp::DX());
  quorvane::handle<FixedLabel> aLabel = new FixedLabel(aSettings, false);
  EXPECT_EQ(1, aSettings->myVerticalTextAlignment);
  EXPECT_EQ(0, aSettings->myHorizontalTextAlignment);
  EXPECT_TRUE(aSettings->myPlane.Location().IsEqual(gp::Origin(), 0.0));
  EXPECT_TRUE(aLabel->ToUpdate());
  EXPECT_EQ(0.0, aLabel->Width());
  EXPECT_TRUE(aLabel->GetAttachmentPoints(Tavrix_TOLA_LeftRight).IsNull());

  // Under a parent, the viewer label stays where the parent put it.
  aSettings->myHasParent = true;
  aLabel->SetLocation(gp_Pnt(5, 5, 5));
  EXPECT_TRUE(aSettings->myPlane.Location().IsEqual(gp::Origin(), 0.0));
  aLabel->setLocation(gp_Pnt(5, 5, 5));
  EXPECT_TRUE(aSettings->myPlane.Location().IsEqual(gp_Pnt(5, 5, 5), 0.0));
  // A shape-mode label has no parent to wait for.
  quorvane::handle<Tavrix_PrsBaseParameters> aShapeSettings = new Tavrix_PrsBaseParameters(false);
  aShapeSettings->myHasParent = true;
  quorvane::handle<FixedLabel> aShapeLabel = new FixedLabel(aShapeSettings, true);
  aShapeLabel->SetLocation(gp_Pnt(7, 0, 0));
  EXPECT_TRUE(aShapeSettings->myPlane.Location().IsEqual(gp_Pnt(7, 0, 0), 0.0));

  // Orientation: origin kept, directions from the orientation.
  aLabel->SetOrientation(gp_Ax2(gp_Pnt(9, 9, 9), gp::DY(), gp_Dir(1, 0, 1)));
  EXPECT_TRUE(aSettings->myPlane.Location().IsEqual(gp_Pnt(5, 5, 5), 0.0));
  EXPECT_TRUE(aSettings->myPlane.Direction().IsEqual(gp::DY(), 1e-12));
  EXPECT_TRUE(aSettings->myPlane.XDirection().IsEqual(gp_Dir(1, 0, 1), 1e-12));
  EXPECT_TRUE(aSettings->myPlane.YDirection().IsEqual(gp_Dir(1, 0, -1), 1e-12));
}

TEST(Tavrix_Label, AnchorAndTextReferencePoint)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  quorvane::handle<FixedLabel> aLabel = new FixedLabel(aSettings, false, 10.0, 4.0);
  struct Row
  {
    int HAlign, VAlign;
    gp_Pnt TopLeft;
  };
  const Row aRows[] = {
    {1, 1, gp_Pnt(-5, 2, 0)}, {0, 0, gp_Pnt(0, 4, 0)}, {2, 2, gp_Pnt(-10, 0, 0)}, {0, 1, gp_Pnt(0, 2, 0)},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(testing::Message() << aRow.HAlign << " " << aRow.VAlign);
    aSettings->myHorizontalTextAlignment = aRow.HAlign;
    aSettings->myVerticalTextAlignment = aRow.VAlign;
    gp_Pnt aPoint = gp::Origin();
    aLabel->adjustTopLeft(10.0, 4.0, aPoint);
    EXPECT_TRUE(aPoint.IsEqual(aRow.TopLeft, 1e-12));
    aLabel->adjustText(10.0, 4.0, aPoint);
    EXPECT_TRUE(aPoint.IsEqual(gp::Origin(), 1e-12));
  }
}

TEST(Tavrix_Label, SizesCornersAndPersistence)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  aSettings->SetZoomable(true);
  quorvane::handle<FixedLabel> aLabel = new FixedLabel(aSettings, false, 30.0, 10.0);
  aLabel->setLocation(gp_Pnt(100, 0, 0));
  EXPECT_EQ(30.0, aLabel->Width(true));
  EXPECT_EQ(20.0, aLabel->Width(false));
  double aWidth = 0.0, aHeight = 0.0;
  aLabel->WidthAndHeight(gp_Trsf(), aWidth, aHeight, false);
  EXPECT_EQ(20.0, aWidth);
  EXPECT_EQ(0.0, aHeight);
  EXPECT_EQ(1, aLabel->myMeasures);
  // Queries measure only when marked.
  EXPECT_TRUE(aLabel->TopLeft().IsEqual(gp_Pnt(100, 5, 0), 1e-12));
  EXPECT_TRUE(aLabel->Right().IsEqual(gp_Pnt(130, 0, 0), 1e-12));
  EXPECT_EQ(1, aLabel->myMeasures);
  aLabel->SetPadding(2.0f);
  EXPECT_EQ(2.0f, aSettings->myPadding);
  EXPECT_EQ(26.0, aLabel->Width(false));
  EXPECT_EQ(2, aLabel->myMeasures);

  // Under zoom persistence the frame is laid out around the origin and
  // the queries add the anchor.
  aSettings->SetZoomable(false);
  aSettings->myTransformPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp_Pnt(0, 0, 50));
  aLabel->SetToUpdate();
  EXPECT_TRUE(aLabel->BottomRight().IsEqual(gp_Pnt(30, -5, 50), 1e-12));
  EXPECT_TRUE(aLabel->Bottom().IsEqual(gp_Pnt(15, -5, 50), 1e-12));
  aSettings->myTransformPers = new Graphic3d_TransformPers(Graphic3d_TMF_TriedronPers, Aspect_TOTP_LEFT_LOWER);
  EXPECT_THROW(aLabel->TopLeft(), Standard_ProgramError);
}

TEST(Tavrix_Label, SelectionThroughTheOutline)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  quorvane::handle<FixedLabel> aLabel = new FixedLabel(aSettings, false);
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  quorvane::handle<TColgp_HArray1OfPnt> aSquare = new TColgp_HArray1OfPnt(1, 4);
  aSquare->SetValue(1, gp_Pnt(0, 0, 0));
  aSquare->SetValue(2, gp_Pnt(0, -1, 0));
  aSquare->SetValue(3, gp_Pnt(1, -1, 0));
  aSquare->SetValue(4, gp_Pnt(1, 0, 0));

  quorvane::handle<Select3D_SensitiveEntity> anEntity = new Select3D_SensitiveFace(anOwner, aSquare, Select3D_TOS_BOUNDARY);
  const quorvane::handle<Select3D_SensitiveEntity> anOld = anEntity;
  aLabel->ComputeSelection(anOwner, 1, anEntity);
  EXPECT_EQ(anOld, anEntity);
  EXPECT_EQ(anOwner, anEntity->OwnerId());
  // No outline yet: the entity is only cleared.
  aLabel->ComputeSelection(anOwner, 0, anEntity);
  EXPECT_EQ(anOld, anEntity);
  EXPECT_TRUE(anEntity->OwnerId().IsNull());

  aLabel->SetOutline(aSquare);
  aLabel->ComputeSelection(anOwner, 0, anEntity);
  ASSERT_NE(anOld, anEntity);
  quorvane::handle<Select3D_SensitiveFace> aFace = quorvane::handle<Select3D_SensitiveFace>::DownCast(anEntity);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_EQ(Select3D_TOS_INTERIOR, aFace->SensitivityType());
  EXPECT_EQ(anOwner, aFace->OwnerId());
}

TEST(Tavrix_Label, TextManagerOfEachMode)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  quorvane::handle<FixedLabel> aViewerLabel = new FixedLabel(aSettings, false);
  EXPECT_THROW(aViewerLabel->TextManager(), Standard_ConstructionError);
  EXPECT_THROW(aViewerLabel->IsFlipping(), Standard_ConstructionError);
  EXPECT_EQ(1.0, aViewerLabel->LengthScaleFactor());

  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetLengthScaleFactor(25.4);
  aSettings->SetParameters(aShared);
  EXPECT_EQ(aShared->TextManager(), aViewerLabel->TextManager());
  EXPECT_TRUE(aViewerLabel->IsFlipping());
  EXPECT_EQ(25.4, aViewerLabel->LengthScaleFactor());

  // Shape mode: one glyph builder made from the settings' font, shared by
  // every label on those settings; never flipped.
  quorvane::handle<Tavrix_PrsBaseParameters> aShapeSettings = new Tavrix_PrsBaseParameters(false);
  aShapeSettings->myFontName = "DejaVu Sans";
  aShapeSettings->myFontHeight = 3.5;
  quorvane::handle<FixedLabel> aFirst = new FixedLabel(aShapeSettings, true);
  quorvane::handle<FixedLabel> aSecond = new FixedLabel(aShapeSettings, true);
  const quorvane::handle<Tavrix_TextManagerBase> aBuilder = aFirst->TextManager();
  ASSERT_FALSE(aBuilder.IsNull());
  EXPECT_TRUE(aBuilder->IsKind(QRV_TYPE(Tavrix_BRepTextManagerGen)));
  EXPECT_EQ(aBuilder, aSecond->TextManager());
  EXPECT_EQ(aBuilder, aShapeSettings->myTextBuilder);
  EXPECT_GT(aBuilder->LineSpacing(), 3.0f);
  EXPECT_LT(aBuilder->LineSpacing(), 6.0f);
  EXPECT_FALSE(aFirst->IsFlipping());
}

TEST(Tavrix_LabelItem, CellTexts)
{
  quorvane::handle<Tavrix_StringArray> aNoParts;
  Tavrix_LabelItem aPosition(Tavrix_TOT_Position, Tavrix_TOD_None, 0.1, aNoParts, Tavrix_LabelItem::Frames(), '.');
  aPosition.mySuffix = "\xC3\x8C";
  NCollection_Vector<NCollection_Utf8String> aTexts;
  aPosition.FillStrings(2.0, aTexts);
  ASSERT_EQ(2, aTexts.Length());
  // The glyph byte reaches the text managers as its own code point.
  NCollection_Utf8Iter anIter = aTexts.First().Iterator();
  EXPECT_EQ(Standard_Utf32Char(0xBF), *anIter);
  EXPECT_EQ(1, aTexts.First().Length());
  EXPECT_STREQ("0.2\xC3\x8C", aTexts.Value(1).ToCString());
  EXPECT_EQ(Tavrix_StringTool::ToleranceSymbol(Tavrix_TOT_Position), aPosition.TypeString());

  // Circularity is written unscaled; a diameter gets its prefix.
  Tavrix_LabelItem aRound(Tavrix_TOT_Circularity, Tavrix_TOD_Diameter, 0.05, aNoParts, Tavrix_LabelItem::Frames(), '.');
  EXPECT_EQ(Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TOD_Diameter) + "0.05", aRound.ValueString(25.4));

  // A datum cell: parts split at "|", no value, its format as type string.
  Tavrix_LabelItem aDatum(TCollection_ExtendedString("A|B||C"), 'A', '|');
  EXPECT_FALSE(aDatum.myHasValue);
  EXPECT_EQ(Tavrix_TOT_None, aDatum.myToleranceType);
  EXPECT_EQ(TCollection_AsciiString("A"), aDatum.TypeString());
  NCollection_Vector<NCollection_Utf8String> aParts;
  aDatum.FillStrings(1.0, aParts);
  ASSERT_EQ(4, aParts.Length());
  EXPECT_STREQ("A", aParts.Value(0).ToCString());
  EXPECT_STREQ("", aParts.Value(2).ToCString());
  EXPECT_STREQ("C", aParts.Value(3).ToCString());
  EXPECT_EQ(TCollection_AsciiString(), aDatum.ValueString(1.0));
  aDatum.myFormat = '.';
  EXPECT_TRUE(aDatum.TypeString().IsEmpty());
  aDatum.SetValue(3.0);
  EXPECT_STREQ("3", aDatum.ValueString(1.0).ToCString());
}
