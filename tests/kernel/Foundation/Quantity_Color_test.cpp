#include <NCollection_DataMap.hxx>
#include <Quantity_Color.hxx>
#include <Quantity_ColorHasher.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <Quantity_ColorRGBAHasher.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{
  // sRGB bytes of a colour, rounded.
  void sRgbBytes(const Quantity_Color& theColor, int theBytes[3])
  {
    double aRgb[3] = { 0.0, 0.0, 0.0 };
    theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    for (int i = 0; i < 3; ++i)
      theBytes[i] = int(std::lround(aRgb[i] * 255.0));
  }

  // Restores the process-wide tolerance after a test changes it.
  struct EpsilonGuard
  {
    double mySaved = Quantity_Color::Epsilon();
    ~EpsilonGuard() { Quantity_Color::SetEpsilon(mySaved); }
  };
}

TEST(Quantity_NameOfColor, ValuesAndTextsAtFamilyBoundaries)
{
  struct Row
  {
    Quantity_NameOfColor Value;
    int Number;
    const char* Text;
  };
  const Row aRows[] = {
    { Quantity_NOC_BLACK, 0, "BLACK" },
    { Quantity_NOC_ZARNOGRAY, 2, "ZARNOGRAY" },
    { Quantity_NOC_AQUAMARINE1, 9, "AQUAMARINE1" },
    { Quantity_NOC_AQUAMARINE4, 11, "AQUAMARINE4" },
    { Quantity_NOC_BLUE1, 22, "BLUE1" },
    { Quantity_NOC_CYAN1, 61, "CYAN1" },
    { Quantity_NOC_DARKSLATEGRAY1, 94, "DARKSLATEGRAY1" },
    { Quantity_NOC_DARKSLATEGRAY, 98, "DARKSLATEGRAY" },
    { Quantity_NOC_DEEPSKYBLUE3, 107, "DEEPSKYBLUE3" },
    { Quantity_NOC_GRAY, 131, "GRAY" },
    { Quantity_NOC_GRAY0, 132, "GRAY0" },
    { Quantity_NOC_GRAY15, 147, "GRAY15" },
    { Quantity_NOC_GRAY50, 182, "GRAY50" },
    { Quantity_NOC_GRAY77, 209, "GRAY77" },
    { Quantity_NOC_GRAY80, 212, "GRAY80" },
    { Quantity_NOC_GRAY83, 215, "GRAY83" },
    { Quantity_NOC_GRAY85, 216, "GRAY85" },
    { Quantity_NOC_GRAY95, 226, "GRAY95" },
    { Quantity_NOC_GRAY97, 227, "GRAY97" },
    { Quantity_NOC_GREEN, 230, "GREEN" },
    { Quantity_NOC_MAGENTA1, 313, "MAGENTA1" },
    { Quantity_NOC_RED, 407, "RED" },
    { Quantity_NOC_BEET, 437, "BEET" },
    { Quantity_NOC_TEAL, 438, "TEAL" },
    { Quantity_NOC_SLATEGRAY, 458, "SLATEGRAY" },
    { Quantity_NOC_WHITESMOKE, 502, "WHITESMOKE" },
    { Quantity_NOC_YELLOW, 503, "YELLOW" },
    { Quantity_NOC_YELLOWGREEN, 507, "YELLOWGREEN" },
    { Quantity_NOC_WHITE, 508, "WHITE" },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(int(aRow.Value), aRow.Number) << aRow.Text;
    EXPECT_STREQ(Quantity_Color::StringName(aRow.Value), aRow.Text);
  }
  EXPECT_EQ(int(Quantity_NOC_NB), 509);
  EXPECT_EQ(Quantity_NOC_BLUE, Quantity_NOC_BLUE1);
  EXPECT_EQ(Quantity_NOC_CYAN, Quantity_NOC_CYAN1);
}

TEST(Quantity_NameOfColor, TableIsConsistent)
{
  std::set<std::string> aNames;
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const std::string aName = Quantity_Color::StringName(Quantity_NameOfColor(anIter));
    ASSERT_FALSE(aName.empty());
    EXPECT_TRUE(aNames.insert(aName).second) << "duplicate " << aName;
    for (const char aChar : aName)
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(aChar)) || std::isdigit(static_cast<unsigned char>(aChar))) << aName;
  }
  // The base names (without their trailing digits) number 131.
  std::set<std::string> aBases;
  for (const std::string& aName : aNames)
    aBases.insert(aName.substr(0, aName.find_last_not_of("0123456789") + 1));
  EXPECT_EQ(aBases.size(), 131u);
}

