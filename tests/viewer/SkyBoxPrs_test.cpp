// The sky sphere: its geometry, its placement around the camera and its image
// (read once; a missing or broken one leaves the sphere untextured).

#include "VelkViewer_TestTools.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <SkyBoxPrs.h>

#include <Render_ImageCompare.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Image_AlienPixMap.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using VelkViewer_TestTools::HeadlessView;
using VelkViewer_TestTools::ScopedCollector;
using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

namespace
{
  //! The one group of the sphere with its array.
  struct SkyArray
  {
    quorvane::handle<Graphic3d_Group> Group;
    const Graphic3d_Group::Element* Array = nullptr;
  };

  SkyArray skyArray(const quorvane::handle<SkyBoxPrs>& theSky)
  {
    SkyArray aResult;
    const quorvane::handle<Prs3d_Presentation> aPrs = theSky->Presentation();
    if (aPrs.IsNull() || aPrs->NumberOfGroups() != 1)
      return aResult;
    aResult.Group = aPrs->Groups().First();
    for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aResult.Group->Elements()); anIter.More(); anIter.Next())
    {
      if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array)
        aResult.Array = &anIter.Value();
    }
    return aResult;
  }

  //! An RGB picture whose upper half has one colour and lower half another.
  bool writeTwoColourImage(const TCollection_AsciiString& thePath, const Graphic3d_Vec3ub& theTop,
                           const Graphic3d_Vec3ub& theBottom)
  {
    Image_AlienPixMap anImage;
    if (!anImage.InitZero(Image_Format_RGB, 64, 32))
      return false;
    for (Standard_Size aRow = 0; aRow < 32; ++aRow)
    {
      const Graphic3d_Vec3ub& aColor = aRow < 16 ? theTop : theBottom;
      for (Standard_Size aCol = 0; aCol < 64; ++aCol)
      {
        Standard_Byte* aPix = anImage.ChangeRawValue(aRow, aCol);
        aPix[0] = aColor.r();
        aPix[1] = aColor.g();
        aPix[2] = aColor.b();
      }
    }
    return anImage.Save(thePath);
  }
} // namespace

TEST(SkyBoxPrs, BuiltAroundTheCamera)
{
  quorvane::handle<SkyBoxPrs> aSky = new SkyBoxPrs();
  EXPECT_TRUE(aSky->IsInfinite());
  EXPECT_TRUE(aSky->IsMutable());
  EXPECT_EQ(Graphic3d_ZLayerId_Top, aSky->ZLayer());
  EXPECT_TRUE(aSky->AcceptDisplayMode(0));
  EXPECT_FALSE(aSky->AcceptDisplayMode(1));
  EXPECT_TRUE(aSky->ImagePath().IsEmpty());

  const quorvane::handle<Graphic3d_TransformPers>& aPers = aSky->TransformPersistence();
  ASSERT_FALSE(aPers.IsNull());
  EXPECT_EQ(Graphic3d_TMF_TriedronPers, aPers->Mode());
  EXPECT_EQ(Aspect_TOTP_CENTER, aPers->Corner2d());
  EXPECT_EQ(Graphic3d_Vec2i(0, 0), aPers->Offset2d());

  // the poles, computed on Y, end up on Z
  const gp_Pnt aPole = gp_Pnt(0, 1, 0).Transformed(aSky->LocalTransformation());
  EXPECT_TRUE(aPole.IsEqual(gp_Pnt(0, 0, 1), 1e-12));
}

