#include "ZelDocTestTools.h"
#include "../kernel/Service/Service_TestTools.hxx"

#include <CustomBinXCAFRetrievalDriver.h>
#include <CustomBinXCAFStorageDriver.h>
#include <ZelDocumentApplication.h>
#include <ZelDocumentExplorer.h>

#include <BRep_Tool.hxx>
#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZelDocTest;

namespace
{
  //! A fresh folder of this test run (see ServiceTest::TempDir), naming files as the document API takes them.
  class TempDir
  {
  public:
    TCollection_ExtendedString File(const char* theName) const
    {
      return TCollection_ExtendedString(myDir.File(theName).c_str());
    }

  private:
    ServiceTest::TempDir myDir;
  };

  //! The shapes kept by a reader's named-shape driver, seen from outside.
  class ProbedRetrievalDriver : public CustomBinXCAFRetrievalDriver
  {
  public:
    int NbKeptShapes() const
    {
      const quorvane::handle<BinMNaming_NamedShapeDriver> aDriver = BinMNaming::NamedShapeDriver(myDrivers);
      return aDriver.IsNull() ? 0 : aDriver->ShapeSet().NbShapes();
    }
    bool HasTable() const { return !myDrivers.IsNull(); }
  };

  class Recorder : public Message_Printer
  {
  public:
    Recorder() { SetTraceLevel(Message_Trace); }
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean = Standard_True) const override
    {
      myTexts.push_back(TCollection_AsciiString(theString).ToCString());
      myGravities.push_back(theGravity);
    }
    mutable std::vector<std::string> myTexts;
    mutable std::vector<Message_Gravity> myGravities;
  };

  //! Declares the option as the exporter's option set does: Off (0), On (1), default On.
  void declareTrianglesOption()
  {
    if (Interface_Static::IsPresent("write.xbf.triangles"))
      return;
    ASSERT_TRUE(Interface_Static::Init("XSTEP", "write.xbf.triangles", 'e', ""));
    for (const char* aLine : {"enum 0", "eval Off", "eval On", "init On"})
      ASSERT_TRUE(Interface_Static::Init("XSTEP", "write.xbf.triangles", '&', aLine));
  }

  //! Faces of the free shapes of a document with a triangulation.
  int nbMeshedFaces(const quorvane::handle<TDocStd_Document>& theDoc)
  {
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Main())->GetFreeShapes(aFree);
    int aCount = 0;
    for (ZelDocumentExplorer anExp(theDoc, aFree, ZelDocumentExplorer::OnlyLeafNodes); anExp.More(); anExp.Next())
    {
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(anExp.Current().RefLabel);
      for (TopExp_Explorer aFaceIt(aShape, TopAbs_FACE); aFaceIt.More(); aFaceIt.Next())
      {
        TopLoc_Location aLoc;
        if (!BRep_Tool::Triangulation(TopoDS::Face(aFaceIt.Current()), aLoc).IsNull())
          ++aCount;
      }
    }
    return aCount;
  }

  quorvane::handle<TDocStd_Document> reopen(const quorvane::handle<TDocStd_Application>& theApp,
                                            const TCollection_ExtendedString& thePath)
  {
    quorvane::handle<TDocStd_Document> aDoc;
    EXPECT_EQ(theApp->Open(thePath, aDoc), PCDM_RS_OK);
    return aDoc;
  }
}

TEST(CustomBinXCAFTest, ApplicationDefinesTheProgramsDrivers)
{
  const quorvane::handle<TDocStd_Application> anApp = ZelDocument::CreateXCAFApp();
  TColStd_SequenceOfAsciiString aReading, aWriting;
  anApp->ReadingFormats(aReading);
  anApp->WritingFormats(aWriting);
  const char* anExpected[] = {"BinTree", "XmlTree", "XmlXCAF", "BinXCAF"};
  ASSERT_EQ(aReading.Length(), 4);
  ASSERT_EQ(aWriting.Length(), 4);
  for (int anIndex = 1; anIndex <= 4; ++anIndex)
  {
    EXPECT_EQ(aReading.Value(anIndex), anExpected[anIndex - 1]);
    EXPECT_EQ(aWriting.Value(anIndex), anExpected[anIndex - 1]);
  }
  EXPECT_STREQ(anApp->ReaderFromFormat("BinXCAF")->DynamicType()->Name(), "CustomBinXCAFRetrievalDriver");
  EXPECT_STREQ(anApp->WriterFromFormat("BinXCAF")->DynamicType()->Name(), "CustomBinXCAFStorageDriver");
  EXPECT_TRUE(anApp->ReaderFromFormat("BinXCAF")->IsKind(QRV_TYPE(BinXCAFDrivers_DocumentRetrievalDriver)));
}

