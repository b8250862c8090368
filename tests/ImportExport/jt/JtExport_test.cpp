// Saving documents as JT through the export factory: samples of JT, OBJ,
// PLY and STEP written, judged by the independent checker and read back
// (assemblies, part names, instances, triangles, colours, positions);
// generated levels of detail with a view; a document without triangles;
// the sample's rod lengths; the sample written to the mesh
// formats and counted by Assimp.
#include "../ImportExportTestTools.h"
#include "../MeshFormatTestTools.h"
#include "ZelDocTestTools.h"
#include "JtTestTools.h"

#include <ZelDocumentExplorer.h>
#include <ZelImportExport.h>

#include <AIS_InteractiveContext.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Interface_Static.hxx>
#include <Prs3d_Drawer.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace IETest;

namespace
{
  const std::string THE_CONROD = std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt";

  quorvane::handle<ZelDocument> import(FileFormat theFormat, const TCollection_AsciiString& thePath)
  {
    ZelImportExport::InitStatic();
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    const quorvane::handle<ZelImport> aReader = ZelImportExport::NewImportTool(theFormat, aDoc, new Prs3d_Drawer(), -1);
    EXPECT_FALSE(aReader.IsNull());
    if (aReader.IsNull() || !aReader->Perform(thePath, nullptr))
    {
      ADD_FAILURE() << "cannot read " << thePath;
      return quorvane::handle<ZelDocument>();
    }
    return aDoc;
  }

  bool save(FileFormat theFormat, const quorvane::handle<ZelDocument>& theDoc, const TCollection_AsciiString& thePath,
            const quorvane::handle<AIS_InteractiveContext>& theContext = nullptr)
  {
    const quorvane::handle<ZelExport> aWriter =
      ZelImportExport::NewExportTool(theFormat, theDoc, theContext, ZelExport::PartsFilter_All);
    return !aWriter.IsNull() && aWriter->Perform(thePath, nullptr);
  }

