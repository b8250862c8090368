#include "IGESData_TestTools.hxx"

#include <IGESControl_Controller.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_WorkLibrary.hxx>
#include <StepData_StepModel.hxx>
#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace IGESData_TestTools;

namespace
{
  quorvane::handle<IGESData_IGESModel> writeAndRead(const quorvane::handle<IGESData_IGESModel>& theModel, const std::string& theName,
                                                    const std::string& theJudgeArguments = std::string())
  {
    TempFile aFile(theName);
    TCollection_AsciiString anError;
    EXPECT_TRUE(IGESData_IGESWriter::WriteFile(theModel, aFile.Path().c_str(), anError)) << anError.ToCString();
    EXPECT_EQ(0, JudgeStructure(aFile.Path(), theJudgeArguments)) << theName;
    const quorvane::handle<IGESData_IGESModel> aRead = new IGESData_IGESModel();
    EXPECT_TRUE(IGESData_IGESReader::ReadFile(aFile.Path().c_str(), aRead)) << FailsOf(aRead);
    EXPECT_EQ(0, aRead->GlobalCheck()->NbWarnings()) << theName;
    return aRead;
  }

  //! Directory fields and parameters of two entities agree exactly.
  void expectSameEntity(const IGESData_IGESEntity& theA, const IGESData_IGESEntity& theB, const Standard_Integer theNum)
  {
    ASSERT_EQ(theA.TypeNumber(), theB.TypeNumber()) << theNum;
    EXPECT_EQ(theA.FormNumber(), theB.FormNumber()) << theNum;
    EXPECT_EQ(theA.Level(), theB.Level()) << theNum;
    EXPECT_EQ(theA.Color(), theB.Color()) << theNum;
    EXPECT_EQ(theA.Transformation(), theB.Transformation()) << theNum;
    EXPECT_EQ(theA.BlankStatus(), theB.BlankStatus()) << theNum;
    EXPECT_EQ(theA.SubordinateStatus(), theB.SubordinateStatus()) << theNum;
    EXPECT_EQ(theA.UseFlag(), theB.UseFlag()) << theNum;
    EXPECT_STREQ(theA.Label().ToCString(), theB.Label().ToCString()) << theNum;
    EXPECT_EQ(theA.Subscript(), theB.Subscript()) << theNum;
    ASSERT_EQ(theA.NbParams(), theB.NbParams()) << theNum;
    for (Standard_Integer i = 1; i <= theA.NbParams(); ++i)
    {
      ASSERT_EQ(theA.ParamKind(i), theB.ParamKind(i)) << theNum << " parameter " << i;
      Standard_Real aRealA = 0, aRealB = 1;
      TCollection_AsciiString aTextA, aTextB("x");
      if (theA.ParamKind(i) == IGESData_ParamText)
      {
        theA.TextParam(i, aTextA);
        theB.TextParam(i, aTextB);
        EXPECT_STREQ(aTextA.ToCString(), aTextB.ToCString()) << theNum << " parameter " << i;
      }
      else if (theA.ParamKind(i) != IGESData_ParamVoid)
      {
        theA.RealParam(i, aRealA);
        theB.RealParam(i, aRealB);
        EXPECT_EQ(aRealA, aRealB) << theNum << " parameter " << i;
      }
    }
  }
}

TEST(IGESData_IGESWriter, ImpellerRoundTripKeepsEveryEntityExactly)
{
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  ASSERT_TRUE(IGESData_IGESReader::ReadFile(SamplePath("impeller.igs").c_str(), aModel));
  const quorvane::handle<IGESData_IGESModel> aRead =
    writeAndRead(aModel, "impeller_copy.igs",
                 "--entries 4615 --types 100:468,102:558,110:98,120:30,124:315,126:2342,128:247,142:279,144:277,314:1");
  ASSERT_EQ(aModel->NbEntities(), aRead->NbEntities());
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    expectSameEntity(*aModel->Entity(i), *aRead->Entity(i), i);
  const IGESData_GlobalSection& aBefore = aModel->GlobalSection();
  const IGESData_GlobalSection& anAfter = aRead->GlobalSection();
  EXPECT_STREQ(aBefore.FileName()->ToCString(), anAfter.FileName()->ToCString());
  EXPECT_STREQ(aBefore.SendName()->ToCString(), anAfter.SendName()->ToCString());
  EXPECT_STREQ(aBefore.AuthorName()->ToCString(), anAfter.AuthorName()->ToCString());
  EXPECT_EQ(aBefore.Resolution(), anAfter.Resolution());
  EXPECT_EQ(aBefore.MaxCoord(), anAfter.MaxCoord());
  EXPECT_EQ(aBefore.UnitFlag(), anAfter.UnitFlag());
}

