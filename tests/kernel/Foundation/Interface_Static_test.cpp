#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The table is process-wide: every test declares parameters under names of
// its own ("test.<test>.<name>").

namespace
{
  // Declares an enumeration the way exchange code does: type 'e' with an
  // empty initial text, then its definition lines one Init('&') at a time.
  bool declareEnum(const char* theFamily, const char* theName, const std::vector<const char*>& theLines)
  {
    bool isOk = Interface_Static::Init(theFamily, theName, 'e', "");
    for (const char* aLine : theLines)
      isOk = Interface_Static::Init(theFamily, theName, '&', aLine) && isOk;
    return isOk;
  }

  std::vector<std::string> names(const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theList)
  {
    std::vector<std::string> aNames;
    for (Standard_Integer i = 1; i <= theList->Length(); ++i)
      aNames.push_back(theList->Value(i)->ToCString());
    return aNames;
  }

  const std::vector<const char*> THE_UNIT_LINES = { "enum 1",   "eval INCH", "eval MM", "eval ??", "eval FT", "eval MI",
                                                    "eval M",   "eval KM",   "eval MIL", "eval UM", "eval CM", "eval UIN" };
}

TEST(Interface_Static, KernelParametersExistFromTheStart)
{
  EXPECT_TRUE(Interface_Static::IsPresent("xstep.quorvane.unit"));
  EXPECT_STREQ(Interface_Static::CVal("xstep.quorvane.unit"), "MM");
  EXPECT_EQ(Interface_Static::IVal("xstep.quorvane.unit"), 2);
  EXPECT_EQ(Interface_Static::RVal("read.maxprecision.val"), 1.0);
  EXPECT_EQ(Interface_Static::IVal("read.maxprecision.mode"), 0);
  EXPECT_EQ(Interface_Static::IVal("write.surfacecurve.mode"), 1);
  EXPECT_EQ(Interface_Static::RVal("write.precision.val"), 0.0001);
  EXPECT_STREQ(Interface_Static::Static("read.precision.val")->Family().ToCString(), "XSTEP");

  // Edge-curve preference: -3, -2, 0, 2, 3 exist, the numbers between do not.
  for (const int aValue : { -3, -2, 2, 3, 0 })
    EXPECT_TRUE(Interface_Static::SetIVal("read.surfacecurve.mode", aValue)) << aValue;
  for (const int aValue : { -4, -1, 1, 4 })
    EXPECT_FALSE(Interface_Static::SetIVal("read.surfacecurve.mode", aValue)) << aValue;
  EXPECT_EQ(Interface_Static::IVal("read.surfacecurve.mode"), 0);
  EXPECT_STREQ(Interface_Static::CVal("read.surfacecurve.mode"), "Default");

  // Declaring the kernel's parameters again changes nothing.
  Interface_Static::SetRVal("read.maxprecision.val", 0.5);
  Interface_Static::Standards();
  EXPECT_EQ(Interface_Static::RVal("read.maxprecision.val"), 0.5);
  Interface_Static::SetRVal("read.maxprecision.val", 1.0);
}

TEST(Interface_Static, UndeclaredNamesReadAsNothing)
{
  EXPECT_TRUE(Interface_Static::Static("test.none").IsNull());
  EXPECT_FALSE(Interface_Static::IsPresent("test.none"));
  EXPECT_FALSE(Interface_Static::IsSet("test.none"));
  EXPECT_STREQ(Interface_Static::CVal("test.none"), "");
  EXPECT_EQ(Interface_Static::IVal("test.none"), 0);
  EXPECT_EQ(Interface_Static::RVal("test.none"), 0.0);
  EXPECT_FALSE(Interface_Static::SetCVal("test.none", "x"));
  EXPECT_FALSE(Interface_Static::SetIVal("test.none", 1));
  EXPECT_FALSE(Interface_Static::SetRVal("test.none", 1.0));
  EXPECT_FALSE(Interface_Static::Update("test.none"));
  EXPECT_EQ(Interface_Static::IsUpdated("test.none"), -1);
  EXPECT_FALSE(Interface_Static::IsPresent(nullptr));
  EXPECT_STREQ(Interface_Static::CVal(nullptr), "");
}

