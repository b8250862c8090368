#include "STEPCAFControl_TestTools.hxx"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <Interface_Check.hxx>
#include <StepData_StepReader.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <tuple>

namespace
{
  using namespace STEPCAFControl_TestTools;

  std::string sample(const std::string& theName)
  {
    return std::string(ZELVORA_SAMPLES) + "/step/" + theName;
  }

  // Every sample with a shape (ATS1-out holds none).
  const char* const THE_SAMPLES[] = {
    "base_interface_AP203.STEP",       "base_interface_AP214.STEP",      "dm1-id-214.stp",
    "io1-cm-214.stp",                  "nist_ctc_01_asme1_ap203.stp",    "nist_ctc_01_asme1_ap242-e1.stp",
    "nist_ctc_02_asme1_ap242-e2.stp",  "nist_ctc_03_asme1_ap242-e2.stp", "nist_ctc_05_asme1_rd.stp",
    "nist_ftc_07_asme1_rd.stp",        "nist_ftc_10_asme1_ap242-e2.stp", "nist_ftc_11_asme1_rb.stp",
    "s1-c5-214/s1-c5-214.stp",         "sg1-c5-214.stp",
  };

  //! A schema and a sample: one test each, so that the heavy table spreads
  //! over the processors.
  class STEPCAFControl_WriterSchema : public ::testing::TestWithParam<std::tuple<const char*, const char*>>
  {
  };

  //! theText with every character but letters and digits made an underscore.
  std::string identifier(const std::string& theText)
  {
    std::string anId = theText;
    for (char& aChar : anId)
      if (!std::isalnum(static_cast<unsigned char>(aChar)))
        aChar = '_';
    return anId;
  }
}

// A sample read, written in the schema and read back keeps its tree,
// names, colours and layers (but in AP203), faces, area and volume; the
// written bytes count as the document says.
TEST_P(STEPCAFControl_WriterSchema, SamplesRoundTrip)
{
  const std::string aSchema = std::get<0>(GetParam());
  const char* const aSample = std::get<1>(GetParam());
  const bool hasStyles = aSchema != "AP203";
  const TempFolder aFolder("step_write_samples_" + aSchema + "_" + identifier(aSample));
  const Options anOptions { { "write.step.schema", aSchema } };
  const quorvane::handle<TDocStd_Document> aSource = Read(sample(aSample));
  ASSERT_FALSE(aSource.IsNull());
  const std::string aPath = aFolder.File("round.stp");
  const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aSource, aPath);
  ASSERT_FALSE(aBack.IsNull());

  const Summary anExpected(aSource, hasStyles);
  const Summary anActual(aBack, hasStyles);
  EXPECT_EQ(anExpected.Text, anActual.Text);
  EXPECT_TRUE(SameMeasures(anExpected, anActual, 1e-5));

  const std::string aBytes = ReadBytes(aPath);
  EXPECT_EQ(anExpected.NbProducts, CountInstances(aBytes, "PRODUCT"));
  EXPECT_EQ(anExpected.NbComponents, CountInstances(aBytes, "NEXT_ASSEMBLY_USAGE_OCCURRENCE"));
  EXPECT_EQ(anExpected.NbPartFaces, CountInstances(aBytes, "ADVANCED_FACE"));
  EXPECT_EQ(int(anExpected.Colours.size()), CountInstances(aBytes, "COLOUR_RGB"));
}

INSTANTIATE_TEST_SUITE_P(Schemas, STEPCAFControl_WriterSchema,
                         ::testing::Combine(::testing::Values("AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS"),
                                            ::testing::ValuesIn(THE_SAMPLES)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, const char*>>& theInfo) {
                           return std::string(std::get<0>(theInfo.param)) + "_" + identifier(std::get<1>(theInfo.param));
                         });

namespace
{
  struct PrefixRow
  {
    const char* Name;
    const char* Prefix;
  };