TEST(IGESData_IGESWriter, FixtureRoundTripKeepsTextsLabelsAndStatus)
{
  const quorvane::handle<IGESData_IGESModel> aModel = ReadText(FixtureText());
  const quorvane::handle<IGESData_IGESModel> aRead = writeAndRead(aModel, "small_copy.igs", "--entries 3");
  ASSERT_EQ(3, aRead->NbEntities());
  for (Standard_Integer i = 1; i <= 3; ++i)
    expectSameEntity(*aModel->Entity(i), *aRead->Entity(i), i);
  EXPECT_STREQ("Company", aRead->GlobalSection().CompanyName()->ToCString());
  EXPECT_EQ(2, aRead->StartSection()->Length());
}

TEST(IGESData_IGESWriter, TextsAreCountedInBytesAndMayHoldDelimiters)
{
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  IGESData_GlobalSection aGlobal = aModel->GlobalSection();
  aGlobal.SetAuthorName(new TCollection_HAsciiString("a,b;c 5Hxyz"));
  aGlobal.SetCompanyName(new TCollection_HAsciiString("Société"));
  aModel->SetGlobalSection(aGlobal);
  const quorvane::handle<TColStd_HSequenceOfHAsciiString> aStart = new TColStd_HSequenceOfHAsciiString();
  aStart->Append(new TCollection_HAsciiString(std::string(150, 's').c_str()));
  aModel->SetStartSection(aStart);

  const struct
  {
    const char* Name;
    std::string Text;
  } THE_TEXTS[] = { { "two-byte letter", "\xC3\xA9" },
                    { "delimiters inside", "x,y;z" },
                    { "over many records", std::string(700, 'q') + "\xE2\x82\xAC" },
                    { "digits and H", "12H" } };
  quorvane::handle<IGESData_IGESEntity> anEntity = new IGESData_IGESEntity(406, 15);
  anEntity->AddInteger(static_cast<Standard_Integer>(std::size(THE_TEXTS)));
  for (const auto& aText : THE_TEXTS)
    anEntity->AddText(aText.Text.c_str());
  aModel->AddEntity(anEntity);

  std::ostringstream aStream;
  ASSERT_TRUE(IGESData_IGESWriter::Print(aModel, aStream));
  EXPECT_NE(std::string::npos, aStream.str().find("2H\xC3\xA9,")) << "a two-byte letter counts 2";

  const quorvane::handle<IGESData_IGESModel> aRead = writeAndRead(aModel, "texts.igs", "--entries 1");
  ASSERT_EQ(1, aRead->NbEntities());
  for (size_t i = 0; i < std::size(THE_TEXTS); ++i)
  {
    TCollection_AsciiString aText;
    ASSERT_TRUE(aRead->Entity(1)->TextParam(Standard_Integer(i) + 2, aText)) << THE_TEXTS[i].Name;
    EXPECT_EQ(THE_TEXTS[i].Text, aText.ToCString()) << THE_TEXTS[i].Name;
  }
  EXPECT_STREQ("a,b;c 5Hxyz", aRead->GlobalSection().AuthorName()->ToCString());
  EXPECT_STREQ("Société", aRead->GlobalSection().CompanyName()->ToCString());
  // A start line longer than a record goes on over the next ones.
  ASSERT_EQ(3, aRead->StartSection()->Length());
  EXPECT_EQ(72, aRead->StartSection()->Value(1)->Length());
  EXPECT_EQ(6, aRead->StartSection()->Value(3)->Length());
}

TEST(IGESData_IGESWriter, RealsReadBackExactly)
{
  const Standard_Real THE_VALUES[] = { 0.1,
                                       -0.0,
                                       3.0,
                                       1.0e20,
                                       -2.5e-300,
                                       std::numeric_limits<Standard_Real>::max(),
                                       std::numeric_limits<Standard_Real>::min(),
                                       1.0 / 3.0,
                                       123456789012345678.0 };
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  quorvane::handle<IGESData_IGESEntity> anEntity = new IGESData_IGESEntity(106, 1);
  for (const Standard_Real aValue : THE_VALUES)
    anEntity->AddReal(aValue);
  anEntity->AddVoid();
  anEntity->AddInteger(-7);
  aModel->AddEntity(anEntity);
  const quorvane::handle<IGESData_IGESModel> aRead = writeAndRead(aModel, "reals.igs");
  ASSERT_EQ(1, aRead->NbEntities());
  const quorvane::handle<IGESData_IGESEntity> aBack = aRead->Entity(1);
  ASSERT_EQ(Standard_Integer(std::size(THE_VALUES)) + 2, aBack->NbParams());
  for (size_t i = 0; i < std::size(THE_VALUES); ++i)
  {
    Standard_Real aValue = std::nan("");
    EXPECT_EQ(IGESData_ParamReal, aBack->ParamKind(Standard_Integer(i) + 1)) << THE_VALUES[i];
    aBack->RealParam(Standard_Integer(i) + 1, aValue);
    EXPECT_EQ(THE_VALUES[i], aValue);
  }
  EXPECT_EQ(IGESData_ParamVoid, aBack->ParamKind(Standard_Integer(std::size(THE_VALUES)) + 1));
  Standard_Integer anInteger = 0;
  EXPECT_TRUE(aBack->IntegerParam(Standard_Integer(std::size(THE_VALUES)) + 2, anInteger));
  EXPECT_EQ(-7, anInteger);
}

