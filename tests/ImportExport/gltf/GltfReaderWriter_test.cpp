#include "ZelDocTestTools.h"
#include "../../kernel/Exchange/RWGltf_TestTools.hxx"

#include <gltf/GltfReader.h>
#include <gltf/GltfWriter.h>
#include <AIS_InteractiveContext.hxx>
#include <ZelImportMesh.h>

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <gp_Ax2.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <functional>
#include <limits>

using namespace RWGltf_TestTools;

namespace
{
  //! The shapes of the free labels of theDoc.
  NCollection_Sequence<TopoDS_Shape> freeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aLabels);
    NCollection_Sequence<TopoDS_Shape> aShapes;
    for (const TDF_Label& aLabel : aLabels)
      aShapes.Append(XCAFDoc_ShapeTool::GetShape(aLabel));
    return aShapes;
  }

  //! Reads thePath into a new document (millimetres, Z up).
  bool readModel(const std::string& thePath, quorvane::handle<ZelDocument>& theDoc, const bool theOnlyHeader = false,
                 const bool theToFillIncomplete = false)
  {
    theDoc = ZelDocTest::NewDoc();
    quorvane::handle<GltfReader> aReader = new GltfReader();
    aReader->SetDocument(theDoc);
    aReader->SetSystemLengthUnit(0.001);
    aReader->SetFillIncompleteDocument(theToFillIncomplete);
    return aReader->Perform(thePath.c_str(), nullptr) && !theOnlyHeader
        ? true
        : (theOnlyHeader ? aReader->ProbeHeader(thePath.c_str(), nullptr) : false);
  }

  //! Triangles of every node instance the scene shows, walked on the JSON.
  int sceneTriangles(const std::string& thePath)
  {
    std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(thePath);
    std::string aJson(aBytes.begin(), aBytes.end());
    if (aJson.compare(0, 4, "glTF") == 0)
    {
      uint32_t aLength = 0;
      std::memcpy(&aLength, aBytes.data() + 12, 4);
      aJson = aJson.substr(20, aLength);
    }
    rapidjson::Document aDoc;
    aDoc.Parse(aJson.c_str(), aJson.size());
    std::function<int(unsigned)> aNodeTris = [&](const unsigned theNode) {
      const auto& aNode = aDoc["nodes"][theNode];
      int aSum = 0;
      if (aNode.HasMember("mesh"))
      {
        for (const auto& aPrim : aDoc["meshes"][aNode["mesh"].GetUint()]["primitives"].GetArray())
        {
          if (aPrim.HasMember("mode") && aPrim["mode"].GetInt() != 4)
            continue;
          const unsigned anAcc = aPrim.HasMember("indices") ? aPrim["indices"].GetUint() : aPrim["attributes"]["POSITION"].GetUint();
          aSum += aDoc["accessors"][anAcc]["count"].GetInt() / 3;
        }
      }
      if (aNode.HasMember("children"))
        for (const auto& aChild : aNode["children"].GetArray())
          aSum += aNodeTris(aChild.GetUint());
      return aSum;
    };
    int aTotal = 0;
    for (const auto& aRoot : aDoc["scenes"][aDoc.HasMember("scene") ? aDoc["scene"].GetUint() : 0]["nodes"].GetArray())
      aTotal += aNodeTris(aRoot.GetUint());
    return aTotal;
  }

  struct SampleCase
  {
    const char* Name;
    const char* File;
    bool IsReadable;
    const char* Message; //!< fragment of the failure
  };

  const SampleCase THE_SAMPLES[] = {
    {"EngineGlb", "gltf/2CylinderEngine.glb", true, nullptr},
    {"MorphCube", "gltf/AnimatedMorphCube/AnimatedMorphCube.gltf", true, nullptr},
    {"BoxTexturedGlb", "gltf/BoxTextured.glb", true, nullptr},
    {"BoxTexturedEmbedded", "gltf/BoxTextured_embedded.gltf", true, nullptr},
    {"BoxTexturedSeparate", "gltf/BoxTextured_separate/BoxTextured.gltf", true, nullptr},
    {"MilkTruck", "gltf/CesiumMilkTruck.glb", true, nullptr},
    {"ClearCoat", "gltf/ClearCoatTest/ClearCoatTest.gltf", true, nullptr},
    {"Duck", "gltf/Duck.glb", true, nullptr},
    {"MorphStress", "gltf/MorphStressTest/MorphStressTest.gltf", true, nullptr},
    {"PointsOnly", "gltf/PrimitiveMode_points/Mesh_PrimitiveMode_00.gltf", false,
     "has no triangles to read: points and lines are not imported"},
    {"TextureTransform", "gltf/TextureTransformTest/TextureTransformTest.gltf", true, nullptr},
    {"Draco", "gltf/draco_2CylinderEngine/2CylinderEngine.gltf", false,
     "requires the extension 'KHR_draco_mesh_compression', which this reader does not support (Draco-compressed meshes cannot be read)"},
  };

  class GltfReaderSampleTest : public ::testing::TestWithParam<SampleCase> {};
}