// A length-unit option: "enum 1" and eleven texts, so that the integer
// value is the unit code; strict matching of texts.
TEST(Interface_Static, UnitEnumerationMatchesByTextAndNumber)
{
  ASSERT_TRUE(declareEnum("XTEST", "test.unit", THE_UNIT_LINES));
  EXPECT_FALSE(Interface_Static::IsSet("test.unit"));
  EXPECT_EQ(Interface_Static::IVal("test.unit"), 0);
  ASSERT_TRUE(Interface_Static::SetCVal("test.unit", "MM"));

  struct Row
  {
    const char* What;
    bool ByText;
    const char* Text;
    int Number;
    bool Accepted;
    const char* ExpectedText; // value afterwards
    int ExpectedNumber;
  };
  const Row aRows[] = {
    { "text FT", true, "FT", 0, true, "FT", 4 },
    { "text ??", true, "??", 0, true, "??", 3 },
    { "number 6", false, nullptr, 6, true, "M", 6 },
    { "first number", false, nullptr, 1, true, "INCH", 1 },
    { "last number", false, nullptr, 11, true, "UIN", 11 },
    { "lower case refused", true, "mm", 0, false, "UIN", 11 },
    { "number as text refused", true, "2", 0, false, "UIN", 11 },
    { "blank refused", true, "MM ", 0, false, "UIN", 11 },
    { "unknown text refused", true, "PARSEC", 0, false, "UIN", 11 },
    { "below start refused", false, nullptr, 0, false, "UIN", 11 },
    { "above end refused", false, nullptr, 12, false, "UIN", 11 },
    { "text CM", true, "CM", 0, true, "CM", 10 },
    { "empty text clears", true, "", 0, true, "", 0 },
  };
  for (const Row& aRow : aRows)
  {
    const bool isAccepted = aRow.ByText ? Interface_Static::SetCVal("test.unit", aRow.Text)
                                        : Interface_Static::SetIVal("test.unit", aRow.Number);
    EXPECT_EQ(isAccepted, aRow.Accepted) << aRow.What;
    EXPECT_STREQ(Interface_Static::CVal("test.unit"), aRow.ExpectedText) << aRow.What;
    EXPECT_EQ(Interface_Static::IVal("test.unit"), aRow.ExpectedNumber) << aRow.What;
  }
  EXPECT_FALSE(Interface_Static::IsSet("test.unit"));
}

// "ematch": texts in any case and the numbers as text are accepted too, and
// stored in the enumeration's own spelling.
TEST(Interface_Static, EmatchAcceptsAnyCaseAndNumbers)
{
  ASSERT_TRUE(declareEnum("XTEST", "test.switch", { "ematch 0", "eval Off", "eval On" }));
  ASSERT_TRUE(Interface_Static::SetIVal("test.switch", 1));
  struct Row
  {
    const char* Text;
    bool Accepted;
    const char* Stored;
    int Number;
  };
  const Row aRows[] = {
    { "off", true, "Off", 0 }, { "ON", true, "On", 1 },  { "0", true, "Off", 0 }, { "1", true, "On", 1 },
    { "2", false, "On", 1 },   { "-1", false, "On", 1 }, { "of", false, "On", 1 }, { "On ", false, "On", 1 },
    { "Off", true, "Off", 0 },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(bool(Interface_Static::SetCVal("test.switch", aRow.Text)), aRow.Accepted) << aRow.Text;
    EXPECT_STREQ(Interface_Static::CVal("test.switch"), aRow.Stored) << aRow.Text;
    EXPECT_EQ(Interface_Static::IVal("test.switch"), aRow.Number) << aRow.Text;
  }
  const quorvane::handle<Interface_Static> aStatic = Interface_Static::Static("test.switch");
  EXPECT_EQ(aStatic->EnumCase("on"), 1);
  EXPECT_EQ(aStatic->EnumCase("maybe"), -1);
  EXPECT_STREQ(aStatic->EnumVal(0).ToCString(), "Off");
  EXPECT_TRUE(aStatic->EnumVal(5).IsEmpty());
}

