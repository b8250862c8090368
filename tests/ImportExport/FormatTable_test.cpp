#include "ExchangeTestTools.h"

#include <FileFormatModel.h>
#include <FormatProbe.h>
#include <Tools.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <TopoDS.hxx>

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace ExchangeTest;

namespace
{
  // A format that exists only here, to show that a row of the format table
  // is all a format needs: named points in text, the line "ZFT points" and
  // then "x y z name" per point, read into one vertex per point.
  const FileFormat THE_FAKE = FileFormat(1000);
  const char THE_HEADER[] = "ZFT points";

  class FakePointsReader : public ZelImport
  {
  protected:
    bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>&,
                 const Standard_Boolean theOnlyHeader) override
    {
      std::ifstream aFile(thePath.ToCString());
      std::string aLine;
      if (!std::getline(aFile, aLine) || aLine != THE_HEADER)
      {
        Message::DefaultMessenger()->Send("Not a ZFT file", Message_Fail);
        return false;
      }
      if (theOnlyHeader)
      {
        return true;
      }
      const quorvane::handle<XCAFDoc_ShapeTool> aTool = ShapeTool(ZelDoc());
      double aX = 0.0, aY = 0.0, aZ = 0.0;
      std::string aName;
      while (aFile >> aX >> aY >> aZ >> aName)
      {
        const TDF_Label aLabel = aTool->AddShape(BRepBuilderAPI_MakeVertex(gp_Pnt(aX, aY, aZ)).Vertex(), false);
        SetName(aLabel, aName.c_str());
      }
      return aFile.eof();
    }
  };

  class FakePointsWriter : public ZelExport
  {
  public:
    using ZelExport::ZelExport;

  protected:
    bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>&) override
    {
      std::ofstream aFile(thePath.ToCString());
      aFile << THE_HEADER << "\n";
      for (const TDF_Label& aLabel : FreeShapes(myDocument))
      {
        const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
        if (aShape.ShapeType() == TopAbs_VERTEX)
        {
          const gp_Pnt aPnt = BRep_Tool::Pnt(TopoDS::Vertex(aShape));
          aFile << aPnt.X() << " " << aPnt.Y() << " " << aPnt.Z() << " " << Name(aLabel) << "\n";
        }
      }
      return bool(aFile);
    }
  };

  int THE_NB_FAKE_INITS = 0;

  const Tools::NamedFormat THE_FAKE_ROW =
    Tools::NamedFormat::Of("ZFT", THE_FAKE, FileFormatFlags_Import | FileFormatFlags_Export | FileFormatFlags_Mesh)
      .WithExtensions("zft")
      .WithSign(50, [](const FormatProbe& theProbe) { return theProbe.StartsWith(THE_HEADER); })
      .WithTitle("Named points", "zft")
      .WithReader([](FileFormat) -> quorvane::handle<ZelImport> { return new FakePointsReader(); })
      .WithWriter([](const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
                     FileFormat theFormat, int32_t theFilter) -> quorvane::handle<ZelExport> {
        return new FakePointsWriter(theDoc, theContext, theFormat, ZelExport::PartsFilter(theFilter));
      })
      .WithStaticInit([] { ++THE_NB_FAKE_INITS; });

  //! Rows are never taken out again, so the row is added once per process,
  //! after the start-up definitions.
  bool addFakeFormat()
  {
    InitStaticOnce();
    static const bool THE_IS_ADDED = ZelImportExport::AddFormat(THE_FAKE_ROW);
    return THE_IS_ADDED;
  }

  void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "test_importexport";
      static char* anArgv[] = { anArg0, nullptr };
      new QCoreApplication(anArgc, anArgv);
    }
  }
}

TEST(FormatTable, OneRowAddsAFormatToDetectionFactoriesAndFilters)
{
  ASSERT_TRUE(addFakeFormat());
  EXPECT_EQ(1, THE_NB_FAKE_INITS) << "the options of a row added late are defined at once";
  EXPECT_EQ(THE_FAKE, Tools::FormatFromName("ZFT"));
  EXPECT_STREQ("ZFT", Tools::FormatName(THE_FAKE));
  EXPECT_TRUE(Tools::HasFlags(THE_FAKE, FileFormatFlags_Import | FileFormatFlags_Export));

  TempDir aDir;
  WriteText(aDir.File("in.zft"), "ZFT points\n1 2 3 first\n-4 0.5 6 second\n");
  // A file named for another format: its content tells.
  WriteText(aDir.File("renamed.txt"), "ZFT points\n0 0 0 origin\n");
  EXPECT_EQ(THE_FAKE, Tools::FormatFromFileExtension(aDir.File("in.zft")));
  EXPECT_EQ(THE_FAKE, Tools::FormatFromFileExtension(aDir.File("IN.ZFT")));
  EXPECT_EQ(THE_FAKE, Tools::FormatFromFileContent(aDir.File("in.zft")));
  EXPECT_EQ(THE_FAKE, Tools::FormatFromFileContent(aDir.File("renamed.txt")));

  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  ASSERT_TRUE(Import(aDoc, THE_FAKE, aDir.File("in.zft")));
  ASSERT_EQ(2, FreeShapes(aDoc).Length());
  EXPECT_EQ("first", Name(FreeShapes(aDoc).First()));

  ASSERT_TRUE(Export(aDoc, THE_FAKE, aDir.File("out.zft")));
  EXPECT_EQ("ZFT points\n1 2 3 first\n-4 0.5 6 second\n", ReadBytes(aDir.File("out.zft")));

  ensureApp();
  FileFormatModel aModel;
  const FileFormatModel::FormatInfo* anInfo = aModel.formatInfo("ZFT");
  ASSERT_NE(nullptr, anInfo);
  EXPECT_EQ(FileFormatModel::MESH, anInfo->type);
  EXPECT_EQ(FileFormatModel::Import | FileFormatModel::Export, anInfo->operations);
  EXPECT_EQ(QStringList({ "*.zft", "*.ZFT", "*.Zft" }), aModel.formatNameFilters("ZFT"));
  EXPECT_TRUE(aModel.typeNameFilters(FileFormatModel::MESH).contains("*.zft"));
}