  std::string nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? TCollection_AsciiString(aName->Get()).ToCString()
                                                                 : std::string();
  }

  //! What a document shows: leaf parts by name (once per instance), the
  //! triangles of all instances, the box of all meshes.
  struct Facts
  {
    std::multiset<std::string> Parts;
    long Triangles = 0;
    Bnd_Box Box;
  };

  Facts factsOf(const quorvane::handle<ZelDocument>& theDoc)
  {
    Facts aFacts;
    for (ZelDocumentExplorer anExp(theDoc->Document(), theDoc->FreeShapes(), ZelDocumentExplorer::OnlyLeafNodes,
                                   CafShapeStyle());
         anExp.More(); anExp.Next())
    {
      const ZelDocumentNode& aNode = anExp.Current();
      aFacts.Parts.insert(nameOf(aNode.RefLabel));
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aNode.RefLabel).Located(aNode.Location);
      for (TopExp_Explorer aFaceExp(aShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
        aFacts.Triangles += MeshFormatTest::NbTriangles(aFace);
        // The nodes alone: a B-Rep box would grow by the tolerances.
        TopLoc_Location aLoc;
        const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aLoc);
        if (const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aTris))
          aMesh->AddBoundingBox(aFacts.Box, aLoc.Transformation());
        else if (!aTris.IsNull())
          for (int aNode = 1; aNode <= aTris->NbNodes(); ++aNode)
            aFacts.Box.Add(aTris->Node(aNode).Transformed(aLoc.Transformation()));
      }
    }
    return aFacts;
  }

  //! The diffuse colours of the document's materials and colours, as sRGB.
  std::vector<NCollection_Vec3<double>> colorsOf(const quorvane::handle<ZelDocument>& theDoc)
  {
    std::vector<NCollection_Vec3<double>> aColors;
    const auto add = [&](const Quantity_Color& theColor) {
      NCollection_Vec3<double> aRgb;
      theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
      aColors.push_back(aRgb);
    };
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::VisMaterialTool(theDoc->Document()->Main())->GetMaterials(aLabels);
    for (const TDF_Label& aLabel : aLabels)
      add(XCAFDoc_VisMaterialTool::GetMaterial(aLabel)->ConvertToCommonMaterial().DiffuseColor);
    aLabels.Clear();
    const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theDoc->Document()->Main());
    aColorTool->GetColors(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      Quantity_Color aColor;
      if (aColorTool->GetColor(aLabel, aColor))
        add(aColor);
    }
    return aColors;
  }

  //! Meshes the document's B-Rep faces as the import task does, with a
  //! deflection relative to the model's size.
  void meshDocument(const quorvane::handle<ZelDocument>& theDoc)
  {
    const TopoDS_Shape aShapes = ZelDocument::ShapeListToCompound(theDoc->FreeShapes());
    IMeshTools_Parameters aParams;
    aParams.Deflection = ZelDocument::Relative2AbsoluteDeflection(aShapes, 0.001);
    aParams.Angle = 20.0 * M_PI / 180.0;
    BRepMesh_IncrementalMesh aMesher(aShapes, aParams);
  }

  std::string judge(const std::string& theName, const TCollection_AsciiString& thePath)
  {
    const std::string aDir = JtTest::RunTool("jt_check.py", theName, std::string("'") + thePath.ToCString() + "'");
    return aDir.empty() ? std::string() : JtTest::ReadFile(aDir + "/summary.txt");
  }

  std::string fileProperty(const quorvane::handle<ZelDocument>& theDoc, const char* theKey)
  {
    const quorvane::handle<TCollection_HAsciiString>* aValue = theDoc->FileProps()->Seek(TCollection_AsciiString(theKey));
    return aValue == nullptr ? std::string() : (*aValue)->String().ToCString();
  }

  struct SavedCase
  {
    const char* Name;
    std::string Path;
    FileFormat Format;
    bool IsBRep;
    long Triangles;  //!< of the source, -1 when meshed here
  };

  class JtExportSamples : public testing::TestWithParam<SavedCase>
  {
  };
}

// Each sample saved as JT passes the checker and reads back with the same
// parts and instances, the same triangles and, within 1.5 steps of 16-bit
// quantization, the same extent; its colours within 1/255.
TEST_P(JtExportSamples, SavedAndReadBack)
{
  const SavedCase& aCase = GetParam();
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aSource = import(aCase.Format, aCase.Path.c_str());
  ASSERT_FALSE(aSource.IsNull());
  if (aCase.IsBRep)
    meshDocument(aSource);
  const Facts aBefore = factsOf(aSource);
  if (aCase.Triangles >= 0)
    EXPECT_EQ(aBefore.Triangles, aCase.Triangles);
  const std::vector<NCollection_Vec3<double>> aColorsBefore = colorsOf(aSource);

  const TCollection_AsciiString aPath = aDir(std::string(aCase.Name) + ".jt");
  {
    const OptionGuard aLods("write.jt.nbgenlods0", 1);
    ASSERT_TRUE(save(FileFormat_JT, aSource, aPath));
  }
  const std::string aSummary = judge(std::string("export_") + aCase.Name, aPath);
  EXPECT_FALSE(aSummary.empty()) << "jt_check.py refused " << aPath;

  const quorvane::handle<ZelDocument> aBack = import(FileFormat_JT, aPath);
  ASSERT_FALSE(aBack.IsNull());
  const Facts anAfter = factsOf(aBack);
  EXPECT_EQ(anAfter.Parts, aBefore.Parts);
  EXPECT_EQ(anAfter.Triangles, aBefore.Triangles);
  ASSERT_FALSE(aBefore.Box.IsVoid());
  ASSERT_FALSE(anAfter.Box.IsVoid());
  const double aStep = std::sqrt(aBefore.Box.SquareExtent()) / 65535.0;
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_NEAR(aBefore.Box.CornerMin().Coord(k), anAfter.Box.CornerMin().Coord(k), 1.5 * aStep + 1e-6);
    EXPECT_NEAR(aBefore.Box.CornerMax().Coord(k), anAfter.Box.CornerMax().Coord(k), 1.5 * aStep + 1e-6);
  }
  const std::vector<NCollection_Vec3<double>> aColorsAfter = colorsOf(aBack);
  for (const NCollection_Vec3<double>& aColor : aColorsBefore)
    EXPECT_TRUE(std::any_of(aColorsAfter.begin(), aColorsAfter.end(),
                            [&](const NCollection_Vec3<double>& theOther) {
                              return std::abs(theOther[0] - aColor[0]) <= 1.0 / 255.0
                                  && std::abs(theOther[1] - aColor[1]) <= 1.0 / 255.0
                                  && std::abs(theOther[2] - aColor[2]) <= 1.0 / 255.0;
                            }))
      << aColor[0] << " " << aColor[1] << " " << aColor[2];
}

