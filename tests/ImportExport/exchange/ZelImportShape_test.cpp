#include "../ExchangeTestTools.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepTools.hxx>
#include <exchange/ZelImportShape.h>
#include <Tools.h>
#include <BinTools.hxx>
#include <RWMesh_CafReaderStatusEx.hxx>
#include <Interface_Static.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_RealArray.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cmath>

using namespace ExchangeTest;
using namespace ZelDocTest;

namespace
{
  //! Two triangle faces in one compound.
  TopoDS_Shape twoFaces()
  {
    TopoDS_Shape aSecond = PlainFace();
    aSecond.Move(Translation(5.0, 0.0, 0.0));
    return Compound({ PlainFace(), aSecond });
  }

  //! What the importer must leave untouched after a failure.
  struct DocState
  {
    int NbRoots = 0;
    std::vector<std::string> Names;
    int NbLights = 0;
    quorvane::handle<TDocStd_Document> XcafDoc;

    explicit DocState(const quorvane::handle<ZelDocument>& theDoc)
    : NbLights(theDoc->Lights().Length()),
      XcafDoc(theDoc->Document())
    {
      const TDF_LabelSequence aRoots = FreeShapes(theDoc);
      NbRoots = aRoots.Length();
      for (const TDF_Label& aRoot : aRoots)
        Names.push_back(Name(aRoot));
    }
    bool operator==(const DocState& theOther) const
    {
      return NbRoots == theOther.NbRoots && Names == theOther.Names && NbLights == theOther.NbLights
             && XcafDoc == theOther.XcafDoc;
    }
  };

  //! A document holding one named part.
  quorvane::handle<ZelDocument> docWithPart(const char* theName)
  {
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    SetName(AddShape(aDoc, PlainFace()), theName);
    return aDoc;
  }
}

TEST(ZelImportShape, BRepFilesAddOneNamedRootWithNamedSubShapes)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    const char* Name;
    FileFormat Format;
  } THE_ROWS[] = { { "text.brep", FileFormat_BREP }, { "binary.bbrep", FileFormat_BinBREP } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const TCollection_AsciiString aPath = aDir.File(aRow.Name);
    ASSERT_TRUE(aRow.Format == FileFormat_BREP ? BRepTools::Write(twoFaces(), aPath) : BinTools::Write(twoFaces(), aPath));

    // Into an empty document and into one that holds a part already.
    for (const bool isEmpty : { true, false })
    {
      const quorvane::handle<ZelDocument> aDoc = isEmpty ? EmptyDoc() : docWithPart("Existing");
      const int aNbBefore = FreeShapes(aDoc).Length();
      const MessageRecorder aRecorder;
      ASSERT_TRUE(Import(aDoc, aRow.Format, aPath));
      EXPECT_TRUE(aRecorder.Has(std::string("File ") + aPath.ToCString() + "\n[loaded in ", Message_Info));

      const TDF_LabelSequence aRoots = FreeShapes(aDoc);
      ASSERT_EQ(aNbBefore + 1, aRoots.Length());
      if (!isEmpty)
      {
        EXPECT_EQ("Existing", Name(aRoots.First()));
      }
      EXPECT_EQ(aRow.Name, Name(aRoots.Last()));
      EXPECT_EQ(2, NbFaces(XCAFDoc_ShapeTool::GetShape(aRoots.Last())));
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(aRoots.Last(), aComponents);
      ASSERT_EQ(2, aComponents.Length());
      for (const TDF_Label& aComponent : aComponents)
        EXPECT_FALSE(Name(aComponent).empty());
      EXPECT_NE(nullptr, aDoc->FileProps()->Seek(FileProperty::THE_FILENAME_ID));
    }
  }
}