TEST(FormatTable, AddingRefusesTakenNamesAndValues)
{
  ASSERT_TRUE(addFakeFormat());
  using Row = Tools::NamedFormat;
  const struct
  {
    const char* Name;
    Tools::NamedFormat Format;
  } THE_CASES[] = {
    { "the same row again", THE_FAKE_ROW },
    { "a built-in value", Row::Of("ZFT2", FileFormat_STEP, FileFormatFlags_Import) },
    { "the gap's value", Row::Of("ZFT2", FileFormat(57), FileFormatFlags_Import) },
    { "a built-in name", Row::Of("STEP", FileFormat(1001), FileFormatFlags_Import) },
    { "an added value", Row::Of("ZFT2", THE_FAKE, FileFormatFlags_Import) },
    { "no name", Row::Of("", FileFormat(1001), FileFormatFlags_Import) },
    { "a negative value", Row::Of("ZFT2", FileFormat(-1), FileFormatFlags_Import) },
  };
  const size_t aNbRows = Tools::AllFormats().size();
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_FALSE(ZelImportExport::AddFormat(aCase.Format)) << aCase.Name;
  }
  EXPECT_EQ(aNbRows, Tools::AllFormats().size());
  EXPECT_EQ(FileFormat_STEP, Tools::FormatFromName("STEP"));
}

TEST(FormatTable, ExtensionsClaimedOnceAndSignOrdersDistinct)
{
  // Extension detection stops at the first row that claims an extension;
  // only rows that check the path beside the name may share one.
  std::map<std::string, std::vector<const Tools::NamedFormat*>> aClaims;
  for (int aValue = 0; aValue < FileFormat_NB; ++aValue)
  {
    const Tools::NamedFormat& aRow = Tools::THE_NAMED_FORMATS[aValue];
    std::istringstream anExtensions(aRow.Extensions);
    std::string anExt;
    while (anExtensions >> anExt)
    {
      EXPECT_TRUE(std::none_of(anExt.begin(), anExt.end(), [](char theChar) { return std::isupper((unsigned char)theChar); }))
        << "detection compares lower case: " << anExt;
      aClaims[anExt].push_back(&aRow);
    }
  }
  for (const auto& aClaim : aClaims)
  {
    if (aClaim.second.size() > 1)
    {
      for (const Tools::NamedFormat* aRow : aClaim.second)
      {
        EXPECT_NE(nullptr, aRow->ExtensionCheck) << aClaim.first << " shared by " << aRow->Name;
      }
    }
  }
  std::set<int> anOrders;
  for (int aValue = 0; aValue < FileFormat_NB; ++aValue)
  {
    for (const Tools::FormatSign& aSign : Tools::THE_NAMED_FORMATS[aValue].Signs)
    {
      if (aSign.Test != nullptr)
      {
        EXPECT_TRUE(anOrders.insert(aSign.Order).second)
          << "two signs of order " << aSign.Order << ": which comes first would hang on the table's order";
      }
    }
  }
}

TEST(FormatTable, ProbeSeesDecodedTextAndZerosPastTheBytes)
{
  FormatProbe aProbe("/nowhere/a.xml", "xml");
  const std::string aUtf16("\xFF\xFE<\0a\0/\0>\0", 10);
  aProbe.SetBytes(aUtf16.data(), aUtf16.size());
  EXPECT_EQ(4u, aProbe.NbRead());
  EXPECT_TRUE(aProbe.StartsWith("<a/>"));
  EXPECT_EQ("a", aProbe.XmlRoot());
  EXPECT_EQ(0, aProbe.Byte(4));
  EXPECT_EQ(0, aProbe.Byte(FormatProbe::THE_SIZE + 10));
  EXPECT_TRUE(aProbe.ExtensionIs("xml"));
  EXPECT_FALSE(aProbe.StartsWith("<a/>", FormatProbe::THE_SIZE - 2));
}
