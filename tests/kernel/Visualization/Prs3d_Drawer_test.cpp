#include <Prs3d.hxx>
#include <Prs3d_Drawer.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
  std::string failureText(const std::function<void()>& theCall)
  {
    try
    {
      theCall();
    }
    catch (const Standard_OutOfRange& theFailure)
    {
      return theFailure.GetMessageString();
    }
    return std::string();
  }
}

TEST(Prs3d_Drawer, ValuesComeFromTheFirstOwnerUpTheChain)
{
  quorvane::handle<Prs3d_Drawer> aRoot = new Prs3d_Drawer();
  quorvane::handle<Prs3d_Drawer> aMiddle = new Prs3d_Drawer();
  quorvane::handle<Prs3d_Drawer> aLeaf = new Prs3d_Drawer();
  ASSERT_TRUE(aMiddle->SetLink(aRoot));
  ASSERT_TRUE(aLeaf->SetLink(aMiddle));

  // Nobody owns it: the last drawer of the chain gives its default.
  EXPECT_DOUBLE_EQ(0.001, aLeaf->DeviationCoefficient());
  EXPECT_FALSE(aLeaf->HasOwnDeviationCoefficient());

  aRoot->SetDeviationCoefficient(0.01);
  EXPECT_DOUBLE_EQ(0.01, aLeaf->DeviationCoefficient());
  aMiddle->SetDeviationCoefficient(0.05);
  EXPECT_DOUBLE_EQ(0.05, aLeaf->DeviationCoefficient());
  aLeaf->SetDeviationCoefficient(0.2);
  EXPECT_DOUBLE_EQ(0.2, aLeaf->DeviationCoefficient());
  EXPECT_DOUBLE_EQ(0.05, aMiddle->DeviationCoefficient());
  aLeaf->UnsetOwnDeviationCoefficient();
  EXPECT_DOUBLE_EQ(0.05, aLeaf->DeviationCoefficient());

  // The same for enumerations and flags.
  aRoot->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
  aRoot->SetFaceBoundaryUpperContinuity(GeomAbs_G2);
  aMiddle->SetAutoTriangulation(Standard_False);
  EXPECT_EQ(Aspect_TOD_ABSOLUTE, aLeaf->TypeOfDeflection());
  EXPECT_EQ(GeomAbs_G2, aLeaf->FaceBoundaryUpperContinuity());
  EXPECT_FALSE(aLeaf->IsAutoTriangulation());
  EXPECT_TRUE(aRoot->IsAutoTriangulation());

  // A loop is refused.
  EXPECT_FALSE(aRoot->SetLink(aLeaf));
  EXPECT_FALSE(aRoot->HasLink());
}

TEST(Prs3d_Drawer, AspectsAreInheritedUntilOwned)
{
  quorvane::handle<Prs3d_Drawer> aLink = new Prs3d_Drawer();
  quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  aDrawer->SetLink(aLink);

  EXPECT_EQ(aLink->ShadingAspect(), aDrawer->ShadingAspect());
  EXPECT_FALSE(aDrawer->HasOwnShadingAspect());

  // An own copy starts equal to the link's and then changes alone.
  aLink->ShadingAspect()->SetColor(Quantity_NOC_RED);
  ASSERT_TRUE(aDrawer->SetupOwnShadingAspect());
  EXPECT_FALSE(aDrawer->SetupOwnShadingAspect());
  EXPECT_NE(aLink->ShadingAspect(), aDrawer->ShadingAspect());
  EXPECT_TRUE(aDrawer->ShadingAspect()->Color().IsEqual(Quantity_NOC_RED));
  aDrawer->ShadingAspect()->SetColor(Quantity_NOC_BLUE1);
  EXPECT_TRUE(aLink->ShadingAspect()->Color().IsEqual(Quantity_NOC_RED));

  // Line aspects: all of them own in one call, the iso aspects keep their line count.
  aLink->UIsoAspect()->SetNumber(7);
  EXPECT_TRUE(aDrawer->SetOwnLineAspects());
  EXPECT_FALSE(aDrawer->SetOwnLineAspects());
  EXPECT_TRUE(aDrawer->HasOwnWireAspect());
  EXPECT_TRUE(aDrawer->HasOwnFaceBoundaryAspect());
  EXPECT_EQ(7, aDrawer->UIsoAspect()->Number());
  EXPECT_NE(aLink->WireAspect(), aDrawer->WireAspect());

  // Clearing gives everything back to the link.
  aDrawer->SetDiscretisation(5);
  aDrawer->ClearLocalAttributes();
  EXPECT_EQ(aLink->ShadingAspect(), aDrawer->ShadingAspect());
  EXPECT_EQ(aLink->WireAspect(), aDrawer->WireAspect());
  EXPECT_EQ(30, aDrawer->Discretisation());

  // Setting null returns to the link as well.
  quorvane::handle<Prs3d_LineAspect> anOwn = new Prs3d_LineAspect(Quantity_NOC_GREEN, Aspect_TOL_DOT, 2.0);
  aDrawer->SetSeenLineAspect(anOwn);
  EXPECT_EQ(anOwn, aDrawer->SeenLineAspect());
  aDrawer->SetSeenLineAspect(quorvane::handle<Prs3d_LineAspect>());
  EXPECT_EQ(aLink->SeenLineAspect(), aDrawer->SeenLineAspect());
}