TEST_P(GltfReaderSampleTest, OpensAsTheFileDeclares)
{
  const SampleCase& aCase = GetParam();
  const std::string aPath = SampleData() + "/" + aCase.File;
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;
  ServiceTest::MessageCatcher aMessages;
  quorvane::handle<ZelDocument> aDoc;
  const bool isRead = readModel(aPath, aDoc);
  ASSERT_EQ(isRead, aCase.IsReadable) << aMessages.AllText();
  if (!aCase.IsReadable)
  {
    EXPECT_TRUE(aMessages.Has(Message_Fail, aCase.Message)) << aMessages.AllText();
    EXPECT_TRUE(freeShapes(aDoc).IsEmpty());
    return;
  }
  const ZelImportMesh::MeshStats aStats = ZelImportMesh::collectMeshStats(freeShapes(aDoc));
  EXPECT_EQ(aStats.NbElements, sceneTriangles(aPath));
  EXPECT_TRUE(aMessages.Has(Message_Info, "2d elements]")) << aMessages.AllText();
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, GltfReaderSampleTest, ::testing::ValuesIn(THE_SAMPLES),
                         [](const ::testing::TestParamInfo<SampleCase>& theInfo) { return theInfo.param.Name; });

TEST(GltfReader, ProbeFillsFileProperties)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel;
  const std::string aPath = WriteModel(aDir.File(""), "quad", aModel.Json, aModel.Bin.Bytes, Storage::Glb);
  quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  quorvane::handle<GltfReader> aReader = new GltfReader();
  aReader->SetDocument(aDoc);
  ASSERT_TRUE(aReader->ProbeHeader(aPath.c_str(), nullptr));
  EXPECT_TRUE(freeShapes(aDoc).IsEmpty());
  const quorvane::handle<FileProperties>& aProps = aDoc->FileProps();
  EXPECT_EQ(aProps->FindFromKey(FileProperty::THE_FILENAME_ID)->String(), aPath.c_str());
  EXPECT_EQ(aProps->FindFromKey(FileProperty::THE_ORIG_SYSTEM_ID)->String(), "quad maker");
  EXPECT_EQ(aProps->FindFromKey(FileProperty::THE_COMMENTS_ID)->String(), "glTF copyright: nobody");
}

TEST(GltfReader, MillimetresZUp)
{
  ServiceTest::TempDir aDir;
  const QuadModel aModel;
  const std::string aPath = WriteModel(aDir.File(""), "quad", aModel.Json, aModel.Bin.Bytes, Storage::DataUri);
  quorvane::handle<ZelDocument> aDoc;
  ASSERT_TRUE(readModel(aPath, aDoc));
  Bnd_Box aBox;
  for (const TopoDS_Shape& aShape : freeShapes(aDoc))
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(
        BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
      ASSERT_FALSE(aMesh.IsNull()) << "faces carry the program's mesh container";
      aMesh->AddBoundingBox(aBox, aLoc.Transformation());
    }
  double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  // the quad spans Y 0..1 m in the file: Z 0..1000 mm in the document
  EXPECT_NEAR(aZmax - aZmin, 1000.0, 1.0e-3);
  EXPECT_NEAR(aXmax - aXmin, 1000.0, 1.0e-3);
  EXPECT_NEAR(aYmax - aYmin, 0.0, 1.0e-3);
}

