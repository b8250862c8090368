#include "IGESData_TestTools.hxx"

#include <IGESData_IGESReader.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_WorkLibrary.hxx>

#include <gtest/gtest.h>

#include <map>

using namespace IGESData_TestTools;

namespace
{
  std::string textOf(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    return theText.IsNull() ? std::string("<null>") : std::string(theText->ToCString());
  }

  std::map<int, int> histogram(const quorvane::handle<IGESData_IGESModel>& theModel)
  {
    std::map<int, int> aTypes;
    for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
      ++aTypes[theModel->Entity(i)->TypeNumber()];
    return aTypes;
  }
}

TEST(IGESData_IGESReader, ImpellerEntriesGlobalSectionAndHistogram)
{
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  ASSERT_TRUE(IGESData_IGESReader::ReadFile(SamplePath("impeller.igs").c_str(), aModel)) << FailsOf(aModel);
  EXPECT_EQ(4615, aModel->NbEntities());
  const std::map<int, int> anExpected{ { 100, 468 }, { 102, 558 }, { 110, 98 }, { 120, 30 },  { 124, 315 },
                                       { 126, 2342 }, { 128, 247 }, { 142, 279 }, { 144, 277 }, { 314, 1 } };
  EXPECT_EQ(anExpected, histogram(aModel));
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    ASSERT_FALSE(aModel->IsErrorEntity(i)) << "entity " << i;

  const IGESData_GlobalSection& aGlobal = aModel->GlobalSection();
  EXPECT_EQ("impeller", textOf(aGlobal.ProductName()));
  // The file name is a 111-byte Hollerith string running over three records.
  EXPECT_EQ(111, aGlobal.FileName()->Length());
  EXPECT_EQ(0, std::string(aGlobal.FileName()->ToCString()).rfind("C:\\Users\\", 0));
  EXPECT_EQ("SolidWorks 2010", textOf(aGlobal.SendName()));
  EXPECT_EQ("SolidWorks 2010", textOf(aGlobal.InterfaceVersion()));
  EXPECT_EQ("nbeckrich", textOf(aGlobal.AuthorName()));
  EXPECT_EQ("", textOf(aGlobal.CompanyName()));
  EXPECT_EQ(2, aGlobal.UnitFlag());
  EXPECT_EQ("MM", textOf(aGlobal.UnitName()));
  EXPECT_DOUBLE_EQ(1.0, aGlobal.UnitValue());
  EXPECT_DOUBLE_EQ(1.0e-8, aGlobal.Resolution());
  EXPECT_DOUBLE_EQ(499990.0, aGlobal.MaxCoord());
  EXPECT_EQ(11, aGlobal.IGESVersion());
  EXPECT_EQ("130524.131856", textOf(aGlobal.Date()));

  // The first 144 is visible, the surfaces it trims are blanked (status 01).
  Standard_Integer aFirstFace = 0;
  for (Standard_Integer i = 1; i <= aModel->NbEntities() && aFirstFace == 0; ++i)
    if (aModel->Entity(i)->TypeNumber() == 144)
      aFirstFace = i;
  const quorvane::handle<IGESData_IGESEntity> aFace = aModel->Entity(aFirstFace);
  EXPECT_EQ(0, aFace->BlankStatus());
  Standard_Integer aSurface = 0;
  ASSERT_TRUE(aFace->IntegerParam(1, aSurface));
  ASSERT_FALSE(aModel->EntityByDirNumber(aSurface).IsNull());
  EXPECT_EQ(1, aModel->EntityByDirNumber(aSurface)->BlankStatus());
}

