// Dimension labels drawn off screen and read back by an OCR program
// (Debian's tesseract), which knows nothing of how they were made: the
// value scaled by the length factor, the ± tolerance, stacked limits, the
// radius prefixes and the max. qualifier as a reader of the drawing sees them.
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  bool hasTesseract() { return std::system("command -v tesseract > /dev/null 2>&1") == 0; }

  //! The frame of theBound with a margin, as black text on white, twice as
  //! large (nearest pixel), written as a PGM file at thePath.
  bool writeCrop(const Image_PixMap& theImage, const Tavrix_Bound& theBound, const std::string& thePath)
  {
    const int aMargin = 8;
    const int aLeft = std::max(Column(std::min(theBound.myTopLeft.X(), theBound.myBottomLeft.X())) - aMargin, 0);
    const int aRight = std::min(Column(std::max(theBound.myTopRight.X(), theBound.myBottomRight.X())) + aMargin, THE_WIDTH - 1);
    const int aTop = std::max(Row(std::max(theBound.myTopLeft.Y(), theBound.myTopRight.Y())) - aMargin, 0);
    const int aBottom = std::min(Row(std::min(theBound.myBottomLeft.Y(), theBound.myBottomRight.Y())) + aMargin, THE_HEIGHT - 1);
    if (aLeft >= aRight || aTop >= aBottom)
      return false;
    const int aWidth = 2 * (aRight - aLeft + 1), aHeight = 2 * (aBottom - aTop + 1);
    std::ofstream aFile(thePath, std::ios::binary);
    aFile << "P5\n" << aWidth << " " << aHeight << "\n255\n";
    for (int aRow = 0; aRow < aHeight; ++aRow)
      for (int aCol = 0; aCol < aWidth; ++aCol)
      {
        const Rgba aPixel = PixelAt(theImage, aLeft + aCol / 2, aTop + aRow / 2);
        aFile.put(char(255 - std::max({aPixel.R, aPixel.G, aPixel.B})));
      }
    return bool(aFile);
  }

  //! What tesseract reads in each picture of thePaths (one run for all: the
  //! model loads once), blanks removed, the lines of a picture joined by '|'.
  std::vector<std::string> read(const std::vector<std::string>& thePaths, const std::string& theList)
  {
    {
      std::ofstream aList(theList);
      for (const std::string& aPath : thePaths)
        aList << aPath << "\n";
    }
    // One thread: tesseract's worker threads spin for seconds on a busy machine.
    const std::string aCommand = "OMP_THREAD_LIMIT=1 tesseract '" + theList + "' stdout --psm 6 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> aPipe(popen(aCommand.c_str(), "r"), pclose);
    std::vector<std::string> aTexts(1);
    if (!aPipe)
      return aTexts;
    bool isLineStart = true;
    for (int aChar = fgetc(aPipe.get()); aChar != EOF; aChar = fgetc(aPipe.get()))
    {
      if (aChar == '\f') // the end of a picture's text
      {
        aTexts.emplace_back();
        isLineStart = true;
      }
      else if (aChar == '\n')
        isLineStart = true;
      else if (aChar != ' ')
      {
        if (isLineStart && !aTexts.back().empty())
          aTexts.back() += '|';
        aTexts.back() += char(aChar);
        isLineStart = false;
      }
    }
    return aTexts;
  }
}

TEST(Tavrix_LabelReading, TesseractReadsTheValues)
{
  if (!hasTesseract())
    GTEST_SKIP() << "tesseract is not installed (Debian tesseract-ocr and tesseract-ocr-eng): the labels are not read";
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);

  struct Case
  {
    const char* Expected; //!< the lines read, blanks removed, joined by '|'
    Tavrix_TypeOfDimension Type;
    double Scale;
    int Kind;
    double Value, Upper, UpperTol, LowerTol;
    gp_Pnt Anchor;
  };
  const Case aCases[] = {
    {"25.4", Tavrix_TOD_Linear, 25.4, 0, 1.0, 0.0, 0.0, 0.0, gp_Pnt(-290, 150, 0)},
    // Debian's English model has no "±" among its 113 characters: it reads the sign as its nearest, "+".
    {"12+0.1", Tavrix_TOD_Linear, 1.0, 1, 12.0, 0.0, 0.1, -0.1, gp_Pnt(-290, 0, 0)},
    {"10.1|9.9", Tavrix_TOD_Linear, 1.0, 2, 9.9, 10.1, 0.0, 0.0, gp_Pnt(-290, -150, 0)},
    {"R5", Tavrix_TOD_Radius, 1.0, 0, 5.0, 0.0, 0.0, 0.0, gp_Pnt(40, 150, 0)},
    {"SR3", Tavrix_TOD_SphereRadius, 1.0, 0, 3.0, 0.0, 0.0, 0.0, gp_Pnt(40, 50, 0)},
    {"2max.", Tavrix_TOD_Linear, 1.0, 4, 0.0, 2.0, 0.0, 0.0, gp_Pnt(40, -50, 0)},
  };
  std::vector<quorvane::handle<Tavrix_DimensionLabel>> aLabels;
  for (const Case& aCase : aCases)
  {
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(28.0);
    aShared->SetLengthScaleFactor(aCase.Scale);
    quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
    aSettings->SetZoomable(true);
    aSettings->SetParameters(aShared);
    quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(aSettings, aCase.Type, false);
    aSettings->myHorizontalTextAlignment = 0;
    aSettings->myVerticalTextAlignment = 1;
    aLabel->setLocation(aCase.Anchor);
    aLabel->myValueKind = aCase.Kind;
    aLabel->myValue = aCase.Value;
    aLabel->myUpperValue = aCase.Upper;
    aLabel->myUpperTolerance = aCase.UpperTol;
    aLabel->myLowerTolerance = aCase.LowerTol;
    ShowLabel(aViewer, aLabel);
    aLabels.push_back(aLabel);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "dimension-labels-read.png");

  const std::string aStem = ::testing::TempDir() + "/pmi-label-" + std::to_string(getpid()) + "-";
  std::vector<std::string> aPaths;
  for (size_t i = 0; i < aLabels.size(); ++i)
  {
    aPaths.push_back(aStem + std::to_string(i) + ".pgm");
    ASSERT_TRUE(writeCrop(anImage, *aLabels[i]->BoundingRect(), aPaths.back()));
  }
  const std::vector<std::string> aRead = read(aPaths, aStem + "list.txt");
  for (size_t i = 0; i < aLabels.size(); ++i)
  {
    EXPECT_EQ(aCases[i].Expected, i < aRead.size() ? aRead[i] : std::string()) << i;
    std::remove(aPaths[i].c_str());
  }
  std::remove((aStem + "list.txt").c_str());
}