  //! One prefix each: every one writes the whole assembly and reads it back.
  class STEPCAFControl_WriterPrefix : public ::testing::TestWithParam<PrefixRow>
  {
  };
}

// The prefix's folders are dropped: the parts go beside the assembly.
TEST_P(STEPCAFControl_WriterPrefix, MultiFilePrefixWritesOneFilePerPart)
{
  const PrefixRow& aRow = GetParam();
  const TempFolder aFolder(std::string("step_write_multi_file_") + identifier(aRow.Name));
  const quorvane::handle<TDocStd_Document> aSource = Read(sample("s1-c5-214/s1-c5-214.stp"));
  ASSERT_FALSE(aSource.IsNull());
  const fs::path aSub = aFolder.Path() / (std::string(aRow.Prefix).substr(0, 1) + "_out");
  fs::create_directories(aSub);
  const std::string aPath = (aSub / "assembly.stp").string();
  const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aSource, aPath, aRow.Prefix);
  ASSERT_FALSE(aBack.IsNull());

  // The assembly file holds the structure, each of the 8 parts a file.
  std::set<std::string> aFiles;
  for (const fs::directory_entry& anEntry : fs::directory_iterator(aSub))
    aFiles.insert(anEntry.path().filename().string());
  const std::string aPrefix = fs::path(aRow.Prefix).filename().string();
  std::set<std::string> anExpectedFiles { "assembly.stp" };
  for (const char* aPart : { "TAIL_TURBINE", "TAIL_MIDDLE_PART", "HEAD_FRONT", "HEAD_BACK", "MAINBODY_FRONT",
                             "MAINBODY_BACK", "FOOT_FRONT_000", "FOOT_BACK_000" })
    anExpectedFiles.insert(aPrefix + aPart + ".stp");
  EXPECT_EQ(anExpectedFiles, aFiles);
  EXPECT_EQ(0, CountInstances(ReadBytes(aPath), "ADVANCED_FACE"));
  // One occurrence per component of each distinct assembly: 5 + 3 + 2 + 2 + 2.
  EXPECT_EQ(14, CountInstances(ReadBytes(aPath), "NEXT_ASSEMBLY_USAGE_OCCURRENCE"));
  for (const std::string& aFile : aFiles)
  {
    if (aFile != "assembly.stp")
      EXPECT_GT(CountInstances(ReadBytes((aSub / aFile).string()), "ADVANCED_FACE"), 0) << aFile;
    // Each file's header names that file.
    const quorvane::handle<StepData_StepModel> aHeader = new StepData_StepModel();
    ASSERT_EQ(0, StepData_StepReader::ReadFile((aSub / aFile).string().c_str(), aHeader, new Interface_Check()));
    EXPECT_EQ(aFile, aHeader->HeaderData().Name->ToCString());
  }

  const Summary anExpected(aSource, true);
  const Summary anActual(aBack, true);
  EXPECT_EQ(anExpected.Text, anActual.Text);
  EXPECT_TRUE(SameMeasures(anExpected, anActual, 1e-5));
}

INSTANTIATE_TEST_SUITE_P(STEPCAFControl_Writer, STEPCAFControl_WriterPrefix,
                         ::testing::Values(PrefixRow { "plain prefix", "p_" },
                                           PrefixRow { "prefix with folders", "some/where/q_" }),
                         [](const ::testing::TestParamInfo<PrefixRow>& theInfo) {
                           return identifier(theInfo.param.Name);
                         });