TEST(IGESData_IGESReader, AnsysPointsLabelsUnitAndStartLines)
{
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  ASSERT_TRUE(IGESData_IGESReader::ReadFile(SamplePath("sample_ansys.igs").c_str(), aModel)) << FailsOf(aModel);
  ASSERT_EQ(5, aModel->NbEntities());
  const Standard_Real aCorners[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> aPoint = aModel->Entity(i);
    EXPECT_EQ(116, aPoint->TypeNumber());
    EXPECT_STREQ("POINT", aPoint->Label().ToCString());
    EXPECT_EQ(i, aPoint->Subscript());
    Standard_Real anX = -1, anY = -1;
    ASSERT_TRUE(aPoint->RealParam(1, anX) && aPoint->RealParam(2, anY));
    EXPECT_DOUBLE_EQ(aCorners[i - 1][0], anX);
    EXPECT_DOUBLE_EQ(aCorners[i - 1][1], anY);
  }
  const quorvane::handle<IGESData_IGESEntity> anOther = aModel->Entity(5);
  EXPECT_EQ(322, anOther->TypeNumber());
  TCollection_AsciiString aName;
  EXPECT_TRUE(anOther->TextParam(1, aName));
  EXPECT_STREQ("KPOI_CMP", aName.ToCString());

  EXPECT_EQ(6, aModel->GlobalSection().UnitFlag());
  EXPECT_DOUBLE_EQ(1000.0, aModel->GlobalSection().UnitValue());
  EXPECT_EQ("ANSYS", textOf(aModel->GlobalSection().SendName()));
  EXPECT_EQ("  20.2      UP20200601", textOf(aModel->GlobalSection().InterfaceVersion()));
  const quorvane::handle<TColStd_HSequenceOfHAsciiString>& aStart = aModel->StartSection();
  ASSERT_EQ(37, aStart->Length());
  int aNonEmpty = 0;
  for (Standard_Integer i = 1; i <= aStart->Length(); ++i)
  {
    TCollection_AsciiString aLine = aStart->Value(i)->String();
    aLine.LeftAdjust();
    aLine.RightAdjust();
    aNonEmpty += aLine.IsEmpty() ? 0 : 1;
  }
  EXPECT_EQ(36, aNonEmpty);
  EXPECT_STREQ("!_END_OF_START", aStart->Value(37)->ToCString());
}

TEST(IGESData_IGESReader, SmallFixtureParametersAndTexts)
{
  const quorvane::handle<IGESData_IGESModel> aModel = ReadText(FixtureText());
  ASSERT_EQ(3, aModel->NbEntities()) << FailsOf(aModel);

  const quorvane::handle<IGESData_IGESEntity> aPoint = aModel->Entity(1);
  EXPECT_EQ(5, aPoint->Level());
  EXPECT_EQ(3, aPoint->Color());
  EXPECT_STREQ("PT", aPoint->Label().ToCString());
  EXPECT_EQ(7, aPoint->Subscript());
  Standard_Real aValues[3] = {};
  Standard_Integer anInteger = 0;
  ASSERT_TRUE(aPoint->RealParam(1, aValues[0]) && aPoint->RealParam(2, aValues[1]) && aPoint->RealParam(3, aValues[2]));
  EXPECT_DOUBLE_EQ(1.5, aValues[0]); // D exponent
  EXPECT_DOUBLE_EQ(-2.0, aValues[1]);
  EXPECT_DOUBLE_EQ(32.5, aValues[2]);
  EXPECT_EQ(IGESData_ParamReal, aPoint->ParamKind(1));
  EXPECT_EQ(IGESData_ParamInteger, aPoint->ParamKind(2));
  EXPECT_FALSE(aPoint->IntegerParam(1, anInteger)) << "a real is not an integer";
  EXPECT_FALSE(aPoint->RealParam(9, aValues[0])) << "past the last parameter";

  const quorvane::handle<IGESData_IGESEntity> aName = aModel->Entity(3);
  EXPECT_EQ(406, aName->TypeNumber());
  EXPECT_EQ(15, aName->FormNumber());
  EXPECT_EQ(1, aName->SubordinateStatus());
  TCollection_AsciiString aText;
  ASSERT_TRUE(aName->TextParam(2, aText));
  EXPECT_STREQ("Pièce nommée sur deux lignes de paramètres, assez longue", aText.ToCString());
  EXPECT_EQ(aName, aModel->EntityByDirNumber(5));
  EXPECT_TRUE(aModel->EntityByDirNumber(4).IsNull());
  EXPECT_TRUE(aModel->EntityByDirNumber(7).IsNull());

  const IGESData_GlobalSection& aGlobal = aModel->GlobalSection();
  EXPECT_EQ("Author", textOf(aGlobal.AuthorName()));
  EXPECT_EQ("Company", textOf(aGlobal.CompanyName()));
  EXPECT_EQ("Maker", textOf(aGlobal.SendName()));
  EXPECT_DOUBLE_EQ(1.0e-5, aGlobal.Resolution());
  EXPECT_EQ(2, aModel->StartSection()->Length());
}