TEST(Interface_Static, EnumerationStartsWhereDeclared)
{
  ASSERT_TRUE(declareEnum("XTEST", "test.axis", { "enum -1", "eval ??", "eval Zup", "eval Yup" }));
  ASSERT_TRUE(Interface_Static::SetIVal("test.axis", -1));
  EXPECT_STREQ(Interface_Static::CVal("test.axis"), "??");
  EXPECT_EQ(Interface_Static::IVal("test.axis"), -1);
  ASSERT_TRUE(Interface_Static::SetCVal("test.axis", "Yup"));
  EXPECT_EQ(Interface_Static::IVal("test.axis"), 1);
  EXPECT_FALSE(Interface_Static::SetIVal("test.axis", 2));

  ASSERT_TRUE(declareEnum("XTEST", "test.version", { "enum 11", "eval Undef", "eval R12", "eval R13", "eval R14",
                                                     "eval R2000", "eval R2004", "eval R2007", "eval R2010" }));
  ASSERT_TRUE(Interface_Static::SetCVal("test.version", "R14"));
  EXPECT_EQ(Interface_Static::IVal("test.version"), 14);
  ASSERT_TRUE(Interface_Static::SetIVal("test.version", 18));
  EXPECT_STREQ(Interface_Static::CVal("test.version"), "R2010");
  EXPECT_FALSE(Interface_Static::SetIVal("test.version", 10));

  Standard_Integer aStart = 0, anEnd = 0;
  Standard_Boolean isMatch = Standard_True;
  ASSERT_TRUE(Interface_Static::Static("test.version")->EnumDef(aStart, anEnd, isMatch));
  EXPECT_EQ(aStart, 11);
  EXPECT_EQ(anEnd, 18);
  EXPECT_FALSE(isMatch);

  // The initial text of an enumeration is kept although its values come later.
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.lod", 'e', "NORMAL"));
  EXPECT_EQ(Interface_Static::IVal("test.lod"), 0);
  for (const char* aLine : { "enum 0", "eval BEST", "eval NORMAL", "eval LOW" })
    ASSERT_TRUE(Interface_Static::Init("XTEST", "test.lod", '&', aLine));
  EXPECT_STREQ(Interface_Static::CVal("test.lod"), "NORMAL");
  EXPECT_EQ(Interface_Static::IVal("test.lod"), 1);
}

TEST(Interface_Static, IntegerLimitsRefuseValuesOutside)
{
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.lods", 'i', "1"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.lods", '&', "imin 1"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.lods", '&', "imax 5"));
  EXPECT_EQ(Interface_Static::IVal("test.lods"), 1);
  struct Row
  {
    const char* What;
    int Kind; // 0 SetIVal, 1 SetCVal, 2 SetRVal
    int Int;
    const char* Text;
    double Real;
    bool Accepted;
    int Expected;
  };
  const Row aRows[] = {
    { "upper bound", 0, 5, nullptr, 0.0, true, 5 },
    { "above upper bound", 0, 6, nullptr, 0.0, false, 5 },
    { "lower bound", 0, 1, nullptr, 0.0, true, 1 },
    { "below lower bound", 0, 0, nullptr, 0.0, false, 1 },
    { "text", 1, 0, "3", 0.0, true, 3 },
    { "text with blanks", 1, 0, " 4 ", 0.0, true, 4 },
    { "text out of bounds", 1, 0, "9", 0.0, false, 4 },
    { "real text refused", 1, 0, "3.5", 0.0, false, 4 },
    { "word refused", 1, 0, "three", 0.0, false, 4 },
    { "overflow refused", 1, 0, "99999999999", 0.0, false, 4 },
    { "whole real", 2, 0, nullptr, 2.0, true, 2 },
    { "fractional real refused", 2, 0, nullptr, 2.5, false, 2 },
    { "huge real refused", 2, 0, nullptr, 1e300, false, 2 },
  };
  for (const Row& aRow : aRows)
  {
    bool isAccepted = false;
    switch (aRow.Kind)
    {
      case 0: isAccepted = Interface_Static::SetIVal("test.lods", aRow.Int); break;
      case 1: isAccepted = Interface_Static::SetCVal("test.lods", aRow.Text); break;
      default: isAccepted = Interface_Static::SetRVal("test.lods", aRow.Real); break;
    }
    EXPECT_EQ(isAccepted, aRow.Accepted) << aRow.What;
    EXPECT_EQ(Interface_Static::IVal("test.lods"), aRow.Expected) << aRow.What;
  }
  EXPECT_STREQ(Interface_Static::CVal("test.lods"), "2");
  Standard_Integer aLimit = 0;
  EXPECT_TRUE(Interface_Static::Static("test.lods")->IntegerLimit(Standard_True, aLimit));
  EXPECT_EQ(aLimit, 5);
  EXPECT_EQ(Interface_Static::RVal("test.lods"), 2.0);
}