TEST(SkyBoxPrs, UntexturedSphereOf8192Triangles)
{
  HeadlessView aView;
  quorvane::handle<SkyBoxPrs> aSky = new SkyBoxPrs();
  aView.Context->Display(aSky, 0, -1, Standard_False);
  const SkyArray aSphere = skyArray(aSky);
  ASSERT_NE(nullptr, aSphere.Array);
  EXPECT_TRUE(aSphere.Group->IsClosed());
  EXPECT_EQ(Graphic3d_TOPA_TRIANGLES, aSphere.Array->ArrayType);
  EXPECT_EQ(65 * 65, aSphere.Array->Attributes->NbElements);
  ASSERT_FALSE(aSphere.Array->Indices.IsNull());
  EXPECT_EQ(8192 * 3, aSphere.Array->Indices->NbElements);

  // vertex 1 + 65 i + j at latitude i pi / 64 - pi / 2 and longitude 2 j pi / 64, texel (j / 64, i / 64)
  const Graphic3d_Buffer& anAttribs = *aSphere.Array->Attributes;
  const int aTexIndex = anAttribs.FindAttribute(Graphic3d_TOA_UV);
  ASSERT_GE(aTexIndex, 0);
  const struct
  {
    int Row, Col;
    gp_Pnt Position;
  } aVertices[] = {{0, 0, gp_Pnt(0, -10000, 0)},
                   {32, 0, gp_Pnt(10000, 0, 0)},
                   {32, 16, gp_Pnt(0, 0, 10000)},
                   {64, 64, gp_Pnt(0, 10000, 0)},
                   {48, 8, gp_Pnt(5000, 10000 * std::sqrt(0.5), 5000)}};
  for (const auto& aVertex : aVertices)
  {
    const int anIndex = 65 * aVertex.Row + aVertex.Col;
    const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(anAttribs.AttributeValue(0, anIndex));
    EXPECT_TRUE(aVertex.Position.IsEqual(gp_Pnt(aPos.x(), aPos.y(), aPos.z()), 0.01)) << aVertex.Row << " " << aVertex.Col;
    const Graphic3d_Vec2& aTexel = *reinterpret_cast<const Graphic3d_Vec2*>(anAttribs.AttributeValue(aTexIndex, anIndex));
    EXPECT_EQ(Graphic3d_Vec2(aVertex.Col / 64.0f, aVertex.Row / 64.0f), aTexel) << aVertex.Row << " " << aVertex.Col;
  }
  // the first quad: (v(1,0), v(0,0), v(1,1)) and (v(1,1), v(0,0), v(0,1)), 0-based in the index buffer
  const int aFirst[6] = {65, 0, 66, 66, 0, 1};
  for (int anIndex = 0; anIndex < 6; ++anIndex)
    EXPECT_EQ(aFirst[anIndex], aSphere.Array->Indices->Index(anIndex)) << anIndex;

  // unlit, opaque, back faces hidden, white interior over a black physical material, no texture
  const quorvane::handle<Graphic3d_Aspects>& anAspect = aSphere.Group->Aspects();
  EXPECT_EQ(Graphic3d_TOSM_UNLIT, anAspect->ShadingModel());
  EXPECT_EQ(Graphic3d_AlphaMode_Opaque, anAspect->AlphaMode());
  EXPECT_TRUE(anAspect->ToSuppressBackFaces());
  EXPECT_TRUE(anAspect->InteriorColor().IsEqual(Quantity_NOC_WHITE));
  EXPECT_EQ(Graphic3d_MATERIAL_PHYSIC, anAspect->FrontMaterial().MaterialType());
  EXPECT_TRUE(anAspect->FrontMaterial().DiffuseColor().IsEqual(Quantity_NOC_BLACK));
  EXPECT_TRUE(anAspect->BackMaterial().DiffuseColor().IsEqual(Quantity_NOC_BLACK));
  EXPECT_FALSE(anAspect->ToMapTexture());
  EXPECT_TRUE(anAspect->TextureMap().IsNull());

  // never picked, never in the scene's box
  EXPECT_TRUE(aView.View->View()->MinMaxValues(Standard_False).IsVoid());
  aView.Context->MainSelector()->Pick(100, 50, aView.View);
  EXPECT_EQ(0, aView.Context->MainSelector()->NbPicked());
}

