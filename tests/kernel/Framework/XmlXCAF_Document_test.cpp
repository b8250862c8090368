#include "Storage_TestDocument.hxx"

#include <BinXCAFDrivers.hxx>
#include <Storage_Data.hxx>
#include <XCAFApp_Application.hxx>
#include <XmlObjMgt.hxx>
#include <XmlXCAFDrivers.hxx>
#include <XmlXCAFDrivers_DocumentRetrievalDriver.hxx>

#include <sstream>

using namespace BRepTools_TestShapes;

namespace
{
  class TestApplication : public XCAFApp_Application
  {
  };

  struct Fixture
  {
    quorvane::handle<XCAFApp_Application> App = new TestApplication();
    Fixture()
    {
      BinXCAFDrivers::DefineFormat(App);
      XmlXCAFDrivers::DefineFormat(App);
    }

    quorvane::handle<TDocStd_Document> NewDocument()
    {
      quorvane::handle<TDocStd_Document> aDocument;
      App->NewDocument("XmlXCAF", aDocument);
      return aDocument;
    }

    std::string Save(const quorvane::handle<TDocStd_Document>& theDocument, const char* theFormat)
    {
      theDocument->ChangeStorageFormat(theFormat);
      std::ostringstream aStream;
      TCollection_ExtendedString aMessage;
      EXPECT_EQ(PCDM_SS_OK, App->SaveAs(theDocument, aStream, aMessage)) << TCollection_AsciiString(aMessage);
      return aStream.str();
    }

    quorvane::handle<TDocStd_Document> Open(const std::string& theData)
    {
      std::istringstream aStream(theData);
      quorvane::handle<TDocStd_Document> aDocument;
      EXPECT_EQ(PCDM_RS_OK, App->Open(aStream, aDocument));
      return aDocument;
    }
  };

  PCDM_ReaderStatus readDirectly(const std::string& theData, int& theNbFails, std::string& theMessage)
  {
    FailCounter aFails;
    quorvane::handle<XmlXCAFDrivers_DocumentRetrievalDriver> aReader = new XmlXCAFDrivers_DocumentRetrievalDriver();
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("XmlXCAF");
    std::istringstream aStream(theData);
    aReader->Read(aStream, new Storage_Data(), aDocument, nullptr);
    theNbFails = aFails.NbFails();
    theMessage = aFails.Last();
    return aReader->GetStatus();
  }

  const char* const THE_HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"XmlXCAF\"";
}

TEST(XmlXCAFDocument, RoundTripKeepsEveryAttributeKind)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  Storage_TestDocument::Fill(aDocument);
  const std::string aText = aFixture.Save(aDocument, "XmlXCAF");
  EXPECT_EQ(0u, aText.rfind(THE_HEAD, 0)) << aText.substr(0, 120);

  const quorvane::handle<TDocStd_Document> aRead = aFixture.Open(aText);
  ASSERT_FALSE(aRead.IsNull());
  EXPECT_EQ(TCollection_AsciiString("XmlXCAF"), TCollection_AsciiString(aRead->StorageFormat()));
  Storage_TestDocument::Check(aDocument, aRead);
  EXPECT_EQ(aText, aFixture.Save(aRead, "XmlXCAF"));

  // The XML document kept everything the binary one does: both give the same XBF.
  EXPECT_EQ(aFixture.Save(aDocument, "BinXCAF"), aFixture.Save(aRead, "BinXCAF"));
}

TEST(XmlXCAFDocument, GeometryRoundTripsExactly)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  const TopoDS_Shape aShape = GeometryShape();
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(aShape, Standard_False);
  const std::string aText = aFixture.Save(aDocument, "XmlXCAF");
  EXPECT_NE(std::string::npos, aText.find("layout=\"2\""));

  const quorvane::handle<TDocStd_Document> aRead = aFixture.Open(aText);
  ASSERT_FALSE(aRead.IsNull());
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aRead->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  Comparator aComparator;
  aComparator.Compare(aShape, XCAFDoc_ShapeTool::GetShape(aFree(1)));
  EXPECT_EQ(EveryCurve().size() + 2, aComparator.NbCurves());
  EXPECT_EQ(aText, aFixture.Save(aRead, "XmlXCAF"));
  // The binary document of what was read is the binary document of the original.
  EXPECT_EQ(aFixture.Save(aDocument, "BinXCAF"), aFixture.Save(aRead, "BinXCAF"));
}

