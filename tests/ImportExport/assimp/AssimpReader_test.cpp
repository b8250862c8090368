#include <assimp/AssimpReader.h>
#include <MeshData_Data.h>
#include <ZelImportExport.h>

#include "../ImportExportTestTools.h"

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <assimp/material.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace
{
  void initStatics()
  {
    static const bool isDone = [] {
      ZelImportExport::InitStatic();
      return true;
    }();
    (void)isDone;
  }

  //! A reader whose conversion steps are open to the tests.
  class TestReader : public AssimpReader
  {
  public:
    explicit TestReader(FileFormat theFormat = FileFormat_FBX)
    {
      initStatics();
      SetFormat(theFormat);
    }
    using AssimpReader::performMesh;
    const RWMesh_NodeAttributes* Attribs(const TopoDS_Shape& theShape) const { return myAttribMap.Seek(theShape); }
  };

  aiMesh* newMesh(const char* theName, const std::vector<aiVector3D>& theNodes,
                  const std::vector<std::vector<unsigned int>>& theFaces, unsigned int theMaterial = 0)
  {
    aiMesh* aMesh = new aiMesh();
    aMesh->mName = theName;
    aMesh->mNumVertices = (unsigned int)theNodes.size();
    aMesh->mVertices = new aiVector3D[theNodes.size()];
    std::copy(theNodes.begin(), theNodes.end(), aMesh->mVertices);
    aMesh->mNumFaces = (unsigned int)theFaces.size();
    aMesh->mFaces = new aiFace[theFaces.size()];
    for (size_t aFaceIter = 0; aFaceIter < theFaces.size(); ++aFaceIter)
    {
      aiFace& aFace = aMesh->mFaces[aFaceIter];
      aFace.mNumIndices = (unsigned int)theFaces[aFaceIter].size();
      aFace.mIndices = new unsigned int[aFace.mNumIndices];
      std::copy(theFaces[aFaceIter].begin(), theFaces[aFaceIter].end(), aFace.mIndices);
      aMesh->mPrimitiveTypes |= aFace.mNumIndices > 3 ? aiPrimitiveType_POLYGON : aiPrimitiveType_TRIANGLE;
    }
    aMesh->mMaterialIndex = theMaterial;
    return aMesh;
  }

  aiMesh* newTriangle(const char* theName = "", unsigned int theMaterial = 0)
  {
    return newMesh(theName, { aiVector3D(0, 0, 0), aiVector3D(1, 0, 0), aiVector3D(0, 1, 0) }, { { 0, 1, 2 } },
                   theMaterial);
  }

  aiNode* newNode(const char* theName, std::initializer_list<unsigned int> theMeshes = {},
                  std::initializer_list<aiNode*> theChildren = {})
  {
    aiNode* aNode = new aiNode(theName);
    aNode->mNumMeshes = (unsigned int)theMeshes.size();
    if (aNode->mNumMeshes != 0)
    {
      aNode->mMeshes = new unsigned int[aNode->mNumMeshes];
      std::copy(theMeshes.begin(), theMeshes.end(), aNode->mMeshes);
    }
    if (theChildren.size() != 0)
    {
      std::vector<aiNode*> aChildren(theChildren);
      aNode->addChildren((unsigned int)aChildren.size(), aChildren.data());
    }
    return aNode;
  }

  //! A scene owning theRoot, theMeshes and theMaterials.
  std::unique_ptr<aiScene> newScene(aiNode* theRoot, std::initializer_list<aiMesh*> theMeshes,
                                    std::initializer_list<aiMaterial*> theMaterials = {})
  {
    std::unique_ptr<aiScene> aScene(new aiScene());
    aScene->mRootNode = theRoot;
    aScene->mNumMeshes = (unsigned int)theMeshes.size();
    aScene->mMeshes = new aiMesh*[theMeshes.size() + 1];
    std::copy(theMeshes.begin(), theMeshes.end(), aScene->mMeshes);
    aScene->mNumMaterials = (unsigned int)theMaterials.size();
    if (theMaterials.size() != 0)
    {
      aScene->mMaterials = new aiMaterial*[theMaterials.size()];
      std::copy(theMaterials.begin(), theMaterials.end(), aScene->mMaterials);
    }
    return aScene;
  }

  aiMaterial* newMaterial(const std::function<void(aiMaterial&)>& theFill)
  {
    aiMaterial* aMat = new aiMaterial();
    theFill(*aMat);
    return aMat;
  }

  // The AI_MATKEY_ macros give the key, its type and its index.
  void addColor(aiMaterial& theMat, const char* theKey, unsigned int theType, unsigned int theIndex,
                const aiColor4D& theColor)
  {
    theMat.AddProperty(&theColor, 1, theKey, theType, theIndex);
  }

  void addFloat(aiMaterial& theMat, const char* theKey, unsigned int theType, unsigned int theIndex,
                const float theValue)
  {
    theMat.AddProperty(&theValue, 1, theKey, theType, theIndex);
  }

  void addName(aiMaterial& theMat, const char* theName)
  {
    const aiString aName(theName);
    theMat.AddProperty(&aName, AI_MATKEY_NAME);
  }

  void addTexture(aiMaterial& theMat, aiTextureType theType, const char* thePath)
  {
    const aiString aPath(thePath);
    theMat.AddProperty(&aPath, AI_MATKEY_TEXTURE(theType, 0));
  }

  quorvane::handle<MeshData_Data> meshOf(const TopoDS_Shape& theFace)
  {
    TopLoc_Location aLoc;
    return quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(theFace), aLoc));
  }

  //! Faces and elements over every face occurrence of theShapes.
  std::pair<int, int> countFaces(const NCollection_Sequence<TopoDS_Shape>& theShapes)
  {
    std::pair<int, int> aCounts(0, 0);
    for (const TopoDS_Shape& aShape : theShapes)
    {
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        ++aCounts.first;
        if (const quorvane::handle<MeshData_Data> aMesh = meshOf(anExp.Current()))
          aCounts.second += aMesh->myElements.Length();
      }
    }
    return aCounts;
  }

  std::vector<TopoDS_Shape> childrenOf(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aChildren;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      aChildren.push_back(anIter.Value());
    return aChildren;
  }
}

