#include "ViewerPrs_TestTools.h"

#include <ImageQuadPrs.h>

#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_Presentation.hxx>

#include <gtest/gtest.h>

namespace
{
  //! The quad computed into fresh structures, mode 0 unless told, and its texture.
  class TestImageQuad : public ViewerPrs_TestTools::Computed<ImageQuadPrs>
  {
  public:
    quorvane::handle<Prs3d_Presentation> compute(int theMode = 0) { return Computed::compute(theMode); }
    const quorvane::handle<Graphic3d_Texture2Dmanual>& texture() const { return myTexture; }
  };

  quorvane::handle<Image_PixMap> makeImage(int theWidth, int theHeight)
  {
    quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
    anImage->InitZero(Image_Format_RGBA, theWidth, theHeight);
    return anImage;
  }
} // namespace

TEST(ImageQuadPrs, ImageEndsAtTheAnchorCentredVertically)
{
  quorvane::handle<TestImageQuad> aQuad = new TestImageQuad();
  // 2D at the middle of the right border, 70 pixels in, above everything
  ASSERT_FALSE(aQuad->TransformPersistence().IsNull());
  EXPECT_TRUE(aQuad->TransformPersistence()->IsTrihedronOr2d());
  EXPECT_EQ(aQuad->TransformPersistence()->Corner2d(), Aspect_TOTP_RIGHT);
  EXPECT_EQ(aQuad->TransformPersistence()->Offset2d(), Graphic3d_Vec2i(70, 0));
  EXPECT_EQ(aQuad->ZLayer(), Graphic3d_ZLayerId_TopOSD);
  EXPECT_TRUE(aQuad->IsInfinite());
  EXPECT_TRUE(aQuad->AcceptDisplayMode(0));
  EXPECT_FALSE(aQuad->AcceptDisplayMode(1));

  struct Case
  {
    const char* Name;
    int Width, Height;
    float Bottom, Top;
  };
  const Case THE_CASES[] = {
    {"odd height: the extra row on top", 200, 101, -50.0f, 51.0f},
    {"even height", 64, 32, -16.0f, 16.0f},
    {"one pixel", 1, 1, 0.0f, 1.0f},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    aQuad->SetImage(makeImage(aCase.Width, aCase.Height));
    const quorvane::handle<Prs3d_Presentation> aPrs = aQuad->compute();
    EXPECT_TRUE(aPrs->IsInfinite());
    ASSERT_EQ(aPrs->Groups().Length(), 1);
    const quorvane::handle<Graphic3d_Group>& aGroup = aPrs->Groups().First();
    quorvane::handle<Graphic3d_Buffer> anAttribs;
    for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroup->Elements()); anIter.More(); anIter.Next())
    {
      if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array)
        anAttribs = anIter.Value().Attributes;
    }
    ASSERT_FALSE(anAttribs.IsNull());
    ASSERT_EQ(anAttribs->NbElements, 6);
    const float aW = float(aCase.Width);
    // texture row 0 on top
    const float THE_VERTS[6][4] = {{-aW, aCase.Bottom, 0, 1}, {0, aCase.Bottom, 1, 1}, {-aW, aCase.Top, 0, 0},
                                   {-aW, aCase.Top, 0, 0},    {0, aCase.Bottom, 1, 1}, {0, aCase.Top, 1, 0}};
    for (int aVert = 0; aVert < 6; ++aVert)
    {
      SCOPED_TRACE(aVert);
      const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(anAttribs->AttributeValue(0, aVert));
      const Graphic3d_Vec2& aTexel = *reinterpret_cast<const Graphic3d_Vec2*>(anAttribs->AttributeValue(1, aVert));
      EXPECT_EQ(aPos, Graphic3d_Vec3(THE_VERTS[aVert][0], THE_VERTS[aVert][1], 0.0f));
      EXPECT_EQ(aTexel, Graphic3d_Vec2(THE_VERTS[aVert][2], THE_VERTS[aVert][3]));
    }
    // the picture as it is: unlit, blended, plaster on both sides
    const quorvane::handle<Graphic3d_Aspects>& anAspect = aGroup->Aspects();
    ASSERT_TRUE(anAspect->ToMapTexture());
    EXPECT_EQ(anAspect->TextureMap(), aQuad->texture());
    EXPECT_FALSE(aQuad->texture()->GetParams()->IsModulate());
    EXPECT_EQ(anAspect->AlphaMode(), Graphic3d_AlphaMode_Blend);
    EXPECT_FLOAT_EQ(anAspect->AlphaCutoff(), 0.5f);
    EXPECT_EQ(anAspect->FrontMaterial().Name(), Graphic3d_NameOfMaterial_Plastered);
    EXPECT_EQ(anAspect->BackMaterial().Name(), Graphic3d_NameOfMaterial_Plastered);
  }

  // no image, an empty one, another mode: nothing drawn
  EXPECT_EQ(aQuad->compute(1)->Groups().Length(), 0);
  aQuad->SetImage(new Image_PixMap());
  EXPECT_EQ(aQuad->compute()->Groups().Length(), 0);
  aQuad->SetImage(quorvane::handle<Image_PixMap>());
  EXPECT_TRUE(aQuad->texture().IsNull());
  EXPECT_EQ(aQuad->compute()->Groups().Length(), 0);
}