TEST(XmlXCAFDocument, LayoutOneDocumentsStillOpen)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aRead =
    aFixture.Open(FileBytes(std::filesystem::path(ZELVORA_TEST_DATA) / "format1" / "assembly.xml"));
  ASSERT_FALSE(aRead.IsNull());
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aRead->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  Comparator().Compare(Assembly(), XCAFDoc_ShapeTool::GetShape(aFree(1)));
}

TEST(XmlXCAFDocument, OlderStorageVersionIsWrittenAndReadBack)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(MeshedBox(), Standard_False);
  aDocument->ChangeStorageFormatVersion(7);
  const std::string aText = aFixture.Save(aDocument, "XmlXCAF");
  EXPECT_NE(std::string::npos, aText.find("version=\"7\""));
  const quorvane::handle<TDocStd_Document> aRead = aFixture.Open(aText);
  ASSERT_FALSE(aRead.IsNull());
  EXPECT_EQ(7, aRead->StorageFormatVersion());
}

TEST(XmlXCAFDocument, EveryTruncationFailsWithAMessage)
{
  Fixture aFixture;
  const quorvane::handle<TDocStd_Document> aDocument = aFixture.NewDocument();
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(MeshedBox(), Standard_False);
  const std::string aText = aFixture.Save(aDocument, "XmlXCAF");
  const size_t aMustFail = aText.rfind("</document>") + std::strlen("</document>");
  int aNbFails = 0;
  std::string aMessage;
  ASSERT_EQ(PCDM_RS_OK, readDirectly(aText, aNbFails, aMessage));
  for (size_t aLength = 0; aLength < aMustFail; aLength += aLength < 4096 ? 1 : 5)
  {
    EXPECT_EQ(PCDM_RS_FormatFailure, readDirectly(aText.substr(0, aLength), aNbFails, aMessage)) << "length " << aLength;
    ASSERT_EQ(1, aNbFails) << "length " << aLength;
  }
}

