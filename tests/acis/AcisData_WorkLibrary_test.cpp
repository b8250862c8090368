#include "AcisTestTools.h"

#include <AcisData.h>
#include <AcisData_InterfaceModel.h>
#include <AcisData_Protocol.h>
#include <AcisData_WorkLibrary.h>
#include <AcisEnt_SubTransObject.h>
#include <AcisGeom_GeomObject.h>

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Category.hxx>
#include <Interface_Check.hxx>
#include <Interface_ShareTool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace AcisTest;

namespace
{
  //! The texts of the fails (theIsFail) or warnings of theCheck, one a line.
  std::string messages(const quorvane::handle<Interface_Check>& theCheck, const bool theIsFail)
  {
    std::string aText;
    const int aCount = theIsFail ? theCheck->NbFails() : theCheck->NbWarnings();
    for (int anIndex = 1; anIndex <= aCount; ++anIndex)
      aText += std::string(theIsFail ? theCheck->CFail(anIndex) : theCheck->CWarning(anIndex)) + "\n";
    return aText;
  }

  //! A file of theBytes in the test's temporary folder, removed with it.
  struct TempFile
  {
    std::string Path;
    TempFile(const std::string& theName, const std::string& theBytes)
    : Path((std::filesystem::temp_directory_path() / ("zelvora_acis_" + theName)).string())
    {
      std::ofstream(Path, std::ios::binary) << theBytes;
    }
    ~TempFile() { std::remove(Path.c_str()); }
  };
}

