#include "VelkViewer_TestTools.h"
#include "ViewerPrs_TestTools.h"

#include <GroundQuadPrs.h>
#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsWorld.h>

#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_Group.hxx>
#include <Image_AlienPixMap.hxx>
#include <Prs3d_Presentation.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
  //! The ground computed into fresh structures, mode 1 unless told.
  class TestGround : public ViewerPrs_TestTools::Computed<GroundQuadPrs>
  {
  public:
    quorvane::handle<Prs3d_Presentation> compute(int theMode = 1) { return Computed::compute(theMode); }
  };

  //! The one array the floor drew and its group's aspect.
  struct Floor
  {
    quorvane::handle<Graphic3d_Buffer> Attribs;
    quorvane::handle<Graphic3d_Aspects> Aspect;
    int NbGroups = 0;

    explicit Floor(const quorvane::handle<Prs3d_Presentation>& thePrs)
    {
      for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
      {
        ++NbGroups;
        Aspect = aGroupIter.Value()->Aspects();
        for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
        {
          if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array && anIter.Value().ArrayType == Graphic3d_TOPA_TRIANGLES)
            Attribs = anIter.Value().Attributes;
        }
      }
    }
    const Graphic3d_Vec3& Position(int theVert) const { return *reinterpret_cast<const Graphic3d_Vec3*>(Attribs->AttributeValue(0, theVert)); }
    const Graphic3d_Vec3& Normal(int theVert) const { return *reinterpret_cast<const Graphic3d_Vec3*>(Attribs->AttributeValue(1, theVert)); }
    const Graphic3d_Vec2& Texel(int theVert) const { return *reinterpret_cast<const Graphic3d_Vec2*>(Attribs->AttributeValue(2, theVert)); }
  };

  Bnd_Box makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    Bnd_Box aBox;
    aBox.Add(theMin);
    aBox.Add(theMax);
    return aBox;
  }

  //! A folder of its own for the images of a test, removed with it.
  struct TempFolder
  {
    std::filesystem::path Path;
    TempFolder()
    {
      Path = std::filesystem::temp_directory_path()
           / ("zelvora_ground_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
              + ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::create_directories(Path);
    }
    ~TempFolder() { std::filesystem::remove_all(Path); }

    //! A PNG of 4 x 4 pixels of one colour.
    TCollection_AsciiString Image(const char* theName, const Quantity_Color& theColor) const
    {
      Image_AlienPixMap anImage;
      anImage.InitZero(Image_Format_RGB, 4, 4);
      for (int aRow = 0; aRow < 4; ++aRow)
        for (int aCol = 0; aCol < 4; ++aCol)
          anImage.SetPixelColor(aCol, aRow, Quantity_ColorRGBA(theColor));
      const TCollection_AsciiString aPath((Path / theName).string().c_str());
      EXPECT_TRUE(anImage.Save(aPath));
      return aPath;
    }
  };
} // namespace