TEST(XmlXCAFDocument, MalformedDocumentsFailWithTheirReason)
{
  const std::string aBase = std::string(THE_HEAD)
                          + " layout=\"1\" version=\"8\">\n"
                            "  <labels>\n"
                            "    <label father=\"-1\" tag=\"0\"/>\n"
                            "    <label father=\"0\" tag=\"1\">\n"
                            "      <TDataStd_Name id=\"2a96b608-ec8b-11d0-bee7-080009dc3333\" value=\"a &amp; b\"/>\n"
                            "      <TDataStd_RealArray id=\"2a96b61e-ec8b-11d0-bee7-080009dc3333\" delta=\"0\">"
                            "<values lower=\"1\">1 2.5</values></TDataStd_RealArray>\n"
                            "      <TDF_Reference origin=\"0:1\"/>\n"
                            "    </label>\n"
                            "  </labels>\n"
                            "</document>\n";
  struct Case
  {
    const char* Name;
    const char* From;
    const char* To;
    const char* Reason; //!< null for a valid document
  };
  const Case aCases[] = {
    {"valid", "", "", nullptr},
    {"document_type", "<document", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><document", "document type declarations"},
    {"mismatched_tag", "</labels>", "</label>", "mismatched end tag"},
    {"unknown_entity", "&amp;", "&bomb;", "unknown entity"},
    {"bad_character_reference", "&amp;", "&#x110000;", "invalid character reference"},
    {"null_character_reference", "&amp;", "&#0;", "invalid character reference"},
    {"unquoted_attribute", "tag=\"0\"", "tag=0", "quoted value expected"},
    {"duplicate_attribute", "tag=\"0\"", "tag=\"0\" tag=\"0\"", "attribute given twice"},
    {"not_a_number", "1 2.5", "1 two", "invalid array items"},
    {"infinite_number", "1 2.5", "1 inf", "invalid array items"},
    {"missing_field", " value=\"a &amp; b\"", "", "missing field"},
    {"bad_guid", "2a96b608-ec8b-11d0-bee7-080009dc3333", "not-a-guid", "invalid GUID"},
    {"bad_flag", "delta=\"0\"", "delta=\"2\"", "flag other than 0 or 1"},
    {"bad_entry", "origin=\"0:1\"", "origin=\"1:x\"", "invalid label entry"},
    {"root_not_first", "father=\"-1\"", "father=\"0\"", "the first label is not the root"},
    {"father_forward", "father=\"0\" tag=\"1\"", "father=\"7\" tag=\"1\"", "invalid label record"},
    {"label_twice", "  </labels>", "    <label father=\"0\" tag=\"1\"/>\n  </labels>", "label stored twice"},
    {"attribute_twice", "      <TDF_Reference", "      <TDataStd_Name id=\"2a96b608-ec8b-11d0-bee7-080009dc3333\" value=\"\"/>\n      <TDF_Reference",
     "attribute stored twice"},
    {"future_layout", "layout=\"1\"", "layout=\"3\"", "unknown version"},
    {"future_version", "version=\"8\"", "version=\"99\"", "unknown version"},
    {"no_format", " format=\"XmlXCAF\"", "", "not a document"},
    {"content_after_root", "</document>\n", "</document>\n<extra/>", "content after the document element"},
    {"shapes_without_sign", "  <labels>", "  <shapes>Locations 1</shapes>\n  <labels>", "count larger than the data left"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aData = aBase;
    const size_t aPos = aData.find(aCase.From);
    ASSERT_NE(std::string::npos, aPos);
    aData.replace(aPos, std::strlen(aCase.From), aCase.To);
    int aNbFails = 0;
    std::string aMessage;
    const PCDM_ReaderStatus aStatus = readDirectly(aData, aNbFails, aMessage);
    if (aCase.Reason == nullptr)
    {
      EXPECT_EQ(PCDM_RS_OK, aStatus) << aMessage;
      continue;
    }
    EXPECT_NE(PCDM_RS_OK, aStatus);
    EXPECT_EQ(1, aNbFails);
    EXPECT_NE(std::string::npos, aMessage.find(aCase.Reason)) << aMessage;
  }
}

TEST(XmlXCAFDocument, DeepNestingIsRefused)
{
  std::string aData = std::string(THE_HEAD) + " layout=\"1\" version=\"8\">";
  for (int i = 0; i < 100000; ++i)
    aData += "<a>";
  int aNbFails = 0;
  std::string aMessage;
  EXPECT_EQ(PCDM_RS_FormatFailure, readDirectly(aData, aNbFails, aMessage));
  EXPECT_NE(std::string::npos, aMessage.find("nested too deep")) << aMessage;
}

TEST(XmlXCAFDocument, CorpusOfBrokenFilesFails)
{
  const std::vector<std::filesystem::path> aFiles = CorpusFiles("xmlxcaf");
  EXPECT_FALSE(aFiles.empty());
  for (const std::filesystem::path& aFile : aFiles)
  {
    SCOPED_TRACE(aFile.string());
    int aNbFails = 0;
    std::string aMessage;
    EXPECT_NE(PCDM_RS_OK, readDirectly(FileBytes(aFile), aNbFails, aMessage));
    EXPECT_EQ(1, aNbFails);
  }
}

TEST(XmlObjMgtParser, EscapedTextReadsBack)
{
  const struct
  {
    const char* Name;
    const char* Text;
  } aCases[] = {{"markup", "<a href=\"x\">&amp;'</a>"},
                {"line_ends_and_tabs", "one\ntwo\r\nthree\tfour"},
                {"utf8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                {"entity_text", "&lt;&#65;"}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    XmlObjMgt_Element anElement("e");
    anElement.SetAttribute("v", aCase.Text);
    anElement.AddChild("t").ChangeText() = aCase.Text;
    std::string aXml;
    XmlObjMgt::Write(anElement, aXml);
    XmlObjMgt_Element aRead;
    std::string anError;
    ASSERT_TRUE(XmlObjMgt::Parse(aXml.data(), aXml.size(), aRead, anError)) << anError;
    ASSERT_NE(nullptr, aRead.Attribute("v"));
    EXPECT_EQ(aCase.Text, *aRead.Attribute("v"));
    ASSERT_NE(nullptr, aRead.Child("t"));
    // \r in text is written as a reference so it survives line-end handling.
    EXPECT_EQ(aCase.Text, aRead.Child("t")->Text());
  }

  XmlObjMgt_Element aRead;
  std::string anError;
  const std::string aMixed = "<?xml version=\"1.0\"?><!-- c --><r a='1'>x<![CDATA[<&>]]>&#x41;<?pi?><!-- c --></r>";
  ASSERT_TRUE(XmlObjMgt::Parse(aMixed.data(), aMixed.size(), aRead, anError)) << anError;
  EXPECT_EQ("x<&>A", aRead.Text());
  EXPECT_EQ("1", *aRead.Attribute("a"));
}