TEST(ZelImportShape, BadFilesFailWithTheirMessageAndLeaveTheDocument)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aGood = aDir.File("good.brep");
  ASSERT_TRUE(BRepTools::Write(twoFaces(), aGood));
  const std::string aGoodBytes = ReadBytes(aGood);
  const TCollection_AsciiString aGoodXbf = aDir.File("good.xbf");
  ASSERT_TRUE(Export(docWithPart("Stored"), FileFormat_XBF, aGoodXbf));
  const std::string aXbfBytes = ReadBytes(aGoodXbf);

  const struct
  {
    const char* Name;
    FileFormat Format;
    std::string Bytes; //!< "<missing>" for no file at all
    const char* Message;
  } THE_ROWS[] = {
    { "missing.brep", FileFormat_BREP, "<missing>", "Error occurred reading BREP file!\n" },
    { "empty.brep", FileFormat_BREP, "", "Error occurred reading BREP file!\n" },
    { "truncated.brep", FileFormat_BREP, aGoodBytes.substr(0, aGoodBytes.size() / 2), "Error occurred reading BREP file!\n" },
    { "wrong.brep", FileFormat_BREP, "solid cube\nfacet normal 0 0 1\n", "Error occurred reading BREP file!\n" },
    { "missing.bbrep", FileFormat_BinBREP, "<missing>", "Error occurred reading BREP file!\n" },
    { "empty.bbrep", FileFormat_BinBREP, "", "Error occurred reading BREP file!\n" },
    { "text.bbrep", FileFormat_BinBREP, aGoodBytes, "Error occurred reading BREP file!\n" },
    { "missing.xbf", FileFormat_XBF, "<missing>", "Error occurred during BinXCAF import: " },
    { "empty.xbf", FileFormat_XBF, "", "Error occurred during BinXCAF import: " },
    { "truncated.xbf", FileFormat_XBF, aXbfBytes.substr(0, aXbfBytes.size() / 2), "Error occurred during BinXCAF import: " },
    { "wrong.xbf", FileFormat_XBF, aGoodBytes, "Error occurred during BinXCAF import: " },
    { "missing.xml", FileFormat_XmlXCAF, "<missing>", "Error occurred during XmlXCAF import: " },
    { "truncated.xml", FileFormat_XmlXCAF, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"XmlXCAF\"",
      "Error occurred during XmlXCAF import: " },
    { "missing.igs", FileFormat_IGES, "<missing>", "Error occurred reading IGES file!\n" },
    { "empty.igs", FileFormat_IGES, "", "Error occurred reading IGES file!\n" },
    { "wrong.igs", FileFormat_IGES, "some content\n", "Error occurred reading IGES file!\n" },
    { "truncated.igs", FileFormat_IGES,
      std::string(72, ' ') + "S      1\n1H,,1H;" + std::string(64, ' ') + "G      1\n", "Error occurred reading IGES file!\n" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const TCollection_AsciiString aPath = aDir.File(aRow.Name);
    if (aRow.Bytes != "<missing>")
      WriteText(aPath, aRow.Bytes);
    // Both an empty document (adopting road) and a filled one (merging road).
    for (const bool isEmpty : { true, false })
    {
      const quorvane::handle<ZelDocument> aDoc = isEmpty ? EmptyDoc() : docWithPart("Kept");
      const DocState aBefore(aDoc);
      const MessageRecorder aRecorder;
      EXPECT_FALSE(Import(aDoc, aRow.Format, aPath));
      EXPECT_TRUE(aRecorder.Has(aRow.Message, Message_Fail));
      EXPECT_TRUE(aRecorder.Contains(aPath.ToCString()));
      EXPECT_TRUE(aBefore == DocState(aDoc));
    }
  }
}

TEST(ZelImportShape, XbfIntoAnEmptyDocumentIsAdoptedThenFurtherOnesAreMerged)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    FileFormat Format;
    const char* Ext;
  } THE_ROWS[] = { { FileFormat_XBF, ".xbf" }, { FileFormat_XmlXCAF, ".xml" } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Ext);
    const TCollection_AsciiString aFirst = aDir.File(std::string("first") + aRow.Ext);
    const TCollection_AsciiString aSecond = aDir.File(std::string("second") + aRow.Ext);
    const quorvane::handle<ZelDocument> aSource = docWithPart("Alpha");
    XCAFDoc_DocumentTool::ColorTool(aSource->Document()->Main())
      ->SetColor(FreeShapes(aSource).First(), Quantity_Color(0.2, 0.4, 0.6, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    ASSERT_TRUE(Export(aSource, aRow.Format, aFirst));
    ASSERT_TRUE(Export(docWithPart("Beta"), aRow.Format, aSecond));

    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const quorvane::handle<TDocStd_Document> anInitial = aDoc->Document();
    ASSERT_TRUE(Import(aDoc, aRow.Format, aFirst));
    EXPECT_NE(anInitial, aDoc->Document());
    const quorvane::handle<TDocStd_Document> anAdopted = aDoc->Document();
    ASSERT_EQ(1, FreeShapes(aDoc).Length());
    EXPECT_EQ("Alpha", Name(FreeShapes(aDoc).First()));
    // Colours of a current document are not converted again.
    Quantity_Color aColor;
    ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(anAdopted->Main())
                  ->GetColor(FreeShapes(aDoc).First(), XCAFDoc_ColorSurf, aColor));
    EXPECT_NEAR(0.4, aColor.Green(), 1e-6);

    ASSERT_TRUE(Import(aDoc, aRow.Format, aSecond));
    EXPECT_EQ(anAdopted, aDoc->Document());
    const TDF_LabelSequence aRoots = FreeShapes(aDoc);
    ASSERT_EQ(2, aRoots.Length());
    EXPECT_EQ("Alpha", Name(aRoots.Value(1)));
    EXPECT_EQ("Beta", Name(aRoots.Value(2)));
  }
}