// Colour names reach the kernel as integers from settings and files; one
// outside the table is refused, whatever the optimiser may assume.
TEST(Quantity_NameOfColor, OutOfRangeValuesAreRefused)
{
  struct Case
  {
    const char* Name;
    int Value;
  };
  const Case THE_CASES[] = {
    { "one past the table", Quantity_NOC_NB },
    { "509",                509 },
    { "1000",               1000 },
    { "next power of two",  1024 },
    { "minus one",          -1 },
    { "lowest int",         std::numeric_limits<int>::min() },
    { "highest int",        std::numeric_limits<int>::max() },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const Quantity_NameOfColor aName = Quantity_NameOfColor(aCase.Value);
    EXPECT_THROW(Quantity_Color::StringName(aName), Standard_OutOfRange);
    EXPECT_THROW(Quantity_Color aColor(aName), Standard_OutOfRange);
    Quantity_Color aColor(Quantity_NOC_RED);
    EXPECT_THROW(aColor.SetValues(aName), Standard_OutOfRange);
    EXPECT_TRUE(aColor.IsEqual(Quantity_Color(Quantity_NOC_RED))) << "the colour is kept";
  }
}

// Every named colour round-trips through its text, and its value through
// the nearest-name lookup (up to the few rows that share a value).
TEST(Quantity_Color, EveryNamedColourRoundTrips)
{
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const Quantity_NameOfColor aName = Quantity_NameOfColor(anIter);
    const char* aText = Quantity_Color::StringName(aName);

    Quantity_NameOfColor aParsed = Quantity_NOC_WHITE;
    ASSERT_TRUE(Quantity_Color::ColorFromName(aText, aParsed)) << aText;
    EXPECT_EQ(aParsed, aName) << aText;

    const Quantity_Color aColor(aName);
    const Quantity_NameOfColor aNearest = aColor.Name();
    EXPECT_LE(int(aNearest), anIter) << aText;
    EXPECT_EQ(Quantity_Color(aNearest).SquareDistance(aColor), 0.0) << aText << " -> " << Quantity_Color::StringName(aNearest);
  }
}

TEST(Quantity_Color, SharedValuesNameTheFirstRow)
{
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY0).Name(), Quantity_NOC_BLACK);
  EXPECT_EQ(Quantity_Color(Quantity_NOC_SADDLEBROWN).Name(), Quantity_NOC_CHOCOLATE4);
  EXPECT_EQ(Quantity_Color(Quantity_NOC_RED).Name(), Quantity_NOC_RED);
  EXPECT_EQ(Quantity_Color(Quantity_NOC_WHITE).Name(), Quantity_NOC_WHITE);
}

// The table must match the X11 colour table it was generated from, name by
// name; rows missing from it are the documented choices.
TEST(Quantity_Color, TableMatchesX11ColourTable)
{
  std::ifstream aFile("/usr/share/X11/rgb.txt");
  if (!aFile)
    GTEST_SKIP() << "no X11 colour table on this machine";
  std::map<std::string, std::array<int, 3>> aTable;
  std::string aLine;
  while (std::getline(aFile, aLine))
  {
    if (aLine.empty() || aLine[0] == '!')
      continue;
    std::istringstream aStream(aLine);
    std::array<int, 3> aRgb;
    std::string aWord, aKey;
    if (!(aStream >> aRgb[0] >> aRgb[1] >> aRgb[2]))
      continue;
    while (aStream >> aWord)
      aKey += aWord;
    for (char& aChar : aKey)
      aChar = char(std::toupper(static_cast<unsigned char>(aChar)));
    aTable.emplace(aKey, aRgb);
  }
  const std::set<std::string> aChosen = { "ZARNOBLUE", "ZARNOGRAY", "BEET", "TEAL" };
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const std::string aName = Quantity_Color::StringName(Quantity_NameOfColor(anIter));
    const auto aFound = aTable.find(aName);
    if (aFound == aTable.end())
    {
      EXPECT_EQ(aChosen.count(aName), 1u) << aName << " is not in rgb.txt and not documented";
      continue;
    }
    int aBytes[3];
    sRgbBytes(Quantity_Color(Quantity_NameOfColor(anIter)), aBytes);
    EXPECT_EQ(aBytes[0], aFound->second[0]) << aName;
    EXPECT_EQ(aBytes[1], aFound->second[1]) << aName;
    EXPECT_EQ(aBytes[2], aFound->second[2]) << aName;
  }
}