// One test, because the option is process-wide: undeclared first, then Off and On.
TEST(CustomBinXCAFTest, SavingWithAndWithoutTriangles)
{
  TempDir aDir;
  TwoLevelAssembly a;
  TDataStd_Name::Set(a.Top, "top");
  const quorvane::handle<TDocStd_Application>& anApp = a.Doc->Application();
  ASSERT_EQ(nbMeshedFaces(a.Doc->Document()), 5);

  struct Step
  {
    const char* Name;
    int Option; // -1: not declared
    bool TrianglesBack;
  };
  const Step aSteps[] = {
    {"option not declared yet: on by default", -1, true},
    {"off", 0, false},
    {"on again through the same writer", 1, true},
    {"off again", 0, false},
  };
  int anIndex = 0;
  for (const Step& aStep : aSteps)
  {
    SCOPED_TRACE(aStep.Name);
    if (aStep.Option >= 0)
    {
      declareTrianglesOption();
      ASSERT_TRUE(Interface_Static::SetIVal("write.xbf.triangles", aStep.Option));
    }
    else if (Interface_Static::IsPresent("write.xbf.triangles"))
    {
      GTEST_SKIP() << "the option was declared before this test";
    }
    const TCollection_ExtendedString aPath = aDir.File(("doc" + std::to_string(anIndex++) + ".xbf").c_str());
    ASSERT_EQ(anApp->SaveAs(a.Doc->Document(), aPath), PCDM_SS_OK);

    const quorvane::handle<TDocStd_Document> aBack = reopen(anApp, aPath);
    ASSERT_FALSE(aBack.IsNull());
    EXPECT_EQ(TCollection_AsciiString(aBack->StorageFormat()), "BinXCAF");
    // The structure comes back either way; the meshes only with the switch on.
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(aBack->Main())->GetFreeShapes(aFree);
    ASSERT_EQ(aFree.Length(), 1);
    EXPECT_EQ(ZelDocument::ReadNameAttribute(aFree.First()), "top");
    int aNbLeaves = 0;
    for (ZelDocumentExplorer anExp(aBack, aFree, ZelDocumentExplorer::OnlyLeafNodes); anExp.More(); anExp.Next())
      ++aNbLeaves;
    EXPECT_EQ(aNbLeaves, 5);
    EXPECT_EQ(nbMeshedFaces(aBack), aStep.TrianglesBack ? 5 : 0);
    anApp->Close(aBack);
  }
}

TEST(CustomBinXCAFTest, ReadingTwoFilesKeepsNoShapesOfTheFirst)
{
  TempDir aDir;
  const quorvane::handle<TDocStd_Application> anApp = new ZelDocumentApplication();
  const quorvane::handle<ProbedRetrievalDriver> aReader = new ProbedRetrievalDriver();
  anApp->DefineFormat("BinXCAF", "Binary XCAF Document", "xbf", aReader, new CustomBinXCAFStorageDriver());

  TwoLevelAssembly aFirst(anApp);
  const quorvane::handle<ZelDocument> aSecond = new ZelDocument(anApp);
  XCAFDoc_DocumentTool::ShapeTool(aSecond->Document()->Main())->AddShape(MeshFace(3.0f), false);
  ASSERT_EQ(anApp->SaveAs(aFirst.Doc->Document(), aDir.File("first.xbf")), PCDM_SS_OK);
  ASSERT_EQ(anApp->SaveAs(aSecond->Document(), aDir.File("second.xbf")), PCDM_SS_OK);

  const quorvane::handle<TDocStd_Document> aBack1 = reopen(anApp, aDir.File("first.xbf"));
  ASSERT_TRUE(aReader->HasTable());
  EXPECT_EQ(aReader->NbKeptShapes(), 0);
  const quorvane::handle<TDocStd_Document> aBack2 = reopen(anApp, aDir.File("second.xbf"));
  EXPECT_EQ(aReader->NbKeptShapes(), 0);
  ASSERT_FALSE(aBack1.IsNull());
  ASSERT_FALSE(aBack2.IsNull());
  TDF_LabelSequence aFree1, aFree2;
  XCAFDoc_DocumentTool::ShapeTool(aBack1->Main())->GetFreeShapes(aFree1);
  XCAFDoc_DocumentTool::ShapeTool(aBack2->Main())->GetFreeShapes(aFree2);
  EXPECT_EQ(aFree1.Length(), 1);
  ASSERT_EQ(aFree2.Length(), 1);
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsAssembly(aFree2.First()));
}

TEST(CustomBinXCAFTest, TableWithoutNamedShapeDriverWarns)
{
  const quorvane::handle<Recorder> aRecorder = new Recorder();
  Message::DefaultMessenger()->AddPrinter(aRecorder);
  CustomBinXCAFStorageDriver::SetWithTriangles(nullptr);
  EXPECT_TRUE(aRecorder->myTexts.empty());
  CustomBinXCAFStorageDriver::SetWithTriangles(new BinMDF_ADriverTable());
  Message::DefaultMessenger()->RemovePrinter(aRecorder);
  ASSERT_EQ(aRecorder->myTexts.size(), 1u);
  EXPECT_EQ(aRecorder->myTexts[0], "Internal Error - TNaming_NamedShape is not found!");
  EXPECT_EQ(aRecorder->myGravities[0], Message_Warning);
}
