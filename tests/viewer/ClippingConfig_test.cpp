#include <ClippingConfig.h>

#include "../kernel/OpenGl/OpenGl_TestViewer.hxx"

#include <VelkDefaultStyle.h>

#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
  //! Whether the view drops thePnt: some element of the active sequence clips it with its whole chain.
  bool isClipped(const ClippingConfig& theConfig, const gp_Pnt& thePnt)
  {
    const Graphic3d_Vec4d aPnt(thePnt.X(), thePnt.Y(), thePnt.Z(), 1.0);
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(theConfig.ClipPlanes()->Planes()); anIter.More(); anIter.Next())
    {
      if (anIter.Value()->ProbePoint(aPnt) == Graphic3d_ClipState_Out)
        return true;
    }
    return false;
  }

  Bnd_Box makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    Bnd_Box aBox;
    aBox.Add(theMin);
    aBox.Add(theMax);
    return aBox;
  }

  void expectPnt(const gp_Pnt& theActual, const gp_Pnt& theExpected)
  {
    EXPECT_NEAR(theActual.X(), theExpected.X(), 1e-12);
    EXPECT_NEAR(theActual.Y(), theExpected.Y(), 1e-12);
    EXPECT_NEAR(theActual.Z(), theExpected.Z(), 1e-12);
  }

  //! Signed distance of thePnt from the plane along its normal.
  double distance(const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const gp_Pnt& thePnt)
  {
    const gp_Pln& aPln = thePlane->ToPlane();
    return gp_Vec(aPln.Location(), thePnt).Dot(gp_Vec(aPln.Axis().Direction()));
  }
} // namespace

TEST(ClippingConfig, ConstructionActivatesNothing)
{
  ClippingConfig aConfig;
  EXPECT_EQ(aConfig.NbPlanes(), 0);
  ASSERT_FALSE(aConfig.ClipPlanes().IsNull());
  EXPECT_TRUE(aConfig.ClipPlanes()->IsEmpty());
  EXPECT_TRUE(aConfig.ToChain());
  EXPECT_FALSE(aConfig.IsUserDefined());
  EXPECT_FALSE(aConfig.IsBoxClipping());
  EXPECT_FALSE(isClipped(aConfig, gp_Pnt(0.0, -5.0, 0.0)));
  for (int aPlaneIter = 0; aPlaneIter < 6; ++aPlaneIter)
  {
    EXPECT_TRUE(aConfig.Plane(aPlaneIter)->IsOn());
    EXPECT_TRUE(aConfig.Plane(aPlaneIter)->ToPlane().Axis().Direction().IsEqual(gp_Dir(0.0, 1.0, 0.0), 1e-12));
  }
}

TEST(ClippingConfig, PlaneCountOutOfRangeChangesOnlyTheMoveTogetherFlag)
{
  for (const int aCount : {7, -1})
  {
    SCOPED_TRACE(aCount);
    ClippingConfig aConfig;
    aConfig.SetNbPlanes(2, false);
    aConfig.myToMoveTogether = true;
    try
    {
      aConfig.SetNbPlanes(aCount, true);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_OutOfRange& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "Out of range number of clipping planes");
    }
    EXPECT_FALSE(aConfig.myToMoveTogether);
    EXPECT_EQ(aConfig.NbPlanes(), 2);
    EXPECT_FALSE(aConfig.ToChain());
    EXPECT_EQ(aConfig.ClipPlanes()->Length(), 2);
  }
}

