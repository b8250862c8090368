// The JT importer through the reader factory: the sample's assembly,
// names, materials, counts and level of detail; the memory limit; the
// options it declares.
#include "../ImportExportTestTools.h"
#include "../MeshFormatTestTools.h"
#include "ZelDocTestTools.h"
#include "JtTestTools.h"

#include <ZelDocumentExplorer.h>
#include <ZelImportExport.h>
#include <jt/JtReader.h>
#include <jt/JtReaderContext.h>

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace IETest;

namespace
{
  const std::string THE_CONROD = std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt";


  quorvane::handle<ZelImport> importer(const quorvane::handle<ZelDocument>& theDoc, int theMemLimitMiB = -1)
  {
    ZelImportExport::InitStatic();
    return ZelImportExport::NewImportTool(FileFormat_JT, theDoc, new Prs3d_Drawer(), theMemLimitMiB);
  }

  std::string nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? TCollection_AsciiString(aName->Get()).ToCString()
                                                                 : std::string();
  }

  //! Names of the parts the first root's components refer to.
  std::set<std::string> rootComponentNames(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots, aComponents;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    std::set<std::string> aNames;
    if (aRoots.IsEmpty())
      return aNames;
    XCAFDoc_ShapeTool::GetComponents(aRoots.First(), aComponents);
    for (const TDF_Label& aComponent : aComponents)
    {
      TDF_Label aReferred;
      aNames.insert(nameOf(aComponent));
      if (XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred))
        aNames.insert(nameOf(aReferred));
    }
    return aNames;
  }
}

TEST(JtReader, FactoryGivesTheJtReaderWithTheDrawersDeflections)
{
  const quorvane::handle<ZelImport> aReader = importer(ZelDocTest::NewDoc());
  EXPECT_FALSE(quorvane::handle<JtReader>::DownCast(aReader).IsNull());
  for (const char* anOption : {"read.jt.lod0", "read.jt.prim2brep", "read.jt.primdedupl", "read.jt.smoothangle2"})
    EXPECT_TRUE(Interface_Static::IsPresent(anOption)) << anOption;
}

// The sample's own tables: counts, one level, the assembly under the root
// and four materials with the file's diffuse colours.
TEST(JtReader, ConrodSample)
{
  for (int aLevel : {0, 4})
  {
    SCOPED_TRACE(aLevel);
    const OptionGuard aLod("read.jt.lod0", aLevel);
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    const MessageRecorder aMessages;
    ASSERT_TRUE(importer(aDoc)->Perform(THE_CONROD.c_str(), nullptr));
    EXPECT_EQ(aMessages.Count("[34557 nodes] [56669 2d elements]", Message_Info), 1);
    const quorvane::handle<TCollection_HAsciiString>* aLods =
      aDoc->FileProps()->Seek(TCollection_AsciiString(FileProperty::THE_MESH_NB_LODS_ID));
    ASSERT_NE(aLods, nullptr);
    EXPECT_EQ(TCollection_AsciiString((*aLods)->String()), TCollection_AsciiString("1"));
    const std::set<std::string> aNames = rootComponentNames(aDoc);
    for (const char* aPart : {"rod-assy1", "rod-assy2", "rod-assy3", "rod-assy4", "crank"})
      EXPECT_EQ(aNames.count(aPart), 1u) << aPart;

    TDF_LabelSequence aMaterials;
    XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main())->GetMaterials(aMaterials);
    std::map<std::string, Quantity_Color> aColors;
    for (const TDF_Label& aLabel : aMaterials)
    {
      const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetMaterial(aLabel);
      ASSERT_FALSE(aMaterial.IsNull());
      ASSERT_FALSE(aMaterial->RawName().IsNull());
      aColors[aMaterial->RawName()->String().ToCString()] = aMaterial->CommonMaterial().DiffuseColor;
      EXPECT_NEAR(aMaterial->CommonMaterial().Shininess, 15.0 / 128.0, 1e-6);
    }
    // The names are numbered in the order the walk meets the materials.
    EXPECT_EQ(aColors.size(), 4u);
    for (const char* aName : {"Material_1", "Material_2", "Material_3", "Material_4"})
      EXPECT_EQ(aColors.count(aName), 1u) << aName;
    const Quantity_Color THE_DIFFUSE[] = {
      Quantity_Color(1.0, 0.5, 0.0, Quantity_TOC_sRGB), Quantity_Color(0.27, 0.54, 0.14, Quantity_TOC_sRGB),
      Quantity_Color(0.0, 1.0, 1.0, Quantity_TOC_sRGB), Quantity_Color(0.2, 0.67, 0.47, Quantity_TOC_sRGB)};
    for (const Quantity_Color& aDiffuse : THE_DIFFUSE)
      EXPECT_EQ(std::count_if(aColors.begin(), aColors.end(),
                              [&](const auto& theEntry) { return theEntry.second.Distance(aDiffuse) < 0.01; }),
                1);
  }
}