TEST(Quantity_Color, ColorFromNameForms)
{
  struct Row
  {
    const char* Text;
    bool Ok;
    Quantity_NameOfColor Expected;
  };
  const Row aRows[] = {
    { "RED", true, Quantity_NOC_RED },
    { "red", true, Quantity_NOC_RED },
    { "Dark Slate Gray", true, Quantity_NOC_DARKSLATEGRAY },
    { "dark_slate_gray1", true, Quantity_NOC_DARKSLATEGRAY1 },
    { "blue", true, Quantity_NOC_BLUE1 },
    { "Magenta", true, Quantity_NOC_MAGENTA1 },
    { "gray100", false, Quantity_NOC_BLACK },
    { "gray84", false, Quantity_NOC_BLACK },
    { "aquamarine3", false, Quantity_NOC_BLACK },
    { "", false, Quantity_NOC_BLACK },
    { "   ", false, Quantity_NOC_BLACK },
    { "REDD", false, Quantity_NOC_BLACK },
    { "#ff0000", false, Quantity_NOC_BLACK },
    { "LIGHTGOLDENRODYELLOWLIGHTGOLDENRODYELLOWLIGHTGOLDENRODYELLOW", false, Quantity_NOC_BLACK },
  };
  for (const Row& aRow : aRows)
  {
    Quantity_NameOfColor aName = Quantity_NOC_BLACK;
    EXPECT_EQ(bool(Quantity_Color::ColorFromName(aRow.Text, aName)), aRow.Ok) << '"' << aRow.Text << '"';
    EXPECT_EQ(aName, aRow.Expected) << aRow.Text;
  }
  Quantity_NameOfColor aName = Quantity_NOC_WHITE;
  EXPECT_FALSE(Quantity_Color::ColorFromName(nullptr, aName));
  EXPECT_EQ(aName, Quantity_NOC_WHITE);

  Quantity_Color aColor(Quantity_NOC_BLACK);
  EXPECT_TRUE(Quantity_Color::ColorFromName("teal", aColor));
  EXPECT_EQ(aColor.Name(), Quantity_NOC_TEAL);
  EXPECT_FALSE(Quantity_Color::ColorFromName("nothing", aColor));
  EXPECT_EQ(aColor.Name(), Quantity_NOC_TEAL);
}

TEST(Quantity_Color, NearestNameOfNearbyColours)
{
  struct Row
  {
    const char* What;
    double R, G, B; // sRGB
    Quantity_NameOfColor Expected;
  };
  const Row aRows[] = {
    { "almost red", 0.98, 0.02, 0.01, Quantity_NOC_RED },
    { "almost black", 0.005, 0.0, 0.004, Quantity_NOC_BLACK },
    { "almost white", 0.999, 0.999, 0.998, Quantity_NOC_WHITE },
    { "mid grey", 0.5, 0.5, 0.5, Quantity_NOC_GRAY50 },
    { "gray80 bytes", 204 / 255.0, 204 / 255.0, 204 / 255.0, Quantity_NOC_GRAY80 },
    { "nearly gray84 picks a neighbour", 214 / 255.0, 214 / 255.0, 214 / 255.0, Quantity_NOC_GRAY83 },
  };
  for (const Row& aRow : aRows)
  {
    const Quantity_Color aColor(aRow.R, aRow.G, aRow.B, Quantity_TOC_sRGB);
    EXPECT_EQ(aColor.Name(), aRow.Expected)
      << aRow.What << ": got " << Quantity_Color::StringName(aColor.Name());
  }
  // The static form takes linear components.
  EXPECT_EQ(Quantity_Color::Name(1.0, 0.0, 0.0), Quantity_NOC_RED);
  EXPECT_EQ(Quantity_Color::Name(0.0, 0.0, 1.0), Quantity_NOC_BLUE1);
  // No component is a number: still a valid name, never a crash.
  const Quantity_NameOfColor aNan = Quantity_Color::Name(std::nan(""), 0.0, 0.0);
  EXPECT_GE(int(aNan), 0);
  EXPECT_LT(int(aNan), int(Quantity_NOC_NB));
}

TEST(Quantity_Color, DefaultIsYellow)
{
  EXPECT_EQ(Quantity_Color().Name(), Quantity_NOC_YELLOW);
  EXPECT_EQ(Quantity_ColorRGBA().GetRGB().Name(), Quantity_NOC_YELLOW);
  EXPECT_EQ(Quantity_ColorRGBA().Alpha(), 1.0f);
}