TEST(IGESData_IGESReader, LineFormsReadAlike)
{
  const std::string aText = FixtureText();
  std::string aCrlf, aTrailing, aRecords;
  for (const std::string& aLine : SplitLines(aText))
  {
    aCrlf += aLine + "\r\n";
    aTrailing += aLine + "   \n";
    aRecords += aLine;
  }
  const struct
  {
    const char* Name;
    std::string Text;
  } THE_CASES[] = { { "CRLF", aCrlf },
                    { "blanks after column 80", aTrailing },
                    { "records without breaks", aRecords },
                    { "no final line break", aText.substr(0, aText.size() - 1) } };
  for (const auto& aCase : THE_CASES)
  {
    const quorvane::handle<IGESData_IGESModel> aModel = ReadText(aCase.Text);
    ASSERT_EQ(3, aModel->NbEntities()) << aCase.Name << FailsOf(aModel);
    TCollection_AsciiString aName;
    EXPECT_TRUE(aModel->Entity(3)->TextParam(2, aName)) << aCase.Name;
    EXPECT_EQ(59, aName.Length()) << aCase.Name;
  }
}

//! Faults of the whole file: reading fails and the model's global check names the line.
TEST(IGESData_IGESReader, FileFaultsFailNamingTheLine)
{
  const std::vector<std::string> aLines = SplitLines(FixtureText());
  auto withoutSection = [&](const char theLetter) {
    std::vector<std::string> aKept;
    for (const std::string& aLine : aLines)
      if (aLine[72] != theLetter)
        aKept.push_back(aLine);
    return JoinLines(aKept);
  };
  auto withLetter = [&](const char theLetter) {
    std::vector<std::string> aCopy = aLines;
    aCopy[0][72] = theLetter;
    return JoinLines(aCopy);
  };
  std::string aNul = FixtureText();
  aNul[10] = '\0';
  const struct
  {
    const char* Name;
    std::string Text;
    const char* Expected;
  } THE_CASES[] = {
    { "no global section", withoutSection('G'), "no global section" },
    { "no directory section", withoutSection('D'), "no directory entry section" },
    { "one directory line", JoinLines({ aLines[0], aLines[2], aLines[3], aLines[4], aLines[5] }), "no directory entry section" },
    { "plain text", "hello world\nthis is not IGES\n", "line 1: no section letter" },
    { "compressed form", withLetter('C'), "compressed" },
    { "binary form", withLetter('B'), "binary" },
    { "control bytes", aNul, "line 1: holds bytes that are not text" },
    { "empty", "", "empty" },
    { "line of 90 columns", std::string(90, 'x') + "\n" + FixtureText(), "line 1: longer than 80 columns" },
  };
  for (const auto& aCase : THE_CASES)
  {
    const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
    EXPECT_FALSE(IGESData_IGESReader::ReadBuffer(aCase.Text.data(), aCase.Text.size(), "f.igs", aModel)) << aCase.Name;
    EXPECT_NE(std::string::npos, FailsOf(aModel).find(aCase.Expected)) << aCase.Name << ": " << FailsOf(aModel);
    EXPECT_EQ(0, aModel->NbEntities()) << aCase.Name;
  }
}

