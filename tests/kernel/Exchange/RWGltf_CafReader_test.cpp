#include "RWGltf_TestTools.hxx"

#include <BRep_Tool.hxx>
#include <RWGltf_CafReader.hxx>
#include <RWGltf_GltfJsonParser.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <map>
#include <algorithm>
#include <set>

using namespace RWGltf_TestTools;

namespace
{
  //! A reader whose parts are reachable from the tests.
  class TestReader : public RWGltf_CafReader
  {
  public:
    using RWGltf_CafReader::performMesh;
    const RWMesh_NodeAttributeMap& Attributes() const { return myAttribMap; }
    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return myRootShapes; }
  };

  //! Triangles and nodes of the distinct meshes under the roots, with the
  //! positions of every node as placed.
  struct MeshStats
  {
    int NbFaces = 0;       //!< distinct faces with a mesh
    int NbTriangles = 0;
    int NbNodes = 0;
    int NbEmptyFaces = 0;  //!< faces left without mesh
    std::vector<gp_Pnt> PlacedNodes;
  };

  MeshStats Stats(const NCollection_Sequence<TopoDS_Shape>& theRoots)
  {
    MeshStats aStats;
    std::set<const void*> aSeen;
    for (NCollection_Sequence<TopoDS_Shape>::Iterator aRoot(theRoots); aRoot.More(); aRoot.Next())
    {
      for (TopExp_Explorer anExp(aRoot.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
        TopLoc_Location aLoc;
        const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLoc);
        if (aMesh.IsNull())
        {
          ++aStats.NbEmptyFaces;
          continue;
        }
        for (int i = 1; i <= aMesh->NbNodes(); ++i)
          aStats.PlacedNodes.push_back(aMesh->Node(i).Transformed(aLoc.Transformation()));
        if (!aSeen.insert(aFace.TShape().get()).second)
          continue;
        ++aStats.NbFaces;
        aStats.NbTriangles += aMesh->NbTriangles();
        aStats.NbNodes += aMesh->NbNodes();
      }
    }
    return aStats;
  }

  //! Triangles the JSON of a sample declares over the meshes its nodes use
  //! (indices / 3, or positions / 3 without indices), triangle mode only:
  //! counted from the file independently of the reader.
  int DeclaredTriangles(const std::string& theJson)
  {
    rapidjson::Document aDoc;
    aDoc.Parse(theJson.c_str(), theJson.size());
    std::set<unsigned> aUsedMeshes;
    for (const auto& aNode : aDoc["nodes"].GetArray())
    {
      if (aNode.HasMember("mesh"))
        aUsedMeshes.insert(aNode["mesh"].GetUint());
    }
    int aTotal = 0;
    for (unsigned aMesh : aUsedMeshes)
    {
      for (const auto& aPrim : aDoc["meshes"][aMesh]["primitives"].GetArray())
      {
        if (aPrim.HasMember("mode") && aPrim["mode"].GetInt() != 4)
          continue;
        const unsigned anAcc = aPrim.HasMember("indices") ? aPrim["indices"].GetUint()
                                                          : aPrim["attributes"]["POSITION"].GetUint();
        aTotal += aDoc["accessors"][anAcc]["count"].GetInt() / 3;
      }
    }
    return aTotal;
  }

  //! The JSON text of a .gltf or .glb file.
  std::string JsonOf(const std::string& thePath)
  {
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(thePath);
    if (aBytes.size() >= 20 && std::memcmp(aBytes.data(), "glTF", 4) == 0)
    {
      uint32_t aLength = 0;
      std::memcpy(&aLength, aBytes.data() + 12, 4);
      return std::string(reinterpret_cast<const char*>(aBytes.data()) + 20, aLength);
    }
    return std::string(aBytes.begin(), aBytes.end());
  }

  struct SampleCase
  {
    const char* Name;
    const char* File;
    bool IsReadable;         //!< false: refused
    int NbMeshes;            //!< as the file states; -1 when not checked
    const char* Message;     //!< fragment of the refusal or of a warning
    int NbEmptyFaces;        //!< primitives that give no mesh (not triangles)
  };

  const SampleCase THE_SAMPLES[] = {
    {"EngineGlb", "gltf/2CylinderEngine.glb", true, 29, nullptr, 0},
    {"MorphCube", "gltf/AnimatedMorphCube/AnimatedMorphCube.gltf", true, 1, nullptr, 0},
    {"BoxTexturedGlb", "gltf/BoxTextured.glb", true, 1, nullptr, 0},
    {"BoxTexturedEmbedded", "gltf/BoxTextured_embedded.gltf", true, 1, nullptr, 0},
    {"BoxTexturedSeparate", "gltf/BoxTextured_separate/BoxTextured.gltf", true, 1, nullptr, 0},
    {"MilkTruck", "gltf/CesiumMilkTruck.glb", true, 2, nullptr, 0},
    {"ClearCoat", "gltf/ClearCoatTest/ClearCoatTest.gltf", true, 27, nullptr, 0},
    {"Duck", "gltf/Duck.glb", true, 1, nullptr, 0},
    {"MorphStress", "gltf/MorphStressTest/MorphStressTest.gltf", true, 1, nullptr, 0},
    {"PointsOnly", "gltf/PrimitiveMode_points/Mesh_PrimitiveMode_00.gltf", true, 1, "skipped unsupported primitive array", 1},
    {"TextureTransform", "gltf/TextureTransformTest/TextureTransformTest.gltf", true, 9, nullptr, 0},
    {"Draco", "gltf/draco_2CylinderEngine/2CylinderEngine.gltf", false, -1, "Draco", 0},
  };

  class RWGltfSampleTest : public ::testing::TestWithParam<SampleCase> {};
}