namespace
{
  struct SceneCase
  {
    const char* File;  //!< the generated file, without version and extension
    int Level;         //!< "read.jt.lod0"
    std::multiset<int> Triangles;  //!< per placed face, 0 without triangles
    const char* NbLods;  //!< levels found: none without range LOD nodes
    const char* Warning;  //!< the one warning, or empty for none
  };

  //! Triangles of every face of every placed leaf, and the part labels
  //! those leaves refer to.
  std::multiset<int> placedTriangles(const quorvane::handle<ZelDocument>& theDoc, std::vector<TDF_Label>& theParts)
  {
    std::multiset<int> aTriangles;
    for (ZelDocumentExplorer anExp(theDoc->Document(), theDoc->FreeShapes(), ZelDocumentExplorer::OnlyLeafNodes,
                                   CafShapeStyle());
         anExp.More(); anExp.Next())
    {
      theParts.push_back(anExp.Current().RefLabel);
      for (TopExp_Explorer aFace(XCAFDoc_ShapeTool::GetShape(anExp.Current().RefLabel), TopAbs_FACE); aFace.More();
           aFace.Next())
        aTriangles.insert(int(MeshFormatTest::NbTriangles(TopoDS::Face(aFace.Current()))));
    }
    return aTriangles;
  }
}

// Scenes of the generator, JT 9 and 10, through the factory: a range LOD
// of three levels, each chosen level loading its own meshes and a level
// beyond the last clamped to it; a shape missing from the last level left
// without triangles and named; shapes without range LOD loading their one
// level whatever level is asked; a partition file named twice, read once
// and placed twice; a graph leading back to itself cut where it closes,
// with a warning, the rest read.
TEST(JtReader, GeneratedScenes)
{
  const std::string aDir = JtTest::RunTool("make_jt.py", "scenes_generated");
  ASSERT_FALSE(aDir.empty());
  const char* const THE_MISSING = "1 faces are left without triangles: 'Side'";
  const SceneCase THE_CASES[] = {
    {"levels", 0, {60, 24}, "3", ""},
    {"levels", 1, {32, 4}, "3", ""},
    {"levels", 2, {4, 0}, "3", THE_MISSING},
    {"levels", 4, {4, 0}, "3", THE_MISSING},
    {"flat", 0, {60, 24}, "0", ""},
    {"flat", 2, {60, 24}, "0", ""},
    {"twice", 0, {4, 4}, "0", ""},
    {"cycle", 0, {4, 24}, "0", "1 reference(s) of the scene graph closing a cycle are ignored"},
  };
  for (const char* aVersion : {"9le", "10be"})
    for (const SceneCase& aCase : THE_CASES)
    {
      SCOPED_TRACE(std::string(aCase.File) + aVersion + " level " + std::to_string(aCase.Level));
      const OptionGuard aLod("read.jt.lod0", aCase.Level);
      const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
      const MessageRecorder aMessages;
      const std::string aPath = aDir + "/" + aCase.File + aVersion + ".jt";
      ASSERT_TRUE(importer(aDoc)->Perform(aPath.c_str(), nullptr));
      std::vector<TDF_Label> aParts;
      EXPECT_EQ(placedTriangles(aDoc, aParts), aCase.Triangles);
      const quorvane::handle<TCollection_HAsciiString>* aLods =
        aDoc->FileProps()->Seek(TCollection_AsciiString(FileProperty::THE_MESH_NB_LODS_ID));
      ASSERT_NE(aLods, nullptr);
      EXPECT_EQ(TCollection_AsciiString((*aLods)->String()), TCollection_AsciiString(aCase.NbLods));
      if (*aCase.Warning != '\0')
        EXPECT_EQ(aMessages.Count(aCase.Warning, Message_Warning), 1);
      else
        EXPECT_EQ(aMessages.Count("", Message_Warning), 0);
      // One read of the shared file: both placements show the same part.
      if (std::string(aCase.File) == "twice")
      {
        ASSERT_EQ(aParts.size(), 2u);
        EXPECT_TRUE(aParts[0].IsEqual(aParts[1]));
      }
    }
}