TEST(Interface_Static, RealAndTextValues)
{
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.factor", 'r', "0.05"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.factor", '&', "rmin 0"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.factor", '&', "rmax 10"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.factor", '&', "unit mm"));
  EXPECT_EQ(Interface_Static::RVal("test.factor"), 0.05);
  struct Row
  {
    const char* Text;
    bool Accepted;
    double Expected;
  };
  const Row aRows[] = {
    { "1e-3", true, 0.001 }, { "10", true, 10.0 },     { "10.5", false, 10.0 }, { "-0.1", false, 10.0 },
    { "nan", false, 10.0 },  { "inf", false, 10.0 },   { "1,5", false, 10.0 },  { "0.25 ", true, 0.25 },
    { "abc", false, 0.25 },  { "3.14159", true, 3.14159 },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(bool(Interface_Static::SetCVal("test.factor", aRow.Text)), aRow.Accepted) << aRow.Text;
    EXPECT_EQ(Interface_Static::RVal("test.factor"), aRow.Expected) << aRow.Text;
  }
  // Reals set as numbers are stored with every digit they need.
  ASSERT_TRUE(Interface_Static::SetRVal("test.factor", 0.1));
  EXPECT_STREQ(Interface_Static::CVal("test.factor"), "0.1");
  ASSERT_TRUE(Interface_Static::SetRVal("test.factor", 1.0 / 3.0));
  EXPECT_EQ(Interface_Static::RVal("test.factor"), 1.0 / 3.0);
  ASSERT_TRUE(Interface_Static::SetIVal("test.factor", 7));
  EXPECT_EQ(Interface_Static::RVal("test.factor"), 7.0);
  EXPECT_STREQ(Interface_Static::Static("test.factor")->UnitDef().ToCString(), "mm");

  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.product", 't', "Zelvora SAT interface"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.product", '&', "tmax 8"));
  EXPECT_STREQ(Interface_Static::CVal("test.product"), "Zelvora SAT interface");
  EXPECT_TRUE(Interface_Static::SetCVal("test.product", "12345678"));
  EXPECT_FALSE(Interface_Static::SetCVal("test.product", "123456789"));
  EXPECT_TRUE(Interface_Static::SetIVal("test.product", 700));
  EXPECT_STREQ(Interface_Static::CVal("test.product"), "700");
  EXPECT_EQ(Interface_Static::IVal("test.product"), 700);
  EXPECT_TRUE(Interface_Static::SetCVal("test.product", "abc"));
  EXPECT_EQ(Interface_Static::IVal("test.product"), 0);
  EXPECT_EQ(Interface_Static::RVal("test.product"), 0.0);
}

TEST(Interface_Static, DeclarationsAndDefinitionLinesThatAreRefused)
{
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.decl", 'i', "3"));
  struct Row
  {
    const char* What;
    const char* Name;
    char Type;
    const char* Init;
  };
  const Row aRows[] = {
    { "name taken", "test.decl", 'i', "4" },
    { "name taken, other type", "test.decl", 't', "x" },
    { "empty name", "", 'i', "1" },
    { "unknown type letter", "test.decl.letter", 'x', "" },
    { "bad initial integer", "test.decl.badint", 'i', "abc" },
    { "bad initial real", "test.decl.badreal", 'r', "1.2.3" },
    { "line for unknown name", "test.decl.nobody", '&', "imin 1" },
    { "wild of unknown name", "test.decl.wild", '=', "test.decl.nobody" },
    { "unknown line", "test.decl", '&', "frobnicate 3" },
    { "bad limit", "test.decl", '&', "imin x" },
    { "real limit on integer", "test.decl", '&', "rmin 0.5" },
    { "enum line on integer", "test.decl", '&', "enum 0" },
    { "eval on integer", "test.decl", '&', "eval On" },
    { "text limit on integer", "test.decl", '&', "tmax 3" },
    { "empty line", "test.decl", '&', "" },
    { "init out of type", "test.decl", '&', "init x" },
  };
  for (const Row& aRow : aRows)
    EXPECT_FALSE(Interface_Static::Init("XTEST", aRow.Name, aRow.Type, aRow.Init)) << aRow.What;
  EXPECT_FALSE(Interface_Static::Init("XTEST", nullptr, 'i', "1"));
  EXPECT_FALSE(Interface_Static::Init("XTEST", "test.decl", '&', nullptr));
  EXPECT_FALSE(Interface_Static::IsPresent("test.decl.badint"));
  EXPECT_FALSE(Interface_Static::IsPresent("test.decl.wild"));
  // The first declaration stays as it was.
  EXPECT_EQ(Interface_Static::IVal("test.decl"), 3);
  EXPECT_EQ(Interface_Static::Static("test.decl")->Type(), Interface_ParamInteger);

  // Enumeration lines: a text listed twice and an empty text are refused.
  ASSERT_TRUE(declareEnum("XTEST", "test.decl.enum", { "enum 0", "eval A", "eval B" }));
  EXPECT_FALSE(Interface_Static::Init("XTEST", "test.decl.enum", '&', "eval A"));
  EXPECT_FALSE(Interface_Static::Init("XTEST", "test.decl.enum", '&', "eval"));
  EXPECT_FALSE(Interface_Static::Init("XTEST", "test.decl.enum", '&', "imin 0"));
  EXPECT_TRUE(Interface_Static::Init("XTEST", "test.decl.enum", '&', "init B"));
  EXPECT_EQ(Interface_Static::IVal("test.decl.enum"), 1);
}