TEST(AssimpReader, SyntheticNamesAreClearedByFormat)
{
  const struct
  {
    const char* Name;
    FileFormat Format;
    const char* RootName;
    const char* ChildName;
    const char* ExpectedRoot;
    const char* ExpectedChild;
  } THE_ROWS[] = {
    { "FBX root", FileFormat_FBX, "RootNode", "RootNode", "", "RootNode" },
    { "COLLADA root", FileFormat_COLLADA, "Scene", "Scene", "", "Scene" },
    { "COLLADA RootNode kept", FileFormat_COLLADA, "RootNode", "Box", "RootNode", "Box" },
    { "Blender root", FileFormat_BLEND, "<BlenderRoot>", "Cube", "", "Cube" },
    { "3DS root", FileFormat_3DS, "<3DSRoot>", "Box01", "", "Box01" },
    { "IFC mapped item", FileFormat_IFC, "root", "IfcMappedItem", "root", "" },
    { "IFC aggregates", FileFormat_IFC, "$RelAggregates", "$RelAggregates", "$RelAggregates", "" },
    { "OBJ keeps everything", FileFormat_OBJ, "RootNode", "IfcMappedItem", "RootNode", "IfcMappedItem" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    TestReader aReader(aRow.Format);
    // Two children keep the root a compound; each child holds a named mesh, so it stays a compound too.
    std::unique_ptr<aiScene> aScene =
      newScene(newNode(aRow.RootName, {}, { newNode(aRow.ChildName, { 0 }), newNode("other", { 1 }) }),
               { newTriangle("m0"), newTriangle("m1") });
    ASSERT_TRUE(aReader.ConvertScene(*aScene, "/tmp/x.fbx"));
    ASSERT_EQ(1, aReader.RootShapes().Length());
    const TopoDS_Shape& aRoot = aReader.RootShapes().First();
    ASSERT_EQ(TopAbs_COMPOUND, aRoot.ShapeType());
    ASSERT_NE(nullptr, aReader.Attribs(aRoot));
    EXPECT_STREQ(aRow.ExpectedRoot, aReader.Attribs(aRoot)->Name.ToCString());
    const std::vector<TopoDS_Shape> aChildren = childrenOf(aRoot);
    ASSERT_EQ(2u, aChildren.size());
    ASSERT_NE(nullptr, aReader.Attribs(aChildren[0]));
    EXPECT_STREQ(aRow.ExpectedChild, aReader.Attribs(aChildren[0])->Name.ToCString());
  }
}

TEST(AssimpReader, SmallPlacementsAreDroppedLargerOnesKept)
{
  const struct
  {
    const char* Name;
    float Shift;
    bool IsMoved;
  } THE_ROWS[] = { { "0.005", 0.005f, false }, { "0.02", 0.02f, true }, { "-0.01 bound", -0.01f, false } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    TestReader aReader;
    aiNode* aChild = newNode("moved", { 0 });
    aChild->mTransformation.a4 = aRow.Shift;
    std::unique_ptr<aiScene> aScene = newScene(newNode("root", {}, { aChild, newNode("fixed", { 1 }) }),
                                               { newTriangle("a"), newTriangle("b") });
    ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
    const std::vector<TopoDS_Shape> aChildren = childrenOf(aReader.RootShapes().First());
    ASSERT_EQ(2u, aChildren.size());
    EXPECT_EQ(aRow.IsMoved, !aChildren[0].Location().IsIdentity());
  }
}

TEST(AssimpReader, NodeWithOneUnnamedMeshBecomesTheFace)
{
  TestReader aReader;
  aiNode* aPlain = newNode("plain", { 0 });
  aPlain->mTransformation.b4 = 5.0f;
  std::unique_ptr<aiScene> aScene =
    newScene(newNode("root", {}, { aPlain, newNode("named", { 1 }) }), { newTriangle(""), newTriangle("mesh") });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  const std::vector<TopoDS_Shape> aChildren = childrenOf(aReader.RootShapes().First());
  ASSERT_EQ(2u, aChildren.size());

  EXPECT_EQ(TopAbs_FACE, aChildren[0].ShapeType());
  EXPECT_FALSE(aChildren[0].Location().IsIdentity());
  EXPECT_STREQ("plain", aReader.Attribs(aChildren[0])->Name.ToCString());

  ASSERT_EQ(TopAbs_COMPOUND, aChildren[1].ShapeType());
  EXPECT_EQ(1u, childrenOf(aChildren[1]).size());
  EXPECT_STREQ("named", aReader.Attribs(aChildren[1])->Name.ToCString());
}

TEST(AssimpReader, NamelessChildPlacementStacksOnParent)
{
  TestReader aReader;
  aiNode* aChild = newNode("", { 0 });
  aChild->mTransformation.a4 = 2.0f;
  aiNode* aParent = newNode("parent", {}, { aChild });
  aParent->mTransformation.a4 = 3.0f;
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", {}, { aParent, newNode("other", { 1 }) }),
                                             { newTriangle(""), newTriangle("") });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  const TopoDS_Shape aMoved = childrenOf(aReader.RootShapes().First())[0];
  ASSERT_EQ(TopAbs_FACE, aMoved.ShapeType());
  // Metres to the working unit: compare with the unit scale of a 1 m shift.
  const double aScale = aReader.CoordinateSystemConverter().UnitFactor();
  EXPECT_NEAR(5.0 * aScale, aMoved.Location().Transformation().TranslationPart().X(), 1e-9 * aScale);
}