// Merging nodes never adds nodes or triangles.
TEST(JtReader, SmoothAngleMergesNodes)
{
  const OptionGuard aSmooth("read.jt.smoothangle2", 4);
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const MessageRecorder aMessages;
  ASSERT_TRUE(importer(aDoc)->Perform(THE_CONROD.c_str(), nullptr));
  int aNodes = -1, anElements = -1;
  for (const std::string& aText : aMessages.Texts())
    if (std::sscanf(aText.c_str(), "Mesh %*[^\n]\n[%d nodes] [%d 2d elements]", &aNodes, &anElements) == 2)
      break;
  EXPECT_GT(aNodes, 0);
  EXPECT_LE(aNodes, 34557);
  EXPECT_GT(anElements, 0);
  EXPECT_LE(anElements, 56669);
}

// Meshes beyond the memory limit fail one by one with their message.
TEST(JtReader, MemoryLimitRefusesMeshes)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const MessageRecorder aMessages;
  importer(aDoc, 0)->Perform(THE_CONROD.c_str(), nullptr);
  EXPECT_EQ(aMessages.Count("Cannot allocated memory for triangulation for ", Message_Fail), 9);
}

TEST(JtReader, UnreadableFileFails)
{
  const TempDir aDir;
  const TCollection_AsciiString aPath = aDir("bad.jt");
  WriteFile(aPath.ToCString(), "Version 9.5 JT truncated");
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const MessageRecorder aMessages;
  EXPECT_FALSE(importer(aDoc)->Perform(aPath, nullptr));
  EXPECT_GT(aMessages.Count("Loading of the JT file", Message_Fail) + aMessages.Count("Error", Message_Fail), 0);
}

namespace
{
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> element(std::vector<std::array<float, 3>> theCoords,
                                                           std::vector<int> theIndices,
                                                           std::vector<std::array<float, 3>> theNormals = {})
  {
    quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = new JtElement_ShapeLOD_TriStripSet();
    for (const auto& aCoord : theCoords)
      anElement->ChangeCoords().Append(JtData_Tuple<float, 3>{{aCoord[0], aCoord[1], aCoord[2]}});
    for (const auto& aNormal : theNormals)
      anElement->ChangeNormals().Append(JtData_Tuple<float, 3>{{aNormal[0], aNormal[1], aNormal[2]}});
    for (int anIndex : theIndices)
      anElement->ChangeIndices().Append(anIndex);
    return anElement;
  }

  //! The context's late loading on scenes held in memory.
  class TestContext : public JtReaderContext
  {
  public:
    bool WalkAndLoad(const quorvane::handle<JtNode_Partition>& theRoot)
    {
      myErrorPrefix = "test\n";
      return parseScene(theRoot, TCollection_AsciiString(), nullptr, nullptr)
          && readLateData(myLateFaces, TCollection_AsciiString(), nullptr);
    }
    int NbTriangles(int theFace) const
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh =
        quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(myLateFaces.Value(theFace), aLoc));
      return aMesh.IsNull() ? -1 : aMesh->myElements.Length();
    }
  };

  quorvane::handle<JtNode_Shape_TriStripSet> meshNode(const char* theName, int theNbTriangles)
  {
    std::vector<std::array<float, 3>> aCoords;
    std::vector<int> anIndices;
    for (int aNode = 0; aNode < theNbTriangles + 2; ++aNode)
      aCoords.push_back({float(aNode), float(aNode % 2), 0.0f});
    for (int aTri = 0; aTri < theNbTriangles; ++aTri)
      anIndices.insert(anIndices.end(), {aTri, aTri + 1, aTri + 2});
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
    aLate->SetPayload(element(aCoords, anIndices));
    quorvane::handle<JtNode_Shape_TriStripSet> aNode = new JtNode_Shape_TriStripSet();
    aNode->BindName(theName);
    aNode->AddLateLoaded(aLate);
    return aNode;
  }
}