TEST(ZelImportShape, StoredLightsBecomeOneConfiguration)
{
  InitStaticOnce();
  const double THE_PI_F = 3.1415927;
  //                      type headl  r    g    b    position   direction   c    l    angle conc int  smooth
  const std::vector<double> aSpot = { 3, 1, 2, 0, 0, 1, 2, 3, 0, 0, -2, 1, 0, 0.5, 0.5, 2, 0.1 };
  const struct
  {
    const char* Name;
    std::vector<double> Values;
    const char* Warning; //!< nullptr when the light is accepted
  } THE_ROWS[] = {
    { "ambient", { 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0 }, nullptr },
    { "directional", { 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, -1, 1, 0, 0, 0, 1, 0.2 }, nullptr },
    { "spot", aSpot, nullptr },
    { "16 values", std::vector<double>(aSpot.begin(), aSpot.end() - 1), "Warning - skipping light of unknown type" },
    { "type 5", { 5, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0 }, "Warning - skipping light of unknown type5" },
    { "type -1", { -1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0 }, "Warning - skipping light of unknown type-1" },
    { "directional, no direction", { 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0 },
      "Warning - skipping invalid light, wrong direction" },
    { "directional, smoothness", { 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1.6 },
      "Warning - skipping invalid light, wrong smoothness angle" },
    { "positional, no attenuation", { 2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0 },
      "Warning - skipping invalid light, wrong attenuation coefficients" },
    { "positional, radius", { 2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, -1 },
      "Warning - skipping invalid light, wrong smoothness radius" },
    { "spot, angle 0", { 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, -1, 1, 0, 0, 0.5, 1, 0 },
      "Warning - skipping invalid light, wrong spot angle" },
    { "spot, angle pi", { 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, -1, 1, 0, THE_PI_F, 0.5, 1, 0 },
      "Warning - skipping invalid light, wrong spot angle" },
    { "spot, concentration", { 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, -1, 1, 0, 0.5, 1.5, 1, 0 },
      "Warning - skipping invalid light, wrong spot concentration" },
  };

  const TempDir aDir;
  const TCollection_AsciiString aBrep = aDir.File("part.brep");
  ASSERT_TRUE(BRepTools::Write(PlainFace(), aBrep));
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    // The record sits in the document that the import reads into.
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    TDF_Label aLightsLabel;
    TDF_Tool::Label(aDoc->Document()->GetData(), "0:1:6:1", aLightsLabel, true);
    const TDF_Label aRecordLabel = aLightsLabel.FindChild(1, true);
    const quorvane::handle<TDataStd_RealArray> anArray =
      TDataStd_RealArray::Set(aRecordLabel, 1, int(aRow.Values.size()));
    for (size_t anIndex = 0; anIndex < aRow.Values.size(); ++anIndex)
      anArray->SetValue(int(anIndex) + 1, aRow.Values[anIndex]);
    aLightsLabel.FindChild(2, true); // a child without a record is skipped silently

    const MessageRecorder aRecorder;
    ASSERT_TRUE(Import(aDoc, FileFormat_BREP, aBrep));
    if (aRow.Warning == nullptr)
    {
      ASSERT_EQ(1, aDoc->Lights().Length());
      EXPECT_EQ(1, aDoc->Lights().First()->Lights.Extent());
      EXPECT_TRUE(aDoc->Lights().First()->Name.IsEmpty());
      EXPECT_TRUE(aRecorder.Has("Imported light source ", Message_Trace));
      EXPECT_EQ(0, aRecorder.NbOf(Message_Warning));
    }
    else
    {
      EXPECT_EQ(0, aDoc->Lights().Length());
      EXPECT_TRUE(aRecorder.Has(aRow.Warning, Message_Warning));
      ASSERT_EQ(1, aRecorder.NbOf(Message_Warning));
      const auto aWarning = std::find(aRecorder.Gravities().begin(), aRecorder.Gravities().end(), Message_Warning);
      EXPECT_EQ(aRow.Warning, aRecorder.Texts()[size_t(aWarning - aRecorder.Gravities().begin())]);
    }
  }
}