//! Faults of one entry: that entity is kept broken with a fail, the others are read.
TEST(IGESData_IGESReader, EntityFaultsSkipThatEntity)
{
  const struct
  {
    const char* Name;
    int Line;        //!< 1-based line of the fixture to change
    int Column;      //!< 0-based first column
    const char* New; //!< replacement text
    int Broken;      //!< entity number that must be broken
    const char* Expected;
  } THE_CASES[] = {
    { "parameter pointer past the section", 8, 8, "      99", 2, "outside the parameter section" },
    { "parameter count past the section", 11, 24, "       9", 3, "outside the parameter section" },
    { "back-pointer disagrees", 12, 64, "       3", 1, "points back to D3" },
    { "types of the two lines disagree", 9, 0, "     112", 2, "types 110 and 112" },
    { "parameters of another type", 12, 0, "126", 1, "not the type 116" },
    { "infinite real", 13, 0, "110,1.D999,0.,1.,0.,0.;", 2, "not a finite real" },
    { "not a number", 13, 4, "0x1", 2, "not a number" },
    { "letters in a directory field", 6, 32, "   abc", 1, "directory field 5" },
  };
  for (const auto& aCase : THE_CASES)
  {
    std::vector<std::string> aLines = SplitLines(FixtureText());
    aLines[size_t(aCase.Line - 1)].replace(size_t(aCase.Column), std::strlen(aCase.New), aCase.New);
    const quorvane::handle<IGESData_IGESModel> aModel = ReadText(JoinLines(aLines));
    ASSERT_EQ(3, aModel->NbEntities()) << aCase.Name;
    for (Standard_Integer i = 1; i <= 3; ++i)
    {
      EXPECT_EQ(i == aCase.Broken, aModel->Entity(i)->IsBroken()) << aCase.Name << " entity " << i;
      EXPECT_EQ(i == aCase.Broken, aModel->IsErrorEntity(i)) << aCase.Name << " entity " << i;
    }
    const quorvane::handle<Interface_Check> aCheck = aModel->Check(aCase.Broken, Standard_True);
    ASSERT_TRUE(aCheck->HasFailed()) << aCase.Name;
    EXPECT_NE(std::string::npos, std::string(aCheck->CFail(1)).find(aCase.Expected)) << aCase.Name << ": " << aCheck->CFail(1);
    EXPECT_NE(std::string::npos, std::string(aCheck->CFail(1)).find("line ")) << aCase.Name;
    EXPECT_EQ(0, aModel->Entity(aCase.Broken)->NbParams()) << aCase.Name;
  }
}

TEST(IGESData_IGESReader, WarningsLeaveEverythingRead)
{
  const struct
  {
    const char* Name;
    int Line;
    int Column;
    const char* New;
    const char* Expected;
  } THE_CASES[] = {
    { "sequence number", 7, 73, "     12", "sequence number of section D should be 2" },
    { "terminate count", 16, 9, "      9", "terminate section's count of section G" },
    { "section letter out of place", 2, 72, "Z", "section letter 'Z' out of place" },
  };
  for (const auto& aCase : THE_CASES)
  {
    std::vector<std::string> aLines = SplitLines(FixtureText());
    aLines[size_t(aCase.Line - 1)].replace(size_t(aCase.Column), std::strlen(aCase.New), aCase.New);
    const quorvane::handle<IGESData_IGESModel> aModel = ReadText(JoinLines(aLines));
    ASSERT_EQ(3, aModel->NbEntities()) << aCase.Name << FailsOf(aModel);
    EXPECT_EQ(0, aModel->GlobalCheck()->NbFails()) << aCase.Name;
    std::string aWarnings;
    for (Standard_Integer i = 1; i <= aModel->GlobalCheck()->NbWarnings(); ++i)
      aWarnings += std::string(aModel->GlobalCheck()->CWarning(i)) + "\n";
    EXPECT_NE(std::string::npos, aWarnings.find(aCase.Expected)) << aCase.Name << ": " << aWarnings;
  }
}