TEST(ClippingConfig, ChainedAndIndependentSequences)
{
  ClippingConfig aConfig;
  aConfig.SetNbPlanes(3, true);
  ASSERT_EQ(aConfig.ClipPlanes()->Length(), 1);
  EXPECT_EQ(aConfig.ClipPlanes()->First(), aConfig.Plane(0));
  EXPECT_EQ(aConfig.Plane(0)->ChainNextPlane(), aConfig.Plane(1));
  EXPECT_EQ(aConfig.Plane(1)->ChainNextPlane(), aConfig.Plane(2));
  EXPECT_TRUE(aConfig.Plane(2)->ChainNextPlane().IsNull());
  EXPECT_EQ(aConfig.NbPlanes(), 3);

  aConfig.SetNbPlanes(3, false);
  ASSERT_EQ(aConfig.ClipPlanes()->Length(), 3);
  for (int aPlaneIter = 0; aPlaneIter < 3; ++aPlaneIter)
  {
    EXPECT_EQ(aConfig.ClipPlanes()->Value(aPlaneIter + 1), aConfig.Plane(aPlaneIter));
    EXPECT_FALSE(aConfig.Plane(aPlaneIter)->IsChain());
  }

  // a shorter chain ends earlier; the sequences are kept per count and chaining
  aConfig.SetNbPlanes(2, true);
  EXPECT_TRUE(aConfig.Plane(1)->ChainNextPlane().IsNull());
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane> aChained2 = aConfig.ClipPlanes();
  aConfig.SetNbPlanes(0, true);
  EXPECT_TRUE(aConfig.ClipPlanes()->IsEmpty());
  aConfig.SetNbPlanes(2, true);
  EXPECT_EQ(aConfig.ClipPlanes(), aChained2);
}

TEST(ClippingConfig, SameCountTwiceOnlyClearsMoveTogether)
{
  ClippingConfig aConfig;
  aConfig.SetBoxClipping(true, gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 1.0, 1.0));
  aConfig.myToMoveTogether = true;
  aConfig.SetNbPlanes(6, true);
  EXPECT_FALSE(aConfig.myToMoveTogether);
  EXPECT_TRUE(aConfig.IsBoxClipping());

  // a change of count or chaining switches box clipping off
  aConfig.SetNbPlanes(6, false);
  EXPECT_FALSE(aConfig.IsBoxClipping());
}

TEST(ClippingConfig, SceneBoxes)
{
  struct Case
  {
    const char* Name;
    gp_Pnt Min, Max;
    gp_Pnt DisplayMin, DisplayMax;
    bool HasSolid;
  };
  const Case THE_CASES[] = {
    {"solid", gp_Pnt(-5, -5, -5), gp_Pnt(5, 5, 5), gp_Pnt(-7, -7, -7), gp_Pnt(7, 7, 7), true},
    // flat in z: a quarter of the larger size above and below the centre
    {"flat", gp_Pnt(0, 0, 1), gp_Pnt(10, 4, 1), gp_Pnt(-2, -0.8, -1.5), gp_Pnt(12, 4.8, 3.5), true},
    {"line", gp_Pnt(0, 0, 0), gp_Pnt(8, 0, 0), gp_Pnt(-1.6, -2, -2), gp_Pnt(9.6, 2, 2), true},
    {"point", gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3), false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClippingConfig aConfig;
    aConfig.SetDirection(gp_Dir(1.0, 0.0, 0.0));
    aConfig.SetClipPlanePosition(0.5);
    const gp_Pln aPlaneBefore = aConfig.Plane(0)->ToPlane();
    aConfig.SetSceneBndBox(makeBox(aCase.Min, aCase.Max));
    EXPECT_EQ(aConfig.Position(), 0.0);
    expectPnt(aConfig.Plane(0)->ToPlane().Location(), aPlaneBefore.Location()); // moves no plane
    expectPnt(aConfig.DisplayBox().CornerMin(), aCase.DisplayMin);
    expectPnt(aConfig.DisplayBox().CornerMax(), aCase.DisplayMax);
    EXPECT_EQ(aConfig.HasDisplaySolid(), aCase.HasSolid);
    const gp_XYZ aSize = aCase.Max.XYZ() - aCase.Min.XYZ();
    expectPnt(aConfig.PlaneBox().CornerMin(), gp_Pnt(aCase.Min.XYZ() - aSize * 0.01));
    expectPnt(aConfig.PlaneBox().CornerMax(), gp_Pnt(aCase.Max.XYZ() + aSize * 0.01));
  }

  ClippingConfig aConfig;
  aConfig.SetSceneBndBox(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)));
  aConfig.SetSceneBndBox(Bnd_Box());
  EXPECT_TRUE(aConfig.SceneBndBox().IsVoid());
  EXPECT_TRUE(aConfig.PlaneBox().IsVoid());
  EXPECT_TRUE(aConfig.DisplayBox().IsVoid());
  EXPECT_FALSE(aConfig.HasDisplaySolid());
  // a void box centres planes at the origin
  aConfig.SetDirection(gp_Dir(0.0, 0.0, 1.0));
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(0, 0, 0));
  aConfig.SetClipPlanePosition(1.0);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(0, 0, 0));
}