TEST(GroundQuadPrs, FloorSquareUnderTheScene)
{
  struct Case
  {
    const char* Name;
    gp_Pnt Min, Max;
    double X0, Y0, X1, Y1, Z;
  };
  const Case THE_CASES[] = {
    // the largest size is 10: a square of side 20 under the centre (5, 2), a tenth of the height below
    {"box 10 x 4 x 2", gp_Pnt(0, 0, 0), gp_Pnt(10, 4, 2), -5, -8, 15, 12, -0.2},
    {"flat scene: the floor at its height", gp_Pnt(0, 0, 3), gp_Pnt(4, 2, 3), -2, -3, 6, 5, 3},
    {"tall scene: the height gives the size", gp_Pnt(-1, -1, 0), gp_Pnt(1, 1, 10), -10, -10, 10, 10, -1},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TestGround> aGround = new TestGround();
    aGround->BndBox = makeBox(aCase.Min, aCase.Max);
    gp_Pnt aCentre;
    double aHalf = 0.0;
    ASSERT_TRUE(aGround->FloorPlacement(aCentre, aHalf));
    EXPECT_NEAR(aCentre.Z(), aCase.Z, 1e-12);
    EXPECT_NEAR(aHalf, 0.5 * (aCase.X1 - aCase.X0), 1e-12);

    const quorvane::handle<Prs3d_Presentation> aPrs = aGround->compute();
    EXPECT_TRUE(aPrs->IsInfinite());
    const Floor aFloor(aPrs);
    ASSERT_EQ(aFloor.NbGroups, 1);
    ASSERT_FALSE(aFloor.Attribs.IsNull());
    ASSERT_EQ(aFloor.Attribs->NbElements, 6);
    // two triangles of the square, the image stretched once over it
    const double aCorners[6][4] = {{aCase.X0, aCase.Y0, 0, 0}, {aCase.X1, aCase.Y0, 1, 0}, {aCase.X0, aCase.Y1, 0, 1},
                                   {aCase.X0, aCase.Y1, 0, 1}, {aCase.X1, aCase.Y0, 1, 0}, {aCase.X1, aCase.Y1, 1, 1}};
    for (int aVert = 0; aVert < 6; ++aVert)
    {
      SCOPED_TRACE(aVert);
      EXPECT_NEAR(aFloor.Position(aVert).x(), aCorners[aVert][0], 1e-5);
      EXPECT_NEAR(aFloor.Position(aVert).y(), aCorners[aVert][1], 1e-5);
      EXPECT_NEAR(aFloor.Position(aVert).z(), aCase.Z, 1e-5);
      EXPECT_EQ(aFloor.Normal(aVert), Graphic3d_Vec3(0.0f, 0.0f, 1.0f));
      EXPECT_EQ(aFloor.Texel(aVert), Graphic3d_Vec2(float(aCorners[aVert][2]), float(aCorners[aVert][3])));
    }
    // silver, invisible from below, no picture
    EXPECT_EQ(aFloor.Aspect->FrontMaterial().Name(), Graphic3d_NameOfMaterial_Silver);
    EXPECT_TRUE(aFloor.Aspect->ToSuppressBackFaces());
    EXPECT_FALSE(aFloor.Aspect->ToMapTexture());
  }

  // nothing without a scene box or in another mode, but still infinite
  quorvane::handle<TestGround> aGround = new TestGround();
  gp_Pnt aCentre;
  double aHalf = 0.0;
  EXPECT_FALSE(aGround->FloorPlacement(aCentre, aHalf));
  quorvane::handle<Prs3d_Presentation> aPrs = aGround->compute();
  EXPECT_TRUE(aPrs->IsInfinite());
  EXPECT_EQ(Floor(aPrs).NbGroups, 0);
  aGround->BndBox = makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  EXPECT_EQ(Floor(aGround->compute(0)).NbGroups, 0);
  // nor for a box open on a side or beyond what single precision draws
  aGround->BndBox.OpenXmax();
  EXPECT_FALSE(aGround->FloorPlacement(aCentre, aHalf));
  EXPECT_EQ(Floor(aGround->compute()).NbGroups, 0);
  aGround->BndBox = makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1.0e200, 1, 1));
  EXPECT_FALSE(aGround->FloorPlacement(aCentre, aHalf));
  EXPECT_EQ(Floor(aGround->compute()).NbGroups, 0);
  aGround->BndBox = makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  EXPECT_EQ(aGround->DisplayMode(), 1);
  EXPECT_TRUE(aGround->IsInfinite());
}

TEST(GroundQuadPrs, PhysicsPlaneAtTheFloorsHeightReusingItsBody)
{
  VelkViewer_TestTools::HeadlessView aScene;
  const quorvane::handle<VelkDynamicsWorld>& aWorld = aScene.Context->DynamicsWorld();
  quorvane::handle<GroundQuadPrs> aGround = new GroundQuadPrs();

  // no scene box: no body
  aGround->ComputeDynamics(aScene.Context, true);
  EXPECT_TRUE(aGround->CollisionBody.IsNull());
  aGround->ClearDynamics(aScene.Context, true);

  aGround->BndBox = makeBox(gp_Pnt(0, 0, 0), gp_Pnt(10, 4, 2));
  aGround->ComputeDynamics(aScene.Context, true);
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = aGround->CollisionBody;
  ASSERT_FALSE(aBody.IsNull());
  EXPECT_TRUE(aWorld->Contains(aBody));
  EXPECT_TRUE(aBody->WorldLocation().TranslationPart().IsEqual(gp_XYZ(5.0, 2.0, -0.2), 1e-6));

  // a falling body far off the drawn square still lands at the floor's height
  quorvane::handle<VelkDynamicsCollisionShape> aShape =
    new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(99.5, 0.0, 4.0), gp_Pnt(100.5, 1.0, 5.0)));
  quorvane::handle<VelkDynamicsMotionState> aState = new VelkDynamicsMotionState();
  aState->InitProxy(aShape->LocalTransformation(), gp_Trsf(), aShape->LocalTransformation().Inverted());
  quorvane::handle<VelkDynamicsCollisionBody> aCube = new VelkDynamicsCollisionBody();
  aCube->SetShape(aShape, aState, 1.0);
  aWorld->AddCollisionBody(aCube);
  for (int aStep = 0; aStep < 180; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_NEAR(aCube->WorldPosition().Z(), -0.2 + 0.5, 0.05);

  // cleared: out of the world and empty; computed again: the same body
  aGround->ClearDynamics(aScene.Context, false);
  EXPECT_FALSE(aWorld->Contains(aBody));
  EXPECT_TRUE(aBody->IsEmpty());
  EXPECT_EQ(aGround->CollisionBody, aBody);
  aGround->BndBox = makeBox(gp_Pnt(0, 0, 1), gp_Pnt(2, 2, 1));
  aGround->ComputeDynamics(aScene.Context, false);
  EXPECT_EQ(aGround->CollisionBody, aBody);
  EXPECT_TRUE(aWorld->Contains(aBody));
  EXPECT_TRUE(aBody->WorldLocation().TranslationPart().IsEqual(gp_XYZ(1.0, 1.0, 1.0), 1e-6));

  // a ground going away takes its body out of the world
  aGround.Nullify();
  EXPECT_FALSE(aWorld->Contains(aBody));
}

