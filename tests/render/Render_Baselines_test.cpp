// Pictures of views compared with their baselines: every row of
// Render_BaselineCases drawn and compared.

#include "Render_BaselineCases.hxx"
#include "Render_ImageCompare.hxx"

#include <gtest/gtest.h>

namespace
{
  class Baselines : public ::testing::TestWithParam<Render_BaselineCase>
  {
  };
}

TEST_P(Baselines, PictureMatches)
{
  const Render_BaselineCase& aCase = GetParam();
  Render_Scene aScene;
  ASSERT_TRUE(aScene.IsValid());
  if (aCase.NbMsaaSamples > aScene.Viewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxMsaa))
    GTEST_SKIP() << "the context offers fewer than " << aCase.NbMsaaSamples << " samples";
  Image_PixMap anImage;
  ASSERT_TRUE(aCase.Draw(aScene, anImage));
  EXPECT_TRUE(Render_ImageCompare::MatchesBaseline(anImage, aCase.BaselineName()));
}

INSTANTIATE_TEST_SUITE_P(Baselines, Baselines, ::testing::ValuesIn(Render_BaselineCases::All()),
                         [](const ::testing::TestParamInfo<Render_BaselineCase>& theInfo) { return theInfo.param.Name; });