TEST(AssimpReader, SharedMeshAndMetadataAreConvertedOnce)
{
  TestReader aReader;
  aiNode* aNode1 = newNode("n1", { 0 });
  aiNode* aNode2 = newNode("n2", { 0 });
  aNode1->mTransformation.a4 = 1.0f;
  aNode1->mMetaData = aiMetadata::Alloc(3);
  aNode1->mMetaData->Set(0, "flag", true);
  aNode1->mMetaData->Set(1, "count", int32_t(7));
  aNode1->mMetaData->Set(2, "dir", aiVector3D(1, 2, 3));
  aNode2->mMetaData = aNode1->mMetaData;
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", {}, { aNode1, aNode2 }), { newTriangle("shared") });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  aNode2->mMetaData = nullptr; // owned once by the scene

  const std::vector<TopoDS_Shape> aChildren = childrenOf(aReader.RootShapes().First());
  ASSERT_EQ(2u, aChildren.size());
  const TopoDS_Shape aFace1 = childrenOf(aChildren[0]).at(0);
  const TopoDS_Shape aFace2 = childrenOf(aChildren[1]).at(0);
  EXPECT_EQ(aFace1.TShape(), aFace2.TShape()); // one face, placed twice

  const quorvane::handle<TDataStd_NamedData> aData1 = aReader.Attribs(aChildren[0])->NamedData;
  ASSERT_FALSE(aData1.IsNull());
  EXPECT_EQ(aData1, aReader.Attribs(aChildren[1])->NamedData);
  EXPECT_EQ(TCollection_ExtendedString("TRUE"), aData1->GetString("flag"));
  EXPECT_EQ(7, aData1->GetInteger("count"));
  ASSERT_TRUE(aData1->HasArrayOfReals("dir"));
  EXPECT_EQ(3.0, aData1->GetArrayOfReals("dir")->Value(3));
}

