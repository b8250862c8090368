// The comparison of pictures with baselines, and ImageMagick's compare as
// an independent judge of a few baselines drawn again.

#include "Render_BaselineCases.hxx"
#include "Render_ImageCompare.hxx"

#include <Image_AlienPixMap.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
  //! A 320 x 240 picture of a format, grey 100 with a horizontal line of grey 200 at row theLineRow.
  void makePicture(Image_PixMap& theImage, Image_Format theFormat, int theLineRow = 100)
  {
    theImage.InitZero(theFormat, 320, 240);
    const Standard_Size aPixelSize = Image_PixMap::SizePixelBytes(theFormat);
    for (Standard_Size aRow = 0; aRow < 240; ++aRow)
      for (Standard_Size aCol = 0; aCol < 320; ++aCol)
        for (Standard_Size aByte = 0; aByte < aPixelSize; ++aByte)
          theImage.ChangeRawValue(aRow, aCol)[aByte] = Standard_Byte(int(aRow) == theLineRow ? 200 : 100);
  }

  //! Adds theDelta to one channel of the first theCount pixels (row by row).
  void shiftPixels(Image_PixMap& theImage, int theCount, int theDelta, int theChannel = 1)
  {
    for (int anIndex = 0; anIndex < theCount; ++anIndex)
    {
      Standard_Byte* aPix = theImage.ChangeRawValue(Standard_Size(anIndex / 320), Standard_Size(anIndex % 320));
      aPix[theChannel] = Standard_Byte(int(aPix[theChannel]) + theDelta);
    }
  }

}

TEST(Render_ImageCompare, ToleranceOfChannelsAndShareOfPixels)
{
  Image_PixMap aBaseline;
  makePicture(aBaseline, Image_Format_RGB);
  const struct
  {
    const char* Name;
    int Count, Delta;
    int Differing;
    bool Matches;
  } THE_CASES[] = {
    { "same picture", 0, 0, 0, true },
    { "every pixel 8 off in a channel", 320 * 240, 8, 0, true },
    { "one pixel 9 off", 1, 9, 1, true },
    { "0.5 % of the pixels 9 off", 384, 9, 384, true },
    { "one pixel more", 385, 9, 385, false },
    { "a dark band", 320 * 20, -100, 320 * 20, false },
  };
  for (const auto& aCase : THE_CASES)
  {
    Image_PixMap anImage;
    makePicture(anImage, Image_Format_RGB);
    shiftPixels(anImage, aCase.Count, aCase.Delta);
    const Render_ImageCompare::Result aResult = Render_ImageCompare::Compare(anImage, aBaseline);
    EXPECT_EQ(aCase.Differing, aResult.NbDiffering) << aCase.Name;
    EXPECT_EQ(aCase.Matches, aResult.Matches()) << aCase.Name;
  }

  // channels are compared by meaning, whatever the byte order; alpha is not compared
  Image_PixMap aBgra;
  makePicture(aBgra, Image_Format_BGRA);
  shiftPixels(aBgra, 320 * 240, 50, 3);
  EXPECT_EQ(0, Render_ImageCompare::Compare(aBgra, aBaseline).NbDiffering);
  shiftPixels(aBgra, 10, 30, 0); // the blue of BGRA
  Image_PixMap aDiff;
  const Render_ImageCompare::Result aBlue = Render_ImageCompare::Compare(aBgra, aBaseline, &aDiff);
  EXPECT_EQ(10, aBlue.NbDiffering);
  EXPECT_EQ(30, aBlue.MaxDifference);
  // the difference picture marks them red over the baseline's dimmed grey
  EXPECT_EQ(255, aDiff.RawValue(0, 5)[0]);
  EXPECT_EQ(0, aDiff.RawValue(0, 5)[1]);
  EXPECT_EQ(aDiff.RawValue(0, 50)[0], aDiff.RawValue(0, 50)[1]);

  // pictures of another size never match
  Image_PixMap aSmall;
  aSmall.InitZero(Image_Format_RGB, 160, 120);
  EXPECT_FALSE(Render_ImageCompare::Compare(aSmall, aBaseline).IsSameSize);
  EXPECT_FALSE(Render_ImageCompare::Compare(aSmall, aBaseline).Matches());
}

TEST(Render_ImageCompare, ReachOfOnePixelForgivesLinesMovedByOne)
{
  Image_PixMap aBaseline, aMoved, aFar, aRed;
  makePicture(aBaseline, Image_Format_RGB, 100);
  makePicture(aMoved, Image_Format_RGB, 101);
  makePicture(aFar, Image_Format_RGB, 102);
  makePicture(aRed, Image_Format_RGB, 100);
  EXPECT_EQ(640, Render_ImageCompare::Compare(aMoved, aBaseline, nullptr, 0).NbDiffering);
  EXPECT_EQ(0, Render_ImageCompare::Compare(aMoved, aBaseline, nullptr, 1).NbDiffering);
  // but not a line moved by two (its pixels find no match around them), nor a line of another colour
  EXPECT_EQ(320, Render_ImageCompare::Compare(aFar, aBaseline, nullptr, 1).NbDiffering);
  for (Standard_Size aCol = 0; aCol < 320; ++aCol)
    aRed.ChangeRawValue(100, aCol)[1] = 0;
  EXPECT_EQ(320, Render_ImageCompare::Compare(aRed, aBaseline, nullptr, 1).NbDiffering);
}

