#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A plane keeping the side its normal points to.
  quorvane::handle<Graphic3d_ClipPlane> makePlane(const gp_Pnt& theOrigin, const gp_Dir& theNormal)
  {
    return new Graphic3d_ClipPlane(gp_Pln(theOrigin, theNormal));
  }
}

TEST(Graphic3d_ClipPlane, ChainsClipOnlyWhereEveryPlaneClips)
{
  // Two planes through the origin keeping x >= 0 and y >= 0.
  const quorvane::handle<Graphic3d_ClipPlane> aPlaneX = makePlane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const quorvane::handle<Graphic3d_ClipPlane> aPlaneY = makePlane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));

  struct Case
  {
    const char* Name;
    Graphic3d_Vec4d Point;
    Graphic3d_ClipState AloneX;
    Graphic3d_ClipState Chained;
  };
  const Case aCases[] = {
    { "kept by both", Graphic3d_Vec4d(1, 1, 0, 1), Graphic3d_ClipState_In, Graphic3d_ClipState_In },
    { "clipped by x only", Graphic3d_Vec4d(-1, 1, 0, 1), Graphic3d_ClipState_Out, Graphic3d_ClipState_In },
    { "clipped by y only", Graphic3d_Vec4d(1, -1, 0, 1), Graphic3d_ClipState_In, Graphic3d_ClipState_In },
    { "clipped by both", Graphic3d_Vec4d(-1, -1, 0, 1), Graphic3d_ClipState_Out, Graphic3d_ClipState_Out },
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.AloneX, aPlaneX->ProbePoint(aCase.Point)) << aCase.Name;

  ASSERT_TRUE(aPlaneX->SetChainNextPlane(aPlaneY));
  EXPECT_EQ(2, aPlaneX->NbChainNextPlanes());
  EXPECT_EQ(1, aPlaneY->NbChainNextPlanes());
  EXPECT_EQ(aPlaneX.get(), aPlaneY->ChainPreviousPlane());
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.Chained, aPlaneX->ProbePoint(aCase.Point)) << aCase.Name;

  // Boxes: wholly in the clipped corner, straddling, wholly kept.
  EXPECT_EQ(Graphic3d_ClipState_Out,
            aPlaneX->ProbeBox(Graphic3d_BndBox3d(Graphic3d_Vec3d(-3, -3, -1), Graphic3d_Vec3d(-1, -1, 1))));
  EXPECT_EQ(Graphic3d_ClipState_On,
            aPlaneX->ProbeBox(Graphic3d_BndBox3d(Graphic3d_Vec3d(-3, -3, -1), Graphic3d_Vec3d(1, -1, 1))));
  EXPECT_EQ(Graphic3d_ClipState_In,
            aPlaneX->ProbeBox(Graphic3d_BndBox3d(Graphic3d_Vec3d(-3, 1, -1), Graphic3d_Vec3d(-1, 2, 1))));
}

TEST(Graphic3d_ClipPlane, ChainEditsKeepLengthsAndRefuseLoops)
{
  const quorvane::handle<Graphic3d_ClipPlane> aPlanes[3] = {
    makePlane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), makePlane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)),
    makePlane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)) };
  aPlanes[0]->SetChainNextPlane(aPlanes[1]);
  aPlanes[1]->SetChainNextPlane(aPlanes[2]);
  EXPECT_EQ(3, aPlanes[0]->NbChainNextPlanes());
  EXPECT_EQ(2, aPlanes[1]->NbChainNextPlanes());

  EXPECT_FALSE(aPlanes[2]->SetChainNextPlane(aPlanes[0])) << "a loop";
  EXPECT_FALSE(aPlanes[1]->SetChainNextPlane(aPlanes[1])) << "itself";
  EXPECT_EQ(3, aPlanes[0]->NbChainNextPlanes());

  // Moving the tail to the head of another chain shortens the first.
  aPlanes[0]->SetChainNextPlane(aPlanes[2]);
  EXPECT_EQ(2, aPlanes[0]->NbChainNextPlanes());
  EXPECT_EQ(1, aPlanes[1]->NbChainNextPlanes());
  EXPECT_EQ(nullptr, aPlanes[1]->ChainPreviousPlane());
  aPlanes[0]->SetChainNextPlane(quorvane::handle<Graphic3d_ClipPlane>());
  EXPECT_FALSE(aPlanes[0]->IsChain());
  EXPECT_EQ(nullptr, aPlanes[2]->ChainPreviousPlane());
}