// Running a whole declaration twice (Init, lines, default) leaves one
// definition and the value set by the second run.
TEST(Interface_Static, RepeatedDeclarationKeepsOneDefinition)
{
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    Interface_Static::Init("XLIB", "test.library", 'e', "");
    for (const char* aLine : { "enum 0", "eval QRV", "eval ASSIMP" })
      Interface_Static::Init("XLIB", "test.library", '&', aLine);
    Interface_Static::SetCVal("test.library", aRun == 0 ? "ASSIMP" : "QRV");
  }
  Standard_Integer aStart = 0, anEnd = 0;
  Standard_Boolean isMatch = Standard_False;
  ASSERT_TRUE(Interface_Static::Static("test.library")->EnumDef(aStart, anEnd, isMatch));
  EXPECT_EQ(aStart, 0);
  EXPECT_EQ(anEnd, 1);
  EXPECT_STREQ(Interface_Static::CVal("test.library"), "QRV");
  EXPECT_FALSE(Interface_Static::SetIVal("test.library", 2));
}

TEST(Interface_Static, WildParameterLendsItsValue)
{
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.base", 'i', "7"));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.base", '&', "imax 10"));
  ASSERT_TRUE(Interface_Static::Init("XOTHER", "test.derived", '=', "test.base"));
  const quorvane::handle<Interface_Static> aDerived = Interface_Static::Static("test.derived");
  ASSERT_FALSE(aDerived.IsNull());
  EXPECT_EQ(aDerived->Wild(), Interface_Static::Static("test.base"));
  EXPECT_STREQ(aDerived->Family().ToCString(), "XOTHER");
  EXPECT_FALSE(Interface_Static::IsSet("test.derived"));
  EXPECT_TRUE(Interface_Static::IsSet("test.derived", Standard_False));
  EXPECT_EQ(Interface_Static::IVal("test.derived"), 7);
  EXPECT_STREQ(Interface_Static::CVal("test.derived"), "7");
  // The definition came along: the limit applies to the derived one too.
  EXPECT_FALSE(Interface_Static::SetIVal("test.derived", 11));
  EXPECT_TRUE(Interface_Static::SetIVal("test.derived", 9));
  EXPECT_EQ(Interface_Static::IVal("test.derived"), 9);
  EXPECT_EQ(Interface_Static::IVal("test.base"), 7);
  // Cycles are refused.
  EXPECT_FALSE(Interface_Static::Static("test.base")->SetWild(aDerived));
  EXPECT_FALSE(aDerived->SetWild(aDerived));
  EXPECT_TRUE(Interface_Static::Static("test.base")->Wild().IsNull());
}