TEST(AcisData_WorkLibrary, ReadFileStatuses)
{
  AcisData::Init();
  const quorvane::handle<AcisData_WorkLibrary> aLibrary = new AcisData_WorkLibrary();
  const std::string aPrism = ReadFile(SamplePath("prism.sat"));
  const std::string aSphere = ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab");
  ASSERT_FALSE(aPrism.empty() || aSphere.empty());
  // The prism cut inside its tenth record, which begins on its line 13.
  size_t aCut = 0;
  for (int aLine = 0; aLine < 12; ++aLine)
    aCut = aPrism.find('\n', aCut) + 1;
  const struct
  {
    const char* Name;
    std::string Bytes; //!< none: no file at all
    int Result;
    const char* Fail;
    const char* Warning;
    int Records;
  } THE_ROWS[] = {
    { "no file", "", -1, "File could not be processed\n", "", 0 },
    { "no header", "this text is no ACIS header at all\n", -1, "Data could not be read\n", "", 0 },
    // The cut record is kept as far as it goes.
    { "text cut", aPrism.substr(0, aCut + 20), 0, "", "Data cut short at the record that begins at line 13\n", 10 },
    { "binary cut", aSphere.substr(0, aSphere.size() - 40), 0, "", "Data cut short at the record that begins at byte ", -1 },
    { "whole", aPrism, 0, "", "", 113 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    std::string aName = aRow.Name;
    std::replace(aName.begin(), aName.end(), ' ', '_');
    const TempFile aFile(aName + ".sat", aRow.Bytes);
    if (aRow.Bytes.empty())
      std::remove(aFile.Path.c_str());
    quorvane::handle<Interface_InterfaceModel> aModel;
    EXPECT_EQ(aRow.Result, aLibrary->ReadFile(aFile.Path.c_str(), aModel, nullptr));
    const quorvane::handle<AcisData_InterfaceModel> anAcis = quorvane::handle<AcisData_InterfaceModel>::DownCast(aModel);
    ASSERT_FALSE(anAcis.IsNull());
    const quorvane::handle<Interface_Check> aCheck = aModel->GlobalCheck(Standard_True);
    EXPECT_EQ(aRow.Fail, messages(aCheck, true));
    EXPECT_EQ(0u, messages(aCheck, false).find(aRow.Warning)) << messages(aCheck, false);
    if (aRow.Records >= 0)
    {
      EXPECT_EQ(aRow.Records, anAcis->AcisModel()->NbRecords());
    }
    else
    {
      EXPECT_GT(anAcis->AcisModel()->NbRecords(), 0);
    }
    aModel->ClearEntities();
  }
}

TEST(AcisData_WorkLibrary, WriteFileSaysWhenTheFileCannotBeWritten)
{
  AcisData::Init();
  const quorvane::handle<AcisData_WorkLibrary> aLibrary = new AcisData_WorkLibrary();
  const TempFile aSource("source.sat", ReadFile(SamplePath("prism.sat")));
  quorvane::handle<Interface_InterfaceModel> aModel;
  ASSERT_EQ(0, aLibrary->ReadFile(aSource.Path.c_str(), aModel, nullptr));

  const TempFile aTarget("written.sab", "");
  IFSelect_ContextWrite aContext(aModel, nullptr, aTarget.Path.c_str());
  EXPECT_TRUE(aLibrary->WriteFile(aContext));
  EXPECT_EQ(113, Read(ReadFile(aTarget.Path))->NbRecords());

  const std::string aNowhere = (std::filesystem::temp_directory_path() / "zelvora_no_such_folder" / "x.sat").string();
  IFSelect_ContextWrite aRefused(aModel, nullptr, aNowhere.c_str());
  EXPECT_FALSE(aLibrary->WriteFile(aRefused));
  EXPECT_STREQ("Data could not be written", aRefused.CCheck(0)->CFail(1));
  EXPECT_GE(aRefused.CCheck(0)->NbFails(), 2) << "the reason follows";
  aModel->ClearEntities();
}

TEST(AcisData_WorkLibrary, DumpEntityByLevel)
{
  AcisData::Init();
  const quorvane::handle<AcisData_WorkLibrary> aLibrary = new AcisData_WorkLibrary();
  const std::string aText = "700 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\n"
                            "body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $-1 $0 #\nlump $-1 -1 $-1 nan $-1 $0 #\n";
  const quorvane::handle<AcisData_AcisModel> anAcis = Read(aText);
  const quorvane::handle<AcisData_InterfaceModel> aModel = new AcisData_InterfaceModel();
  aModel->LoadData(anAcis);
  const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger();
  const quorvane::handle<Recorder> aRecorder = new Recorder();
  aMessenger->AddPrinter(aRecorder);
  const auto aDump = [&](const quorvane::handle<Standard_Transient>& theEntity, const int theLevel) {
    aRecorder->Texts.clear();
    aLibrary->DumpEntity(aModel, nullptr, theEntity, aMessenger, theLevel);
    std::string aLines;
    for (const std::string& aLine : aRecorder->Texts)
      aLines += aLine + "\n";
    return aLines;
  };
  const std::string THE_LINE = "====================\n";
  EXPECT_EQ(THE_LINE + "Type: AcisTop_Body\n" + THE_LINE, aDump(anAcis->GetRecord(1), 0));
  EXPECT_EQ(THE_LINE + "Type: AcisTop_Body\nSAT id: \"body\"\nSequence number: 0\nLine number: 4\n" + THE_LINE,
            aDump(anAcis->GetRecord(1), 1));
  EXPECT_EQ(THE_LINE + "Type: AcisTop_Body\nSAT id: \"body\"\nSequence number: 0\nLine number: 4\n" + THE_LINE
              + "Data:\nbody $-1 -1 $-1 $1 $-1 $-1 #\n" + THE_LINE,
            aDump(anAcis->GetRecord(1), 2));
  EXPECT_NE(std::string::npos, aDump(anAcis->GetRecord(3), 3).find("Data not filled\n"));
  EXPECT_EQ(THE_LINE + "Type: TCollection_HAsciiString (not an ACIS entity)\n", aDump(new TCollection_HAsciiString("x"), 0));
  aMessenger->RemovePrinter(aRecorder);
  aModel->ClearEntities();
}

TEST(AcisData_InterfaceModel, TypesLabelsAndSignature)
{
  AcisData::Init();
  const std::string aText = "700 0 1 0\n@1 a @1 b @1 c\n1 1e-06 1e-10\n"
                            "body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $-1 $0 #\n"
                            "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I #\nthing $0 #\n"
                            "tvertex-vertex $-1 -1 $-1 $-1 $-1 0.1 #\n";
  const quorvane::handle<AcisData_InterfaceModel> aModel = new AcisData_InterfaceModel();
  aModel->LoadData(Read(aText));
  ASSERT_EQ(5, aModel->NbEntities());
  const quorvane::handle<AcisData_Protocol> aProtocol = new AcisData_Protocol();
  const quorvane::handle<AcisData_AcisType> aSignature = new AcisData_AcisType();
  const quorvane::handle<AcisData_GeneralModule> aModule = new AcisData_GeneralModule();
  const Interface_ShareTool aShares(aModel);
  const struct
  {
    int Type;
    const char* Value;
    const char* Label;
    const char* Category;
  } THE_ROWS[] = {
    { 1, "body", "-0", "Auxiliary" },
    { 2, "lump", "-1", "Auxiliary" },
    { 16, "straight-curve", "-2", "Shape" },
    { 67, "(SAT unknown)", "-3", "Shape" },
    { 12, "", "-4", "Shape" },
  };
  for (int anIndex = 1; anIndex <= 5; ++anIndex)
  {
    const auto& aRow = THE_ROWS[anIndex - 1];
    SCOPED_TRACE(aRow.Label);
    const quorvane::handle<Standard_Transient> anEntity = aModel->Value(anIndex);
    const int aType = aProtocol->TypeNumber(anEntity->DynamicType());
    EXPECT_EQ(aRow.Type, aType);
    EXPECT_STREQ(aRow.Value, aSignature->Value(anEntity, aModel));
    EXPECT_STREQ(aRow.Label, aModule->Name(aType, anEntity, aShares)->ToCString());
    EXPECT_STREQ(aRow.Category, Interface_Category::Name(aModule->CategoryNumber(aType, anEntity, aShares)));
  }
  // Classes of no record, and entities of no ACIS class.
  EXPECT_EQ(0, aProtocol->TypeNumber(QRV_TYPE(AcisGeom_GeomObject)));
  EXPECT_EQ(0, aProtocol->TypeNumber(QRV_TYPE(TCollection_HAsciiString)));
  EXPECT_STREQ("", aSignature->Value(new TCollection_HAsciiString("x"), aModel));
  EXPECT_TRUE(aModel->StringLabel(new TCollection_HAsciiString("x")).IsNull());
  EXPECT_STREQ("{ref -1}", aModel->StringLabel(new AcisEnt_SubTransObject())->ToCString());

  // Labels: a record line, a sequence number; after a last number; refused forms.
  const struct
  {
    const char* Label;
    int Last;
    int Number;
  } THE_LABELS[] = { { "#5", 0, 2 }, { "L7", 0, 4 }, { "$3", 0, 4 }, { "-0", 0, 1 }, { "$0", 1, 0 },
                     { "x1", 0, 0 }, { "#a", 0, 0 }, { "&0", 0, 0 }, { "", 0, 0 } };
  for (const auto& aLabel : THE_LABELS)
  {
    EXPECT_EQ(aLabel.Number, aModel->NextNumberForLabel(aLabel.Label, aLabel.Last, Standard_True)) << aLabel.Label;
  }
  aModel->ClearEntities();
}

TEST(AcisData_InterfaceModel, HeaderDumpAndSharedModels)
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = new AcisData_InterfaceModel();
  aModel->LoadData(Read(ReadFile(SamplePath("prism.sat"))));
  const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger();
  aMessenger->RemovePrinters(QRV_TYPE(Message_Printer));
  const quorvane::handle<Recorder> aRecorder = new Recorder();
  aMessenger->AddPrinter(aRecorder);
  aModel->DumpHeader(aMessenger, 0);
  ASSERT_EQ(7u, aRecorder->Texts.size());
  EXPECT_EQ("Sat Model, Nb Entities = 1,  Nb Records = 113", aRecorder->Texts[0]);
  EXPECT_EQ("Acis Version Number: 700", aRecorder->Texts[1]);
  EXPECT_EQ(0u, aRecorder->Texts[6].find("Tolerances: ResAbs = "));

  // A model that takes the ACIS model of another leaves it alone when cleared.
  const quorvane::handle<AcisData_InterfaceModel> aShared = new AcisData_InterfaceModel();
  aShared->GetFromAnother(aModel);
  EXPECT_TRUE(aShared->IsShared());
  aShared->Clear();
  EXPECT_EQ(113, aModel->AcisModel()->NbRecords());
  aModel->ClearEntities();
  EXPECT_EQ(0, aModel->AcisModel()->NbRecords());
}