TEST(Quantity_Color, SrgbLinearRoundTripOfEveryByte)
{
  for (int aByte = 0; aByte <= 255; ++aByte)
  {
    const double aSrgb = aByte / 255.0;
    const float aLinear = Quantity_Color::Convert_sRGB_To_LinearRGB(float(aSrgb));
    EXPECT_EQ(std::lround(Quantity_Color::Convert_LinearRGB_To_sRGB(aLinear) * 255.0f), aByte);
    const Quantity_Color aColor(aSrgb, aSrgb, aSrgb, Quantity_TOC_sRGB);
    int aBytes[3];
    sRgbBytes(aColor, aBytes);
    EXPECT_EQ(aBytes[0], aByte);
  }
  // Known points of the transfer function: both pieces and the joint.
  struct Row
  {
    double Srgb, Linear;
  };
  const Row aRows[] = { { 0.0, 0.0 }, { 1.0, 1.0 }, { 0.04045, 0.04045 / 12.92 }, { 0.5, 0.21404114 }, { 0.8, 0.60382734 } };
  for (const Row& aRow : aRows)
  {
    EXPECT_NEAR(Quantity_Color::Convert_sRGB_To_LinearRGB(aRow.Srgb), aRow.Linear, 1e-7) << aRow.Srgb;
    EXPECT_NEAR(Quantity_Color::Convert_LinearRGB_To_sRGB(aRow.Linear), aRow.Srgb, 1e-7) << aRow.Srgb;
  }
  // Monotonic across the joint of the two pieces.
  double aPrev = -1.0;
  for (int anIter = 0; anIter <= 1000; ++anIter)
  {
    const double aValue = Quantity_Color::Convert_LinearRGB_To_sRGB(anIter / 1000.0 * 0.01);
    EXPECT_GT(aValue, aPrev);
    aPrev = aValue;
  }
}

TEST(Quantity_Color, ComponentFormsRoundTrip)
{
  const Quantity_TypeOfColor aTypes[] = { Quantity_TOC_RGB, Quantity_TOC_sRGB, Quantity_TOC_HLS, Quantity_TOC_CIELab, Quantity_TOC_CIELch };
  const Quantity_NameOfColor aNames[] = { Quantity_NOC_RED, Quantity_NOC_DEEPSKYBLUE3, Quantity_NOC_GRAY50, Quantity_NOC_BEET,
                                          Quantity_NOC_YELLOWGREEN, Quantity_NOC_BLACK, Quantity_NOC_WHITE, Quantity_NOC_NAVYBLUE };
  for (const Quantity_NameOfColor aName : aNames)
  {
    const Quantity_Color aColor(aName);
    for (const Quantity_TypeOfColor aType : aTypes)
    {
      double aC1 = 0.0, aC2 = 0.0, aC3 = 0.0;
      aColor.Values(aC1, aC2, aC3, aType);
      const Quantity_Color aBack(aC1, aC2, aC3, aType);
      EXPECT_LT(aBack.Distance(aColor), 2e-5) << Quantity_Color::StringName(aName) << " type " << int(aType);
    }
  }
}

TEST(Quantity_Color, HlsValues)
{
  // Light is the largest sRGB component, so (h, 1, 1) is the pure hue.
  struct Row
  {
    double H, L, S;
    double R, G, B; // sRGB
  };
  const Row aRows[] = {
    { 0.0, 1.0, 1.0, 1.0, 0.0, 0.0 },
    { 120.0, 1.0, 1.0, 0.0, 1.0, 0.0 },
    { 240.0, 1.0, 1.0, 0.0, 0.0, 1.0 },
    { 60.0, 1.0, 1.0, 1.0, 1.0, 0.0 },
    { 230.0, 1.0, 1.0, 0.0, 1.0 / 6.0, 1.0 },
    { 360.0, 1.0, 1.0, 1.0, 0.0, 0.0 },
    { -120.0, 1.0, 1.0, 0.0, 0.0, 1.0 },
    { 30.0, 0.5, 0.0, 0.5, 0.5, 0.5 },
    { 0.0, 0.0, 1.0, 0.0, 0.0, 0.0 },
  };
  for (const Row& aRow : aRows)
  {
    const Quantity_Color aColor(aRow.H, aRow.L, aRow.S, Quantity_TOC_HLS);
    double aR = 0.0, aG = 0.0, aB = 0.0;
    aColor.Values(aR, aG, aB, Quantity_TOC_sRGB);
    EXPECT_NEAR(aR, aRow.R, 1e-6) << aRow.H;
    EXPECT_NEAR(aG, aRow.G, 1e-6) << aRow.H;
    EXPECT_NEAR(aB, aRow.B, 1e-6) << aRow.H;
  }
  const Quantity_Color aRed(Quantity_NOC_RED);
  EXPECT_NEAR(aRed.Hue(), 0.0, 1e-6);
  EXPECT_NEAR(aRed.Light(), 1.0, 1e-6);
  EXPECT_NEAR(aRed.Saturation(), 1.0, 1e-6);
  EXPECT_NEAR(Quantity_Color(Quantity_NOC_GRAY50).Saturation(), 0.0, 1e-6);
}