TEST(Interface_Static, SatisfiesFunctionFiltersValues)
{
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.even", 'i', "2"));
  const quorvane::handle<Interface_Static> aStatic = Interface_Static::Static("test.even");
  aStatic->SetSatisfies([](const quorvane::handle<TCollection_HAsciiString>& theValue) {
    return theValue->String().IntegerValue() % 2 == 0;
  }, "even");
  EXPECT_TRUE(Interface_Static::SetIVal("test.even", 4));
  EXPECT_FALSE(Interface_Static::SetIVal("test.even", 5));
  EXPECT_EQ(Interface_Static::IVal("test.even"), 4);
  EXPECT_STREQ(aStatic->SatisfiesName().ToCString(), "even");
  EXPECT_FALSE(aStatic->Satisfies(new TCollection_HAsciiString("3")));
  EXPECT_TRUE(aStatic->Satisfies(new TCollection_HAsciiString("8")));
}

TEST(Interface_Static, ItemsByFamilyPatternWildAndUpdate)
{
  ASSERT_TRUE(Interface_Static::Init("XITEMS", "test.items.b", 'i', "1"));
  ASSERT_TRUE(Interface_Static::Init("XITEMS", "test.items.a", 't', "x"));
  ASSERT_TRUE(Interface_Static::Init("XITEMS", "test.items.ab", '=', "test.items.a"));
  ASSERT_TRUE(Interface_Static::Init("XITEMS2", "test.items.c", 'r', "1.5"));

  EXPECT_EQ(names(Interface_Static::Items(0, "XITEMS")),
            (std::vector<std::string>{ "test.items.b", "test.items.a", "test.items.ab" }));
  EXPECT_EQ(names(Interface_Static::Items(1, "test.items.*")),
            (std::vector<std::string>{ "test.items.b", "test.items.a", "test.items.c" }));
  EXPECT_EQ(names(Interface_Static::Items(2, "test.items.*")), (std::vector<std::string>{ "test.items.ab" }));
  EXPECT_EQ(names(Interface_Static::Items(3, "test.items.?")),
            (std::vector<std::string>{ "test.items.b", "test.items.a", "test.items.c" }));
  EXPECT_EQ(names(Interface_Static::Items(3, "test.items.a*")), (std::vector<std::string>{ "test.items.a", "test.items.ab" }));
  EXPECT_TRUE(names(Interface_Static::Items(0, "NO FAMILY")).empty());
  EXPECT_TRUE(names(Interface_Static::Items(7, "")).empty());

  // Every parameter, kernel ones included, in declaration order.
  const std::vector<std::string> anAll = names(Interface_Static::Items());
  EXPECT_EQ(anAll.front(), "xstep.quorvane.unit");
  EXPECT_EQ(std::set<std::string>(anAll.begin(), anAll.end()).size(), anAll.size());

  // Updated marks: set by changes and by Update, cleared by SetUptodate.
  Interface_Static::SetUptodate();
  EXPECT_TRUE(Interface_Static::IsUptodate());
  EXPECT_EQ(Interface_Static::IsUpdated("test.items.b"), 0);
  ASSERT_TRUE(Interface_Static::SetIVal("test.items.b", 2));
  ASSERT_TRUE(Interface_Static::Update("test.items.c"));
  EXPECT_FALSE(Interface_Static::IsUptodate());
  EXPECT_EQ(Interface_Static::IsUpdated("test.items.b"), 1);
  EXPECT_EQ(names(Interface_Static::Items(203, "test.items.*")),
            (std::vector<std::string>{ "test.items.b", "test.items.c" }));
  EXPECT_EQ(names(Interface_Static::Items(103, "test.items.*")),
            (std::vector<std::string>{ "test.items.a", "test.items.ab" }));
  Interface_Static::SetUptodate();
  EXPECT_TRUE(names(Interface_Static::Items(200, "XITEMS")).empty());

  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> aMap;
  Interface_Static::FillMap(aMap);
  EXPECT_EQ(aMap.Extent(), int(anAll.size()));
  ASSERT_TRUE(aMap.IsBound("test.items.c"));
  EXPECT_EQ(aMap.Find("test.items.c"), Interface_Static::Static("test.items.c"));
}

