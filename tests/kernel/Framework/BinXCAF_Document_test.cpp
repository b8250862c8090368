#include "Storage_TestDocument.hxx"

#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>
#include <BinXCAFDrivers.hxx>
#include <BinXCAFDrivers_DocumentRetrievalDriver.hxx>
#include <BinXCAFDrivers_DocumentStorageDriver.hxx>
#include <Storage_Data.hxx>
#include <XCAFApp_Application.hxx>

#include <sstream>

using namespace BRepTools_TestShapes;

namespace
{
  //! A storage driver that takes the write-triangles switch from a
  //! variable at every save, as the program's own driver does.
  class SwitchedStorageDriver : public BinXCAFDrivers_DocumentStorageDriver
  {
  public:
    explicit SwitchedStorageDriver(const bool& theWithTriangles) : myWithTriangles(theWithTriangles) {}

    void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream) override
    {
      apply(myDrivers);
      BinXCAFDrivers_DocumentStorageDriver::Write(theDocument, theOStream);
    }

    quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override
    {
      const quorvane::handle<BinMDF_ADriverTable> aTable = BinXCAFDrivers_DocumentStorageDriver::AttributeDrivers(theMessenger);
      apply(aTable);
      return aTable;
    }

  private:
    void apply(const quorvane::handle<BinMDF_ADriverTable>& theTable) const
    {
      if (const quorvane::handle<BinMNaming_NamedShapeDriver> aDriver = BinMNaming::NamedShapeDriver(theTable))
        aDriver->WithTriangles(myWithTriangles);
    }

    const bool& myWithTriangles;
  };

  //! An application of the test's own, so that formats defined on it stay local.
  class TestApplication : public XCAFApp_Application
  {
  };

  struct Fixture
  {
    quorvane::handle<XCAFApp_Application> App = new TestApplication();
    Fixture() { BinXCAFDrivers::DefineFormat(App); }

    quorvane::handle<TDocStd_Document> NewDocument()
    {
      quorvane::handle<TDocStd_Document> aDocument;
      App->NewDocument("BinXCAF", aDocument);
      return aDocument;
    }

    std::string Save(const quorvane::handle<TDocStd_Document>& theDocument)
    {
      std::ostringstream aStream;
      TCollection_ExtendedString aMessage;
      EXPECT_EQ(PCDM_SS_OK, App->SaveAs(theDocument, aStream, aMessage)) << TCollection_AsciiString(aMessage);
      return aStream.str();
    }

    quorvane::handle<TDocStd_Document> Open(const std::string& theData, PCDM_ReaderStatus& theStatus)
    {
      std::istringstream aStream(theData);
      quorvane::handle<TDocStd_Document> aDocument;
      theStatus = App->Open(aStream, aDocument);
      return aDocument;
    }
  };

  //! A face with a triangulation of one triangle, as the only free shape.
  quorvane::handle<TDocStd_Document> meshedFaceDocument(Fixture& theFixture)
  {
    const quorvane::handle<TDocStd_Document> aDocument = theFixture.NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(MeshedBox(), Standard_False);
    return aDocument;
  }

  int nbTriangulatedFaces(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aFree);
    int aCount = 0;
    for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aFree(1)), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      aCount += BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
  }

  //! Reads theData with a fresh XBF reader; the status and the failure messages.
  PCDM_ReaderStatus readDirectly(const std::string& theData, int& theNbFails)
  {
    FailCounter aFails;
    quorvane::handle<BinXCAFDrivers_DocumentRetrievalDriver> aReader = new BinXCAFDrivers_DocumentRetrievalDriver();
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    std::istringstream aStream(theData);
    aReader->Read(aStream, new Storage_Data(), aDocument, nullptr);
    theNbFails = aFails.NbFails();
    return aReader->GetStatus();
  }
}