TEST(Quantity_Color, LabOfReferenceColours)
{
  double aL = 0.0, aA = 0.0, aB = 0.0;
  Quantity_Color(Quantity_NOC_WHITE).Values(aL, aA, aB, Quantity_TOC_CIELab);
  EXPECT_NEAR(aL, 100.0, 1e-3);
  EXPECT_NEAR(aA, 0.0, 1e-2);
  EXPECT_NEAR(aB, 0.0, 1e-2);
  Quantity_Color(Quantity_NOC_RED).Values(aL, aA, aB, Quantity_TOC_CIELab);
  EXPECT_NEAR(aL, 53.24, 0.01);
  EXPECT_NEAR(aA, 80.09, 0.02);
  EXPECT_NEAR(aB, 67.20, 0.02);
  double aC = 0.0, aH = 0.0;
  Quantity_Color(Quantity_NOC_RED).Values(aL, aC, aH, Quantity_TOC_CIELch);
  EXPECT_NEAR(aC, std::hypot(80.09, 67.20), 0.05);
  EXPECT_NEAR(aH, 40.0, 0.1);
}

TEST(Quantity_Color, DeltaE2000ReferencePairs)
{
  // Pairs of the published CIEDE2000 test data, given as Lab.
  struct Row
  {
    double L1, A1, B1, L2, A2, B2, DeltaE;
  };
  const Row aRows[] = {
    { 50.0, 2.6772, -79.7751, 50.0, 0.0, -82.7485, 2.0425 },
    { 50.0, -1.3802, -84.2814, 50.0, 0.0, -82.7485, 1.0000 },
    { 50.0, 2.5, 0.0, 50.0, 0.0, -2.5, 4.3065 },
    { 50.0, 2.5, 0.0, 56.0, -27.0, -3.0, 31.9030 },
    { 60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644 },
    { 22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373 },
  };
  for (const Row& aRow : aRows)
  {
    const Quantity_Color aC1(aRow.L1, aRow.A1, aRow.B1, Quantity_TOC_CIELab);
    const Quantity_Color aC2(aRow.L2, aRow.A2, aRow.B2, Quantity_TOC_CIELab);
    // The colours pass through single-precision linear RGB, hence the tolerance.
    EXPECT_NEAR(aC1.DeltaE2000(aC2), aRow.DeltaE, 2e-3) << aRow.L1 << ' ' << aRow.A1 << ' ' << aRow.B1;
    EXPECT_NEAR(aC2.DeltaE2000(aC1), aRow.DeltaE, 2e-3);
  }
  EXPECT_EQ(Quantity_Color(Quantity_NOC_TEAL).DeltaE2000(Quantity_Color(Quantity_NOC_TEAL)), 0.0);
}

TEST(Quantity_Color, EpsilonDecidesEquality)
{
  EpsilonGuard aGuard;
  EXPECT_DOUBLE_EQ(Quantity_Color::Epsilon(), 0.0001);
  const Quantity_Color aBase(0.5, 0.5, 0.5, Quantity_TOC_RGB);
  const Quantity_Color aNear(0.5, 0.5, 0.50009, Quantity_TOC_RGB);
  const Quantity_Color aFar(0.5, 0.5, 0.5002, Quantity_TOC_RGB);
  EXPECT_TRUE(aBase.IsEqual(aNear));
  EXPECT_TRUE(aBase == aNear);
  EXPECT_TRUE(aBase.IsDifferent(aFar));
  EXPECT_TRUE(aBase != aFar);
  Quantity_Color::SetEpsilon(0.001);
  EXPECT_TRUE(aBase.IsEqual(aFar));
  EXPECT_NEAR(aBase.Distance(aFar), 0.0002, 1e-7);
  EXPECT_NEAR(aBase.SquareDistance(aFar), 4e-8, 1e-10);

  // RGBA: the alpha is compared with the same tolerance.
  Quantity_Color::SetEpsilon(0.0001);
  const Quantity_ColorRGBA aRgba(aBase, 0.5f);
  EXPECT_TRUE(aRgba.IsEqual(Quantity_ColorRGBA(aNear, 0.50005f)));
  EXPECT_TRUE(aRgba.IsDifferent(Quantity_ColorRGBA(aNear, 0.5002f)));
  EXPECT_TRUE(aRgba.IsDifferent(Quantity_ColorRGBA(aFar, 0.5f)));
}