TEST(ZelImportShape, SpotLightIsNormalised)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aBrep = aDir.File("part.brep");
  ASSERT_TRUE(BRepTools::Write(PlainFace(), aBrep));
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  TDF_Label aLightsLabel;
  TDF_Tool::Label(aDoc->Document()->GetData(), "0:1:6:1", aLightsLabel, true);
  const double THE_VALUES[17] = { 3, 1, 2, 0, 0, 1, 2, 3, 0, 0, -2, 1, 0.5, 0.5, 0.25, 2, 0.1 };
  const quorvane::handle<TDataStd_RealArray> anArray = TDataStd_RealArray::Set(aLightsLabel.FindChild(1, true), 0, 16);
  for (int anIndex = 0; anIndex < 17; ++anIndex)
    anArray->SetValue(anIndex, THE_VALUES[anIndex]);

  ASSERT_TRUE(Import(aDoc, FileFormat_BREP, aBrep));
  ASSERT_EQ(1, aDoc->Lights().Length());
  const quorvane::handle<Graphic3d_CLight> aLight = aDoc->Lights().First()->Lights.Value(1);
  EXPECT_EQ(Graphic3d_TOLS_SPOT, aLight->Type());
  EXPECT_TRUE(aLight->IsHeadlight());
  EXPECT_NEAR(1.0, aLight->Color().Red(), 1e-6); // colour longer than 1 is scaled down
  EXPECT_NEAR(-1.0, aLight->Direction().Z(), 1e-6);
  EXPECT_NEAR(3.0, aLight->Position().Z(), 1e-9);
  EXPECT_NEAR(0.5f, aLight->Angle(), 1e-6);
  EXPECT_NEAR(0.25f, aLight->Concentration(), 1e-6);
  EXPECT_NEAR(2.0f, aLight->Intensity(), 1e-6);
}

TEST(ZelImportShape, TranslatorFormatsFailNamingTheMissingTranslator)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    FileFormat Format;
    const char* Word;
    const char* File;
    bool IsMissing; // no translator: the reading names it
  } THE_ROWS[] = {
    { FileFormat_ACIS, "SAT", "part.sat", false },
    { FileFormat_BinACIS, "SAT", "part.sab", false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Word);
    const TCollection_AsciiString aPath = aDir.File(aRow.File);
    WriteText(aPath, "some content\n");
    const quorvane::handle<ZelDocument> aDoc = docWithPart("Kept");
    const DocState aBefore(aDoc);
    Interface_Static::SetIVal("read.maxprecision.mode", 0);
    Interface_Static::SetRVal("read.maxprecision.val", 0.25);
    XCAFDoc_ShapeTool::SetAutoNaming(true);

    const MessageRecorder aRecorder;
    EXPECT_FALSE(Import(aDoc, aRow.Format, aPath));
    EXPECT_EQ(aRow.IsMissing, aRecorder.Has(std::string(aRow.Word) + " import is not supported by this build", Message_Fail));
    EXPECT_TRUE(aRecorder.Has(std::string("Error occurred reading ") + aRow.Word + " file!\n" + aPath.ToCString(),
                              Message_Fail));
    EXPECT_TRUE(aBefore == DocState(aDoc));
    EXPECT_EQ(0, Interface_Static::IVal("read.maxprecision.mode"));
    EXPECT_DOUBLE_EQ(0.25, Interface_Static::RVal("read.maxprecision.val"));
    EXPECT_TRUE(XCAFDoc_ShapeTool::AutoNaming());
  }
  XCAFDoc_ShapeTool::SetAutoNaming(false);
}