TEST(ClippingConfig, DirectionsKeepPointsWhenTurnedOver)
{
  ClippingConfig aConfig;
  aConfig.SetSceneBndBox(makeBox(gp_Pnt(-5, -2, -1), gp_Pnt(5, 2, 1)));
  aConfig.SetDirection(gp_Dir(1.0, 0.0, 0.0));
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(0, 0, 0));
  aConfig.SetClipPlanePosition(0.4);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(2, 0, 0));

  // the opposite normal: same place, the position changes sign
  aConfig.SetDirection(gp_Dir(-1.0, 0.0, 0.0));
  EXPECT_DOUBLE_EQ(aConfig.Position(), -0.4);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(2, 0, 0));
  EXPECT_NEAR(distance(aConfig.Plane(0), gp_Pnt(0, 0, 0)), 2.0, 1e-12);

  // another direction starts over at the centre
  aConfig.SetDirection(gp_Dir(0.0, 1.0, 0.0));
  EXPECT_EQ(aConfig.Position(), 0.0);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(0, 0, 0));

  // two planes: kept when every normal stays parallel, the sign following the first
  aConfig.SetDirections(false, gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  aConfig.SetClipPlanePosition(1.0);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(5, 0, 0));
  aConfig.SetDirections(true, gp_Dir(-1, 0, 0), gp_Dir(0, 1, 0));
  EXPECT_DOUBLE_EQ(aConfig.Position(), -1.0);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(5, 0, 0));
  EXPECT_TRUE(aConfig.ToChain());
  aConfig.SetDirections(true, gp_Dir(-1, 0, 0), gp_Dir(0, 0, 1));
  EXPECT_EQ(aConfig.Position(), 0.0);
  expectPnt(aConfig.Plane(0)->ToPlane().Location(), gp_Pnt(0, 0, 0));

  // a different count starts over too
  aConfig.SetClipPlanePosition(0.5);
  aConfig.SetDirections(false, gp_Dir(-1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
  EXPECT_EQ(aConfig.NbPlanes(), 3);
  EXPECT_EQ(aConfig.Position(), 0.0);
  for (int aPlaneIter = 0; aPlaneIter < 3; ++aPlaneIter)
    expectPnt(aConfig.Plane(aPlaneIter)->ToPlane().Location(), gp_Pnt(0, 0, 0));
}

TEST(ClippingConfig, PositionSpansHalfTheLargestSize)
{
  struct Case
  {
    const char* Name;
    gp_Dir Normal;
    double Position;
    gp_Pnt Expected;
  };
  const Case THE_CASES[] = {
    {"+x at 1", gp_Dir(1, 0, 0), 1.0, gp_Pnt(5, 0, 0)},
    {"-x at 1", gp_Dir(-1, 0, 0), 1.0, gp_Pnt(-5, 0, 0)},
    {"+z at -0.5", gp_Dir(0, 0, 1), -0.5, gp_Pnt(0, 0, -2.5)},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClippingConfig aConfig;
    aConfig.SetSceneBndBox(makeBox(gp_Pnt(-5, -2, -1), gp_Pnt(5, 2, 1)));
    aConfig.SetDirection(aCase.Normal);
    aConfig.SetClipPlanePosition(aCase.Position);
    EXPECT_EQ(aConfig.Position(), aCase.Position);
    expectPnt(aConfig.Plane(0)->ToPlane().Location(), aCase.Expected);
    EXPECT_TRUE(aConfig.Plane(0)->ToPlane().Axis().Direction().IsEqual(aCase.Normal, 1e-12));
  }

  // without planes only the position is stored
  ClippingConfig aConfig;
  aConfig.SetClipPlanePosition(0.3);
  EXPECT_EQ(aConfig.Position(), 0.3);
}

TEST(ClippingConfig, BoxClipping)
{
  struct Case
  {
    const char* Name;
    bool ToChain;
    bool IsInsideClipped;
  };
  const Case THE_CASES[] = {{"chained removes the inside", true, true}, {"independent keeps the inside", false, false}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClippingConfig aConfig;
    aConfig.SetBoxClipping(aCase.ToChain, gp_Pnt(2, 1, 1), gp_Pnt(0, -1, -1));
    EXPECT_EQ(aConfig.NbPlanes(), 6);
    EXPECT_TRUE(aConfig.IsBoxClipping());
    EXPECT_EQ(aConfig.ClipPlanes()->Length(), aCase.ToChain ? 1 : 6);
    EXPECT_EQ(isClipped(aConfig, gp_Pnt(1.0, 0.0, 0.0)), aCase.IsInsideClipped);
    for (const gp_Pnt& anOutside : {gp_Pnt(3, 0, 0), gp_Pnt(1, -2, 0), gp_Pnt(1, 0, 1.5), gp_Pnt(-1, 2, -2)})
      EXPECT_EQ(isClipped(aConfig, anOutside), !aCase.IsInsideClipped);

    // the normals of the pairs point along -X, +X, -Y, +Y, -Z, +Z
    for (int aPlaneIter = 0; aPlaneIter < 6; ++aPlaneIter)
    {
      gp_XYZ aNormal(0.0, 0.0, 0.0);
      aNormal.SetCoord(aPlaneIter / 2 + 1, aPlaneIter % 2 == 0 ? -1.0 : 1.0);
      EXPECT_TRUE(aConfig.Plane(aPlaneIter)->ToPlane().Axis().Direction().IsEqual(gp_Dir(aNormal), 1e-12));
    }

    // dragging the face at x = 2 to x = -1 swaps it with the face at x = 0
    const int aFaceAt2 = aCase.ToChain ? 1 : 0;
    const quorvane::handle<Graphic3d_ClipPlane>& aDragged = aConfig.Plane(aFaceAt2);
    ASSERT_NEAR(aDragged->ToPlane().Location().X(), 2.0, 1e-12);
    aDragged->SetEquation(gp_Pln(gp_Pnt(-1, 1, 1), aDragged->ToPlane().Axis().Direction()));
    aConfig.ValidateBoxClipping(aDragged->ToPlane().Axis().Direction());
    expectPnt(aConfig.ClipBox().CornerMin(), gp_Pnt(-1, -1, -1));
    expectPnt(aConfig.ClipBox().CornerMax(), gp_Pnt(0, 1, 1));
    EXPECT_EQ(isClipped(aConfig, gp_Pnt(-0.5, 0, 0)), aCase.IsInsideClipped);
    EXPECT_EQ(isClipped(aConfig, gp_Pnt(1.0, 0, 0)), !aCase.IsInsideClipped);

    // the slider moves the first plane (normal -X, so -0.5 is at x = 2) and the box follows
    aConfig.SetSceneBndBox(makeBox(gp_Pnt(-4, -4, -4), gp_Pnt(4, 4, 4)));
    aConfig.SetClipPlanePosition(-0.5);
    EXPECT_NEAR(aConfig.ClipBox().CornerMin().X(), aCase.ToChain ? 0.0 : -1.0, 1e-12);
    EXPECT_NEAR(aConfig.ClipBox().CornerMax().X(), 2.0, 1e-12);
  }

  // without box clipping validation does nothing
  ClippingConfig aConfig;
  aConfig.SetDirection(gp_Dir(1, 0, 0));
  aConfig.ValidateBoxClipping(gp_Dir(1, 0, 0));
  EXPECT_FALSE(aConfig.IsBoxClipping());
}

TEST(ClippingConfig, PlaneCompInBox)
{
  EXPECT_EQ(ClippingConfig::planeCompInBox(gp_Dir(-1, 0, 0)), 1);
  EXPECT_EQ(ClippingConfig::planeCompInBox(gp_Dir(0, 1, 0)), 2);
  EXPECT_EQ(ClippingConfig::planeCompInBox(gp_Dir(0, 0, -1)), 3);
  EXPECT_EQ(ClippingConfig::planeCompInBox(gp_Dir(1, 1, 0)), 1);
}

TEST(ClippingConfig, UserDefinedPlanesCountedWhenRead)
{
  ClippingConfig aConfig;
  aConfig.SetBoxClipping(false, gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  aConfig.myToMoveTogether = true;

  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aPlanes = new Graphic3d_SequenceOfHClipPlane();
  quorvane::handle<Graphic3d_ClipPlane> aFirst = new Graphic3d_ClipPlane(), aSecond = new Graphic3d_ClipPlane();
  aSecond->SetChainNextPlane(new Graphic3d_ClipPlane());
  aPlanes->Append(aFirst);
  aPlanes->Append(aSecond);
  aConfig.SetUserDefined(aPlanes);
  EXPECT_TRUE(aConfig.IsUserDefined());
  EXPECT_EQ(aConfig.ClipPlanes(), aPlanes);
  EXPECT_EQ(aConfig.NbPlanes(), 3);
  EXPECT_FALSE(aConfig.IsBoxClipping());
  EXPECT_FALSE(aConfig.myToMoveTogether);

  // a stored view installs an empty sequence and appends its planes afterwards
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aStored = new Graphic3d_SequenceOfHClipPlane();
  aConfig.SetUserDefined(aStored);
  EXPECT_EQ(aConfig.NbPlanes(), 0);
  aStored->Append(new Graphic3d_ClipPlane());
  aStored->Append(new Graphic3d_ClipPlane());
  EXPECT_EQ(aConfig.NbPlanes(), 2);

  aConfig.SetUserDefined(quorvane::handle<Graphic3d_SequenceOfHClipPlane>());
  EXPECT_EQ(aConfig.NbPlanes(), 0);

  // the same count leaves the user-defined mode for the generated planes
  aConfig.SetUserDefined(aStored);
  aConfig.SetNbPlanes(2, false);
  EXPECT_FALSE(aConfig.IsUserDefined());
  EXPECT_EQ(aConfig.ClipPlanes()->First(), aConfig.Plane(0));
}

TEST(ClippingConfig, CappingStyleCopiedOntoActivePlanes)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  const quorvane::handle<Graphic3d_ClipPlane>& aTemplate = aStyle->CappingPlane();
  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  ASSERT_TRUE(anImage->InitZero(Image_Format_RGB, 2, 2));
  quorvane::handle<Graphic3d_Texture2Dmanual> aTexture = new Graphic3d_Texture2Dmanual(anImage);
  aTemplate->SetCappingTexture(aTexture);
  aTemplate->SetUseObjectMaterial(true);

  ClippingConfig aConfig;
  aConfig.SetSceneBndBox(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(50, 20, 10)));
  aConfig.SetNbPlanes(3, true);
  aConfig.ApplyCappingMaterial(aStyle);
  EXPECT_FLOAT_EQ(aTexture->GetParams()->Scale().x(), 2.0f);
  EXPECT_FLOAT_EQ(aTexture->GetParams()->Scale().y(), 2.0f);
  // the chained planes behind the head get it too, the inactive ones not
  for (int aPlaneIter = 0; aPlaneIter < 3; ++aPlaneIter)
  {
    SCOPED_TRACE(aPlaneIter);
    const quorvane::handle<Graphic3d_ClipPlane>& aPlane = aConfig.Plane(aPlaneIter);
    EXPECT_TRUE(aPlane->IsCapping());
    EXPECT_TRUE(aPlane->CappingMaterial().IsEqual(aTemplate->CappingMaterial()));
    EXPECT_EQ(aPlane->CappingTexture(), aTexture);
    EXPECT_TRUE(aPlane->ToUseObjectMaterial());
  }
  EXPECT_FALSE(aConfig.Plane(3)->IsCapping());

  // an unchanged style touches no aspect; a void scene scales by 1
  const unsigned int anAspectCount = aConfig.Plane(1)->MCountAspect();
  aConfig.ApplyCappingMaterial(aStyle);
  EXPECT_EQ(aConfig.Plane(1)->MCountAspect(), anAspectCount);
  aConfig.SetSceneBndBox(Bnd_Box());
  aConfig.ApplyCappingMaterial(aStyle);
  EXPECT_FLOAT_EQ(aTexture->GetParams()->Scale().x(), 1.0f);

  aTemplate->SetCapping(false);
  aTemplate->SetCappingTexture(quorvane::handle<Graphic3d_TextureMap>());
  aConfig.ApplyCappingMaterial(aStyle);
  EXPECT_FALSE(aConfig.Plane(2)->IsCapping());
  EXPECT_TRUE(aConfig.Plane(2)->CappingTexture().IsNull());
}