TEST(Quantity_Color, OverBrightComponentsAreKept)
{
  const Quantity_Color aColor(NCollection_Vec3<float>(2.0f, 0.5f, -0.25f));
  EXPECT_EQ(aColor.Red(), 2.0);
  EXPECT_EQ(aColor.Blue(), -0.25);
  const Quantity_NameOfColor aName = aColor.Name();
  EXPECT_LT(int(aName), int(Quantity_NOC_NB));
}

TEST(Quantity_Color, ContrastAndIntensity)
{
  Quantity_Color aColor(0.0, 0.5, 0.5, Quantity_TOC_HLS);
  aColor.ChangeIntensity(100.0);
  EXPECT_NEAR(aColor.Light(), 1.0, 1e-5);
  aColor.ChangeContrast(-50.0);
  EXPECT_NEAR(aColor.Saturation(), 0.25, 1e-5);
  double aDC = 0.0, aDI = 0.0;
  aColor.Delta(Quantity_Color(0.0, 0.5, 0.5, Quantity_TOC_HLS), aDC, aDI);
  EXPECT_NEAR(aDC, -0.25, 1e-5);
  EXPECT_NEAR(aDI, 0.5, 1e-5);
}

TEST(Quantity_ColorHex, ParsingTable)
{
  struct Row
  {
    const char* Text;
    bool OkRgb;  // Quantity_Color::ColorFromHex
    bool OkRgba; // Quantity_ColorRGBA::ColorFromHex
    int R, G, B, A;
  };
  const Row aRows[] = {
    { "#ff0000", true, true, 255, 0, 0, 255 },
    { "ff0000", true, true, 255, 0, 0, 255 },
    { "#FFA07A", true, true, 255, 160, 122, 255 },
    { "#f00", true, true, 255, 0, 0, 255 },
    { "#1a2", true, true, 0x11, 0xaa, 0x22, 255 },
    { "#ff000080", false, true, 255, 0, 0, 128 },
    { "#f008", false, true, 255, 0, 0, 0x88 },
    { "#000000", true, true, 0, 0, 0, 255 },
    { "", false, false, 0, 0, 0, 0 },
    { "#", false, false, 0, 0, 0, 0 },
    { "#ff00", false, true, 255, 255, 0, 0 },
    { "#ff000", false, false, 0, 0, 0, 0 },
    { "#ff00000", false, false, 0, 0, 0, 0 },
    { "#ff0000000", false, false, 0, 0, 0, 0 },
    { "#gg0000", false, false, 0, 0, 0, 0 },
    { "#ff 000", false, false, 0, 0, 0, 0 },
    { "##ff0000", false, false, 0, 0, 0, 0 },
    { "0xff0000", false, false, 0, 0, 0, 0 },
    { "red", false, false, 0, 0, 0, 0 },
  };
  for (const Row& aRow : aRows)
  {
    Quantity_Color aColor(Quantity_NOC_TEAL);
    EXPECT_EQ(bool(Quantity_Color::ColorFromHex(aRow.Text, aColor)), aRow.OkRgb) << '"' << aRow.Text << '"';
    Quantity_ColorRGBA aRgba(Quantity_Color(Quantity_NOC_TEAL), 0.25f);
    EXPECT_EQ(Quantity_ColorRGBA::ColorFromHex(aRow.Text, aRgba), aRow.OkRgba) << '"' << aRow.Text << '"';
    if (!aRow.OkRgb)
    {
      EXPECT_EQ(aColor.Name(), Quantity_NOC_TEAL) << "refused text changed the colour: " << aRow.Text;
    }
    if (!aRow.OkRgba)
    {
      EXPECT_EQ(aRgba.GetRGB().Name(), Quantity_NOC_TEAL) << aRow.Text;
      EXPECT_EQ(aRgba.Alpha(), 0.25f) << aRow.Text;
      continue;
    }
    int aBytes[3];
    sRgbBytes(aRgba.GetRGB(), aBytes);
    EXPECT_EQ(aBytes[0], aRow.R) << aRow.Text;
    EXPECT_EQ(aBytes[1], aRow.G) << aRow.Text;
    EXPECT_EQ(aBytes[2], aRow.B) << aRow.Text;
    EXPECT_EQ(std::lround(aRgba.Alpha() * 255.0f), aRow.A) << aRow.Text;
    if (aRow.OkRgb)
    {
      EXPECT_TRUE(aColor.IsEqual(aRgba.GetRGB())) << aRow.Text;
    }
  }
  Quantity_Color aColor;
  EXPECT_FALSE(Quantity_Color::ColorFromHex(nullptr, aColor));
  Quantity_ColorRGBA aRgba;
  EXPECT_FALSE(Quantity_ColorRGBA::ColorFromHex("#ff000080", aRgba, true));
  EXPECT_TRUE(Quantity_ColorRGBA::ColorFromHex("#ff0000", aRgba, true));
}