TEST(AssimpReader, ElementsByIndexCount)
{
  IETest::MessageRecorder aMessages;
  TestReader aReader;
  const std::vector<aiVector3D> aHexagon = { aiVector3D(1, 0, 0),     aiVector3D(0.5f, 1, 0), aiVector3D(-0.5f, 1, 0),
                                             aiVector3D(-1, 0, 0),    aiVector3D(-0.5f, -1, 0),
                                             aiVector3D(0.5f, -1, 0) };
  aiMesh* aMesh = newMesh("m", aHexagon,
                          { { 0, 1, 2, 3, 4, 5 }, // split into 4 triangles
                            { 0, 1, 2 },
                            { 0, 1, 2, 3 },
                            { 0, 1, 99 },          // bad triangle
                            { 0, 1, 2, 77 },       // bad quadrangle
                            { 0, 1, 2, 3, 4, 600 }, // bad polygon: must not reach the triangulation
                            { 0, 1 },
                            { 4 } });
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { aMesh });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  const std::pair<int, int> aCounts = countFaces(aReader.RootShapes());
  EXPECT_EQ(1, aCounts.first);
  EXPECT_EQ(4 + 1 + 1, aCounts.second);
  EXPECT_EQ(1, aMessages.Count("Assimp reader, 1 polygon(s) have been split into triangles", Message_Warning));
  EXPECT_EQ(1, aMessages.Count("Elements containing less then 3 nodes has been skipped (2)", Message_Warning));
}

TEST(AssimpReader, LinesOnlyGiveFacesWithoutElementsAndAFailure)
{
  IETest::MessageRecorder aMessages;
  TestReader aReader;
  aiMesh* aLines = newMesh("lines", { aiVector3D(0, 0, 0), aiVector3D(1, 0, 0) }, { { 0, 1 }, { 1 }, { 0 } });
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { aLines });
  EXPECT_FALSE(aReader.ConvertScene(*aScene, "x.fbx"));
  EXPECT_EQ(std::make_pair(1, 0), countFaces(aReader.RootShapes()));
  EXPECT_EQ(1, aMessages.Count("Elements containing less then 3 nodes has been skipped (3)", Message_Warning));
  EXPECT_EQ(1, aMessages.Count("File 'x.fbx' cannot be read:\nno surface mesh found in the file", Message_Fail));
}

TEST(AssimpReader, NodeAttributesOfVertices)
{
  TestReader aReader;
  aiMesh* aMesh = newTriangle("attr");
  aMesh->mNormals = new aiVector3D[3]{ aiVector3D(0, 0, 0), aiVector3D(0, 1, 0),
                                       aiVector3D(std::numeric_limits<float>::quiet_NaN(), 0, 0) };
  aMesh->mColors[0] = new aiColor4D[3]{ aiColor4D(1, 0.5f, 0, 1), aiColor4D(2, -1, 0.25f, 0),
                                        aiColor4D(0, 0, 0, 0.5f) };
  aMesh->mTextureCoords[0] = new aiVector3D[3]{ aiVector3D(0.25f, 0.75f, 0), aiVector3D(), aiVector3D() };
  aMesh->mNumUVComponents[0] = 2;
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { aMesh });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  TopExp_Explorer anExp(aReader.RootShapes().First(), TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  const quorvane::handle<MeshData_Data> aData = meshOf(anExp.Current());
  ASSERT_FALSE(aData.IsNull());
  ASSERT_EQ(3, aData->myNormals.Length());
  EXPECT_EQ(Graphic3d_Vec3(0, 0, 1), aData->myNormals.Value(0)); // degenerate, stored as is
  EXPECT_EQ(Graphic3d_Vec3(0, 0, 1), aData->myNormals.Value(2)); // NaN
  EXPECT_NEAR(1.0f, aData->myNormals.Value(1).z(), 1e-6f);       // Y up turned into Z up
  ASSERT_EQ(3, aData->myColors.Length());
  EXPECT_EQ(NCollection_Vec4<unsigned char>(255, 127, 0, 255), aData->myColors.Value(0));
  EXPECT_EQ(NCollection_Vec4<unsigned char>(255, 0, 63, 0), aData->myColors.Value(1)); // clamped
  ASSERT_EQ(3, aData->myUVs.Length());
  EXPECT_EQ(NCollection_Vec2<float>(0.25f, 0.75f), aData->myUVs.Value(0));
  EXPECT_STREQ("attr", aData->myName.ToCString());
}

