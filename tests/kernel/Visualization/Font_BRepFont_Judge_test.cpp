// Glyph faces against python3-fonttools reading the same font files
// (tests/tools/glyph_areas.py): each glyph's area is the outline's enclosed
// area and its box the curves' box, scaled to the size, for printable ASCII
// and Latin-1 of a sans and a serif font and for CJK ideographs.
#include "../Algorithms/FaceAreas.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <Font_BRepFont.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  //! What the judge says of a glyph, in font units.
  struct Judged
  {
    bool HasOutline = false;
    double Area = 0.0;
    double Box[4] = {0.0, 0.0, 0.0, 0.0}; //!< xmin, ymin, xmax, ymax
  };

  //! The judge's glyphs by code point and the font's units per em; empty when the judge could not run.
  std::map<Standard_Utf32Char, Judged> judge(const std::string& theFont, int theFace,
                                             const std::vector<Standard_Utf32Char>& theChars, double& theUnits)
  {
    std::ostringstream aCommand;
    aCommand << ZELVORA_PYTHON << " " << ZELVORA_TEST_TOOLS << "/glyph_areas.py '" << theFont << "' " << theFace
             << std::hex;
    for (const Standard_Utf32Char aChar : theChars)
      aCommand << " " << aChar;
    aCommand << " 2>/dev/null";
    std::map<Standard_Utf32Char, Judged> aResult;
    std::unique_ptr<FILE, int (*)(FILE*)> aPipe(popen(aCommand.str().c_str(), "r"), pclose);
    if (!aPipe)
      return aResult;
    char aLine[512];
    while (fgets(aLine, sizeof(aLine), aPipe.get()) != nullptr)
    {
      std::istringstream aStream(aLine);
      std::string aFirst, aSecond;
      aStream >> aFirst >> aSecond;
      if (aFirst == "units")
      {
        theUnits = std::stod(aSecond);
        continue;
      }
      Judged& aGlyph = aResult[Standard_Utf32Char(std::stoul(aFirst, nullptr, 16))];
      if (aSecond == "none" || aSecond == "empty")
        continue;
      aGlyph.HasOutline = true;
      aGlyph.Area = std::stod(aSecond);
      for (double& aValue : aGlyph.Box)
        aStream >> aValue;
    }
    return aResult;
  }

  //! The extreme of one coordinate of an edge's curve: the best of 64
  //! samples, refined by a golden-section search around it.
  double curveExtreme(const BRepAdaptor_Curve& theCurve, int theCoord, double theSign)
  {
    const double aF = theCurve.FirstParameter(), aL = theCurve.LastParameter();
    const auto aValue = [&](double theT) { return theSign * theCurve.Value(theT).Coord(theCoord); };
    const int aNb = 64;
    const double aStep = (aL - aF) / aNb;
    int aBest = 0;
    for (int i = 1; i <= aNb; ++i)
      if (aValue(aF + i * aStep) > aValue(aF + aBest * aStep))
        aBest = i;
    double aLow = std::max(aF, aF + (aBest - 1) * aStep), aHigh = std::min(aL, aF + (aBest + 1) * aStep);
    const double aRatio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int anIter = 0; anIter < 60; ++anIter)
    {
      const double aT1 = aHigh - aRatio * (aHigh - aLow), aT2 = aLow + aRatio * (aHigh - aLow);
      (aValue(aT1) > aValue(aT2) ? aHigh : aLow) = aValue(aT1) > aValue(aT2) ? aT2 : aT1;
    }
    return theSign * std::max(aValue(aF + aBest * aStep), aValue(0.5 * (aLow + aHigh)));
  }

  //! The box of the glyph's edges: xmin, ymin, xmax, ymax.
  void curveBox(const TopoDS_Shape& theShape, double theBox[4])
  {
    theBox[0] = theBox[1] = std::numeric_limits<double>::max();
    theBox[2] = theBox[3] = -std::numeric_limits<double>::max();
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anExp.Current()));
      theBox[0] = std::min(theBox[0], curveExtreme(aCurve, 1, -1.0));
      theBox[1] = std::min(theBox[1], curveExtreme(aCurve, 2, -1.0));
      theBox[2] = std::max(theBox[2], curveExtreme(aCurve, 1, 1.0));
      theBox[3] = std::max(theBox[3], curveExtreme(aCurve, 2, 1.0));
    }
  }

  std::vector<Standard_Utf32Char> range(Standard_Utf32Char theFirst, Standard_Utf32Char theLast)
  {
    std::vector<Standard_Utf32Char> aChars;
    for (Standard_Utf32Char aChar = theFirst; aChar <= theLast; ++aChar)
      aChars.push_back(aChar);
    return aChars;
  }

  //! Every glyph of theChars: area within 1e-4 relative, box within 1e-6 of the size.
  void checkGlyphs(const std::string& theFont, int theFace, const std::vector<Standard_Utf32Char>& theChars)
  {
    if (!std::filesystem::exists(theFont))
      GTEST_SKIP() << theFont << " is not installed";
    double anUnits = 0.0;
    const std::map<Standard_Utf32Char, Judged> aJudged = judge(theFont, theFace, theChars, anUnits);
    if (aJudged.empty())
      GTEST_SKIP() << "python3-fonttools could not read " << theFont;
    ASSERT_EQ(theChars.size(), aJudged.size());

    const double aSize = 40.0;
    const double aScale = aSize / anUnits;
    Font_BRepFont aFont;
    ASSERT_TRUE(aFont.Init(theFont.c_str(), aSize, theFace));
    int aNbOutlined = 0;
    for (const auto& anItem : aJudged)
    {
      SCOPED_TRACE(std::to_string(anItem.first));
      const TopoDS_Shape& aGlyph = aFont.GlyphShape(anItem.first);
      if (!anItem.second.HasOutline)
      {
        EXPECT_TRUE(aGlyph.IsNull());
        continue;
      }
      ++aNbOutlined;
      ASSERT_FALSE(aGlyph.IsNull());
      const double anExpected = anItem.second.Area * aScale * aScale;
      EXPECT_NEAR(anExpected, FaceAreas(aGlyph), 1e-4 * anExpected);
      // The box of the curves themselves (a bounding box of the shape may hold their poles).
      double aBox[4];
      curveBox(aGlyph, aBox);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(anItem.second.Box[i] * aScale, aBox[i], 1e-6 * aSize) << i;
    }
    EXPECT_GT(aNbOutlined, int(theChars.size()) / 2);
  }

  std::vector<Standard_Utf32Char> asciiAndLatin1()
  {
    std::vector<Standard_Utf32Char> aChars = range(0x20, 0x7E);
    const std::vector<Standard_Utf32Char> aLatin1 = range(0xA0, 0xFF);
    aChars.insert(aChars.end(), aLatin1.begin(), aLatin1.end());
    return aChars;
  }
}

TEST(Font_BRepFontJudge, SansGlyphsOfAsciiAndLatin1)
{
  checkGlyphs("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, asciiAndLatin1());
}

TEST(Font_BRepFontJudge, SerifGlyphsOfAsciiAndLatin1)
{
  checkGlyphs("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", 0, asciiAndLatin1());
}

TEST(Font_BRepFontJudge, HundredIdeographs)
{
  checkGlyphs("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, range(0x4E00, 0x4E63));
}
