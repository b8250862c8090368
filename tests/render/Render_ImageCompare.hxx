#ifndef Render_ImageCompare_HeaderFile
#define Render_ImageCompare_HeaderFile

// Pictures of views against the stored baselines (tests/data/images/baselines,
// PNG). A pixel differs when one of its colour channels differs by more than
// THE_CHANNEL_TOLERANCE; a picture matches when at most THE_MAX_DIFFERING_SHARE
// of its pixels differ. Rasterisers may place an edge pixel or round a blend
// differently; a wrong colour, a missing part or a shifted object changes far
// more pixels than that.

#include <Image_PixMap.hxx>

#include <gtest/gtest.h>

#include <string>

class Render_ImageCompare
{
public:
  static constexpr int THE_CHANNEL_TOLERANCE = 8;
  static constexpr double THE_MAX_DIFFERING_SHARE = 0.005;

  struct Result
  {
    bool IsSameSize = false;
    int NbPixels = 0;
    int NbDiffering = 0;   //!< pixels with a channel beyond the tolerance
    int MaxDifference = 0; //!< largest channel difference met
    //! At most the allowed share of pixels differs.
    bool Matches() const;
  };

  //! Compares the colour channels of two 8-bit pictures (RGB, BGR, with or
  //! without a fourth byte, or gray; alpha is not compared). With a reach of
  //! 1, a pixel differs only when it differs from the baseline's pixel at its
  //! place and from its eight neighbours: a second rasteriser may put the
  //! pixels of a thin line one pixel aside. With theDiff, fills it with an RGB
  //! picture of the differences: differing pixels red, the others the
  //! baseline's luminance at a third.
  static Result Compare(const Image_PixMap& theImage, const Image_PixMap& theBaseline, Image_PixMap* theDiff = nullptr,
                        int theReach = 0);

  //! The file of a baseline by name (without extension).
  static std::string BaselinePath(const std::string& theName);

  //! Folder where failing pictures and their differences are written: the test executable's own.
  static std::string OutputFolder();

  //! Writes theImage as a PNG file; false on failure.
  static bool SavePng(const Image_PixMap& theImage, const std::string& thePath);

  //! Reach of the comparison with baselines: 0 under llvmpipe, which drew
  //! them, 1 under another rasteriser (GALLIUM_DRIVER naming another one).
  static int BaselineReach();

  //! Compares theImage with the baseline theName. On a mismatch (or a missing
  //! baseline) writes theName.actual.png and theName.diff.png into
  //! OutputFolder() and names them in the failure.
  //!
  //! With ZELVORA_RENDER_WRITE set to a folder, writes theName.png there
  //! instead and succeeds: scripts/update-render-baselines makes new
  //! baselines that way.
  static ::testing::AssertionResult MatchesBaseline(const Image_PixMap& theImage, const std::string& theName);

  //! ImageMagick's fuzz matching THE_CHANNEL_TOLERANCE (8 of 255 per channel, in percent of the range).
  static constexpr const char* THE_IM_FUZZ = "3.2%";

  //! Whether ImageMagick's compare is installed: the second judge of baselines.
  static bool HasImageMagick();

  //! ImageMagick's count of pixels of two picture files differing by more than
  //! theFuzz percent, -1 when compare cannot run.
  static long ImageMagickCount(const std::string& theA, const std::string& theB, const char* theFuzz = THE_IM_FUZZ);
};

#endif