TEST(AssimpReader, BadReferencesSkipOnlyWhatTheyReferTo)
{
  IETest::MessageRecorder aMessages;
  TestReader aReader;
  aiMaterial* aMat = newMaterial([](aiMaterial& theMat) { addName(theMat, "only"); });
  // Mesh 1 names material 5 of 1; the root names meshes 0, 1 and 9 of 2.
  std::unique_ptr<aiScene> aScene =
    newScene(newNode("root", { 0, 1, 9 }), { newTriangle("good", 0), newTriangle("bad", 5) }, { aMat });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  EXPECT_EQ(std::make_pair(1, 1), countFaces(aReader.RootShapes()));
  EXPECT_EQ(1, aMessages.Count("mesh 'bad' refers to undefined material #5", Message_Warning));
  EXPECT_EQ(1, aMessages.Count("1 node reference(s) to a missing mesh have been skipped", Message_Warning));

  TopExp_Explorer anExp(aReader.RootShapes().First(), TopAbs_FACE);
  const RWMesh_NodeAttributes* anAttribs = aReader.Attribs(anExp.Current().Located(TopLoc_Location()));
  ASSERT_NE(nullptr, anAttribs);
  EXPECT_EQ(aReader.Materials().Value(0), anAttribs->Style.Material());
}

TEST(AssimpReader, MaterialMerging)
{
  const aiColor4D aGrey(0.5f, 0.5f, 0.5f, 1.0f);
  const auto plain = [&](const char* theName) {
    return newMaterial([&, theName](aiMaterial& theMat) {
      addColor(theMat, AI_MATKEY_COLOR_DIFFUSE, aGrey);
      if (theName != nullptr)
        addName(theMat, theName);
    });
  };
  const struct
  {
    const char* Name;
    const char* Name1;
    const char* Name2;
    bool IsMerged;
    const char* RawName1;
  } THE_ROWS[] = {
    { "unnamed twins", nullptr, nullptr, true, "mat_0" },
    { "different names", "a", "b", false, "a" },
    { "named then unnamed", "a", nullptr, true, "a" },
    { "unnamed then named", nullptr, "b", false, "mat_0" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    TestReader aReader;
    std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { newTriangle() }, { plain(aRow.Name1), plain(aRow.Name2) });
    ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
    ASSERT_EQ(2, aReader.Materials().Length());
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat1 = aReader.Materials().Value(0);
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat2 = aReader.Materials().Value(1);
    EXPECT_EQ(aRow.IsMerged, aMat1 == aMat2);
    EXPECT_STREQ(aRow.RawName1, aMat1->RawName()->ToCString());
  }
}

TEST(AssimpReader, MaterialValues)
{
  const struct
  {
    const char* Name;
    std::function<void(aiMaterial&)> Fill;
    float Transparency;
    float Shininess;
  } THE_ROWS[] = {
    { "diffuse alpha", [](aiMaterial& theMat) { addColor(theMat, AI_MATKEY_COLOR_DIFFUSE, aiColor4D(1, 1, 1, 0.25f)); },
      0.75f, 1.0f },
    { "opacity overrides alpha",
      [](aiMaterial& theMat) {
        addColor(theMat, AI_MATKEY_COLOR_DIFFUSE, aiColor4D(1, 1, 1, 0.25f));
        addFloat(theMat, AI_MATKEY_OPACITY, 0.4f);
      },
      0.6f, 1.0f },
    { "opacity 1 clears",
      [](aiMaterial& theMat) {
        addColor(theMat, AI_MATKEY_COLOR_DIFFUSE, aiColor4D(1, 1, 1, 0.25f));
        addFloat(theMat, AI_MATKEY_OPACITY, 1.0f);
      },
      0.0f, 1.0f },
    { "shininess 50", [](aiMaterial& theMat) { addFloat(theMat, AI_MATKEY_SHININESS, 50.0f); }, 0.0f, 0.05f },
    { "shininess 2000", [](aiMaterial& theMat) { addFloat(theMat, AI_MATKEY_SHININESS, 2000.0f); }, 0.0f, 1.0f },
    { "shininess with strength",
      [](aiMaterial& theMat) {
        addFloat(theMat, AI_MATKEY_SHININESS, 100.0f);
        addFloat(theMat, AI_MATKEY_SHININESS_STRENGTH, 0.5f);
      },
      0.0f, 0.05f },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    TestReader aReader;
    std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { newTriangle() }, { newMaterial(aRow.Fill) });
    ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
    const XCAFDoc_VisMaterialCommon& aCommon = aReader.Materials().Value(0)->CommonMaterial();
    EXPECT_TRUE(aCommon.IsDefined);
    EXPECT_NEAR(aRow.Transparency, aCommon.Transparency, 1e-6f);
    EXPECT_NEAR(aRow.Shininess, aCommon.Shininess, 1e-6f);
  }
}