// The view is given the planes again (and draws the whole scene) only when the drawn state changed: every
// change that draws differently changes it, the restyling every frame does with nothing changed keeps it.
TEST(ClippingConfig, DrawnStateFollowsWhatTheViewDraws)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  ClippingConfig aConfig;
  aConfig.SetSceneBndBox(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(50, 20, 10)));
  aConfig.ApplyCappingMaterial(aStyle);
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane> aStored = new Graphic3d_SequenceOfHClipPlane();
  const std::pair<const char*, std::function<void()>> THE_CHANGES[] = {
    {"one plane", [&]() { aConfig.SetNbPlanes(1, false); }},
    {"plane moved", [&]() { aConfig.SetClipPlanePosition(0.25); }},
    {"plane turned", [&]() { aConfig.SetDirection(gp_Dir(1.0, 0.0, 0.0)); }},
    {"plane switched off", [&]() { aConfig.Plane(0)->SetOn(false); }},
    {"capping off", [&]() {
       aStyle->CappingPlane()->SetCapping(false);
       aConfig.ApplyCappingMaterial(aStyle);
     }},
    {"two planes chained", [&]() { aConfig.SetNbPlanes(2, true); }},
    {"chained plane moved", [&]() { aConfig.Plane(1)->SetEquation(gp_Pln(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1))); }},
    {"capping colour", [&]() {
       Graphic3d_MaterialAspect aMaterial = aStyle->CappingPlane()->CappingMaterial();
       aMaterial.SetColor(Quantity_NOC_RED);
       aStyle->CappingPlane()->SetCappingMaterial(aMaterial);
       aConfig.ApplyCappingMaterial(aStyle);
     }},
    {"box clipping", [&]() { aConfig.SetBoxClipping(true, gp_Pnt(1, 1, 1), gp_Pnt(4, 4, 4)); }},
    {"stored view", [&]() { aConfig.SetUserDefined(aStored); }},
    {"plane appended to the stored view", [&]() { aStored->Append(new Graphic3d_ClipPlane()); }},
    {"another scene", [&]() { aConfig.SetSceneBndBox(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(5, 5, 5))); }},
    {"no plane", [&]() { aConfig.SetNbPlanes(0, false); }}};
  for (const auto& aChange : THE_CHANGES)
  {
    SCOPED_TRACE(aChange.first);
    // as a frame takes it: restyled first
    const std::vector<size_t> aBefore = aConfig.DrawnState();
    aChange.second();
    aConfig.ApplyCappingMaterial(aStyle);
    const std::vector<size_t> anAfter = aConfig.DrawnState();
    EXPECT_NE(aBefore, anAfter);
    aConfig.ApplyCappingMaterial(aStyle);
    EXPECT_EQ(anAfter, aConfig.DrawnState()) << "a frame's restyling with nothing changed";
  }
}