TEST_P(RWGltfSampleTest, ReadsAsTheFileDeclares)
{
  const SampleCase& aCase = GetParam();
  const std::string aPath = SampleData() + "/" + aCase.File;
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;

  ServiceTest::MessageCatcher aMessages;
  quorvane::handle<TestReader> aReader = new TestReader();
  aReader->SetParallel(true);
  const bool isRead = aReader->performMesh(aPath.c_str(), nullptr, Standard_False);
  if (aCase.Message != nullptr)
  {
    EXPECT_NE(aMessages.AllText().find(aCase.Message), std::string::npos) << aMessages.AllText();
  }
  if (!aCase.IsReadable)
  {
    EXPECT_FALSE(isRead);
    EXPECT_TRUE(Stats(aReader->Roots()).PlacedNodes.empty());
    return;
  }
  EXPECT_TRUE(isRead) << aMessages.AllText();
  const MeshStats aStats = Stats(aReader->Roots());
  EXPECT_EQ(aStats.NbTriangles, DeclaredTriangles(JsonOf(aPath)));
  if (aCase.NbMeshes >= 0)
  {
    rapidjson::Document aDoc;
    const std::string aJson = JsonOf(aPath);
    aDoc.Parse(aJson.c_str(), aJson.size());
    EXPECT_EQ(int(aDoc["meshes"].Size()), aCase.NbMeshes);
  }
  EXPECT_EQ(aStats.NbEmptyFaces, aCase.NbEmptyFaces) << "primitives left without mesh";
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, RWGltfSampleTest, ::testing::ValuesIn(THE_SAMPLES),
                         [](const ::testing::TestParamInfo<SampleCase>& theInfo) { return theInfo.param.Name; });