TEST(AssimpReader, OutOfRangeColourIsClampedAndReported)
{
  IETest::MessageRecorder aMessages;
  TestReader aReader;
  std::unique_ptr<aiScene> aScene = newScene(
    newNode("root", { 0 }), { newTriangle() },
    { newMaterial([](aiMaterial&) {}),
      newMaterial([](aiMaterial& theMat) { addColor(theMat, AI_MATKEY_COLOR_DIFFUSE, aiColor4D(1.2f, 0.5f, -0.1f, 1)); }) });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  EXPECT_EQ(1, aMessages.Count("Invalid color defined by assimp material #1", Message_Warning));
  const Quantity_Color aDiffuse = aReader.Materials().Value(1)->CommonMaterial().DiffuseColor;
  const Quantity_Color anExpected(1.0, 0.5, 0.0, Quantity_TOC_sRGB);
  EXPECT_FALSE(aDiffuse.IsDifferent(anExpected));
}

TEST(AssimpReader, PbrTexturesAndEmbeddedImages)
{
  IETest::MessageRecorder aMessages;
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "tex" / "metal.png", "png");
  std::unique_ptr<aiScene> aScene = newScene(
    newNode("root", { 0 }), { newTriangle() },
    { newMaterial([](aiMaterial& theMat) { addTexture(theMat, aiTextureType_NORMAL_CAMERA, "n.png"); }),
      newMaterial([](aiMaterial& theMat) {
        addTexture(theMat, aiTextureType_METALNESS, "tex/metal.png");
        addTexture(theMat, aiTextureType_DIFFUSE_ROUGHNESS, "rough.png");
        addTexture(theMat, aiTextureType_BASE_COLOR, "*0");
        addTexture(theMat, aiTextureType_DIFFUSE, "*5");
        addTexture(theMat, aiTextureType_EMISSION_COLOR, "*1");
        addTexture(theMat, aiTextureType_AMBIENT_OCCLUSION, "*x");
      }) });
  aScene->mNumTextures = 2;
  aScene->mTextures = new aiTexture*[2];
  aScene->mTextures[0] = new aiTexture();
  aScene->mTextures[0]->mWidth = 8;
  aScene->mTextures[0]->pcData = reinterpret_cast<aiTexel*>(new aiTexel[2]);
  std::memcpy(aScene->mTextures[0]->pcData, "\x89PNG\r\n\x1a\n", 8);
  aScene->mTextures[1] = new aiTexture();
  aScene->mTextures[1]->mWidth = 1;
  aScene->mTextures[1]->mHeight = 1;
  aScene->mTextures[1]->pcData = new aiTexel[1];

  TestReader aReader;
  const TCollection_AsciiString aPath = aDir("model.fbx");
  ASSERT_TRUE(aReader.ConvertScene(*aScene, aPath));
  EXPECT_FALSE(aReader.Materials().Value(0)->HasPbrMaterial()); // a normal map alone

  const quorvane::handle<XCAFDoc_VisMaterial>& aMat = aReader.Materials().Value(1);
  ASSERT_TRUE(aMat->HasPbrMaterial());
  const XCAFDoc_VisMaterialPBR& aPbr = aMat->PbrMaterial();
  ASSERT_FALSE(aPbr.MetallicRoughnessTexture.IsNull());
  EXPECT_STREQ(aDir("tex/metal.png").ToCString(), aPbr.MetallicRoughnessTexture->FilePath().ToCString());
  ASSERT_FALSE(aPbr.BaseColorTexture.IsNull());
  EXPECT_STREQ((aPath + "?0").ToCString(), aPbr.BaseColorTexture->TextureId().ToCString());
  ASSERT_FALSE(aPbr.BaseColorTexture->DataBuffer().IsNull());
  EXPECT_EQ(8u, aPbr.BaseColorTexture->DataBuffer()->Size());
  EXPECT_STREQ("png", aPbr.BaseColorTexture->ProbeImageFileFormat().ToCString());
  EXPECT_TRUE(aPbr.EmissiveTexture.IsNull());
  EXPECT_TRUE(aPbr.OcclusionTexture.IsNull());
  EXPECT_TRUE(aMat->CommonMaterial().DiffuseTexture.IsNull());
  EXPECT_EQ(1, aMessages.Count("Assimp reader, invalid texture item '*5'", Message_Warning));
  EXPECT_EQ(1, aMessages.Count("Assimp reader, invalid texture item '*x'", Message_Warning));
  EXPECT_EQ(1, aMessages.Count("Assimp reader, skipping uncompressed texture item '*1'", Message_Warning));
}