TEST(Render_ImageCompare, FailureWritesThePictureAndItsDifference)
{
  const Render_BaselineCase* aCase = Render_BaselineCases::Find("aspect_lines");
  ASSERT_NE(aCase, nullptr);
  Image_AlienPixMap aBaseline;
  ASSERT_TRUE(aBaseline.Load(Render_ImageCompare::BaselinePath(aCase->BaselineName()).c_str()));
  Image_PixMap aWrong;
  ASSERT_TRUE(aWrong.InitCopy(aBaseline));
  for (Standard_Size aRow = 100; aRow < 140; ++aRow)
    for (Standard_Size aCol = 0; aCol < 320; ++aCol)
      aWrong.ChangeRawValue(aRow, aCol)[0] = 255;

  const std::string anActual = Render_ImageCompare::OutputFolder() + "/aspect_lines.actual.png";
  const std::string aDiff = Render_ImageCompare::OutputFolder() + "/aspect_lines.diff.png";
  std::filesystem::remove(anActual);
  std::filesystem::remove(aDiff);
  const ::testing::AssertionResult aResult = Render_ImageCompare::MatchesBaseline(aWrong, "aspect_lines");
  EXPECT_FALSE(aResult);
  const std::string aMessage = aResult.message();
  EXPECT_NE(aMessage.find(anActual), std::string::npos) << aMessage;
  EXPECT_NE(aMessage.find(aDiff), std::string::npos) << aMessage;
  Image_AlienPixMap aWritten;
  ASSERT_TRUE(aWritten.Load(anActual.c_str()));
  EXPECT_TRUE(Render_ImageCompare::Compare(aWritten, aWrong).NbDiffering == 0);
  EXPECT_TRUE(std::filesystem::exists(aDiff));

  // a missing baseline fails too, and names the script that makes one
  const ::testing::AssertionResult aMissing = Render_ImageCompare::MatchesBaseline(aWrong, "no_such_baseline");
  EXPECT_FALSE(aMissing);
  EXPECT_NE(std::string(aMissing.message()).find("scripts/update-render-baselines"), std::string::npos);
}

TEST(Render_ImageCompare, ImageMagickJudgesBaselinesDrawnAgain)
{
  if (!Render_ImageCompare::HasImageMagick())
    GTEST_SKIP() << "ImageMagick's compare is not installed (scripts/setup)";
  if (Render_ImageCompare::BaselineReach() != 0)
    GTEST_SKIP() << "ImageMagick judges pictures of the baselines' own rasteriser (llvmpipe)";
  // pictures of faces, lines, text and transparency, and one sample file
  for (const char* aName : { "mode_shaded_with_edges", "aspect_lines", "aspect_texts", "aspect_transparency_blended",
                             "sample_spider_stl" })
  {
    SCOPED_TRACE(aName);
    const Render_BaselineCase* aCase = Render_BaselineCases::Find(aName);
    ASSERT_NE(aCase, nullptr);
    Render_Scene aScene;
    ASSERT_TRUE(aScene.IsValid());
    Image_PixMap anImage;
    ASSERT_TRUE(aCase->Draw(aScene, anImage));
    const std::string aDrawn = Render_ImageCompare::OutputFolder() + "/" + aName + ".judged.png";
    ASSERT_TRUE(Render_ImageCompare::SavePng(anImage, aDrawn));
    const std::string aBaseline = Render_ImageCompare::BaselinePath(aCase->BaselineName());
    const long aCount = Render_ImageCompare::ImageMagickCount(aDrawn, aBaseline);
    ASSERT_GE(aCount, 0);
    EXPECT_LE(double(aCount), Render_ImageCompare::THE_MAX_DIFFERING_SHARE * 320 * 240);

    // both judges see the same band of wrong colour
    for (Standard_Size aRow = 50; aRow < 70; ++aRow)
      for (Standard_Size aCol = 0; aCol < 320; ++aCol)
      {
        Standard_Byte* aPix = anImage.ChangeRawValue(aRow, aCol);
        aPix[0] = Standard_Byte(255 - aPix[0]);
        aPix[2] = Standard_Byte(255 - aPix[2]);
      }
    ASSERT_TRUE(Render_ImageCompare::SavePng(anImage, aDrawn));
    Image_AlienPixMap aBase;
    ASSERT_TRUE(aBase.Load(aBaseline.c_str()));
    const Render_ImageCompare::Result aOurs = Render_ImageCompare::Compare(anImage, aBase);
    const long aTheirs = Render_ImageCompare::ImageMagickCount(aDrawn, aBaseline);
    EXPECT_FALSE(aOurs.Matches());
    EXPECT_GT(double(aTheirs), Render_ImageCompare::THE_MAX_DIFFERING_SHARE * 320 * 240);
    EXPECT_NEAR(double(aTheirs), double(aOurs.NbDiffering), 0.02 * 320 * 20);
    std::filesystem::remove(aDrawn);
  }
}