// A triple naming no node is left out, not kept as an element of zeros;
// normals are normalised, a zero one stays zero.
TEST(JtReaderContext, PlainConversion)
{
  JtReaderContext aContext;
  int aNbDropped = -1;
  const quorvane::handle<MeshData_Data> aMesh =
    aContext.convert(element({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}}, {0, 1, 2, 0, 1, 7, 2, 1, 3},
                             {{0, 0, 2}, {0, 0, 0}, {0, 3, 4}, {1, 0, 0}, {0, 1, 0}}),
                     "part", aNbDropped);
  ASSERT_FALSE(aMesh.IsNull());
  EXPECT_EQ(aNbDropped, 1);
  ASSERT_EQ(aMesh->myElements.Length(), 2);
  EXPECT_EQ(aMesh->myElements.Value(1), NCollection_Vec4<int>(2, 1, 3, -1));
  ASSERT_EQ(aMesh->myNormals.Length(), 5);
  EXPECT_EQ(aMesh->myNormals.Value(0), NCollection_Vec3<float>(0, 0, 1));
  EXPECT_EQ(aMesh->myNormals.Value(1), NCollection_Vec3<float>(0, 0, 0));
  EXPECT_NEAR(aMesh->myNormals.Value(2).y(), 0.6f, 1e-6f);
  EXPECT_EQ(aMesh->myName, TCollection_AsciiString("part"));
}

// Merging: coincident positions become one node; a bad triple is not pushed.
TEST(JtReaderContext, MergingConversion)
{
  JtReaderContext aContext;
  aContext.SetSmoothMode(4);
  int aNbDropped = -1;
  const quorvane::handle<MeshData_Data> aMesh = aContext.convert(
    element({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 4, 3, 5, 0, 9, 1}), "m",
    aNbDropped);
  ASSERT_FALSE(aMesh.IsNull());
  EXPECT_EQ(aNbDropped, 1);
  EXPECT_EQ(aMesh->myElements.Length(), 2);
  EXPECT_EQ(aMesh->myPositions.Length(), 4);
}

// Without range LOD every shape has its level 0, whatever level is asked;
// with levels, a shape missing the chosen one is reported once.
TEST(JtReaderContext, LevelClampedToTheFile)
{
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  aRoot->AddChild(meshNode("plain", 3));
  TestContext aFlat;
  aFlat.SetLodIndex(4);
  ASSERT_TRUE(aFlat.WalkAndLoad(aRoot));
  EXPECT_EQ(aFlat.NbTriangles(0), 3);

  quorvane::handle<JtNode_RangeLOD> aRange = new JtNode_RangeLOD();
  aRange->AddChild(meshNode("fine", 6));
  aRange->AddChild(meshNode("coarse", 2));
  quorvane::handle<JtNode_Partition> aLodRoot = new JtNode_Partition();
  aLodRoot->AddChild(aRange);
  aLodRoot->AddChild(meshNode("single", 1));
  TestContext aLods;
  aLods.SetLodIndex(4);
  const MessageRecorder aMessages;
  ASSERT_TRUE(aLods.WalkAndLoad(aLodRoot));
  EXPECT_EQ(aLods.NbTriangles(0), 2);
  EXPECT_EQ(aLods.NbTriangles(1), -1);
  EXPECT_EQ(aMessages.Count("1 faces are left without triangles: 'single'", Message_Warning), 1);
}