// a read that fails after many triangles is kept partially when asked for
TEST(GltfReader, PartialRead)
{
  struct Case
  {
    const char* Name;
    int NbTriangles;       //!< of the primitive that loads
    bool IsKept;
  };
  const Case THE_CASES[] = {{"250 triangles", 250, true}, {"60 triangles", 60, false}};
  ServiceTest::TempDir aDir;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    BinData aBin;
    std::vector<float> aPositions;
    for (int i = 0; i < aCase.NbTriangles * 3; ++i)
      aPositions.insert(aPositions.end(), {float(i), float(i % 3), 0.0f});
    const size_t aGood = aBin.Add(aPositions);
    const size_t aBad = aBin.Add(std::vector<uint16_t>(6, 1));
    const std::string aJson =
      "{\"asset\":{\"version\":\"2.0\"},\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
      "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0}},{\"attributes\":{\"POSITION\":1}}]}],"
      "\"bufferViews\":[{\"buffer\":0,\"byteOffset\":" + std::to_string(aGood) + ",\"byteLength\":" + std::to_string(aPositions.size() * 4)
      + "},{\"buffer\":0,\"byteOffset\":" + std::to_string(aBad) + ",\"byteLength\":12}],"
      "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":" + std::to_string(aCase.NbTriangles * 3)
      + ",\"type\":\"VEC3\"},{\"bufferView\":1,\"componentType\":5123,\"count\":2,\"type\":\"VEC3\"}]}";
    const std::string aPath = WriteModel(aDir.File(""), "partial", aJson, aBin.Bytes, Storage::Glb);
    ServiceTest::MessageCatcher aMessages;
    quorvane::handle<ZelDocument> aDoc;
    EXPECT_EQ(readModel(aPath, aDoc, false, true), aCase.IsKept);
    EXPECT_EQ(aMessages.Has(Message_Info, "[PARTIALLY read in "), aCase.IsKept) << aMessages.AllText();
    EXPECT_EQ(aMessages.Has(Message_Info, "Mesh "), aCase.IsKept);
  }
}

namespace
{
  //! A document holding one part of two faces: a textured quad with
  //! normals and UVs (red material), and a reversed triangle face.
  quorvane::handle<ZelDocument> quadDocument(const bool theWithTexture)
  {
    quorvane::handle<MeshData_Data> aQuad = DocumentTest::MakeMesh(
      {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 1000}}, {DocumentTest::Quad(0, 1, 2, 3)});
    for (int i = 0; i < 4; ++i)
      aQuad->myNormals.Append(NCollection_Vec3<float>(0, 0, 1));
    aQuad->myUVs.Append(NCollection_Vec2<float>(0.3f, 0.2f));
    aQuad->myUVs.Append(NCollection_Vec2<float>(1, 0));
    aQuad->myUVs.Append(NCollection_Vec2<float>(1, 1));
    aQuad->myUVs.Append(NCollection_Vec2<float>(0, 1));
    const TopoDS_Face aQuadFace = MeshData_Data::MakeFace(aQuad);
    const TopoDS_Face aTriFace = TopoDS::Face(ZelDocTest::MeshFace(5.0f).Reversed());
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    const TDF_Label aPart = ZelDocTest::AddShape(aDoc, ZelDocTest::Compound({aQuadFace, aTriFace}));
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColor = Quantity_ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    if (theWithTexture)
      aPbr.BaseColorTexture = new Image_Texture(ServiceTest::FixturePath("gray8.png").c_str());
    aMat->SetPbrMaterial(aPbr);
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMatTool = XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main());
    aMatTool->SetShapeMaterial(aPart, aMatTool->AddMaterial(aMat, "red"));
    return aDoc;
  }

  bool writeModel(const quorvane::handle<ZelDocument>& theDoc, const std::string& thePath, const bool theIsBinary)
  {
    quorvane::handle<GltfWriter> aWriter =
      new GltfWriter(theDoc, nullptr, theIsBinary ? FileFormat_glb : FileFormat_glTF, ZelExport::PartsFilter_All);
    aWriter->ChangeCoordSysConverter().SetInputLengthUnit(0.001);
    return aWriter->Perform(thePath.c_str(), nullptr);
  }

  //! The first MeshData_Data of the document with as many nodes as theNbNodes.
  quorvane::handle<MeshData_Data> findMesh(const quorvane::handle<ZelDocument>& theDoc, const int theNbNodes, gp_Trsf& theTrsf)
  {
    for (const TopoDS_Shape& aShape : freeShapes(theDoc))
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(
          BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
        if (!aMesh.IsNull() && aMesh->myPositions.Length() == theNbNodes)
        {
          theTrsf = aLoc.Transformation();
          return aMesh;
        }
      }
    return quorvane::handle<MeshData_Data>();
  }
}