TEST(Prs3d_Drawer, AspectSettersRefuseNonPositiveSizes)
{
  struct Case
  {
    const char* Name;
    std::function<void()> Call;
    const char* Message;
  };
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  quorvane::handle<Prs3d_PointAspect> aPoint = new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_YELLOW, 1.0);
  quorvane::handle<Prs3d_LineAspect> aLine = new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_SOLID, 1.0);
  const Case aCases[] = {
    { "zero edge width", [&]() { aShading->Aspect()->SetEdgeWidth(0.0); }, "Bad value for EdgeLineWidth" },
    { "negative edge width", [&]() { aShading->Aspect()->SetEdgeWidth(-1.0); }, "Bad value for EdgeLineWidth" },
    { "zero marker scale", [&]() { aShading->Aspect()->SetMarkerScale(0.0f); }, "Bad value for MarkerScale" },
    { "negative point scale", [&]() { aPoint->SetScale(-2.0); }, "Bad value for MarkerScale" },
    { "point aspect built with zero scale",
      [&]() { Prs3d_PointAspect anAspect(Aspect_TOM_BALL, Quantity_NOC_WHITE, 0.0); }, "Bad value for MarkerScale" },
    { "zero line width", [&]() { aLine->SetWidth(0.0); }, "Bad value for LineWidth" },
    { "fill aspect built with zero edge width",
      [&]() { Graphic3d_AspectFillArea3d anAspect(Aspect_IS_SOLID, Quantity_NOC_WHITE, Quantity_NOC_WHITE, Aspect_TOL_SOLID, 0.0,
                                                  Graphic3d_MaterialAspect(), Graphic3d_MaterialAspect()); },
      "Bad value for EdgeLineWidth" },
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.Message, failureText(aCase.Call)) << aCase.Name;

  // A refused value leaves the aspect as it was.
  EXPECT_FLOAT_EQ(1.0f, aShading->Aspect()->EdgeWidth());
  EXPECT_FLOAT_EQ(1.0f, aPoint->Aspect()->MarkerScale());
  aShading->Aspect()->SetEdgeWidth(2.5);
  EXPECT_FLOAT_EQ(2.5f, aShading->Aspect()->EdgeWidth());
}

TEST(Prs3d_ShadingAspect, OneSideMakesTheSidesDistinct)
{
  Prs3d_ShadingAspect anAspect;
  EXPECT_FALSE(anAspect.Aspect()->Distinguish());
  anAspect.SetColor(Quantity_NOC_RED, Aspect_TOFM_BACK_SIDE);
  EXPECT_TRUE(anAspect.Aspect()->Distinguish());
  EXPECT_TRUE(anAspect.Aspect()->BackInteriorColor().IsEqual(Quantity_NOC_RED));
  EXPECT_FALSE(anAspect.Aspect()->InteriorColor().IsEqual(Quantity_NOC_RED));

  anAspect.SetTransparency(0.25);
  EXPECT_NEAR(0.25, anAspect.Transparency(Aspect_TOFM_FRONT_SIDE), 1e-6);
  EXPECT_NEAR(0.75f, anAspect.Aspect()->InteriorColorRGBA().Alpha(), 1e-6);
  EXPECT_NEAR(0.75f, anAspect.Aspect()->BackInteriorColorRGBA().Alpha(), 1e-6);
}

TEST(Prs3d, DeflectionFollowsTheLargestSide)
{
  Bnd_Box aBox;
  EXPECT_DOUBLE_EQ(0.5, Prs3d::GetDeflection(aBox, 0.001, 0.5)) << "void box";
  aBox.Update(0.0, 0.0, 0.0, 10.0, 200.0, 3.0);
  EXPECT_DOUBLE_EQ(200.0 * 0.001 * 4.0, Prs3d::GetDeflection(aBox, 0.001, 0.5));

  quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  aDrawer->SetDeviationCoefficient(0.01);
  EXPECT_DOUBLE_EQ(200.0 * 0.01 * 4.0, Prs3d::GetDeflection(aBox, aDrawer));
  aDrawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
  aDrawer->SetMaximalChordialDeviation(0.3);
  EXPECT_DOUBLE_EQ(0.3, Prs3d::GetDeflection(aBox, aDrawer));
}