TEST(ZelImportShape, StepFilesThatGiveNoShapeFailAndLeaveTheDocument)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aText = aDir.File("part.step");
  WriteText(aText, "some content\n");
  const struct
  {
    const char* Name;
    TCollection_AsciiString Path;
    const char* Message;
  } THE_ROWS[] = {
    { "no STEP file", aText, "Error occurred reading STEP file!\n" },
    // An analysis file: products without any geometry.
    { "no geometry", TCollection_AsciiString((std::string(ZELVORA_SAMPLES) + "/step/ATS1-out.stp").c_str()),
      "Error occurred transferring STEP file!\n" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<ZelDocument> aDoc = docWithPart("Kept");
    const DocState aBefore(aDoc);
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Import(aDoc, FileFormat_STEP, aRow.Path));
    EXPECT_TRUE(aRecorder.Has(std::string(aRow.Message) + aRow.Path.ToCString(), Message_Fail));
    EXPECT_FALSE(aRecorder.Has("STEP import is not supported by this build", Message_Fail));
    EXPECT_TRUE(aBefore == DocState(aDoc));
  }
}

// XT has its translator: bytes that are no XT file fail on reading and
// leave the document; the real sample adds its one part.
TEST(ZelImportShape, XtFilesReadOrFailAndLeaveTheDocument)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aText = aDir.File("part.x_t");
  WriteText(aText, "some content\n");
  {
    const quorvane::handle<ZelDocument> aDoc = docWithPart("Kept");
    const DocState aBefore(aDoc);
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Import(aDoc, FileFormat_XT, aText));
    EXPECT_TRUE(aRecorder.Has(std::string("Error occurred reading XT file!\n") + aText.ToCString(), Message_Fail));
    EXPECT_FALSE(aRecorder.Has("XT import is not supported by this build", Message_Fail));
    EXPECT_TRUE(aBefore == DocState(aDoc));
  }
  const TCollection_AsciiString aNut((std::string(ZELVORA_SAMPLES) + "/parasolid/nut.x_t").c_str());
  const quorvane::handle<ZelDocument> aDoc = docWithPart("Kept");
  ASSERT_TRUE(Import(aDoc, FileFormat_XT, aNut));
  const TDF_LabelSequence aRoots = FreeShapes(aDoc);
  ASSERT_EQ(2, aRoots.Length());
  EXPECT_EQ(4, NbFaces(XCAFDoc_ShapeTool::GetShape(aRoots.Value(2))));
}

TEST(ZelImportShape, HeaderOnlyReadingIsRefused)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aBrep = aDir.File("part.brep");
  ASSERT_TRUE(BRepTools::Write(PlainFace(), aBrep));
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const quorvane::handle<ZelImport> aReader =
    ZelImportExport::NewImportTool(FileFormat_BREP, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
  EXPECT_FALSE(aReader->ProbeHeader(aBrep));
  EXPECT_EQ(0, FreeShapes(aDoc).Length());
}

// DXF drawings open through their translator: the sample's two lines add a
// free shape; bytes that are no drawing leave the document as it was.
TEST(ZelImportShape, DxfDrawingsOpenAndOthersFailCleanly)
{
  InitStaticOnce();
  const std::filesystem::path aSample = std::filesystem::path(ZELVORA_SAMPLES) / "dxf/ASCII_R12.dxf";
  const TCollection_AsciiString aSampleText(aSample.string().c_str());
  EXPECT_EQ(FileFormat_DXF, Tools::FormatFromFileContent(aSampleText) != FileFormat_UNKNOWN
                              ? Tools::FormatFromFileContent(aSampleText)
                              : Tools::FormatFromFileExtension(aSampleText));
  {
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const MessageRecorder aRecorder;
    EXPECT_TRUE(Import(aDoc, FileFormat_DXF, aSampleText));
    EXPECT_FALSE(aRecorder.Has("DXF import is not supported by this build", Message_Fail));
    EXPECT_EQ(1, FreeShapes(aDoc).Length());
  }
  {
    // a drawing holding nothing to import: the import fails and says so, the document stays empty
    const TCollection_AsciiString anEmptyPath(
      (std::filesystem::path(ZELVORA_SAMPLES) / "dxf/Minimal_DXF_AC1009.dxf").string().c_str());
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Import(aDoc, FileFormat_DXF, anEmptyPath));
    EXPECT_TRUE(aRecorder.Has(std::string("Error occurred transferring DXF file!\n") + anEmptyPath.ToCString(), Message_Fail));
    EXPECT_EQ(0, FreeShapes(aDoc).Length());
  }
  const TempDir aDir;
  const TCollection_AsciiString aPath = aDir.File("part.dxf");
  WriteText(aPath, "some content\n");
  const quorvane::handle<ZelDocument> aDoc = docWithPart("Kept");
  const DocState aBefore(aDoc);
  const MessageRecorder aRecorder;
  EXPECT_FALSE(Import(aDoc, FileFormat_DXF, aPath));
  EXPECT_TRUE(aRecorder.Has(std::string("Error occurred transferring DXF file!\n") + aPath.ToCString(), Message_Fail));
  EXPECT_TRUE(aBefore == DocState(aDoc));
}