// write -> read keeps counts, coordinates, normals, UVs and colours, and the
// written files pass the Khronos validator
TEST(GltfWriter, RoundTrip)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  for (const bool isBinary : {false, true})
  {
    SCOPED_TRACE(isBinary ? "glb" : "gltf");
    const std::string aPath = aDir.File(isBinary ? "quad_b.glb" : "quad.gltf");
    ASSERT_TRUE(writeModel(quadDocument(true), aPath, isBinary));
    quorvane::handle<ZelDocument> aDoc;
    ASSERT_TRUE(readModel(aPath, aDoc));
    const ZelImportMesh::MeshStats aStats = ZelImportMesh::collectMeshStats(freeShapes(aDoc));
    EXPECT_EQ(aStats.NbNodes, 7);
    EXPECT_EQ(aStats.NbElements, 3) << "the quadrangle is written as two triangles";

    gp_Trsf aTrsf;
    const quorvane::handle<MeshData_Data> aQuad = findMesh(aDoc, 4, aTrsf);
    ASSERT_FALSE(aQuad.IsNull());
    gp_XYZ aCorner(aQuad->myPositions.Value(3).x(), aQuad->myPositions.Value(3).y(), aQuad->myPositions.Value(3).z());
    aTrsf.Transforms(aCorner);
    EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1000), aCorner, 1.0e-3));
    ASSERT_EQ(aQuad->myNormals.Length(), 4);
    EXPECT_NEAR(aQuad->myNormals.Value(0).z(), 1.0f, 1.0e-6f);
    ASSERT_EQ(aQuad->myUVs.Length(), 4);
    EXPECT_FLOAT_EQ(aQuad->myUVs.Value(0).x(), 0.3f);
    EXPECT_FLOAT_EQ(aQuad->myUVs.Value(0).y(), 0.2f);
    const std::vector<NCollection_Vec4<int>> anElems(aQuad->myElements.begin(), aQuad->myElements.end());
    EXPECT_EQ(anElems, (std::vector<NCollection_Vec4<int>>{{0, 1, 2, -1}, {0, 2, 3, -1}}));

    // the reversed triangle keeps facing the same way: its order is flipped
    const quorvane::handle<MeshData_Data> aTri = findMesh(aDoc, 3, aTrsf);
    ASSERT_FALSE(aTri.IsNull());
    EXPECT_EQ(aTri->myElements.Value(0), NCollection_Vec4<int>(0, 2, 1, -1));

    TDF_LabelSequence aMaterials;
    XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main())->GetMaterials(aMaterials);
    ASSERT_FALSE(aMaterials.IsEmpty());
    const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(aMaterials.First());
    ASSERT_FALSE(aMat.IsNull());
    EXPECT_NEAR(aMat->PbrMaterial().BaseColor.GetRGB().Red(), 1.0, 1.0e-6);
    EXPECT_NEAR(aMat->PbrMaterial().BaseColor.GetRGB().Green(), 0.0, 1.0e-6);
    EXPECT_FALSE(aMat->PbrMaterial().BaseColorTexture.IsNull());

    const Validation aCheck = Validate(aPath);
    if (!aCheck.IsAvailable)
      continue;
    EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
  }
}

TEST(GltfWriter, Options)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  struct Case
  {
    const char* Name;
    int ForceUV;
    int TrsfFormat;
    bool HasUV;
  };
  const Case THE_CASES[] = {
    {"no texture, no UVs", 0, 0, false},
    {"forced UVs", 1, 0, true},
    {"unknown transformation format is compact", 0, 5, false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Interface_Static::SetIVal("write.gltf.forceuv", aCase.ForceUV);
    Interface_Static::SetIVal("write.gltf.trsfformat", aCase.TrsfFormat);
    const std::string aPath = aDir.File("options.gltf");
    ASSERT_TRUE(writeModel(quadDocument(false), aPath, false));
    Interface_Static::SetIVal("write.gltf.forceuv", 0);
    Interface_Static::SetIVal("write.gltf.trsfformat", 0);
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(aPath);
    rapidjson::Document aJson;
    aJson.Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    ASSERT_FALSE(aJson.HasParseError()) << aPath;
    ASSERT_TRUE(aJson.IsObject());
    bool hasUV = false;
    for (const auto& aMesh : aJson["meshes"].GetArray())
      for (const auto& aPrim : aMesh["primitives"].GetArray())
        hasUV = hasUV || aPrim["attributes"].HasMember("TEXCOORD_0");
    EXPECT_EQ(hasUV, aCase.HasUV);
    if (!hasUV)
      continue;
    // (0.3, 0.2) is written as (0.3, 0.8): the first value of the UV view
    const std::vector<Standard_Byte> aBin = ServiceTest::ReadBytes(aDir.File("options.bin"));
    const auto& aView = aJson["bufferViews"][aJson["accessors"][aJson["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"].GetUint()]["bufferView"].GetUint()];
    ASSERT_GE(aBin.size(), aView["byteOffset"].GetUint() + 8u);
    float anUV[2];
    std::memcpy(anUV, aBin.data() + aView["byteOffset"].GetUint(), 8);
    EXPECT_FLOAT_EQ(anUV[0], 0.3f);
    EXPECT_FLOAT_EQ(anUV[1], 0.8f);
  }
}