TEST(GroundQuadPrs, TexturedFloorAndItsBrokenImages)
{
  TempFolder aFolder;
  const TCollection_AsciiString aRed = aFolder.Image("red.png", Quantity_NOC_RED);
  const TCollection_AsciiString aBlue = aFolder.Image("blue.png", Quantity_NOC_BLUE);
  quorvane::handle<TestGround> aGround = new TestGround();
  aGround->BndBox = makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));

  aGround->TexturePath = aRed;
  Floor aFloor(aGround->compute());
  ASSERT_EQ(aFloor.NbGroups, 1);
  ASSERT_TRUE(aFloor.Aspect->ToMapTexture());
  ASSERT_FALSE(aGround->Texture.IsNull());
  EXPECT_EQ(aFloor.Aspect->TextureMap(), aGround->Texture);
  const Quantity_ColorRGBA aFirst = aGround->Texture->GetImage()->PixelColor(1, 1);
  EXPECT_TRUE(aFirst.GetRGB().IsEqual(Quantity_Color(Quantity_NOC_RED)));
  // a lit grey of the physically based kind, the same on both sides
  const Graphic3d_MaterialAspect& aMat = aFloor.Aspect->FrontMaterial();
  EXPECT_EQ(aMat.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
  EXPECT_NEAR(aMat.DiffuseColor().Red(), 0.8, 1e-6);
  EXPECT_NEAR(aMat.AmbientColor().Red(), 0.1, 1e-6);
  EXPECT_NEAR(aMat.SpecularColor().Red(), 0.2, 1e-6);
  EXPECT_TRUE(aFloor.Aspect->BackMaterial() == aMat);

  // a new path without releasing the texture keeps the old picture; released, the new one shows
  const quorvane::handle<Graphic3d_Texture2Dmanual> anOld = aGround->Texture;
  aGround->TexturePath = aBlue;
  EXPECT_EQ(Floor(aGround->compute()).Aspect->TextureMap(), anOld);
  aGround->Texture.Nullify();
  aFloor = Floor(aGround->compute());
  ASSERT_FALSE(aGround->Texture.IsNull());
  EXPECT_NE(aGround->Texture, anOld);
  EXPECT_TRUE(aGround->Texture->GetImage()->PixelColor(1, 1).GetRGB().IsEqual(Quantity_Color(Quantity_NOC_BLUE)));

  // missing and broken pictures: one message naming the file, a plain floor
  const TCollection_AsciiString aMissing = (aFolder.Path / "missing.png").string().c_str();
  const TCollection_AsciiString aBroken = TCollection_AsciiString(ZELVORA_TEST_DATA) + "/corpus/image/png_corrupt_idat.png";
  const TCollection_AsciiString aHuge = TCollection_AsciiString(ZELVORA_TEST_DATA) + "/corpus/image/png_huge_dimensions.png";
  for (const TCollection_AsciiString& aPath : {aMissing, aBroken, aHuge})
  {
    SCOPED_TRACE(aPath.ToCString());
    VelkViewer_TestTools::ScopedCollector aMessages;
    aGround->TexturePath = aPath;
    aGround->Texture.Nullify();
    aFloor = Floor(aGround->compute());
    aGround->compute(); // told once, not at every computation
    ASSERT_EQ(aFloor.NbGroups, 1);
    EXPECT_FALSE(aFloor.Aspect->ToMapTexture());
    EXPECT_TRUE(aGround->Texture.IsNull());
    EXPECT_EQ(aMessages->Count("ground texture"), 1);
    // the reader's reason and the ground's, for one reading only
    EXPECT_EQ(aMessages->Count(aPath.ToCString()), 2);
  }
}