// A DXF record the import translates that fails is geometry lost: the read
// is partial and the message names the record by its handle. Records the
// import passes over (a text) lose nothing.
TEST(ZelImportShape, DxfRecordsThatFailMakeThePartial)
{
  struct DxfCase
  {
    const char* Name;
    const char* Record; //!< groups after the drawing's good line
    bool IsPartial;
  };
  const DxfCase THE_CASES[] = {
    { "second_line", "0\nLINE\n5\n2F\n8\n0\n10\n0\n20\n5\n30\n0\n11\n5\n21\n5\n31\n0\n", false },
    { "text", "0\nTEXT\n5\n2F\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n1\nnote\n", false },
    { "polyline_without_vertices", "0\nPOLYLINE\n5\n2F\n8\n0\n66\n1\n70\n0\n0\nSEQEND\n5\n30\n8\n0\n", true },
    { "circle_of_radius_zero", "0\nCIRCLE\n5\n2F\n8\n0\n10\n1\n20\n1\n30\n0\n40\n0\n", true },
  };
  InitStaticOnce();
  const TempDir aDir;
  for (const DxfCase& aCase : THE_CASES)
  {
    const TCollection_AsciiString aPath = aDir.File(std::string(aCase.Name) + ".dxf");
    WriteText(aPath, std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2E\n8\n0\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n0\n")
                       + aCase.Record + "0\nENDSEC\n0\nEOF\n");
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat_DXF, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    ASSERT_FALSE(aReader.IsNull());
    const MessageRecorder aRecorder;
    EXPECT_TRUE(aReader->Perform(aPath)) << aCase.Name;
    EXPECT_EQ(aCase.IsPartial, (aReader->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial) != 0) << aCase.Name;
    EXPECT_EQ(aCase.IsPartial, aRecorder.Contains("read only in part: 1 entity holding geometry could not be read (#2F)"))
      << aCase.Name;
    EXPECT_EQ(1, FreeShapes(aDoc).Length()) << aCase.Name;
  }
}

// SAT and SAB files open as solids: the sample prism adds one free shape,
// a solid, and leaves the maximum-precision settings as they were.
TEST(ZelImportShape, SatFilesOpenAsSolids)
{
  InitStaticOnce();
  const std::filesystem::path aPath = std::filesystem::path(ZELVORA_SAMPLES) / "acis/prism.sat";
  const TCollection_AsciiString aPathText(aPath.string().c_str());
  EXPECT_EQ(FileFormat_ACIS, Tools::FormatFromFileContent(aPathText));
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  Interface_Static::SetIVal("read.maxprecision.mode", 0);
  Interface_Static::SetRVal("read.maxprecision.val", 0.25);
  ASSERT_TRUE(Import(aDoc, FileFormat_ACIS, aPathText));
  const TDF_LabelSequence aRoots = FreeShapes(aDoc);
  ASSERT_EQ(1, aRoots.Length());
  const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aRoots.First());
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_EQ(TopAbs_SOLID, aShape.ShapeType());
  EXPECT_EQ(0, Interface_Static::IVal("read.maxprecision.mode"));
  EXPECT_DOUBLE_EQ(0.25, Interface_Static::RVal("read.maxprecision.val"));
}