TEST(GltfWriter, IndexComponentTypes)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  for (const int aNbNodes : {65535, 70000})
  {
    SCOPED_TRACE(aNbNodes);
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (int i = 0; i < aNbNodes; ++i)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(i % 300), float(i / 300), 0.0f));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, aNbNodes - 1, -1));
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    ZelDocTest::AddShape(aDoc, MeshData_Data::MakeFace(aMesh));
    const std::string aPath = aDir.File("big.gltf");
    ASSERT_TRUE(writeModel(aDoc, aPath, false));
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(aPath);
    rapidjson::Document aJson;
    aJson.Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    ASSERT_FALSE(aJson.HasParseError()) << aPath;
    const auto& anIndices = aJson["accessors"][aJson["meshes"][0]["primitives"][0]["indices"].GetUint()];
    EXPECT_EQ(anIndices["componentType"].GetInt(), aNbNodes > 65535 ? 5125 : 5123);
    // 16-bit indices are followed by blanks up to a multiple of 4 bytes
    if (aNbNodes == 65535)
    {
      const std::vector<Standard_Byte> aBin = ServiceTest::ReadBytes(aDir.File("big.bin"));
      ASSERT_FALSE(aBin.empty());
      EXPECT_EQ(aBin.size() % 4, 0u);
      EXPECT_EQ(aBin.back(), ' ');
    }
  }
}

TEST(GltfWriter, FileInformation)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  quorvane::handle<ZelDocument> aDoc = quadDocument(false);
  aDoc->FileProps()->SetValue("Author", "me");
  aDoc->FileProps()->SetValue("Organization", "us");
  aDoc->FileProps()->SetValue("File path", "/somewhere");
  aDoc->FileProps()->SetValue("Overall nodes number", "7");
  const std::string aPath = aDir.File("info.glb");
  ASSERT_TRUE(writeModel(aDoc, aPath, true));
  const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(aPath);
  ASSERT_GE(aBytes.size(), 20u);
  uint32_t aLength = 0;
  std::memcpy(&aLength, aBytes.data() + 12, 4);
  ASSERT_LE(aLength, aBytes.size() - 20);
  rapidjson::Document aJson;
  aJson.Parse(reinterpret_cast<const char*>(aBytes.data()) + 20, aLength);
  ASSERT_FALSE(aJson.HasParseError()) << aPath;
  const auto& anExtras = aJson["asset"]["extras"];
  EXPECT_STREQ(anExtras["Author"].GetString(), "me");
  EXPECT_STREQ(anExtras["Organization"].GetString(), "us");
  EXPECT_FALSE(anExtras.HasMember("File path"));
  EXPECT_FALSE(anExtras.HasMember("Overall nodes number"));
}

// millimetres with Z up are written as metres with Y up
TEST(GltfWriter, MetresYUp)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  const std::string aPath = aDir.File("units.gltf");
  ASSERT_TRUE(writeModel(quadDocument(false), aPath, false));
  const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(aPath);
  rapidjson::Document aJson;
  aJson.Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
  ASSERT_FALSE(aJson.HasParseError()) << aPath;
  bool isFound = false;
  for (const auto& anAcc : aJson["accessors"].GetArray())
  {
    if (!anAcc.HasMember("min") || anAcc["count"].GetInt() != 4)
      continue;
    isFound = true;
    // (0, 0, 1000) mm is (0, 1, 0) m; (1000, 1000, 0) mm is (1, 0, -1) m
    const double aMin[3] = {0.0, 0.0, -1.0}, aMax[3] = {1.0, 1.0, 0.0};
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(anAcc["min"][i].GetDouble(), aMin[i], 1.0e-6);
      EXPECT_NEAR(anAcc["max"][i].GetDouble(), aMax[i], 1.0e-6);
    }
  }
  EXPECT_TRUE(isFound);
}

