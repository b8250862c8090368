// The strings of PMI labels: prefixes, tolerance symbols, modifiers of
// tolerances and datums, and texts split into parts.
#include <Tavrix_StringTool.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  std::vector<std::string> parts(const char* theText, const char* theSeparator)
  {
    quorvane::handle<Tavrix_StringArray> anArray;
    Tavrix_StringTool::FillPartedLabels(anArray, TCollection_ExtendedString(theText, true),
                                        TCollection_ExtendedString(theSeparator, true));
    std::vector<std::string> aResult;
    EXPECT_EQ(0, anArray->Lower());
    for (int i = anArray->Lower(); i <= anArray->Upper(); ++i)
      aResult.push_back(anArray->Value(i).ToCString());
    return aResult;
  }

  typedef std::vector<std::string> Parts;
}

TEST(Tavrix_StringTool, SplitsTextsAtTheSeparator)
{
  struct Row
  {
    const char* Text;
    const char* Separator;
    Parts Expected;
  };
  const Row aRows[] = {
    {"A|B|C", "|", {"A", "B", "C"}},
    {"A||B", "|", {"A", "", "B"}},
    {"|A", "|", {"", "A"}},
    {"A|", "|", {"A", ""}},
    {"ABC", "|", {"ABC"}},
    {"", "|", {""}},
    {"A|B", "", {"A|B"}},
    {"xabyabab", "ab", {"x", "y", "", ""}},
    {"aaa", "aa", {"", "a"}},
    {"\xC3\x98" "10|\xE2\x8C\x80|B", "|", {"\xC3\x98" "10", "\xE2\x8C\x80", "B"}},
  };
  for (const Row& aRow : aRows)
    EXPECT_EQ(aRow.Expected, parts(aRow.Text, aRow.Separator)) << aRow.Text << " / " << aRow.Separator;

  // A megabyte of separators: as many parts, all empty, in one pass.
  const std::string aBig(1u << 20, '|');
  const Parts aSplit = parts(aBig.c_str(), "|");
  EXPECT_EQ(aBig.size() + 1, aSplit.size());
  EXPECT_EQ(Parts(aBig.size() + 1, std::string()), aSplit);

  const TCollection_ExtendedString aTexts[] = {TCollection_ExtendedString("A"), TCollection_ExtendedString("\xC2\xB1" "0.1", true)};
  quorvane::handle<Tavrix_StringArray> anArray;
  Tavrix_StringTool::FillPartedLabels(anArray, aTexts, 2);
  ASSERT_EQ(0, anArray->Lower());
  ASSERT_EQ(1, anArray->Upper());
  EXPECT_STREQ("\xC2\xB1" "0.1", anArray->Value(1).ToCString());
  Tavrix_StringTool::FillPartedLabels(anArray, aTexts, 0);
  EXPECT_EQ(0, anArray->Length());
}

TEST(Tavrix_StringTool, PrefixesAreUtf8AndSymbolsOneByte)
{
  struct Row
  {
    int Type;
    const char* Prefix;
  };
  const Row aRows[] = {{-1, ""}, {0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, "\xC3\x94"}, {5, "R"}, {6, "\xC3\x98"},
                       {7, "SR"}, {8, "S\xC3\x98"}, {9, ""}, {-2, ""}};
  for (const Row& aRow : aRows)
    EXPECT_STREQ(aRow.Prefix, Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TypeOfDimension(aRow.Type)).ToCString()) << aRow.Type;
  EXPECT_EQ(3, Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TOD_SphereDiameter).Length());

  const unsigned char aGlyphs[] = {0xB6, 0xB8, 0xB4, 0xB3, 0xB9, 0xBA, 0xB7, 0xBC, 0xB2, 0xBF, 0xB5, 0xB5, 0xBB, 0xBD, 0xBE};
  for (int aKind = 0; aKind < 15; ++aKind)
  {
    const TCollection_AsciiString& aSymbol = Tavrix_StringTool::ToleranceSymbol(Tavrix_TypeOfTolerance(aKind));
    ASSERT_EQ(1, aSymbol.Length()) << aKind;
    EXPECT_EQ(aGlyphs[aKind], static_cast<unsigned char>(aSymbol.ToCString()[0])) << aKind;
  }
  EXPECT_TRUE(Tavrix_StringTool::ToleranceSymbol(Tavrix_TOT_None).IsEmpty());
  EXPECT_TRUE(Tavrix_StringTool::ToleranceSymbol(Tavrix_TypeOfTolerance(15)).IsEmpty());
}