TEST(RWGltf_CafReader, SampleMetadataAndTexturedMaterial)
{
  const std::string aPath = SampleData() + "/gltf/BoxTextured_separate/BoxTextured.gltf";
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;
  quorvane::handle<TestReader> aReader = new TestReader();
  ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
  // the buffer file and the texture are external files of the model
  bool hasBin = false, hasPng = false;
  for (Standard_Integer i = 1; i <= aReader->ExternalFiles().Extent(); ++i)
  {
    hasBin = hasBin || aReader->ExternalFiles().FindKey(i).Search("BoxTextured0.bin") > 0;
    hasPng = hasPng || aReader->ExternalFiles().FindKey(i).Search("CesiumLogoFlat.png") > 0;
  }
  EXPECT_TRUE(hasBin);
  EXPECT_TRUE(hasPng);
  bool hasTexture = false;
  for (RWMesh_NodeAttributeMap::Iterator anIter(aReader->Attributes()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = anIter.Value().Style.Material();
    if (!aMat.IsNull() && !aMat->PbrMaterial().BaseColorTexture.IsNull())
    {
      hasTexture = true;
      EXPECT_EQ(aMat->PbrMaterial().BaseColorTexture->ProbeImageFileFormat(), "png");
    }
  }
  EXPECT_TRUE(hasTexture);
}

// the same quad through the three storages gives the same mesh
TEST(RWGltf_CafReader, QuadInEveryStorage)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel("\"name\":\"quad node\",\"translation\":[10,20,30]");
  const Storage aStorages[] = {Storage::DataUri, Storage::File, Storage::Glb};
  for (const Storage aStorage : aStorages)
  {
    SCOPED_TRACE(int(aStorage));
    const std::string aPath = WriteModel(aDir.File(""), "quad" + std::to_string(int(aStorage)), aModel.Json,
                                         aModel.Bin.Bytes, aStorage);
    quorvane::handle<TestReader> aReader = new TestReader();
    aReader->SetSystemCoordinateSystem(RWMesh_CoordinateSystem_Zup);
    aReader->SetSystemLengthUnit(0.001);
    ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    const MeshStats aStats = Stats(aReader->Roots());
    ASSERT_EQ(aStats.NbTriangles, 2);
    ASSERT_EQ(aStats.NbNodes, 4);
    // glTF (x, y, z) in metres, Y up, is (x, -z, y) in millimetres, Z up
    EXPECT_NEAR(aStats.PlacedNodes[2].X(), 11000.0, 1.0e-3);
    EXPECT_NEAR(aStats.PlacedNodes[2].Y(), -30000.0, 1.0e-3);
    EXPECT_NEAR(aStats.PlacedNodes[2].Z(), 21000.0, 1.0e-3);
    EXPECT_EQ(TCollection_AsciiString(aReader->Metadata().FindFromKey("generator")), "quad maker");
    EXPECT_EQ(TCollection_AsciiString(aReader->Metadata().FindFromKey("copyright")), "nobody");

    TopoDS_Face aFace;
    for (TopExp_Explorer anExp(aReader->Roots().First(), TopAbs_FACE); anExp.More(); anExp.Next())
      aFace = TopoDS::Face(anExp.Current());
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLoc);
    ASSERT_TRUE(aMesh->HasUVNodes());
    EXPECT_NEAR(aMesh->UVNode(4).X(), 0.25, 1.0e-6);
    EXPECT_NEAR(aMesh->UVNode(4).Y(), 0.9, 1.0e-6);
    ASSERT_TRUE(aMesh->HasNormals());
    EXPECT_NEAR(aMesh->Normal(1).Y(), -1.0, 1.0e-6); // +Z of the file points to -Y
    const RWMesh_NodeAttributes* anAttribs = aReader->Attributes().Seek(aFace.Located(TopLoc_Location()));
    ASSERT_NE(anAttribs, nullptr);
    ASSERT_FALSE(anAttribs->Style.Material().IsNull());
    const XCAFDoc_VisMaterialPBR& aPbr = anAttribs->Style.Material()->PbrMaterial();
    EXPECT_NEAR(aPbr.BaseColor.GetRGB().Red(), 1.0, 1.0e-6);
    EXPECT_NEAR(aPbr.Metallic, 0.25f, 1.0e-6f);
    EXPECT_NEAR(aPbr.Roughness, 0.75f, 1.0e-6f);
    EXPECT_EQ(TCollection_AsciiString(anAttribs->Style.Material()->RawName()->String()), "red");
  }
}

TEST(RWGltf_CafReader, NodeTransformations)
{
  struct Case
  {
    const char* Name;
    const char* Node;
    gp_Pnt Expected; //!< where file point (1, 1, 0) lands, in file axes
  };
  const Case THE_CASES[] = {
    {"translation", "\"translation\":[1,2,3]", gp_Pnt(2, 3, 3)},
    {"rotation about Z by 90 degrees", "\"rotation\":[0,0,0.7071067811865476,0.7071067811865476]", gp_Pnt(-1, 1, 0)},
    {"uniform scale", "\"scale\":[2,2,2]", gp_Pnt(2, 2, 0)},
    {"matrix with scale and translation",
     "\"matrix\":[3,0,0,0, 0,3,0,0, 0,0,3,0, 5,6,7,1]", gp_Pnt(8, 9, 7)},
    {"mirroring matrix", "\"matrix\":[-1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]", gp_Pnt(-1, 1, 0)},
  };
  ServiceTest::TempDir aDir;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const QuadModel aModel(aCase.Node);
    const std::string aPath = WriteModel(aDir.File(""), "trsf", aModel.Json, aModel.Bin.Bytes, Storage::DataUri);
    quorvane::handle<TestReader> aReader = new TestReader();
    aReader->SetFileCoordinateSystem(RWMesh_CoordinateSystem_Undefined); // keep the file's axes
    ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    const MeshStats aStats = Stats(aReader->Roots());
    ASSERT_EQ(aStats.PlacedNodes.size(), 4u);
    EXPECT_LT(aStats.PlacedNodes[2].Distance(aCase.Expected), 1.0e-9);
  }
}