TEST(BinXCAFDocument, RoundTripKeepsEveryAttributeKind)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  Storage_TestDocument::Fill(aDocument);
  const std::string aData = aFixture.Save(aDocument);
  EXPECT_EQ(0u, aData.rfind("BINFILE", 0));
  // The document holds an attribute of every kind the format has a driver for.
  const quorvane::handle<BinMDF_ADriverTable> aTable = BinXCAFDrivers::AttributeDrivers(nullptr);
  for (BinMDF_ADriverTable::TypeADriverMap::Iterator anIter(aTable->GetDrivers()); anIter.More(); anIter.Next())
    EXPECT_NE(std::string::npos, aData.find(anIter.Value()->TypeName().ToCString())) << anIter.Value()->TypeName();

  PCDM_ReaderStatus aStatus = PCDM_RS_NoDocument;
  const quorvane::handle<TDocStd_Document> aRead = aFixture.Open(aData, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  EXPECT_EQ(TCollection_AsciiString("BinXCAF"), TCollection_AsciiString(aRead->StorageFormat()));
  Storage_TestDocument::Check(aDocument, aRead);

  // Every field of every attribute came back: the read document writes the
  // same bytes (no value in the document is a default one).
  EXPECT_EQ(aData, aFixture.Save(aRead));
}

TEST(BinXCAFDocument, GeometryRoundTripsExactly)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  const TopoDS_Shape aShape = GeometryShape();
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(aShape, Standard_False);
  const std::string aData = aFixture.Save(aDocument);

  PCDM_ReaderStatus aStatus = PCDM_RS_NoDocument;
  const quorvane::handle<TDocStd_Document> aRead = aFixture.Open(aData, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aRead->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  Comparator aComparator;
  aComparator.Compare(aShape, XCAFDoc_ShapeTool::GetShape(aFree(1)));
  EXPECT_EQ(EverySurface().size() + 3, aComparator.NbSurfaces());
  EXPECT_EQ(aData, aFixture.Save(aRead));
}