//! Directory pointers that lead nowhere are dropped with a warning; the entity is read.
TEST(IGESData_IGESReader, DirectoryPointersOutsideTheFileAreDropped)
{
  const struct
  {
    const char* Name;
    int Line;
    int Column;
    const char* New;
    Standard_Integer (IGESData_IGESEntity::*Field)() const;
  } THE_CASES[] = {
    { "transformation to an even number", 6, 48, "       2", &IGESData_IGESEntity::Transformation },
    { "transformation past the last entry", 6, 48, "       7", &IGESData_IGESEntity::Transformation },
    { "negative view", 6, 40, "      -1", &IGESData_IGESEntity::View },
    { "colour past the last entry", 7, 16, "     -99", &IGESData_IGESEntity::Color },
    { "level to an even number", 6, 32, "      -4", &IGESData_IGESEntity::Level },
  };
  for (const auto& aCase : THE_CASES)
  {
    std::vector<std::string> aLines = SplitLines(FixtureText());
    aLines[size_t(aCase.Line - 1)].replace(size_t(aCase.Column), std::strlen(aCase.New), aCase.New);
    const quorvane::handle<IGESData_IGESModel> aModel = ReadText(JoinLines(aLines));
    ASSERT_EQ(3, aModel->NbEntities()) << aCase.Name;
    const quorvane::handle<IGESData_IGESEntity> aPoint = aModel->Entity(1);
    EXPECT_FALSE(aPoint->IsBroken()) << aCase.Name;
    EXPECT_EQ(4, aPoint->NbParams()) << aCase.Name;
    EXPECT_EQ(0, (aPoint.get()->*aCase.Field)()) << aCase.Name;
    const quorvane::handle<Interface_Check> aCheck = aModel->Check(1, Standard_True);
    ASSERT_EQ(1, aCheck->NbWarnings()) << aCase.Name;
    EXPECT_NE(std::string::npos, std::string(aCheck->CWarning(1)).find("no entry of the file")) << aCase.Name;
  }
  // A pointer to a real entry stays.
  std::vector<std::string> aLines = SplitLines(FixtureText());
  aLines[5].replace(48, 8, "       5");
  EXPECT_EQ(5, ReadText(JoinLines(aLines))->Entity(1)->Transformation());
}

TEST(IGESData_IGESReader, HollerithPastItsSectionGivesEmptyTextAndWarning)
{
  std::vector<std::string> aLines = SplitLines(FixtureText());
  // The name of the 406 claims more bytes than its one remaining record holds.
  aLines[13].replace(6, 3, "99H");
  aLines[10].replace(24, 8, "       1");
  const quorvane::handle<IGESData_IGESModel> aModel = ReadText(JoinLines(aLines));
  ASSERT_EQ(3, aModel->NbEntities());
  TCollection_AsciiString aText("unchanged");
  ASSERT_TRUE(aModel->Entity(3)->TextParam(2, aText));
  EXPECT_TRUE(aText.IsEmpty());
  const quorvane::handle<Interface_Check> aCheck = aModel->Check(3, Standard_True);
  EXPECT_FALSE(aCheck->HasFailed());
  ASSERT_TRUE(aCheck->HasWarnings());
  EXPECT_NE(std::string::npos, std::string(aCheck->CWarning(1)).find("Hollerith count runs past"));

  // The same in the global section: the field is empty, the rest keeps its defaults.
  aLines = SplitLines(FixtureText());
  aLines[4].replace(0, 14, ".120000,99H12;");
  const quorvane::handle<IGESData_IGESModel> aGlobalShort = ReadText(JoinLines(aLines));
  EXPECT_EQ(3, aGlobalShort->NbEntities());
  EXPECT_NE(std::string::npos, std::string(aGlobalShort->GlobalCheck()->CWarning(1)).find("Hollerith count runs past"));
}

TEST(IGESData_IGESReader, TextsThatAreNotUtf8AreReadAsLatin1)
{
  std::vector<std::string> aLines = SplitLines(FixtureText());
  // "6HAuthor" becomes six Latin-1 bytes.
  const size_t aPos = aLines[3].find("6HAuthor");
  ASSERT_NE(std::string::npos, aPos);
  aLines[3].replace(aPos + 2, 6, "Aut\xF6r\xE9");
  const quorvane::handle<IGESData_IGESModel> aModel = ReadText(JoinLines(aLines));
  EXPECT_STREQ("Aut\xC3\xB6r\xC3\xA9", aModel->GlobalSection().AuthorName()->ToCString());
}