TEST(Tavrix_StringTool, ToleranceModifiersGoToTheirStrings)
{
  NCollection_Sequence<XCAFDimTolObjects_GeomToleranceModif> aModifiers;
  for (int aValue = 0; aValue <= 18; ++aValue)
    aModifiers.Append(XCAFDimTolObjects_GeomToleranceModif(aValue));
  TCollection_AsciiString aFirst("1:"), aSecond("2:"), aThird("3:");
  Tavrix_TypeOfMarker aMarker = Tavrix_TOM_None;
  Tavrix_StringTool::GetModifierStrings(aModifiers, aFirst, aSecond, aThird, aMarker);
  EXPECT_STREQ("1:ACSLENOT CONVEX", aFirst.ToCString());
  EXPECT_STREQ("2:\xC3\x85\xC3\x8B\xC3\x8CRPRST\xC3\x92", aSecond.ToCString());
  EXPECT_STREQ("3:CZMDLDPDSEP REQT", aThird.ToCString());
  EXPECT_EQ(Tavrix_TOM_AllOver, aMarker);

  struct Row
  {
    std::vector<int> Values;
    Tavrix_TypeOfMarker Marker;
  };
  for (const Row& aRow : {Row{{15, 16}, Tavrix_TOM_AllOver}, Row{{16, 15}, Tavrix_TOM_AllAround}, Row{{2, 17}, Tavrix_TOM_None}})
  {
    NCollection_Sequence<XCAFDimTolObjects_GeomToleranceModif> aSeq;
    for (int aValue : aRow.Values)
      aSeq.Append(XCAFDimTolObjects_GeomToleranceModif(aValue));
    TCollection_AsciiString a1, a2, a3;
    Tavrix_TypeOfMarker aFound = Tavrix_TOM_None;
    Tavrix_StringTool::GetModifierStrings(aSeq, a1, a2, a3, aFound);
    EXPECT_EQ(aRow.Marker, aFound);
    EXPECT_TRUE(a1.IsEmpty() && a2.IsEmpty() && a3.IsEmpty());
  }

  EXPECT_STREQ("EACH RADIAL ELEMENT", Tavrix_StringTool::GetToleranceModifier(XCAFDimTolObjects_GeomToleranceModif(2)).ToCString());
  EXPECT_STREQ("", Tavrix_StringTool::GetToleranceModifier(XCAFDimTolObjects_GeomToleranceModif(40)).ToCString());
  EXPECT_STREQ("\xC3\x8C", Tavrix_StringTool::GetMaterialModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_M).ToCString());
  EXPECT_STREQ("\xC3\x8B", Tavrix_StringTool::GetMaterialModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_L).ToCString());
  EXPECT_STREQ("", Tavrix_StringTool::GetMaterialModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_None).ToCString());
  EXPECT_STREQ("\xC3\x8E", Tavrix_StringTool::GetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_Projected).ToCString());
  EXPECT_STREQ("", Tavrix_StringTool::GetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_Runout).ToCString());
  EXPECT_STREQ("NON-UNIFORM", Tavrix_StringTool::GetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_NonUniform).ToCString());
}

TEST(Tavrix_StringTool, DatumModifiersGroupDegreesOfFreedom)
{
  struct Row
  {
    const char* Before;
    std::vector<int> Values;
    const char* Expected;
  };
  const Row aRows[] = {
    {"", {7, 4, 8, 5}, "[u,v][x,y]"},
    {"A", {4, 6, 7, 9}, "A[w][u][x,z]"},
    {"", {0, 15, 21, 1}, "ACS\xC3\x8C\xC3\x83"},
    {"B", {}, "B"},
    {"", {9, 30}, "[z]"},
  };
  for (const Row& aRow : aRows)
  {
    NCollection_Sequence<XCAFDimTolObjects_DatumSingleModif> aSeq;
    for (int aValue : aRow.Values)
      aSeq.Append(XCAFDimTolObjects_DatumSingleModif(aValue));
    TCollection_AsciiString anOut(aRow.Before);
    Tavrix_StringTool::GetModifierString(aSeq, anOut);
    EXPECT_STREQ(aRow.Expected, anOut.ToCString());
  }
  EXPECT_STREQ("\xC3\x85", Tavrix_StringTool::GetDatumModifier(XCAFDimTolObjects_DatumSingleModif(11)).ToCString());
  EXPECT_STREQ("", Tavrix_StringTool::GetDatumModifier(XCAFDimTolObjects_DatumSingleModif(22)).ToCString());
}