TEST(Quantity_ColorHex, EveryNamedColourRoundTripsThroughHex)
{
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const Quantity_Color aColor{ Quantity_NameOfColor(anIter) };
    const TCollection_AsciiString aHex = Quantity_Color::ColorToHex(aColor);
    ASSERT_EQ(aHex.Length(), 7) << aHex;
    Quantity_Color aBack(Quantity_NOC_BLACK);
    ASSERT_TRUE(Quantity_Color::ColorFromHex(aHex.ToCString(), aBack)) << aHex;
    EXPECT_TRUE(aBack.IsEqual(aColor)) << Quantity_Color::StringName(Quantity_NameOfColor(anIter)) << ' ' << aHex;
  }
  EXPECT_EQ(Quantity_Color::ColorToHex(Quantity_Color(Quantity_NOC_RED)), "#ff0000");
  EXPECT_EQ(Quantity_Color::ColorToHex(Quantity_Color(Quantity_NOC_GRAY50), false), "7f7f7f");
  EXPECT_EQ(Quantity_ColorRGBA::ColorToHex(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_RED), 0.5f)), "#ff000080");
  // Components beyond [0, 1] are clamped to bytes.
  EXPECT_EQ(Quantity_Color::ColorToHex(Quantity_Color(NCollection_Vec3<float>(3.0f, -1.0f, 0.0f))), "#ff0000");
}

TEST(Quantity_ColorRGBA, AccessorsAndLayout)
{
  Quantity_ColorRGBA aColor(0.1f, 0.2f, 0.3f, 0.4f);
  const NCollection_Vec4<float>& aVec = aColor;
  EXPECT_EQ(aVec.r(), 0.1f);
  EXPECT_EQ(aVec.g(), 0.2f);
  EXPECT_EQ(aVec.b(), 0.3f);
  EXPECT_EQ(aVec.a(), 0.4f);
  aColor.SetAlpha(0.9f);
  aColor.ChangeRGB().SetValues(Quantity_NOC_RED);
  EXPECT_EQ(aVec.a(), 0.9f);
  EXPECT_EQ(aVec.r(), 1.0f);
  EXPECT_EQ(aColor.GetRGB().Name(), Quantity_NOC_RED);

  Quantity_ColorRGBA aNamed;
  EXPECT_TRUE(Quantity_ColorRGBA::ColorFromName("gray80", aNamed));
  EXPECT_EQ(aNamed.GetRGB().Name(), Quantity_NOC_GRAY80);
  EXPECT_EQ(aNamed.Alpha(), 1.0f);
  EXPECT_FALSE(Quantity_ColorRGBA::ColorFromName("grey", aNamed));

  const NCollection_Vec4<float> aSrgb = Quantity_ColorRGBA::Convert_LinearRGB_To_sRGB(NCollection_Vec4<float>(0.21404114f, 1.0f, 0.0f, 0.3f));
  EXPECT_NEAR(aSrgb.r(), 0.5f, 1e-6f);
  EXPECT_EQ(aSrgb.a(), 0.3f);
  const NCollection_Vec4<float> aLinear = Quantity_ColorRGBA::Convert_sRGB_To_LinearRGB(aSrgb);
  EXPECT_NEAR(aLinear.r(), 0.21404114f, 1e-6f);
  EXPECT_EQ(aLinear.a(), 0.3f);
}