INSTANTIATE_TEST_SUITE_P(
  Samples, JtExportSamples,
  testing::Values(SavedCase{"conrod", std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt", FileFormat_JT, false, 56669},
                  SavedCase{"fuze_obj", std::string(ZELVORA_SAMPLES) + "/obj/fuze/fuze.obj", FileFormat_OBJ, false, 1000},
                  SavedCase{"fuze_ply", std::string(ZELVORA_SAMPLES) + "/ply/fuze.ply", FileFormat_PLY, false, 1000},
                  SavedCase{"dm1", std::string(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp", FileFormat_STEP, true, -1}),
  [](const testing::TestParamInfo<SavedCase>& theInfo) { return theInfo.param.Name; });

// With a view and "write.jt.nbgenlods0" 3 the parts get three levels from
// the mesher: the file says so and finer levels hold more triangles.
TEST(JtExport, GeneratedLevelsWithAView)
{
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aSource = import(FileFormat_STEP, (std::string(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp").c_str());
  ASSERT_FALSE(aSource.IsNull());
  const quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  const quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer);
  const TCollection_AsciiString aPath = aDir("levels.jt");
  {
    const OptionGuard aLods("write.jt.nbgenlods0", 3);
    ASSERT_TRUE(save(FileFormat_JT, aSource, aPath, aContext));
  }
  EXPECT_FALSE(judge("export_levels", aPath).empty());
  long aPrevious = -1;
  for (int aLevel = 0; aLevel < 3; ++aLevel)
  {
    SCOPED_TRACE(aLevel);
    const OptionGuard aLod("read.jt.lod0", aLevel);
    const quorvane::handle<ZelDocument> aBack = import(FileFormat_JT, aPath);
    ASSERT_FALSE(aBack.IsNull());
    EXPECT_EQ(fileProperty(aBack, FileProperty::THE_MESH_NB_LODS_ID), "3");
    const long aCount = factsOf(aBack).Triangles;
    EXPECT_GT(aCount, 0);
    if (aPrevious >= 0)
      EXPECT_LE(aCount, aPrevious);
    aPrevious = aCount;
  }
}

// A document whose faces have no triangles is not saved: the faces' part
// is named, the export fails and leaves no file.
TEST(JtExport, NothingToWriteFails)
{
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const TDF_Label aLabel = ZelDocTest::AddShape(aDoc, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  TDataStd_Name::Set(aLabel, "bare box");
  const TCollection_AsciiString aPath = aDir("bare.jt");
  const MessageRecorder aMessages;
  EXPECT_FALSE(save(FileFormat_JT, aDoc, aPath));
  EXPECT_EQ(aMessages.Count("6 face(s) without triangles are left out, in 'bare box'", Message_Warning), 1);
  EXPECT_EQ(aMessages.Count("no face of the document has triangles", Message_Fail), 1);
  EXPECT_FALSE(std::filesystem::exists(aPath.ToCString()));
}

// The sample's own facts: the named data of its part nodes (named
// "..._SOLIDS") wait to be read and then hold the translator version; each
// connecting rod (inch geometry scaled by its transforms) is 235.5 mm long.
TEST(JtExport, ConrodNamedDataAndRodLengths)
{
  const quorvane::handle<ZelDocument> aDoc = import(FileFormat_JT, THE_CONROD.c_str());
  ASSERT_FALSE(aDoc.IsNull());
  int aNbParts = 0, aNbVersions = 0;
  for (TDF_ChildIterator aChild(XCAFDoc_DocumentTool::ShapesLabel(aDoc->Document()->Main()), Standard_True);
       aChild.More(); aChild.Next())
  {
    quorvane::handle<TDataStd_NamedData> aData;
    if (!aChild.Value().FindAttribute(TDataStd_NamedData::GetID(), aData))
      continue;
    EXPECT_TRUE(aData->HasDeferredData());
    EXPECT_FALSE(aData->HasStrings());
    aData->LoadDeferredData();
    const std::string aName = nameOf(aChild.Value());
    if (aName.size() < 7 || aName.compare(aName.size() - 7, 7, "_SOLIDS") != 0)
      continue;
    ++aNbParts;
    const TCollection_ExtendedString aKey("Translator Version::");
    if (aData->HasString(aKey) && TCollection_AsciiString(aData->GetString(aKey)) == "1.7.0.2")
      ++aNbVersions;
  }
  EXPECT_GT(aNbParts, 0);
  EXPECT_EQ(aNbVersions, aNbParts);

  int aNbRods = 0;
  for (ZelDocumentExplorer anExp(aDoc->Document(), aDoc->FreeShapes(), ZelDocumentExplorer::OnlyLeafNodes,
                                 CafShapeStyle());
       anExp.More(); anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    if (nameOf(aNode.RefLabel).find("conn_rod_new") == std::string::npos
        && nameOf(aNode.Label).find("conn_rod_new") == std::string::npos)
      continue;
    ++aNbRods;
    const TopoDS_Shape aRod = XCAFDoc_ShapeTool::GetShape(aNode.RefLabel).Located(aNode.Location);
    const Bnd_OBB aBox = MeshData_Data::OrientedBoundingBox(aRod, Standard_True, Standard_True, Standard_False);
    const double aLength = 2.0 * std::max({aBox.XHSize(), aBox.YHSize(), aBox.ZHSize()});
    EXPECT_NEAR(aLength, 235.5, 1.0);
  }
  EXPECT_EQ(aNbRods, 4);
}

// The sample written to STL, PLY and OBJ: Assimp counts its triangles.
TEST(JtExport, ConrodToMeshFormatsCountedByAssimp)
{
  if (!MeshFormatTest::HasAssimp())
    GTEST_SKIP() << "assimp is not installed";
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aDoc = import(FileFormat_JT, THE_CONROD.c_str());
  ASSERT_FALSE(aDoc.IsNull());
  const std::pair<FileFormat, const char*> THE_FORMATS[] = {
    {FileFormat_STL, "stl"}, {FileFormat_PLY, "ply"}, {FileFormat_OBJ, "obj"}};
  for (const auto& aFormat : THE_FORMATS)
  {
    SCOPED_TRACE(aFormat.second);
    const TCollection_AsciiString aPath = aDir(std::string("conrod.") + aFormat.second);
    ASSERT_TRUE(save(aFormat.first, aDoc, aPath));
    const std::string anInfo = MeshFormatTest::RunCommand(std::string("assimp info '") + aPath.ToCString() + "' -r 2>/dev/null");
    ASSERT_FALSE(anInfo.empty());
    EXPECT_EQ(MeshFormatTest::AssimpCount(anInfo, "Faces"), 56669);
  }
}