// a rejected index triple is dropped, not kept as a degenerate triangle
TEST(RWGltf_CafReader, InvalidIndicesDropped)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel("\"name\":\"bad\"", {0, 1, 9, 0, 2, 3});
  const std::string aPath = WriteModel(aDir.File(""), "bad", aModel.Json, aModel.Bin.Bytes, Storage::File);
  ServiceTest::MessageCatcher aMessages;
  quorvane::handle<TestReader> aReader = new TestReader();
  EXPECT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
  EXPECT_EQ(Stats(aReader->Roots()).NbTriangles, 1);
  EXPECT_TRUE(aMessages.Has(Message_Fail, "refers to invalid indices."));
}

// buffer and image URIs stay inside the model's folder
TEST(RWGltf_CafReader, UrisOutsideTheFolderRefused)
{
  ServiceTest::TempDir aDir;
  const std::string aModelDir = aDir.File("model");
  std::filesystem::create_directories(aModelDir + "/sub");
  const QuadModel aModel;
  WriteModel(aDir.File(""), "outside", aModel.Json, aModel.Bin.Bytes, Storage::File); // writes outside.bin
  std::filesystem::create_symlink(aDir.File("outside.bin"), aModelDir + "/link.bin");
  std::filesystem::create_directories(aModelDir + "/folder.bin");
  std::filesystem::copy_file(aDir.File("outside.bin"), aModelDir + "/sub/inside.bin");

  struct Case
  {
    const char* Name;
    std::string Uri;
    bool IsAccepted;
    const char* Reason;
  };
  const Case THE_CASES[] = {
    {"parent folder", "../outside.bin", false, "leaves the folder"},
    {"encoded parent folder", "sub/%2e%2e/%2E%2E/outside.bin", false, "leaves the folder"},
    {"absolute path", aDir.File("outside.bin"), false, "absolute"},
    {"symbolic link out", "link.bin", false, "leaves the folder"},
    {"folder", "folder.bin", false, "not a regular file"},
    {"scheme", "file:outside.bin", false, "schemes"},
    {"inside with dots", "sub/../sub/./inside.bin", true, nullptr},
    {"encoded inside", "sub/inside%2Ebin", true, nullptr},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aJson = aModel.Json;
    aJson.insert(1, "\"buffers\":[{\"byteLength\":" + std::to_string(aModel.Bin.Bytes.size()) + ",\"uri\":\"" + aCase.Uri + "\"}],");
    const std::string aPath = aModelDir + "/model.gltf";
    std::ofstream(aPath) << aJson;
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<TestReader> aReader = new TestReader();
    const bool isRead = aReader->performMesh(aPath.c_str(), nullptr, Standard_False);
    EXPECT_EQ(isRead, aCase.IsAccepted) << aMessages.AllText();
    EXPECT_EQ(Stats(aReader->Roots()).NbTriangles, aCase.IsAccepted ? 2 : 0);
    if (aCase.Reason != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(Message_Warning, aCase.Reason)) << aMessages.AllText();
    }
  }
}

namespace
{
  //! A primitive reader that fails as a broken decoder would: by throwing.
  class ThrowingArrayReader : public RWGltf_PrimitiveArrayReader
  {
  protected:
    bool readBuffer(std::istream& theStream, const TCollection_AsciiString& theName, const RWGltf_GltfAccessor& theAccessor,
                    const RWGltf_GltfArrayType theType, const RWGltf_GltfPrimitiveMode theMode) override
    {
      if (theType == RWGltf_GltfArrayType_Normal)
        return ReadStrided(theStream, 1, 8192, 12, [](const Standard_Byte*) {});
      return RWGltf_PrimitiveArrayReader::readBuffer(theStream, theName, theAccessor, theType, theMode);
    }
  };

  class ThrowingReader : public TestReader
  {
  protected:
    quorvane::handle<RWGltf_PrimitiveArrayReader> createMeshReaderContext() override { return new ThrowingArrayReader(); }
  };
}