TEST(IGESData_IGESReader, UserBreakStopsReading)
{
  const quorvane::handle<BreakingProgress> aProgress = new BreakingProgress();
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  const std::string aText = FixtureText();
  EXPECT_FALSE(IGESData_IGESReader::ReadBuffer(aText.data(), aText.size(), "f.igs", aModel, aProgress));
  EXPECT_EQ(0, aModel->NbEntities());
  EXPECT_NE(std::string::npos, FailsOf(aModel).find("interrupted"));
}

TEST(IGESData_WorkLibrary, StatusOfReads)
{
  const quorvane::handle<IGESData_WorkLibrary> aLibrary = new IGESData_WorkLibrary();
  quorvane::handle<Interface_InterfaceModel> aModel;
  EXPECT_EQ(0, aLibrary->ReadFile(SamplePath("sample_ansys.igs").c_str(), aModel, nullptr));
  ASSERT_FALSE(quorvane::handle<IGESData_IGESModel>::DownCast(aModel).IsNull());
  EXPECT_EQ(5, aModel->NbEntities());

  std::vector<std::string> aLines = SplitLines(FixtureText());
  aLines[7].replace(8, 8, "      99");
  std::istringstream aBroken(JoinLines(aLines));
  // A faulty entity stays in the model with its fail; the file is read.
  EXPECT_EQ(0, aLibrary->ReadStream("broken.igs", aBroken, aModel, nullptr));
  const quorvane::handle<IGESData_IGESModel> aBrokenModel = quorvane::handle<IGESData_IGESModel>::DownCast(aModel);
  ASSERT_FALSE(aBrokenModel.IsNull());
  bool hasErrorEntity = false;
  for (Standard_Integer i = 1; i <= aBrokenModel->NbEntities(); ++i)
    hasErrorEntity = hasErrorEntity || aBrokenModel->IsErrorEntity(i);
  EXPECT_TRUE(hasErrorEntity);
  std::istringstream aNotIges("not an IGES file\n");
  EXPECT_EQ(-1, aLibrary->ReadStream("text.igs", aNotIges, aModel, nullptr));
  EXPECT_EQ(-1, aLibrary->ReadFile((::testing::TempDir() + "missing.igs").c_str(), aModel, nullptr));
}

TEST(IGESData_GlobalSection, UnitFromFlagOrName)
{
  const struct
  {
    const char* Name;
    Standard_Integer Flag;
    const char* UnitName;
    Standard_Real Millimetres;
  } THE_CASES[] = {
    { "inch flag", 1, nullptr, 25.4 },       { "metre flag", 6, "M", 1000.0 },
    { "flag wins over name", 2, "IN", 1.0 }, { "named unit, symbol", 3, "IN", 25.4 },
    { "named unit, word", 3, " inch ", 25.4 }, { "named unit unknown", 3, "cubit", 1.0 },
    { "flag out of range", 12, nullptr, 1.0 }, { "microinch", 11, nullptr, 2.54e-5 },
  };
  for (const auto& aCase : THE_CASES)
  {
    IGESData_GlobalSection aGlobal;
    aGlobal.SetUnitFlag(aCase.Flag);
    if (aCase.UnitName != nullptr)
      aGlobal.SetUnitName(new TCollection_HAsciiString(aCase.UnitName));
    EXPECT_NEAR(aCase.Millimetres, aGlobal.UnitValue(), 1e-12 * aCase.Millimetres) << aCase.Name;
  }
  EXPECT_STREQ("MM", IGESData_GlobalSection::UnitNameOf(2).ToCString());
  EXPECT_STREQ("UIN", IGESData_GlobalSection::UnitNameOf(11).ToCString());
  EXPECT_TRUE(IGESData_GlobalSection::UnitNameOf(3).IsEmpty());
  EXPECT_TRUE(IGESData_GlobalSection::UnitNameOf(0).IsEmpty());
}
