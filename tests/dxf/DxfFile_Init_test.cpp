#include "DxfTestTools.h"

#include <DxfFile_Protocol.h>
#include <DxfFile_RWObject.h>

#include <Interface_EntityIterator.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
  //! Keeps the texts sent, with their line ends.
  class TextPrinter : public Message_Printer
  {
  public:
    TextPrinter() { SetTraceLevel(Message_Trace); }
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      Text += TCollection_AsciiString(theString).ToCString();
      if (theToPutEol)
        Text += "\n";
    }
    mutable std::string Text;
  };
}

TEST(DxfFile, InitDeclaresTheParametersOnce)
{
  const quorvane::handle<Interface_Protocol> aProtocol = DxfFile::Protocol();
  EXPECT_EQ(aProtocol, DxfFile::Protocol());
  const int aNbNames = DxfFile_ObjectRegistrator::GetMapNames().Extent();
  DxfFile::Init();
  EXPECT_EQ(aNbNames, DxfFile_ObjectRegistrator::GetMapNames().Extent());
  EXPECT_EQ(aNbNames, DxfFile_ObjectRegistrator::GetMapTypes().Extent());

  struct Row { const char* Name; const char* Text; int Integer; } const THE_ROWS[] = {
    { "read.dxf.anonymous.blocks", "On", 1 },  { "write.dxf.version", "R14", 14 }, { "read.dxf.textentities", "Off", 0 },
    { "read.dxf.hatchentities", "Off", 0 },    { "read.dxf.sequence", "FromDXF", 0 }, { "write.dxf.resource.name", "DXF", 0 },
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Interface_Static> aParameter = Interface_Static::Static(aRow.Name);
    ASSERT_FALSE(aParameter.IsNull());
    EXPECT_STREQ("XSTEP", aParameter->Family().ToCString());
    EXPECT_STREQ(aRow.Text, Interface_Static::CVal(aRow.Name));
    if (aParameter->Type() == Interface_ParamEnum)
    {
      EXPECT_EQ(aRow.Integer, Interface_Static::IVal(aRow.Name));
    }
  }
  EXPECT_DOUBLE_EQ(0.05, Interface_Static::RVal("write.dxf.deflection.factor"));
  // The version numbers start at 11.
  ASSERT_TRUE(Interface_Static::SetCVal("write.dxf.version", "Undef"));
  EXPECT_EQ(11, Interface_Static::IVal("write.dxf.version"));
  ASSERT_TRUE(Interface_Static::SetCVal("write.dxf.version", "R2010"));
  EXPECT_EQ(18, Interface_Static::IVal("write.dxf.version"));
  Interface_Static::SetCVal("write.dxf.version", "R14");
}

TEST(DxfFile, FontTable)
{
  DxfFile::Init();
  EXPECT_STREQ("simsun", DxfFile::GetDxfFont("gbcbig.shx"));
  EXPECT_STREQ("malgun", DxfFile::GetDxfFont("whtmtxt.shx"));
  EXPECT_EQ(nullptr, DxfFile::GetDxfFont("GBCBIG.SHX"));
  DxfFile::SetDxfFont("lmp.shx", "other");
  EXPECT_STREQ("other", DxfFile::GetDxfFont("lmp.shx"));
  DxfFile::SetDxfFont("lmp.shx", "simsun");
}

TEST(DxfFile_ObjectRegistrator, FoundByExactNameAndClass)
{
  DxfFile::Init();
  EXPECT_FALSE(DxfFile_ObjectRegistrator::Find("BLOCK").IsNull());
  EXPECT_TRUE(DxfFile_ObjectRegistrator::Find("block").IsNull());
  EXPECT_TRUE(DxfFile_ObjectRegistrator::Find("BLOCK ").IsNull());
  const quorvane::handle<DxfFile_ObjectRegistrator> aBlock = DxfFile_ObjectRegistrator::Find(QRV_TYPE(DxfSection_Block));
  ASSERT_FALSE(aBlock.IsNull());
  EXPECT_STREQ("BLOCK", aBlock->Name().ToCString());
  // Parents are not searched.
  EXPECT_TRUE(DxfFile_ObjectRegistrator::Find(QRV_TYPE(DxfSection_Entity)).IsNull());
}

TEST(DxfFile_GeneralModule, ContainersShareTheirRecords)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::Groups(
    { { 0, "SECTION" }, { 2, "ENTITIES" }, { 0, "LINE" }, { 0, "CIRCLE" }, { 0, "ENDSEC" }, { 0, "EOF" } }));
  const quorvane::handle<DxfSection_Section> aSection = aModel->FindSection("ENTITIES", false);
  const DxfFile_GeneralModule aModule;
  Interface_EntityIterator aShared;
  aModule.FillSharedCase(1, aSection, aShared);
  EXPECT_EQ(2, aShared.NbEntities());
  Interface_EntityIterator aNone;
  aModule.FillSharedCase(1, aSection->Objects->First(), aNone);
  EXPECT_EQ(0, aNone.NbEntities());
}

TEST(DxfFile_WorkLibrary, DumpLevels)
{
  const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::Groups(
    { { 0, "SECTION" }, { 2, "BLOCKS" }, { 0, "BLOCK" }, { 5, "2F" }, { 2, "B1" }, { 0, "THING" }, { 8, "L" }, { 0, "ENDBLK" },
      { 0, "ENDSEC" }, { 0, "EOF" } }));
  const quorvane::handle<DxfSection_Block> aBlock = aModel->FindBlock("B1");
  ASSERT_FALSE(aBlock.IsNull());
  const auto dump = [&](const int theLevel) {
    const quorvane::handle<TextPrinter> aPrinter = new TextPrinter();
    const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aPrinter);
    const DxfFile_WorkLibrary aLibrary;
    aLibrary.DumpEntity(aModel, DxfFile::Protocol(), aBlock, aMessenger, theLevel);
    return aPrinter->Text;
  };
  EXPECT_EQ("====================\nType: DxfSection_Block\n====================\n", dump(0));
  EXPECT_EQ("====================\nType: DxfSection_Block\n(#2F, B1)\n====================\n", dump(1));
  const std::string aLevel2 = dump(2);
  EXPECT_NE(std::string::npos, aLevel2.find("Inherits DxfSection_Entity\n@SubclassMarker2: \tAcDbBlockBegin\n"
                                             "BlockName1: \t\"B1\"\nBlockTypeFlag: \t0\nBasePoint: \t(0, 0, 0)\n"
                                             "Objects: \t{ [array of 1 items] }\nEndMarker: \t[DxfSection_Object]\n"));
  const std::string aLevel3 = dump(3);
  EXPECT_NE(std::string::npos, aLevel3.find("Objects: \t{\n  {DxfSection_UnrecognizedObject\nType: \t\"THING\"\n"
                                             "Data: \t{ [array of 1 items] }\n  }\n}\n"));
  EXPECT_EQ(std::string::npos, aLevel3.find("Handle: "));
  EXPECT_NE(std::string::npos, dump(4).find("Inherits DxfSection_HandledObject\n{\nHandle: \t47\nAppData: \t<NOT DEFINED>\nOwner: \t-1\n}\n"));
}