TEST(AssimpReader, TexturePathsStayInsideTheModelFolder)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "model" / "sub" / "ok.png", "png");
  IETest::WriteFile(aDir.Path() / "secret.png", "png");
  std::filesystem::create_directories(aDir.Path() / "model" / "folder.png");
  std::filesystem::create_symlink(aDir.Path() / "secret.png", aDir.Path() / "model" / "link.png");
  const struct
  {
    const char* Name;
    const char* Texture;
    const char* Found;   //!< the file taken, below the test folder; nullptr when refused
    const char* Warning; //!< the warning of a refusal
  } THE_ROWS[] = {
    { "inside", "sub/ok.png", "model/sub/ok.png", nullptr },
    { "inside with dots", "sub/../sub/ok.png", "model/sub/ok.png", nullptr },
    { "missing file kept", "none.png", "model/none.png", nullptr },
    { "leaving", "../secret.png", nullptr, "lies outside the model's folder" },
    { "leaving with backslashes", "sub\\..\\..\\secret.png", nullptr, "lies outside the model's folder" },
    { "absolute", "/etc/passwd", nullptr, "lies outside the model's folder" },
    { "drive letter", "C:\\tex\\a.png", nullptr, "lies outside the model's folder" },
    { "link leading out", "link.png", nullptr, "lies outside the model's folder" },
    { "folder", "folder.png", nullptr, "is not a regular file" },
    // Paths from another machine whose trailing part names a file inside the folder.
    { "Windows absolute", "D:\\models\\sub\\ok.png", "model/sub/ok.png", nullptr },
    { "POSIX absolute", "/home/someone/models/sub/ok.png", "model/sub/ok.png", nullptr },
    { "leaving, same name inside", "../../sub/ok.png", "model/sub/ok.png", nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    IETest::MessageRecorder aMessages;
    std::unique_ptr<aiScene> aScene =
      newScene(newNode("root", { 0 }), { newTriangle() },
               { newMaterial([&](aiMaterial& theMat) { addTexture(theMat, aiTextureType_DIFFUSE, aRow.Texture); }) });
    TestReader aReader;
    ASSERT_TRUE(aReader.ConvertScene(*aScene, aDir("model/model.fbx")));
    const quorvane::handle<Image_Texture>& aTex = aReader.Materials().Value(0)->CommonMaterial().DiffuseTexture;
    if (aRow.Found != nullptr)
    {
      ASSERT_FALSE(aTex.IsNull());
      EXPECT_STREQ(aDir(aRow.Found).ToCString(), aTex->FilePath().ToCString());
      EXPECT_EQ(0, aMessages.Count("", Message_Warning));
    }
    else
    {
      EXPECT_TRUE(aTex.IsNull());
      EXPECT_EQ(1, aMessages.Count(aRow.Warning, Message_Warning));
    }
  }
}