TEST(STEPCAFControl_Writer, FailedWritesLeaveEarlierFilesAsTheyWere)
{
  const TempFolder aFolder("step_write_failure");
  const quorvane::handle<TDocStd_Document> aSource = Read(sample("dm1-id-214.stp"));
  ASSERT_FALSE(aSource.IsNull());
  const std::string aPath = aFolder.File("kept.stp");
  const std::string anEarlier = "earlier bytes";
  std::ofstream(aPath) << anEarlier;
  // A part's file that cannot be made (a folder holds its name) fails the
  // whole output: the assembly file is not replaced either.
  fs::create_directories(aFolder.Path() / "x_bolt.stp");
  STEPCAFControl_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(aSource, STEPControl_AsIs, "x_")) << Messages(aWriter);
  EXPECT_NE(IFSelect_RetDone, aWriter.Write(aPath.c_str()));
  EXPECT_EQ(anEarlier, ReadBytes(aPath));
  EXPECT_FALSE(fs::exists(aFolder.Path() / "x_nut.stp"));

  // A single file into a folder that does not exist.
  STEPCAFControl_Writer aSingle;
  ASSERT_TRUE(aSingle.Transfer(aSource));
  EXPECT_NE(IFSelect_RetDone, aSingle.Write(aFolder.File("no/such/folder/out.stp").c_str()));
  std::set<std::string> aLeft;
  for (const fs::directory_entry& anEntry : fs::directory_iterator(aFolder.Path()))
    aLeft.insert(anEntry.path().filename().string());
  EXPECT_EQ(std::set<std::string>({ "kept.stp", "x_bolt.stp" }), aLeft) << "no temporary file is left";
}