TEST(ClippingConfig, CappingDrawnByTheDriver)
{
  // a closed sphere of radius 80 at the origin seen from above, 1 unit a pixel; the view clips with
  // the active sequence and its style as the render thread gives them every frame
  OpenGl_TestViewer::Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  OpenGl_TestViewer::LookDownZ(aViewer);
  aViewer.Display(OpenGl_TestViewer::MakeSphere(80.0), OpenGl_TestViewer::UnlitAspect(Quantity_NOC_GREEN), Standard_True);
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  ClippingConfig aConfig;
  aConfig.SetSceneBndBox(makeBox(gp_Pnt(-80, -80, -80), gp_Pnt(80, 80, 80)));

  enum Seen
  {
    Seen_Cap,        //!< the style's brass capping
    Seen_Sphere,     //!< the sphere's own green, outside or inside
    Seen_Background,
  };
  struct Case
  {
    const char* Name;
    std::function<void()> Setup;
    Seen AtCentre, At60;
  };
  const Case THE_CASES[] = {
    {"no plane: the sphere's outside", [&]() {}, Seen_Sphere, Seen_Sphere},
    {"one plane keeping the lower half: capped in brass",
     [&]() { aConfig.SetDirection(gp_Dir(0, 0, -1)); }, Seen_Cap, Seen_Cap},
    {"capping switched off in the style: the inside shows",
     [&]() { aStyle->CappingPlane()->SetCapping(false); }, Seen_Sphere, Seen_Sphere},
    {"on again", [&]() { aStyle->CappingPlane()->SetCapping(true); }, Seen_Cap, Seen_Cap},
    {"box clipping keeps the inside of the box, capped on its top",
     [&]() { aConfig.SetBoxClipping(false, gp_Pnt(-40, -40, -100), gp_Pnt(40, 40, 0)); }, Seen_Cap, Seen_Background},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aCase.Setup();
    aConfig.ApplyCappingMaterial(aStyle);
    aViewer.View->SetClipPlanes(aConfig.ClipPlanes());
    aViewer.View->Invalidate();
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    const std::pair<int, Seen> aProbes[2] = {{160, aCase.AtCentre}, {220, aCase.At60}};
    for (const std::pair<int, Seen>& aProbe : aProbes)
    {
      SCOPED_TRACE(aProbe.first);
      const OpenGl_TestViewer::Rgba aPix = OpenGl_TestViewer::PixelAt(anImage, aProbe.first, 120);
      switch (aProbe.second)
      {
        case Seen_Cap: // brass under the headlight: bright, blue the weakest, no green cast
          EXPECT_GT(aPix.R, 200);
          EXPECT_GT(aPix.R, aPix.B + 20);
          EXPECT_LE(aPix.G, aPix.R);
          break;
        case Seen_Sphere:
          EXPECT_LT(aPix.R, 10);
          EXPECT_GT(aPix.G, 245);
          break;
        case Seen_Background:
          EXPECT_LT(aPix.R + aPix.G + aPix.B, 10);
          break;
      }
    }
  }
}