TEST(Graphic3d_ClipPlane, CappingSettingsAndClone)
{
  quorvane::handle<Graphic3d_ClipPlane> aPlane = makePlane(gp_Pnt(0, 0, 5), gp_Dir(0, 0, -1));
  EXPECT_TRUE(aPlane->IsOn());
  EXPECT_FALSE(aPlane->IsCapping());
  EXPECT_TRUE(aPlane->ToOverrideCappingAspect());
  EXPECT_NEAR(5.0, aPlane->GetEquation().w(), 1e-12);
  EXPECT_NEAR(-5.0, aPlane->ReversedEquation().w(), 1e-12);

  aPlane->SetCapping(Standard_True);
  aPlane->SetCappingMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Brass));
  EXPECT_EQ(Graphic3d_NameOfMaterial_Brass, aPlane->CappingMaterial().Name());
  EXPECT_EQ(Graphic3d_NameOfMaterial_Brass, aPlane->CappingAspect()->BackMaterial().Name());

  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  anImage->InitZero(Image_Format_RGB, 4, 4);
  quorvane::handle<Graphic3d_Texture2Dmanual> aTexture = new Graphic3d_Texture2Dmanual(anImage);
  aPlane->SetCappingTexture(aTexture);
  EXPECT_EQ(aTexture, aPlane->CappingTexture());
  EXPECT_TRUE(aPlane->CappingAspect()->ToMapTexture());
  aPlane->SetCappingTexture(quorvane::handle<Graphic3d_TextureMap>());
  EXPECT_TRUE(aPlane->CappingTexture().IsNull());
  EXPECT_FALSE(aPlane->CappingAspect()->ToMapTexture());

  // Flag 1 is the object's material.
  aPlane->setCappingFlag(Standard_True, 1);
  EXPECT_TRUE(aPlane->ToUseObjectMaterial());
  EXPECT_FALSE(aPlane->ToUseObjectTexture());
  EXPECT_FALSE(aPlane->ToOverrideCappingAspect());
  aPlane->SetUseObjectProperties(Standard_True);
  EXPECT_TRUE(aPlane->ToUseObjectProperties());

  aPlane->SetCappingHatch(Graphic3d_HatchStyle::Type_Diagonal45);
  aPlane->SetCappingHatchOn();
  EXPECT_TRUE(aPlane->IsHatchOn());
  EXPECT_EQ(Graphic3d_HatchStyle::Type_Diagonal45, aPlane->CappingHatch());

  const quorvane::handle<Graphic3d_ClipPlane> aClone = aPlane->Clone();
  EXPECT_NE(aPlane->GetId(), aClone->GetId());
  EXPECT_TRUE(aClone->IsCapping());
  EXPECT_EQ(aPlane->CappingFlagsValue(), aClone->CappingFlagsValue());
  EXPECT_NE(aPlane->CappingAspect(), aClone->CappingAspect());
  aClone->SetCappingHatchOff();
  EXPECT_TRUE(aPlane->IsHatchOn()) << "the clone's aspect is its own";
}

TEST(Graphic3d_SequenceOfHClipPlane, KeepsEachPlaneOnceInOrder)
{
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aSeq = new Graphic3d_SequenceOfHClipPlane();
  EXPECT_FALSE(aSeq->ToOverrideGlobal());
  const quorvane::handle<Graphic3d_ClipPlane> aFirst = new Graphic3d_ClipPlane();
  const quorvane::handle<Graphic3d_ClipPlane> aSecond = new Graphic3d_ClipPlane();
  EXPECT_TRUE(aSeq->Append(aFirst));
  EXPECT_TRUE(aSeq->Append(aSecond));
  EXPECT_FALSE(aSeq->Append(aFirst));
  EXPECT_FALSE(aSeq->Append(quorvane::handle<Graphic3d_ClipPlane>()));
  EXPECT_EQ(2, aSeq->Size());
  EXPECT_EQ(aFirst, aSeq->First());
  EXPECT_TRUE(aSeq->Remove(aFirst));
  EXPECT_FALSE(aSeq->Remove(aFirst));
  EXPECT_EQ(aSecond, aSeq->First());
  EXPECT_FALSE(aSeq->Contains(aFirst));
}