// triangles are flipped exactly when the face is reversed or its placement
// mirrors, not both
TEST(GltfWriter, WindingOfReversedAndMirroredFaces)
{
  GltfWriter::StaticInit();
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  struct Case
  {
    const char* Name;
    bool IsReversed;
    bool IsMirrored;
    std::vector<uint16_t> Indices;
  };
  const Case THE_CASES[] = {
    {"plain", false, false, {0, 1, 2}},
    {"reversed", true, false, {0, 2, 1}},
    {"mirrored", false, true, {0, 2, 1}},
    {"reversed and mirrored", true, true, {0, 1, 2}},
  };
  ServiceTest::TempDir aDir;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TopoDS_Shape aFace = ZelDocTest::MeshFace();
    if (aCase.IsMirrored)
      aFace.Location(TopLoc_Location(aMirror));
    if (aCase.IsReversed)
      aFace.Reverse();
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    ZelDocTest::AddShape(aDoc, ZelDocTest::Compound({aFace}));
    const std::string aPath = aDir.File("winding.gltf");
    ASSERT_TRUE(writeModel(aDoc, aPath, false));
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(aPath);
    rapidjson::Document aJson;
    aJson.Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    ASSERT_FALSE(aJson.HasParseError()) << aPath;
    const auto& anAcc = aJson["accessors"][aJson["meshes"][0]["primitives"][0]["indices"].GetUint()];
    const auto& aView = aJson["bufferViews"][anAcc["bufferView"].GetUint()];
    const std::vector<Standard_Byte> aBin = ServiceTest::ReadBytes(aDir.File("winding.bin"));
    const size_t anOffset = aView["byteOffset"].GetUint() + anAcc["byteOffset"].GetUint();
    ASSERT_GE(aBin.size(), anOffset + 6);
    std::vector<uint16_t> anIndices(3);
    std::memcpy(anIndices.data(), aBin.data() + anOffset, 6);
    EXPECT_EQ(anIndices, aCase.Indices);
  }
}

// glTF normals are unit vectors: a zero or NaN normal is written as the
// normal of the elements around its node, a long one shortened.
TEST(GltfWriter, NormalsAreUnitVectors)
{
  GltfWriter::StaticInit();
  ServiceTest::TempDir aDir;
  quorvane::handle<MeshData_Data> aQuad = DocumentTest::MakeMesh(
    {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {500, 500, 0}}, {DocumentTest::Quad(0, 1, 2, 3)});
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  for (const NCollection_Vec3<float>& aNormal : {NCollection_Vec3<float>(0, 0, 0), NCollection_Vec3<float>(aNaN, 0, 1),
                                                 NCollection_Vec3<float>(0, 0, 5), NCollection_Vec3<float>(0, 0, 1),
                                                 NCollection_Vec3<float>(0, 0, 0)})
    aQuad->myNormals.Append(aNormal);
  quorvane::handle<ZelDocument> aSource = ZelDocTest::NewDoc();
  ZelDocTest::AddShape(aSource, MeshData_Data::MakeFace(aQuad));

  const std::string aPath = aDir.File("normals.glb");
  ASSERT_TRUE(writeModel(aSource, aPath, true));
  quorvane::handle<ZelDocument> aDoc;
  ASSERT_TRUE(readModel(aPath, aDoc));
  gp_Trsf aTrsf;
  const quorvane::handle<MeshData_Data> aRead = findMesh(aDoc, 5, aTrsf);
  ASSERT_FALSE(aRead.IsNull());
  ASSERT_EQ(5, aRead->myNormals.Length());
  for (int aNode = 0; aNode < 5; ++aNode)
  {
    SCOPED_TRACE(aNode);
    const NCollection_Vec3<float>& aNormal = aRead->myNormals.Value(aNode);
    // the node no element uses takes the mean normal of the mesh
    EXPECT_NEAR(0.0f, aNormal.x(), 1.0e-6f);
    EXPECT_NEAR(0.0f, aNormal.y(), 1.0e-6f);
    EXPECT_NEAR(1.0f, aNormal.z(), 1.0e-6f);
  }
  const Validation aCheck = Validate(aPath);
  if (aCheck.IsAvailable)
    EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
}