// an exception inside a worker of the late loading is a failure of the reading
TEST(RWGltf_CafReader, WorkerExceptionBecomesFailure)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel;
  const std::string aPath = WriteModel(aDir.File(""), "quad", aModel.Json, aModel.Bin.Bytes, Storage::Glb);
  for (const bool isParallel : {false, true})
  {
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<ThrowingReader> aReader = new ThrowingReader();
    aReader->SetParallel(isParallel);
    bool isRead = true;
    EXPECT_NO_THROW(isRead = aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    EXPECT_FALSE(isRead);
    EXPECT_TRUE(aMessages.Has(Message_Fail, "Internal error - chunk size is greater then preallocated buffer"));
    const MeshStats aStats = Stats(aReader->Roots());
    EXPECT_EQ(aStats.NbFaces, 0);
    EXPECT_EQ(aStats.NbEmptyFaces, 1);
  }
}

TEST(RWGltf_CafReader, MalformedFilesRefused)
{
  struct Case
  {
    const char* Name;
    std::string Json;
    const char* Message;
  };
  const QuadModel aModel;
  auto withBuffer = [&](const std::string& theBufferJson) {
    std::string aJson = aModel.Json;
    aJson.insert(1, "\"buffers\":[" + theBufferJson + "],");
    return aJson;
  };
  const std::string aData = "\"uri\":\"data:application/octet-stream;base64," + Base64(aModel.Bin.Bytes) + "\"";
  const Case THE_CASES[] = {
    {"not JSON", "{\"asset\":", "JSON syntax error"},
    {"no asset", "{\"nodes\":[]}", "no asset"},
    {"version 1", "{\"asset\":{\"version\":\"1.0\"}}", "only glTF 2.0"},
    {"unknown required extension", "{\"asset\":{\"version\":\"2.0\"},\"extensionsRequired\":[\"EXT_unknown\"]}", "EXT_unknown"},
    {"buffer too short", withBuffer("{\"byteLength\":16," + aData + "}"), "outside of its buffer"},
    {"buffer declared longer than data", withBuffer("{\"byteLength\":100000," + aData + "}"), "too short data URI"},
    {"broken base64", withBuffer("{\"byteLength\":4,\"uri\":\"data:application/octet-stream;base64,@@@@\"}"), "invalid or too short"},
    {"missing file", withBuffer("{\"byteLength\":4,\"uri\":\"nothing.bin\"}"), "does not exist"},
  };
  ServiceTest::TempDir aDir;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir.File("broken.gltf");
    std::ofstream(aPath) << aCase.Json;
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<TestReader> aReader = new TestReader();
    EXPECT_FALSE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    EXPECT_NE(aMessages.AllText().find(aCase.Message), std::string::npos) << aMessages.AllText();
  }
}

// node graphs that are no tree are cut where they stop being one
TEST(RWGltf_CafReader, NodeGraphsThatAreNoTree)
{
  struct Case
  {
    const char* Name;
    const char* Nodes;   //!< replaces the quad's node array
    const char* Message;
    int NbTriangles;     //!< what is still read
  };
  const Case THE_CASES[] = {
    {"cycle", "[{\"children\":[1]},{\"mesh\":0,\"children\":[0]}]", "its own ancestor", 2},
    {"shared child", "[{\"children\":[1,1,1]},{\"mesh\":0}]", "several parents", 2},
  };
  ServiceTest::TempDir aDir;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    QuadModel aModel;
    const size_t aStart = aModel.Json.find("\"nodes\":[{");
    const size_t anEnd = aModel.Json.find("}]", aStart) + 2;
    aModel.Json.replace(aStart, anEnd - aStart, std::string("\"nodes\":") + aCase.Nodes);
    const std::string aPath = WriteModel(aDir.File(""), "graph", aModel.Json, aModel.Bin.Bytes, Storage::DataUri);
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<TestReader> aReader = new TestReader();
    EXPECT_FALSE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    EXPECT_TRUE(aMessages.Has(Message_Fail, aCase.Message)) << aMessages.AllText();
    EXPECT_EQ(Stats(aReader->Roots()).PlacedNodes.size(), size_t(aCase.NbTriangles * 2));
  }
}