TEST(SkyBoxPrs, ImageReadOnce)
{
  IETest::TempDir aDir;
  const TCollection_AsciiString aGood = aDir("sky.png");
  ASSERT_TRUE(writeTwoColourImage(aGood, Graphic3d_Vec3ub(0, 0, 255), Graphic3d_Vec3ub(0, 255, 0)));
  const TCollection_AsciiString aBroken = aDir("broken.png");
  std::ofstream(aBroken.ToCString()) << "\x89PNG\r\n\x1a\n not really";

  const struct
  {
    const char* Name;
    TCollection_AsciiString Path;
    bool IsTextured;
  } aCases[] = {{"picture", aGood, true}, {"missing", aDir("nowhere.png"), false}, {"broken", aBroken, false}};
  for (const auto& aCase : aCases)
  {
    HeadlessView aView;
    ScopedCollector aMessages;
    quorvane::handle<SkyBoxPrs> aSky = new SkyBoxPrs();
    aSky->SetImagePath(aCase.Path);
    aView.Context->Display(aSky, 0, -1, Standard_False);
    const quorvane::handle<Graphic3d_TextureMap> aTexture = skyArray(aSky).Group->Aspects()->TextureMap();
    EXPECT_EQ(aCase.IsTextured, !aTexture.IsNull()) << aCase.Name;
    EXPECT_EQ(aCase.IsTextured, bool(skyArray(aSky).Group->Aspects()->ToMapTexture())) << aCase.Name;
    // a failure names the file, once: redisplays neither read again nor repeat it
    EXPECT_EQ(aCase.IsTextured ? 0 : 1, aMessages.CountGravity(Message_Fail)) << aCase.Name;
    if (!aCase.IsTextured)
      EXPECT_NE(std::string::npos, std::string(aMessages->Entries().front().Text.ToCString()).find(aCase.Path.ToCString())) << aCase.Name;
    aView.Context->Redisplay(aSky, Standard_False);
    EXPECT_EQ(aTexture, skyArray(aSky).Group->Aspects()->TextureMap()) << aCase.Name;
    EXPECT_EQ(aCase.IsTextured ? 0 : 1, aMessages.CountGravity(Message_Fail)) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, SkyBoxTurnsWithTheViewOnly)
{
  IETest::TempDir aDir;
  const TCollection_AsciiString aPath = aDir("sky.png");
  // the picture's upper half (blue) is the sky above the horizon, the lower half (green) below it
  ASSERT_TRUE(writeTwoColourImage(aPath, Graphic3d_Vec3ub(0, 0, 255), Graphic3d_Vec3ub(0, 255, 0)));
  quorvane::handle<SkyBoxPrs> aSky = new SkyBoxPrs();
  aSky->SetImagePath(aPath);
  myViewer->Context()->Display(aSky, 0, -1, Standard_False);

  // the sphere is 10000 pixels wide around the point the camera looks at; a
  // camera that far away keeps all of it within its depth range
  const quorvane::handle<V3d_View>& aView = myViewer->View();
  const struct
  {
    const char* Name;
    gp_Pnt Eye, Centre;
    gp_Dir Up;
    double Scale;
    bool IsBlueAtTop, IsBlueAtBottom;
    bool IsSameAsFirst;
  } aCases[] = {{"looking along Y at the horizon", gp_Pnt(0, -10000, 0), gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0, true, false, false},
                {"moved", gp_Pnt(5000, -10000, 3000), gp_Pnt(5000, 0, 3000), gp_Dir(0, 0, 1), 1.0, true, false, true},
                {"zoomed out", gp_Pnt(0, -10000, 0), gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 3.0, true, false, true},
                {"upside down", gp_Pnt(0, -10000, 0), gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), 1.0, false, true, false},
                {"looking up", gp_Pnt(0, 0, -10000), gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), 1.0, true, true, false},
                {"looking down", gp_Pnt(0, 0, 10000), gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), 1.0, false, false, false}};
  Image_AlienPixMap aFirst;
  for (const auto& aCase : aCases)
  {
    aView->Camera()->SetEyeAndCenter(aCase.Eye, aCase.Centre);
    aView->Camera()->SetUp(aCase.Up);
    aView->Camera()->SetScale(aCase.Scale);
    Image_AlienPixMap anImage;
    ASSERT_TRUE(aView->ToPixMap(anImage, 320, 240)) << aCase.Name;
    // away from the view cube and trihedron in the middle
    const OpenGl_TestViewer::Rgba aTop = OpenGl_TestViewer::PixelAt(anImage, 20, 5);
    const OpenGl_TestViewer::Rgba aBottom = OpenGl_TestViewer::PixelAt(anImage, 20, 235);
    EXPECT_TRUE(aTop.R < 20 && aTop.G + aTop.B > 200) << aCase.Name << ": the sky is drawn";
    EXPECT_TRUE(aBottom.R < 20 && aBottom.G + aBottom.B > 200) << aCase.Name << ": the sky is drawn";
    EXPECT_EQ(aCase.IsBlueAtTop, aTop.B > aTop.G) << aCase.Name;
    EXPECT_EQ(aCase.IsBlueAtBottom, aBottom.B > aBottom.G) << aCase.Name;
    if (aFirst.IsEmpty())
      aFirst.InitCopy(anImage);
    else if (aCase.IsSameAsFirst)
      EXPECT_TRUE(Render_ImageCompare::Compare(anImage, aFirst).Matches()) << aCase.Name;
  }
}