TEST(Interface_Static, PrintDescribesTheParameter)
{
  ASSERT_TRUE(declareEnum("XPRINT", "test.print.mode", { "ematch 0", "eval Binary", "eval Text" }));
  ASSERT_TRUE(Interface_Static::SetCVal("test.print.mode", "text"));
  std::ostringstream aStream;
  Interface_Static::Static("test.print.mode")->Print(aStream);
  const std::string aText = aStream.str();
  for (const char* aPart : { "--- Static Value : test.print.mode  Family : XPRINT\n", "--- Type : Enum\n", "    0 : Binary\n",
                             "    1 : Text\n", "--- Value : Text (1)\n" })
    EXPECT_NE(aText.find(aPart), std::string::npos) << "missing \"" << aPart << "\" in\n" << aText;

  ASSERT_TRUE(Interface_Static::Init("XPRINT", "test.print.lods", 'i', ""));
  ASSERT_TRUE(Interface_Static::Init("XPRINT", "test.print.lods", '&', "imin 1"));
  ASSERT_TRUE(Interface_Static::Init("XPRINT", "test.print.lods", '&', "imax 5"));
  std::ostringstream anIntStream;
  Interface_Static::Static("test.print.lods")->Print(anIntStream);
  EXPECT_NE(anIntStream.str().find("--- Type : Integer  Min : 1  Max : 5\n"), std::string::npos) << anIntStream.str();
  EXPECT_NE(anIntStream.str().find("--- Value : (not set)\n"), std::string::npos) << anIntStream.str();

  std::ostringstream aLine;
  Interface_Static::Static("test.print.mode")->PrintStatic(aLine);
  EXPECT_EQ(aLine.str(), "test.print.mode : Text\n");

  // Into a messenger: one message of gravity Info with the same text.
  struct Capture : public Message_Printer
  {
    mutable std::vector<std::pair<std::string, Message_Gravity>> Messages;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      Messages.emplace_back(TCollection_AsciiString(theString).ToCString(), theGravity);
    }
  };
  const quorvane::handle<Capture> aPrinter = new Capture();
  Interface_Static::Static("test.print.mode")->Print(new Message_Messenger(aPrinter));
  ASSERT_EQ(aPrinter->Messages.size(), 1u);
  EXPECT_EQ(aPrinter->Messages[0].first + "\n", aText);
  EXPECT_EQ(aPrinter->Messages[0].second, Message_Info);
  Interface_Static::Static("test.print.mode")->Print(quorvane::handle<Message_Messenger>());

  // The definition text rebuilds the same definition.
  EXPECT_STREQ(Interface_Static::Static("test.print.lods")->Definition().ToCString(), "imin 1\nimax 5\n");
  EXPECT_STREQ(Interface_Static::Static("test.print.mode")->Definition().ToCString(), "ematch 0\neval Binary\neval Text\n");
}

// Readers and writers on several threads: every text read is one of the
// values written, and a text read earlier stays readable after changes.
TEST(Interface_Static, ConcurrentReadersAndWriters)
{
  ASSERT_TRUE(declareEnum("XTEST", "test.mt.unit", THE_UNIT_LINES));
  ASSERT_TRUE(Interface_Static::Init("XTEST", "test.mt.real", 'r', "0"));
  const std::set<std::string> aUnits = { "INCH", "MM", "??", "FT", "MI", "M", "KM", "MIL", "UM", "CM", "UIN" };
  std::atomic<int> aBadReads(0);
  std::vector<std::thread> aThreads;
  for (int aThread = 0; aThread < 4; ++aThread)
  {
    aThreads.emplace_back([aThread, &aUnits, &aBadReads]() {
      const char* aFirst = Interface_Static::CVal("test.mt.unit");
      const std::string aFirstCopy = aFirst;
      for (int anIter = 0; anIter < 2000; ++anIter)
      {
        if (aThread % 2 == 0)
        {
          Interface_Static::SetIVal("test.mt.unit", 1 + (anIter + aThread) % 11);
          Interface_Static::SetRVal("test.mt.real", anIter * 0.5);
        }
        const char* aText = Interface_Static::CVal("test.mt.unit");
        const int aNumber = Interface_Static::IVal("test.mt.unit");
        const double aReal = Interface_Static::RVal("test.mt.real");
        if ((aText[0] != '\0' && aUnits.count(aText) == 0) || aNumber < 0 || aNumber > 11 || aReal < 0.0
            || std::floor(aReal * 2.0) != aReal * 2.0)
          ++aBadReads;
      }
      if (aFirstCopy != aFirst)
        ++aBadReads;
    });
  }
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(aBadReads.load(), 0);
}