TEST(IGESData_IGESWriter, FailedWriteLeavesTheEarlierFile)
{
  TempFile aFile("earlier.igs");
  {
    std::ofstream aStream(aFile.Path());
    aStream << "earlier content\n";
  }
  TCollection_AsciiString anError;
  EXPECT_FALSE(IGESData_IGESWriter::WriteFile(nullptr, aFile.Path().c_str(), anError));
  EXPECT_FALSE(anError.IsEmpty());
  EXPECT_EQ("earlier content\n", ReadBytes(aFile.Path()));

  // A model without entities gives no file: no reader would take it.
  EXPECT_FALSE(IGESData_IGESWriter::WriteFile(new IGESData_IGESModel(), aFile.Path().c_str(), anError));
  EXPECT_NE(-1, anError.Search("no entities"));
  EXPECT_EQ("earlier content\n", ReadBytes(aFile.Path()));

  const std::string aMissingFolder = ::testing::TempDir() + "no_such_folder/x.igs";
  anError.Clear();
  EXPECT_FALSE(IGESData_IGESWriter::WriteFile(ReadText(FixtureText()), aMissingFolder.c_str(), anError));
  EXPECT_NE(-1, anError.Search("no_such_folder"));
}

TEST(IGESControl_Controller, IntegerOptionsRefuseValuesOutsideTheirBounds)
{
  IGESControl_Controller::Init();
  const struct
  {
    const char* Name;
    Standard_Integer Min;
    Standard_Integer Max;
  } THE_OPTIONS[] = { { "read.iges.bspline.continuity", 0, 2 },
                      { "read.iges.onlyvisible", 0, 1 },
                      { "write.iges.unit", 1, 11 },
                      { "write.iges.brep.mode", 0, 1 } };
  for (const auto& anOption : THE_OPTIONS)
  {
    const Standard_Integer aKept = Interface_Static::IVal(anOption.Name);
    EXPECT_FALSE(Interface_Static::SetIVal(anOption.Name, anOption.Min - 1)) << anOption.Name;
    EXPECT_FALSE(Interface_Static::SetIVal(anOption.Name, anOption.Max + 1)) << anOption.Name;
    EXPECT_EQ(aKept, Interface_Static::IVal(anOption.Name)) << anOption.Name;
    EXPECT_TRUE(Interface_Static::SetIVal(anOption.Name, anOption.Max)) << anOption.Name;
    EXPECT_TRUE(Interface_Static::SetIVal(anOption.Name, aKept)) << anOption.Name;
  }
}

TEST(IGESData_WorkLibrary, WritesIgesModelsAndRefusesOthers)
{
  const quorvane::handle<IGESData_WorkLibrary> aLibrary = new IGESData_WorkLibrary();
  TempFile aFile("session.igs");
  IFSelect_ContextWrite aContext(ReadText(FixtureText()), nullptr, aFile.Path().c_str());
  EXPECT_TRUE(aLibrary->WriteFile(aContext));
  EXPECT_EQ(0, JudgeStructure(aFile.Path(), "--entries 3"));

  const struct
  {
    const char* Name;
    quorvane::handle<Interface_InterfaceModel> Model;
    const char* Expected;
  } THE_CASES[] = { { "a model of another norm", new StepData_StepModel(), "not an IGES model" },
                    { "an IGES model without entities", new IGESData_IGESModel(), "no entities" } };
  for (const auto& aCase : THE_CASES)
  {
    IFSelect_ContextWrite aRefused(aCase.Model, nullptr, aFile.Path().c_str());
    EXPECT_FALSE(aLibrary->WriteFile(aRefused)) << aCase.Name;
    EXPECT_NE(std::string::npos, std::string(aRefused.CCheck(0)->CFail(1)).find(aCase.Expected)) << aCase.Name;
    EXPECT_EQ(0, JudgeStructure(aFile.Path(), "--entries 3")) << aCase.Name << ": the earlier file stays";
  }
}
