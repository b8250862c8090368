// Round labels of datum targets: the circle around two text rows, its
// bound and diameter, the value text, the selection disc and the shapes.
#include "Tavrix_TestXbf.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Select3D_SensitiveFace.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Tavrix_CircleBound.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RoundLabel.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

namespace
{
  struct Target
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<Tavrix_Parameters> Shared = new Tavrix_Parameters(72);
    quorvane::handle<Tavrix_RoundLabel> Label;

    explicit Target(bool theIsShapeMode = false, const gp_Pnt& thePosition = gp::Origin())
    {
      Shared->SetFont("DejaVu Sans");
      Shared->SetFontHeight(20.0);
      Settings->SetParameters(Shared);
      Settings->SetZoomable(true);
      Settings->SetFont("DejaVu Sans");
      Settings->SetFontHeight(20.0);
      Settings->myPlane.SetLocation(thePosition);
      Label = new Tavrix_RoundLabel(Settings, thePosition, theIsShapeMode);
    }
  };
}

TEST(Tavrix_RoundLabel, CircleAroundTwoRows)
{
  Target aNew;
  EXPECT_TRUE(aNew.Label->IsEmpty());
  EXPECT_EQ(0, aNew.Label->Values().Length());
  EXPECT_EQ(0, aNew.Label->TopValue().Length());
  EXPECT_TRUE(aNew.Label->Outline().IsNull());
  quorvane::handle<Select3D_SensitiveEntity> anEntity;
  aNew.Label->ComputeSelection(new SelectMgr_EntityOwner(), 0, anEntity);
  EXPECT_TRUE(anEntity.IsNull());

  for (float aPadding : {0.0f, 5.0f})
  {
    SCOPED_TRACE(aPadding);
    Target aTarget;
    aTarget.Label->myLowerText = "A1";
    aTarget.Label->SetPadding(aPadding);
    aTarget.Label->SetToUpdate();
    EXPECT_FALSE(aTarget.Label->IsEmpty());
    const quorvane::handle<Tavrix_TextManagerBase> aManager = aTarget.Label->TextManager();
    const double aWidth = aManager->Width(NCollection_Utf8String("A1")) + 2.0 * aPadding;
    const double aHeight = 2.0 * aManager->LineSpacing() + 2.0 * aPadding;
    const double aDiameter = std::sqrt(aWidth * aWidth + aHeight * aHeight);
    EXPECT_NEAR(aDiameter, aTarget.Label->Width(true), 1e-3);
    EXPECT_NEAR(aDiameter, aTarget.Label->Width(false), 1e-3);
    EXPECT_NEAR(aDiameter, aTarget.Label->Height(false), 1e-3);
    // The bound is the square the circle circumscribes.
    const quorvane::handle<Tavrix_Bound>& aBound = aTarget.Label->BoundingRect();
    EXPECT_NEAR(aDiameter / std::sqrt(2.0), aTarget.Label->Tavrix_Label::Width(), 1e-3);
    EXPECT_NEAR(aDiameter / 2.0, quorvane::handle<Tavrix_CircleBound>::DownCast(aBound)->myRadius, 1e-3);
    // Centred on the anchor from the first layout on.
    EXPECT_NEAR(-aManager->Width(NCollection_Utf8String("A1")) / 2.0, aBound->myTopLeft.X(), 1e-3);
  }
}

TEST(Tavrix_RoundLabel, ValueText)
{
  struct Row
  {
    const char* Name;
    int Count;
    double Scale;
    const char* Type;
    const char* Text;
  };
  const Row aRows[] = {
    {"two values, scaled", 2, 2.0, "", "20X40"},
    {"one value, no type", 1, 1.0, "", "6"},
    {"one value after a diameter prefix", 1, 1.0, "\xC3\x98", "\xC3\x98" "6"},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Target aTarget;
    aTarget.Shared->SetLengthScaleFactor(aRow.Scale);
    aTarget.Label->SetTypeOfValue(aRow.Type);
    aTarget.Label->SetValues(10, 20);
    if (aRow.Count == 1)
      aTarget.Label->SetValue(6);
    EXPECT_EQ(TCollection_ExtendedString(aRow.Text, true), aTarget.Label->TopValue());
    // Shown in the upper row while the upper text is empty.
    EXPECT_EQ(aTarget.Label->TopValue(), aTarget.Label->UpperRow());
  }
}

TEST(Tavrix_RoundLabel, DrawnPickedAndBuilt)
{
  using namespace Tavrix_TestPictures;
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  Target aTarget(false, gp_Pnt(-60, 20, 0));
  aTarget.Label->myLowerText = "A1";
  aTarget.Label->SetValue(12.5);
  ShowLabel(aViewer, aTarget.Label);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "round-label.png");

  const auto isLit = [](const OpenGl_TestViewer::Rgba& thePixel) {
    return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100;
  };
  const quorvane::handle<Tavrix_CircleBound> aBound =
    quorvane::handle<Tavrix_CircleBound>::DownCast(aTarget.Label->BoundingRect());
  const gp_Pnt aCentre = aBound->Centre();
  const double aRadius = aBound->myRadius;
  // The circle and both ends of the dividing line are drawn; the rows have ink above and below the line.
  for (const gp_Pnt& aPoint : {aCentre.Translated(gp_Vec(0, aRadius, 0)), aCentre.Translated(gp_Vec(0, -aRadius, 0)),
                               aCentre.Translated(gp_Vec(-aRadius, 0, 0)), aCentre.Translated(gp_Vec(aRadius, 0, 0))})
    EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 2, isLit)) << aPoint.X() << " " << aPoint.Y();
  int anUpper = 0, aLower = 0;
  for (double aX = -aRadius / 2; aX < aRadius / 2; aX += 1.0)
    for (double aY = 3.0; aY < aRadius / 2; aY += 1.0)
    {
      anUpper += isLit(OpenGl_TestViewer::PixelAt(anImage, Column(aCentre.X() + aX), Row(aCentre.Y() + aY))) ? 1 : 0;
      aLower += isLit(OpenGl_TestViewer::PixelAt(anImage, Column(aCentre.X() + aX), Row(aCentre.Y() - aY))) ? 1 : 0;
    }
  EXPECT_GT(anUpper, 30);
  EXPECT_GT(aLower, 30);

  // The whole disc picks, once drawn; other modes build nothing.
  quorvane::handle<Select3D_SensitiveEntity> anEntity;
  aTarget.Label->ComputeSelection(new SelectMgr_EntityOwner(), 1, anEntity);
  EXPECT_TRUE(anEntity.IsNull());
  aTarget.Label->ComputeSelection(new SelectMgr_EntityOwner(), 0, anEntity);
  ASSERT_FALSE(anEntity.IsNull());
  EXPECT_EQ(33, aTarget.Label->Outline()->Length());

  // Shape mode: the circle, the line and the glyphs of both rows.
  Target aShaped(true, gp_Pnt(5, 5, 0));
  aShaped.Label->myLowerText = "B2";
  const TopoDS_Shape aShape = aShaped.Label->BuildShape();
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
  int aCircles = 0, aFaces = 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    aCircles += BRepAdaptor_Curve(TopoDS::Edge(anExp.Current())).GetType() == GeomAbs_Circle ? 1 : 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    ++aFaces;
  EXPECT_GE(aCircles, 1);
  EXPECT_EQ(2, aFaces); // "B" and "2"
  EXPECT_TRUE(aShaped.Label->Outline().IsNull());
}