TEST(Quantity_ColorHasher, HashesAreInRangeAndFollowTheDefinition)
{
  const int anUpper = 101;
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const Quantity_Color aColor{ Quantity_NameOfColor(anIter) };
    const int aHash = Quantity_ColorHasher::HashCode(aColor, anUpper);
    EXPECT_GE(aHash, 1);
    EXPECT_LE(aHash, anUpper);
    const Quantity_ColorRGBA aRgba(aColor, 0.5f);
    const int aHashRgba = Quantity_ColorRGBAHasher::HashCode(aRgba, anUpper);
    EXPECT_GE(aHashRgba, 1);
    EXPECT_LE(aHashRgba, anUpper);
  }
  // Red, green, blue and alpha bytes packed into one word.
  const Quantity_ColorRGBA aPacked(1.0f, 2.0f / 255.0f + 1e-6f, 3.0f / 255.0f + 1e-6f, 4.0f / 255.0f + 1e-6f);
  const unsigned int aWord = 255u + (2u << 8) + (3u << 16) + (4u << 24);
  EXPECT_EQ(Quantity_ColorRGBAHasher::HashCode(aPacked, 1000003), int(aWord % 1000003u) + 1);
  // An alpha byte of 255 sets the top bit, which is masked off.
  const Quantity_ColorRGBA anOpaque(0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(Quantity_ColorRGBAHasher::HashCode(anOpaque, 1000003), int((255u << 24 & 0x7fffffffu) % 1000003u) + 1);

  // Equal keys hash alike, and equality is within the tolerance.
  const Quantity_Color aColor(0.25, 0.5, 0.75, Quantity_TOC_RGB);
  const Quantity_Color aTwin(0.25, 0.5, 0.75, Quantity_TOC_RGB);
  EXPECT_EQ(Quantity_ColorHasher::HashCode(aColor, 97), Quantity_ColorHasher::HashCode(aTwin, 97));
  EXPECT_TRUE(Quantity_ColorHasher::IsEqual(aColor, Quantity_Color(0.25, 0.5, 0.75005, Quantity_TOC_RGB)));
  EXPECT_FALSE(Quantity_ColorHasher::IsEqual(aColor, Quantity_Color(0.25, 0.5, 0.76, Quantity_TOC_RGB)));
  EXPECT_TRUE(Quantity_ColorRGBAHasher::IsEqual(Quantity_ColorRGBA(aColor, 0.5f), Quantity_ColorRGBA(aTwin, 0.50005f)));
  EXPECT_FALSE(Quantity_ColorRGBAHasher::IsEqual(Quantity_ColorRGBA(aColor, 0.5f), Quantity_ColorRGBA(aTwin, 0.6f)));

  // Different colours spread over the buckets.
  std::set<int> aBuckets;
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
    aBuckets.insert(Quantity_ColorHasher::HashCode(Quantity_Color(Quantity_NameOfColor(anIter)), 4096));
  EXPECT_GT(aBuckets.size(), 300u);

  // Values that do not fit an int hash without trouble.
  const Quantity_Color aHuge(NCollection_Vec3<float>(1e30f, -1e30f, std::nanf("")));
  const int aHash = Quantity_ColorHasher::HashCode(aHuge, 13);
  EXPECT_GE(aHash, 1);
  EXPECT_LE(aHash, 13);
}

TEST(Quantity_ColorHasher, ColoursAsMapKeys)
{
  // With the named hasher and with the default one.
  NCollection_DataMap<Quantity_ColorRGBA, int, Quantity_ColorRGBAHasher> aRgbaMap;
  NCollection_DataMap<Quantity_Color, int> aColorMap;
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const Quantity_Color aColor{ Quantity_NameOfColor(anIter) };
    aRgbaMap.Bind(Quantity_ColorRGBA(aColor, 1.0f), anIter);
    aColorMap.Bind(aColor, anIter);
  }
  // Rows sharing a value are one key: 509 rows, 5 shared values.
  EXPECT_EQ(aRgbaMap.Extent(), 504);
  EXPECT_EQ(aColorMap.Extent(), 504);
  EXPECT_EQ(aRgbaMap.Find(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_TEAL), 1.0f)), int(Quantity_NOC_TEAL));
  EXPECT_EQ(aColorMap.Find(Quantity_Color(Quantity_NOC_GRAY0)), int(Quantity_NOC_GRAY0));
  EXPECT_FALSE(aRgbaMap.IsBound(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_TEAL), 0.5f)));
  EXPECT_EQ(HashCode(Quantity_Color(Quantity_NOC_RED), 77), Quantity_ColorHasher::HashCode(Quantity_Color(Quantity_NOC_RED), 77));
}