TEST(BinXCAFDocument, LayoutOneDocumentsStillOpen)
{
  Fixture aFixture;
  PCDM_ReaderStatus aStatus = PCDM_RS_NoDocument;
  const quorvane::handle<TDocStd_Document> aRead =
    aFixture.Open(FileBytes(std::filesystem::path(ZELVORA_TEST_DATA) / "format1" / "assembly.xbf"), aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aRead->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  Comparator().Compare(Assembly(), XCAFDoc_ShapeTool::GetShape(aFree(1)));
}

TEST(BinXCAFDocument, WriteTrianglesSwitchDecidesAtEverySave)
{
  Fixture aFixture;
  bool isWithTriangles = false;
  aFixture.App->DefineFormat("BinXCAF", "Binary XCAF Document", "xbf", new BinXCAFDrivers_DocumentRetrievalDriver(),
                             new SwitchedStorageDriver(isWithTriangles));
  const quorvane::handle<TDocStd_Document> aDocument = meshedFaceDocument(aFixture);
  const std::string aWithout = aFixture.Save(aDocument);
  isWithTriangles = true;
  const std::string aWith = aFixture.Save(aDocument);
  isWithTriangles = false;
  EXPECT_EQ(aWithout, aFixture.Save(aDocument));

  PCDM_ReaderStatus aStatus = PCDM_RS_NoDocument;
  const quorvane::handle<TDocStd_Document> aReadWithout = aFixture.Open(aWithout, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  EXPECT_EQ(0, nbTriangulatedFaces(aReadWithout));
  const quorvane::handle<TDocStd_Document> aReadWith = aFixture.Open(aWith, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  EXPECT_EQ(6, nbTriangulatedFaces(aReadWith));
  EXPECT_LT(aWithout.size(), aWith.size());
}

TEST(BinXCAFDocument, ReaderKeepsShapesUntilClearedAndReadsAgain)
{
  Fixture aFixture;
  const std::string aFirst = aFixture.Save(meshedFaceDocument(aFixture));
  const quorvane::handle<TDocStd_Document> anOther = aFixture.NewDocument();
  XCAFDoc_DocumentTool::ShapeTool(anOther->Main())->AddShape(Assembly(), Standard_False);
  const std::string aSecond = aFixture.Save(anOther);

  const quorvane::handle<BinXCAFDrivers_DocumentRetrievalDriver> aReader =
    quorvane::handle<BinXCAFDrivers_DocumentRetrievalDriver>::DownCast(aFixture.App->ReaderFromFormat("BinXCAF"));
  ASSERT_FALSE(aReader.IsNull());
  PCDM_ReaderStatus aStatus = PCDM_RS_NoDocument;
  const quorvane::handle<TDocStd_Document> aReadFirst = aFixture.Open(aFirst, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  const quorvane::handle<TDocStd_Document> aReadSecond = aFixture.Open(aSecond, aStatus);
  ASSERT_EQ(PCDM_RS_OK, aStatus);
  aReader->Clear();

  // Each document has its own shapes, whole after the reader let them go.
  EXPECT_EQ(6, nbTriangulatedFaces(aReadFirst));
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aReadSecond->Main())->GetFreeShapes(aFree);
  Comparator().Compare(Assembly(), XCAFDoc_ShapeTool::GetShape(aFree(1)));
}

TEST(BinXCAFDocument, EveryTruncationFailsWithAMessage)
{
  Fixture aFixture;
  const std::string aData = aFixture.Save(meshedFaceDocument(aFixture));
  int aNbFails = 0;
  ASSERT_EQ(PCDM_RS_OK, readDirectly(aData, aNbFails));
  for (size_t aLength = 0; aLength < aData.size(); aLength += aLength < 4096 ? 1 : 7)
  {
    EXPECT_EQ(PCDM_RS_FormatFailure, readDirectly(aData.substr(0, aLength), aNbFails)) << "length " << aLength;
    ASSERT_EQ(1, aNbFails) << "length " << aLength;
  }
}

TEST(BinXCAFDocument, CorruptedCountsAndIndicesFail)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = meshedFaceDocument(aFixture);
  TDataStd_Integer::Set(aDocument->Main(), 5);
  const std::string aBase = aFixture.Save(aDocument);
  struct Case
  {
    const char* Name;
    const char* After;  //!< the bytes the patched integer follows
    size_t Offset;
    std::int32_t Value;
    PCDM_ReaderStatus Status;
  };
  const Case aCases[] = {
    {"huge_label_count", "Labels\n", 0, 0x7FFFFFFF, PCDM_RS_FormatFailure},
    {"negative_label_count", "Labels\n", 0, -3, PCDM_RS_FormatFailure},
    {"first_label_not_root", "Labels\n", 4, 2, PCDM_RS_FormatFailure},
    {"huge_type_count", "Types\n", 0, 0x10000000, PCDM_RS_FormatFailure},
    {"huge_type_name", "Types\n", 4, 0x7FFFFFF0, PCDM_RS_FormatFailure},
    {"huge_triangulation", "Triangulations\n", 4, 0x7FFFFFF0, PCDM_RS_FormatFailure},
    {"unknown_layout", "BinXCAF", 0, 99, PCDM_RS_NoVersion},
    {"future_document_version", "BinXCAF", 4, 1000, PCDM_RS_NoVersion},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aData = aBase;
    const size_t aPos = aData.find(aCase.After);
    ASSERT_NE(std::string::npos, aPos);
    std::memcpy(&aData[aPos + std::strlen(aCase.After) + aCase.Offset], &aCase.Value, 4);
    int aNbFails = 0;
    EXPECT_EQ(aCase.Status, readDirectly(aData, aNbFails));
    EXPECT_EQ(1, aNbFails);
  }
}

TEST(BinXCAFDocument, CorpusOfBrokenFilesFails)
{
  const std::vector<std::filesystem::path> aFiles = CorpusFiles("xbf");
  EXPECT_FALSE(aFiles.empty());
  for (const std::filesystem::path& aFile : aFiles)
  {
    SCOPED_TRACE(aFile.string());
    int aNbFails = 0;
    EXPECT_NE(PCDM_RS_OK, readDirectly(FileBytes(aFile), aNbFails));
    EXPECT_EQ(1, aNbFails);
  }
}