TEST(ZelImportShape, OldXbfColoursAreLinearisedOnce)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    const char* Name;
    bool HasColour;
  } THE_ROWS[] = { { "with colour", true }, { "without colour", false } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    // A document of before visual materials: no visual-material tool.
    const quorvane::handle<ZelDocument> aSource = docWithPart("Old");
    const quorvane::handle<TDocStd_Document>& aXcafDoc = aSource->Document();
    if (aRow.HasColour)
      XCAFDoc_DocumentTool::ColorTool(aXcafDoc->Main())
        ->SetColor(FreeShapes(aSource).First(), Quantity_Color(0.5, 0.02, 1.0, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    XCAFDoc_DocumentTool::VisMaterialLabel(aXcafDoc->Main()).ForgetAllAttributes(true);
    aXcafDoc->ChangeStorageFormat("BinXCAF");
    const TCollection_AsciiString aPath = aDir.File(std::string("old_") + (aRow.HasColour ? "1" : "0") + ".xbf");
    ASSERT_EQ(PCDM_SS_OK, aSource->Application()->SaveAs(aXcafDoc, TCollection_ExtendedString(aPath.ToCString())));

    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const MessageRecorder aRecorder;
    ASSERT_TRUE(Import(aDoc, FileFormat_XBF, aPath));
    EXPECT_EQ(aRow.HasColour, aRecorder.Has("sRGB -> linear RGB conversion has been done on reading old XBF document\n"
                                              + std::string(aPath.ToCString()),
                                            Message_Trace));
    if (!aRow.HasColour)
      continue;
    Quantity_Color aColor;
    ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(aDoc->Document()->Main())
                  ->GetColor(FreeShapes(aDoc).First(), XCAFDoc_ColorSurf, aColor));
    EXPECT_NEAR(std::pow((0.5 + 0.055) / 1.055, 2.4), aColor.Red(), 1e-6);
    EXPECT_NEAR(0.02 / 12.92, aColor.Green(), 1e-6);
    EXPECT_NEAR(1.0, aColor.Blue(), 1e-6);

    // Written again by this build, it is current: no second conversion.
    const TCollection_AsciiString aSaved = aDir.File("resaved.xbf");
    ASSERT_TRUE(Export(aDoc, FileFormat_XBF, aSaved));
    const quorvane::handle<ZelDocument> aReread = EmptyDoc();
    ASSERT_TRUE(Import(aReread, FileFormat_XBF, aSaved));
    Quantity_Color aRereadColor;
    ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(aReread->Document()->Main())
                  ->GetColor(FreeShapes(aReread).First(), XCAFDoc_ColorSurf, aRereadColor));
    EXPECT_NEAR(aColor.Red(), aRereadColor.Red(), 1e-6);
  }
}

namespace
{
  quorvane::handle<Interface_HArray1OfHAsciiString> texts(std::initializer_list<const char*> theTexts)
  {
    const quorvane::handle<Interface_HArray1OfHAsciiString> aList =
      new Interface_HArray1OfHAsciiString(1, int(theTexts.size()));
    int anIndex = 1;
    for (const char* aText : theTexts)
      aList->SetValue(anIndex++, new TCollection_HAsciiString(aText));
    return aList;
  }

  std::string property(const FileProperties& theProps, const char* theKey)
  {
    const quorvane::handle<TCollection_HAsciiString>* aValue = theProps.Seek(theKey);
    return aValue == nullptr ? "<absent>" : (aValue->IsNull() ? "" : (*aValue)->ToCString());
  }
}