// arrays past the memory limit are not loaded and the reading is partial
TEST(RWGltf_CafReader, MemoryLimitTruncates)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel;
  const std::string aPath = WriteModel(aDir.File(""), "quad", aModel.Json, aModel.Bin.Bytes, Storage::Glb);
  ServiceTest::MessageCatcher aMessages;
  quorvane::handle<TestReader> aReader = new TestReader();
  aReader->SetMemoryLimitMiB(0);
  EXPECT_FALSE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
  EXPECT_TRUE(aMessages.Has(Message_Fail, "Mesh data will be truncated!"));
  EXPECT_EQ(Stats(aReader->Roots()).NbFaces, 0);
}

TEST(RWGltf_CafReader, SpecularGlossinessMaterial)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel("\"name\":\"n\"", {0, 1, 2, 0, 2, 3},
                         "{\"extensions\":{\"KHR_materials_pbrSpecularGlossiness\":{\"diffuseFactor\":[0,0.5,1,0.5],"
                         "\"specularFactor\":[0.2,0.2,0.2],\"glossinessFactor\":0.3}}}");
  std::string aJson = aModel.Json;
  aJson.insert(1, "\"extensionsUsed\":[\"KHR_materials_pbrSpecularGlossiness\"],\"extensionsRequired\":[\"KHR_materials_pbrSpecularGlossiness\"],");
  const std::string aPath = WriteModel(aDir.File(""), "sg", aJson, aModel.Bin.Bytes, Storage::DataUri);
  quorvane::handle<TestReader> aReader = new TestReader();
  ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
  bool isFound = false;
  for (RWMesh_NodeAttributeMap::Iterator anIter(aReader->Attributes()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = anIter.Value().Style.Material();
    if (aMat.IsNull())
      continue;
    isFound = true;
    EXPECT_FALSE(aMat->HasPbrMaterial());
    ASSERT_TRUE(aMat->HasCommonMaterial());
    EXPECT_NEAR(aMat->CommonMaterial().DiffuseColor.Green(), 0.5, 1.0e-6);
    EXPECT_NEAR(aMat->CommonMaterial().Transparency, 0.5f, 1.0e-6f);
    EXPECT_NEAR(aMat->CommonMaterial().Shininess, 0.3f, 1.0e-6f);
  }
  EXPECT_TRUE(isFound);
}

TEST(RWGltf_CafReader, ProbeReadsOnlyTheHeader)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel;
  const std::string aPath = WriteModel(aDir.File(""), "quad", aModel.Json, aModel.Bin.Bytes, Storage::File);
  quorvane::handle<TestReader> aReader = new TestReader();
  ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_True));
  EXPECT_TRUE(aReader->Roots().IsEmpty());
  EXPECT_EQ(aReader->ExternalFiles().Extent(), 1);
  EXPECT_TRUE(aReader->Metadata().Contains("generator"));
}

TEST(RWGltf_GltfJsonParser, Base64)
{
  struct Case
  {
    const char* Text;
    const char* Decoded;
    bool IsValid;
  };
  const Case THE_CASES[] = {
    {"", "", true}, {"TQ==", "M", true}, {"TWE=", "Ma", true}, {"TWFu", "Man", true},
    {"TW Fu\nTWE", "ManMa", true}, {"TW!u", "", false},
  };
  for (const Case& aCase : THE_CASES)
  {
    std::vector<Standard_Byte> aData;
    EXPECT_EQ(RWGltf_GltfJsonParser::DecodeBase64(aCase.Text, std::strlen(aCase.Text), aData), aCase.IsValid) << aCase.Text;
    if (aCase.IsValid)
    {
      EXPECT_EQ(std::string(aData.begin(), aData.end()), aCase.Decoded) << aCase.Text;
    }
  }
}

// the broken files of tests/data/corpus/gltf are refused with a message; the
// inputs that once crashed the fuzz target (named fuzz_*) may also read
TEST(RWGltf_CafReader, CorpusRefused)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "gltf"))
  {
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  }
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 20u);
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<TestReader> aReader = new TestReader();
    aReader->SetParallel(true);
    bool isRead = true;
    EXPECT_NO_THROW(isRead = aReader->performMesh(aPath.string().c_str(), nullptr, Standard_False));
    if (aPath.filename().string().rfind("fuzz_", 0) == 0)
    {
      continue;
    }
    EXPECT_FALSE(isRead);
    bool hasFailure = false;
    for (const auto& anEntry : aMessages.Messages())
      hasFailure = hasFailure || anEntry.Gravity == Message_Fail;
    EXPECT_TRUE(hasFailure) << aMessages.AllText();
  }
}