TEST(AssimpReader, SceneWithoutMaterialsLeavesFacesWithoutStyle)
{
  TestReader aReader;
  std::unique_ptr<aiScene> aScene = newScene(newNode("root", { 0 }), { newTriangle("", 3) });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  EXPECT_TRUE(aReader.Materials().IsEmpty());
  TopExp_Explorer anExp(aReader.RootShapes().First(), TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  const RWMesh_NodeAttributes* anAttribs = aReader.Attribs(anExp.Current());
  EXPECT_TRUE(anAttribs == nullptr || anAttribs->Style.Material().IsNull());
}

TEST(AssimpReader, FileLevelFailures)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "ifc4.ifc", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\nENDSEC;\n");
  IETest::WriteFile(aDir.Path() / "step_as.dae", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4X3'));\nENDSEC;\n");
  IETest::WriteFile(aDir.Path() / "noschema.ifc", "ISO-10303-21;\nHEADER;\nENDSEC;\n");
  IETest::WriteFile(aDir.Path() / "garbage.fbx", std::string(200, '\x07'));
  IETest::WriteFile(aDir.Path() / "box.amf",
                    "<?xml version=\"1.0\"?><amf unit=\"millimeter\"><object id=\"0\"><mesh><vertices>"
                    "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
                    "<vertex><coordinates><x>1</x><y>0</y><z>0</z></coordinates></vertex>"
                    "<vertex><coordinates><x>0</x><y>1</y><z>0</z></coordinates></vertex>"
                    "</vertices><volume><triangle><v1>0</v1><v2>1</v2><v3>2</v3></triangle></volume>"
                    "</mesh></object></amf>");
  const struct
  {
    const char* Name;
    const char* File;
    FileFormat Format;
    bool IsProbe;
    bool Result;
    const char* Message;
  } THE_ROWS[] = {
    { "probe", "box.amf", FileFormat_AMF, true, false, nullptr },
    { "missing", "absent.fbx", FileFormat_FBX, false, false, "' cannot be read:\n" },
    { "garbage", "garbage.fbx", FileFormat_FBX, false, false, "' cannot be read:\n" },
    { "IFC4", "ifc4.ifc", FileFormat_IFC, false, false, "IFC schema 'IFC4' is not supported" },
    { "STEP text under another name", "step_as.dae", FileFormat_COLLADA, false, false,
      "IFC schema 'IFC4X3' is not supported" },
    { "no schema", "noschema.ifc", FileFormat_IFC, false, false, "no IFC FILE_SCHEMA found" },
    { "small AMF", "box.amf", FileFormat_AMF, false, true, nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    IETest::MessageRecorder aMessages;
    TestReader aReader(aRow.Format);
    EXPECT_EQ(aRow.Result, aReader.performMesh(aDir(aRow.File), nullptr, aRow.IsProbe));
    if (aRow.Message != nullptr)
    {
      EXPECT_EQ(1, aMessages.Count(aRow.Message, Message_Fail));
    }
    else if (!aRow.Result)
    {
      EXPECT_TRUE(aMessages.Texts().empty());
    }
    EXPECT_EQ(aRow.Result ? 1 : 0, aReader.RootShapes().Length());
  }
}

TEST(AssimpReader, FactoryRoutesAssimpFormats)
{
  initStatics();
  const FileFormat THE_ALWAYS[] = { FileFormat_FBX, FileFormat_BLEND, FileFormat_3DS,     FileFormat_3MF,
                                    FileFormat_AC3D, FileFormat_AMF,  FileFormat_ASE,     FileFormat_COLLADA,
                                    FileFormat_X3D, FileFormat_IFC };
  for (const FileFormat aFormat : THE_ALWAYS)
    EXPECT_FALSE(quorvane::handle<AssimpReader>::DownCast(ZelImportExport::newImportTool(aFormat)).IsNull())
      << int(aFormat);

  const struct
  {
    const char* Option;
    FileFormat Format;
  } THE_OPTIONAL[] = { { "read.obj.library", FileFormat_OBJ },
                       { "read.gltf.library", FileFormat_glTF },
                       { "read.gltf.library", FileFormat_glb } };
  for (const auto& aRow : THE_OPTIONAL)
  {
    ASSERT_TRUE(Interface_Static::SetCVal(aRow.Option, "ASSIMP"));
    EXPECT_FALSE(quorvane::handle<AssimpReader>::DownCast(ZelImportExport::newImportTool(aRow.Format)).IsNull())
      << aRow.Option;
    ASSERT_TRUE(Interface_Static::SetCVal(aRow.Option, "QRV"));
    EXPECT_TRUE(quorvane::handle<AssimpReader>::DownCast(ZelImportExport::newImportTool(aRow.Format)).IsNull())
      << aRow.Option;
  }
}

TEST(AssimpReader, OverlyDeepNodeTreeIsCut)
{
  IETest::MessageRecorder aMessages;
  TestReader aReader;
  // A chain of 1100 nodes whose last one holds the only mesh; a shallow sibling holds another.
  aiNode* aDeep = newNode("leaf", { 0 });
  for (int aLevel = 0; aLevel < 1100; ++aLevel)
    aDeep = newNode("", {}, { aDeep });
  std::unique_ptr<aiScene> aScene =
    newScene(newNode("root", {}, { aDeep, newNode("near", { 1 }) }), { newTriangle("deep"), newTriangle("near") });
  ASSERT_TRUE(aReader.ConvertScene(*aScene, "x.fbx"));
  EXPECT_EQ(std::make_pair(1, 1), countFaces(aReader.RootShapes()));
  EXPECT_EQ(1, aMessages.Count("deeper branch(es) have been skipped", Message_Warning));
}