// Documents read from mesh formats colour their parts by visual materials
// only: STEP has no materials, and each part is written in its material's
// base colour; a colour of the label wins over its material.
TEST(STEPCAFControl_Writer, MaterialsAreWrittenAsTheirBaseColours)
{
  const quorvane::handle<TDocStd_Document> aSource = Exchange_TestTools::NewDocument();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aSource->Main());
  const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aSource->Main());
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(aSource->Main());
  const auto aMaterial = [&](const Quantity_Color& theColour, bool theIsPbr) {
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    if (theIsPbr)
    {
      XCAFDoc_VisMaterialPBR aPbr;
      aPbr.BaseColor = Quantity_ColorRGBA(theColour);
      aPbr.IsDefined = true;
      aMat->SetPbrMaterial(aPbr);
    }
    else
    {
      XCAFDoc_VisMaterialCommon aCommon;
      aCommon.DiffuseColor = theColour;
      aCommon.IsDefined = true;
      aMat->SetCommonMaterial(aCommon);
    }
    return aMaterials->AddMaterial(aMat, "material");
  };
  struct Row
  {
    const char* Name;
    std::optional<Quantity_Color> Colour, Material;
    bool IsPbr;
    std::optional<Quantity_Color> Expected;
  };
  const Quantity_Color aRed(0.8, 0.2, 0.1, Quantity_TOC_RGB), aBlue(0.1, 0.5, 0.9, Quantity_TOC_RGB),
    aGreen(0.0, 1.0, 0.0, Quantity_TOC_RGB);
  const Row aRows[] = {{"common", std::nullopt, aRed, false, aRed},
                       {"pbr", std::nullopt, aBlue, true, aBlue},
                       {"colour_and_material", aGreen, aRed, false, aGreen},
                       {"bare", std::nullopt, std::nullopt, false, std::nullopt}};
  double anX = 0.0;
  for (const Row& aRow : aRows)
  {
    const TDF_Label aPart = aShapes->AddShape(BRepPrimAPI_MakeBox(gp_Pnt(anX, 0.0, 0.0), 1.0, 2.0, 3.0).Shape(), false);
    anX += 10.0;
    TDataStd_Name::Set(aPart, aRow.Name);
    if (aRow.Colour)
      aColours->SetColor(aPart, *aRow.Colour, XCAFDoc_ColorGen);
    if (aRow.Material)
      aMaterials->SetShapeMaterial(aPart, aMaterial(*aRow.Material, aRow.IsPbr));
  }

  // a mesh part whose two faces (three triangles) carry materials of their own: written facet by facet
  const auto aMeshFace = [](const std::vector<gp_Pnt>& theNodes) {
    quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(int(theNodes.size()), int(theNodes.size()) - 2, false);
    for (int i = 0; i < int(theNodes.size()); ++i)
      aMesh->SetNode(i + 1, theNodes[size_t(i)]);
    for (int i = 1; i <= int(theNodes.size()) - 2; ++i)
      aMesh->SetTriangle(i, Poly_Triangle(1, i + 1, i + 2));
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aMesh);
    return aFace;
  };
  const TopoDS_Face aQuad = aMeshFace({gp_Pnt(0, 10, 0), gp_Pnt(1, 10, 0), gp_Pnt(1, 11, 0), gp_Pnt(0, 11, 0)});
  const TopoDS_Face aTriangle = aMeshFace({gp_Pnt(0, 10, 0), gp_Pnt(0, 11, 0), gp_Pnt(0, 10, 1)});
  TopoDS_Compound aMeshShape;
  BRep_Builder().MakeCompound(aMeshShape);
  BRep_Builder().Add(aMeshShape, aQuad);
  BRep_Builder().Add(aMeshShape, aTriangle);
  const TDF_Label aMeshPart = aShapes->AddShape(aMeshShape, false);
  TDataStd_Name::Set(aMeshPart, "mesh");
  aMaterials->SetShapeMaterial(aShapes->AddSubShape(aMeshPart, aQuad), aMaterial(aRed, false));
  aMaterials->SetShapeMaterial(aShapes->AddSubShape(aMeshPart, aTriangle), aMaterial(aBlue, true));

  const TempFolder aFolder("step_write_materials");
  const Options anOptions {{"write.step.schema", "AP214IS"}};
  const quorvane::handle<TDocStd_Document> aBack = WriteAndRead(aSource, aFolder.File("materials.stp"));
  ASSERT_FALSE(aBack.IsNull());
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aBack->Main())->GetFreeShapes(aRoots);
  ASSERT_EQ(aRoots.Length(), 5);
  const quorvane::handle<XCAFDoc_ColorTool> aBackColours = XCAFDoc_DocumentTool::ColorTool(aBack->Main());
  for (const TDF_Label& aRoot : aRoots)
  {
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aRoot.FindAttribute(TDataStd_Name::GetID(), aName));
    const std::string aText = TCollection_AsciiString(aName->Get()).ToCString();
    if (aText == "mesh")
    {
      // each facet comes back as a face of its own, in the colour of the face it came from
      int aNbRed = 0, aNbBlue = 0;
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoot), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        Quantity_Color aGot;
        if (!aBackColours->GetColor(anExp.Current(), XCAFDoc_ColorSurf, aGot))
          continue;
        aNbRed += aGot.Distance(aRed) < 1.0e-3 ? 1 : 0;
        aNbBlue += aGot.Distance(aBlue) < 1.0e-3 ? 1 : 0;
      }
      EXPECT_EQ(aNbRed, 2);
      EXPECT_EQ(aNbBlue, 1);
      continue;
    }
    const Row* aRow = std::find_if(std::begin(aRows), std::end(aRows), [&](const Row& r) { return aText == r.Name; });
    ASSERT_NE(aRow, std::end(aRows)) << aText;
    // the colour may sit on the part or on its solid
    Quantity_Color aGot;
    bool isColoured = false;
    for (TDF_ChildIterator anIter(aRoot, true); !isColoured && anIter.More(); anIter.Next())
      isColoured = aBackColours->GetColor(anIter.Value(), XCAFDoc_ColorSurf, aGot)
                || aBackColours->GetColor(anIter.Value(), XCAFDoc_ColorGen, aGot);
    isColoured = isColoured || aBackColours->GetColor(aRoot, XCAFDoc_ColorSurf, aGot)
                 || aBackColours->GetColor(aRoot, XCAFDoc_ColorGen, aGot);
    ASSERT_EQ(isColoured, aRow->Expected.has_value()) << aText;
    if (aRow->Expected)
      EXPECT_LT(aGot.Distance(*aRow->Expected), 1.0e-3) << aText;
  }
}
