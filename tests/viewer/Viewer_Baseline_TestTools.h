#ifndef Viewer_Baseline_TestTools_HeaderFile
#define Viewer_Baseline_TestTools_HeaderFile

// Pictures of the viewer judged twice against their baselines: by the render
// tests' comparison, then by ImageMagick's compare with the same tolerance.

#include <Render_ImageCompare.hxx>

#include <Image_PixMap.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Viewer_Baseline_TestTools
{
  //! The picture matches the baseline theName by our comparison and, where
  //! ImageMagick is installed and the baselines' rasteriser (llvmpipe) drew
  //! it, by ImageMagick's count too.
  inline ::testing::AssertionResult MatchesBaselineTwice(const Image_PixMap& theImage, const std::string& theName)
  {
    ::testing::AssertionResult anOurs = Render_ImageCompare::MatchesBaseline(theImage, theName);
    if (!anOurs || std::getenv("ZELVORA_RENDER_WRITE") != nullptr || Render_ImageCompare::BaselineReach() != 0
        || !Render_ImageCompare::HasImageMagick())
    {
      return anOurs;
    }
    const std::string aPicture = (std::filesystem::temp_directory_path()
                                  / (theName + "." + std::to_string(::getpid()) + ".judged.png")).string();
    if (!Render_ImageCompare::SavePng(theImage, aPicture))
      return ::testing::AssertionFailure() << "cannot write " << aPicture;
    const long aCount = Render_ImageCompare::ImageMagickCount(Render_ImageCompare::BaselinePath(theName), aPicture);
    std::filesystem::remove(aPicture);
    const long aLimit = long(Render_ImageCompare::THE_MAX_DIFFERING_SHARE * double(theImage.SizeX() * theImage.SizeY()));
    if (aCount < 0 || aCount > aLimit)
      return ::testing::AssertionFailure() << "ImageMagick counts " << aCount << " pixels beyond " << Render_ImageCompare::THE_IM_FUZZ
                                           << " against " << Render_ImageCompare::BaselinePath(theName) << " (at most "
                                           << aLimit << ")";
    return ::testing::AssertionSuccess();
  }
} // namespace Viewer_Baseline_TestTools

#endif