TEST(ZelImportShape, StepHeaderBecomesFileProperties)
{
  const quorvane::handle<StepData_StepModel> aFirst = new StepData_StepModel();
  {
    APIHeaderSection_MakeHeader aHeader(aFirst);
    aHeader.SetAuthor(texts({ "  Ann  ", "", "Bob" }));
    aHeader.SetOrganization(texts({ "Works" }));
    aHeader.SetDescription(texts({ "first line", "   " }));
    aHeader.SetOriginatingSystem(new TCollection_HAsciiString(" Sys "));
    aHeader.SetPreprocessorVersion(new TCollection_HAsciiString("Pre 1"));
  }
  const quorvane::handle<StepData_StepModel> aSecond = new StepData_StepModel();
  APIHeaderSection_MakeHeader(aSecond).SetAuthor(texts({ "Cid" }));

  FileProperties aProps;
  ZelImportShape::FillStepHeaderProperties(aFirst, Resource_FormatType_UTF8, aProps);
  EXPECT_EQ("Ann\nBob", property(aProps, FileProperty::THE_AUTHOR_ID));
  EXPECT_EQ("Works", property(aProps, FileProperty::THE_ORGANIZATION_ID));
  EXPECT_EQ("first line", property(aProps, FileProperty::THE_COMMENTS_ID));
  EXPECT_EQ(" Sys ", property(aProps, FileProperty::THE_ORIG_SYSTEM_ID)); // single values are not trimmed
  EXPECT_EQ("Pre 1", property(aProps, FileProperty::THE_PREPROCESSOR_ID));
  // A second file adds to the same properties.
  ZelImportShape::FillStepHeaderProperties(aSecond, Resource_FormatType_UTF8, aProps);
  EXPECT_EQ("Ann\nBob\nCid", property(aProps, FileProperty::THE_AUTHOR_ID));

  // Header texts in another code page come out as UTF-8.
  const quorvane::handle<StepData_StepModel> aLatin = new StepData_StepModel();
  APIHeaderSection_MakeHeader(aLatin).SetAuthor(texts({ "Ren\xE9" }));
  FileProperties aLatinProps;
  ZelImportShape::FillStepHeaderProperties(aLatin, Resource_FormatType_NoConversion, aLatinProps);
  EXPECT_EQ("Ren\xC3\xA9", property(aLatinProps, FileProperty::THE_AUTHOR_ID));

  // No STEP model: the five properties exist, empty.
  FileProperties anEmpty;
  ZelImportShape::FillStepHeaderProperties(quorvane::handle<Interface_InterfaceModel>(), Resource_FormatType_UTF8, anEmpty);
  for (const char* aKey : { FileProperty::THE_AUTHOR_ID, FileProperty::THE_ORIG_SYSTEM_ID, FileProperty::THE_ORGANIZATION_ID,
                            FileProperty::THE_PREPROCESSOR_ID, FileProperty::THE_COMMENTS_ID })
    EXPECT_EQ("", property(anEmpty, aKey)) << aKey;
  EXPECT_EQ(5, anEmpty.Extent());
}

TEST(ZelImportShape, IgesHeaderBecomesFileProperties)
{
  const quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  IGESData_GlobalSection aGlobal = aModel->GlobalSection();
  aGlobal.SetAuthorName(new TCollection_HAsciiString(" Ann "));
  aGlobal.SetSendName(new TCollection_HAsciiString("Sender"));
  aGlobal.SetCompanyName(new TCollection_HAsciiString("Works"));
  aGlobal.SetInterfaceVersion(new TCollection_HAsciiString("5.3"));
  aModel->SetGlobalSection(aGlobal);
  for (const char* aLine : { "  start one ", "", "start two" })
    aModel->StartSection()->Append(new TCollection_HAsciiString(aLine));

  FileProperties aProps;
  ZelImportShape::FillIgesHeaderProperties(aModel, aProps);
  EXPECT_EQ(" Ann ", property(aProps, FileProperty::THE_AUTHOR_ID));
  EXPECT_EQ("Sender", property(aProps, FileProperty::THE_ORIG_SYSTEM_ID));
  EXPECT_EQ("Works", property(aProps, FileProperty::THE_ORGANIZATION_ID));
  EXPECT_EQ("5.3", property(aProps, FileProperty::THE_PREPROCESSOR_ID));
  EXPECT_EQ("start one\nstart two", property(aProps, FileProperty::THE_COMMENTS_ID));
}

TEST(ZelImportShape, DocumentWithoutXcafDocumentReadsNothing)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aBrep = aDir.File("part.brep");
  ASSERT_TRUE(BRepTools::Write(PlainFace(), aBrep));
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(quorvane::handle<TDocStd_Application>());
  EXPECT_FALSE(Import(aDoc, FileFormat_BREP, aBrep));
  EXPECT_FALSE(Import(aDoc, FileFormat_FOLDER, TCollection_AsciiString(aDir.Path().string().c_str())));
  EXPECT_TRUE(aDoc->Document().IsNull());
}

TEST(ZelImportShape, CancelledBRepReadingSendsNoError)
{
  InitStaticOnce();
  class StoppedProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
  const TempDir aDir;
  const TCollection_AsciiString aBrep = aDir.File("part.brep");
  ASSERT_TRUE(BRepTools::Write(twoFaces(), aBrep));
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const quorvane::handle<ZelImport> aReader =
    ZelImportExport::NewImportTool(FileFormat_BREP, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
  const MessageRecorder aRecorder;
  EXPECT_FALSE(aReader->Perform(aBrep, new StoppedProgress()));
  EXPECT_FALSE(aRecorder.Contains("Error occurred reading BREP file!"));
  EXPECT_EQ(0, FreeShapes(aDoc).Length());
}
