#include "VelkViewer_TestTools.h"

#include <VelkPointPrs.h>

#include <SelectMgr_ViewerSelector.hxx>

#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Image_PixMap.hxx>
#include <Prs3d_PointAspect.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  //! The image as rows of characters: '.' transparent, '#' opaque black, 'o' opaque white.
  std::vector<std::string> picture(const quorvane::handle<Graphic3d_MarkerImage>& theMarker)
  {
    std::vector<std::string> aRows;
    const quorvane::handle<Image_PixMap>& anImage = theMarker->GetImage();
    for (Standard_Size aRow = 0; aRow < anImage->SizeY(); ++aRow)
    {
      std::string aLine;
      for (Standard_Size aCol = 0; aCol < anImage->SizeX(); ++aCol)
      {
        const Standard_Byte* aPix = anImage->RawValue(aRow, aCol);
        if (aPix[3] == 0)
          aLine += (aPix[0] | aPix[1] | aPix[2]) == 0 ? '.' : '?';
        else if (aPix[3] == 255 && aPix[0] == 255 && aPix[1] == 255 && aPix[2] == 255)
          aLine += 'o';
        else if (aPix[3] == 255 && (aPix[0] | aPix[1] | aPix[2]) == 0)
          aLine += '#';
        else
          aLine += '?';
      }
      aRows.push_back(aLine);
    }
    return aRows;
  }
} // namespace

TEST(VelkPointPrs, MarkerImages)
{
  const struct
  {
    const char* Name;
    VelkPointPrs::PointStyle Style;
    float Scale;
    std::vector<std::string> Expected;
  } aCases[] = {
    {"square at scale 1", VelkPointPrs::PointStyle_Square, 1.0f,
     {".........", ".........", "..#####..", "..#ooo#..", "..#ooo#..", "..#ooo#..", "..#####..", ".........",
      "........."}},
    {"square below scale 1 keeps a pixel of frame and square", VelkPointPrs::PointStyle_Square, 0.2f,
     {".......", ".......", "..###..", "..#o#..", "..###..", ".......", "......."}},
    {"square at scale 2", VelkPointPrs::PointStyle_Square, 2.0f,
     {"..............", "..............", "..##########..", "..##########..", "..##oooooo##..", "..##oooooo##..",
      "..##oooooo##..", "..##oooooo##..", "..##oooooo##..", "..##oooooo##..", "..##########..", "..##########..",
      "..............", ".............."}},
    {"corners at scale 0.2", VelkPointPrs::PointStyle_Corners, 0.2f,
     {".......", ".o...o.", ".......", ".......", ".......", ".o...o.", "......."}},
    {"corners at scale 1", VelkPointPrs::PointStyle_Corners, 1.0f,
     {".........", ".o.....o.", ".........", ".........", ".........", ".........", ".........", ".o.....o.",
      "........."}},
  };
  for (const auto& aCase : aCases)
  {
    quorvane::handle<VelkPointPrs> aPrs = new VelkPointPrs(aCase.Style);
    const quorvane::handle<Graphic3d_MarkerImage> aMarker = aPrs->markerImage(aCase.Scale);
    ASSERT_FALSE(aMarker.IsNull()) << aCase.Name;
    EXPECT_EQ(aCase.Expected, picture(aMarker)) << aCase.Name;
  }

  quorvane::handle<VelkPointPrs> anOther = new VelkPointPrs(VelkPointPrs::PointStyle(7));
  EXPECT_TRUE(anOther->markerImage(1.0f).IsNull());
}

TEST(VelkPointPrs, BuiltInfiniteWhiteAndUnselectable)
{
  quorvane::handle<VelkPointPrs> aPrs = new VelkPointPrs(VelkPointPrs::PointStyle_Square);
  EXPECT_TRUE(aPrs->IsInfinite());
  EXPECT_EQ(0, aPrs->DisplayMode());
  EXPECT_TRUE(aPrs->Component()->Pnt().IsEqual(gp_Pnt(0, 0, 0), 0.0));
  const quorvane::handle<Graphic3d_AspectMarker3d>& anAspect = aPrs->Attributes()->PointAspect()->Aspect();
  EXPECT_EQ(Aspect_TOM_POINT, anAspect->MarkerType());
  EXPECT_TRUE(anAspect->Color().IsEqual(Quantity_Color(Quantity_NOC_WHITE)));

  // shown in a context, it is never picked nor counted in the scene box
  VelkViewer_TestTools::HeadlessView aView;
  aPrs->SetComponent(new Geom_CartesianPoint(1.0, 2.0, 3.0));
  aView.Context->Display(aPrs, 0, 0, Standard_False);
  EXPECT_TRUE(aView.Context->IsDisplayed(aPrs));
  EXPECT_TRUE(aView.View->View()->MinMaxValues(Standard_False).IsVoid());
  aView.Context->MainSelector()->Pick(101, 48, aView.View);
  EXPECT_EQ(0, aView.Context->MainSelector()->NbPicked());
}

TEST(VelkPointPrs, MarkerFollowsTheResolution)
{
  quorvane::handle<VelkPointPrs> aPrs = new VelkPointPrs(VelkPointPrs::PointStyle_Square);
  const quorvane::handle<Graphic3d_AspectMarker3d>& anAspect = aPrs->Attributes()->PointAspect()->Aspect();

  // without the application's style as parent nothing changes
  aPrs->UpdateAspects();
  EXPECT_TRUE(anAspect->MarkerImage().IsNull());
  EXPECT_EQ(Aspect_TOM_POINT, anAspect->MarkerType());

  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  aPrs->Attributes()->SetLink(aStyle);
  const struct
  {
    const char* Name;
    unsigned int Resolution;
    float RenderScale;
    bool IsReplaced;
    Standard_Size Side;
  } aSteps[] = {{"first time", 96, 1.0f, true, 9},
                {"unchanged", 96, 1.0f, false, 9},
                {"double resolution", 192, 1.0f, true, 14},
                {"render scale halves it back", 192, 0.5f, true, 9},
                {"same again", 192, 0.5f, false, 9}};
  for (const auto& aStep : aSteps)
  {
    aStyle->ChangeRenderingParams().Resolution = aStep.Resolution;
    aStyle->ChangeRenderingParams().RenderResolutionScale = aStep.RenderScale;
    const quorvane::handle<Graphic3d_MarkerImage> aBefore = anAspect->MarkerImage();
    aPrs->UpdateAspects();
    EXPECT_EQ(aStep.IsReplaced, aBefore != anAspect->MarkerImage()) << aStep.Name;
    EXPECT_EQ(Aspect_TOM_USERDEFINED, anAspect->MarkerType()) << aStep.Name;
    EXPECT_EQ(aStep.Side, anAspect->MarkerImage()->GetImage()->SizeX()) << aStep.Name;
  }
}
