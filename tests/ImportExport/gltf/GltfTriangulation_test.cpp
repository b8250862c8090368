#include <gltf/GltfTriangulation.h>

#include "../../kernel/Service/Service_TestTools.hxx"

#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace
{
  //! A primitive whose arrays lie in one memory buffer.
  class PrimitiveMaker
  {
  public:
    explicit PrimitiveMaker(const RWGltf_GltfPrimitiveMode theMode = RWGltf_GltfPrimitiveMode_Triangles)
    : myLate(new RWGltf_GltfLatePrimitiveArray("prim_7", "wheel"))
    {
      myLate->SetPrimitiveMode(theMode);
    }

    //! Adds an array of theValues (theStride bytes apart, 0 for packed).
    template <class T>
    void Add(const RWGltf_GltfArrayType theType, const RWGltf_GltfAccessorLayout theLayout,
             const RWGltf_GltfAccessorCompType theCompType, const std::vector<T>& theValues, const int64_t theCount,
             const int theStride = 0)
    {
      RWGltf_GltfPrimArrayData& aData = myLate->AddPrimArrayData(theType);
      aData.Accessor.Type = theLayout;
      aData.Accessor.ComponentType = theCompType;
      aData.Accessor.Count = theCount;
      aData.Accessor.ByteStride = theStride;
      aData.StreamData = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), theValues.size() * sizeof(T));
      std::memcpy(aData.StreamData->ChangeData(), theValues.data(), theValues.size() * sizeof(T));
      aData.StreamLength = int64_t(theValues.size() * sizeof(T));
    }

    void AddPositions(const int theNbNodes)
    {
      std::vector<float> aValues;
      for (int i = 0; i < theNbNodes; ++i)
        aValues.insert(aValues.end(), {float(i), float(i % 2), 0.0f});
      Add(RWGltf_GltfArrayType_Position, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32, aValues, theNbNodes);
    }

    const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& Late() const { return myLate; }

    //! Decodes the primitive with an identity converter.
    quorvane::handle<MeshData_Data> Load() const
    {
      quorvane::handle<GltfTriangulation> aReader = new GltfTriangulation();
      return quorvane::handle<MeshData_Data>::DownCast(aReader->Load(myLate));
    }

  private:
    quorvane::handle<RWGltf_GltfLatePrimitiveArray> myLate;
  };

  std::vector<NCollection_Vec4<int>> elementsOf(const quorvane::handle<MeshData_Data>& theMesh)
  {
    return std::vector<NCollection_Vec4<int>>(theMesh->myElements.begin(), theMesh->myElements.end());
  }
}

TEST(GltfTriangulation, TrianglesWithoutIndices)
{
  struct Case
  {
    const char* Name;
    int NbNodes;
    std::vector<NCollection_Vec4<int>> Elements;
  };
  const Case THE_CASES[] = {
    {"7 positions make 2 triangles", 7, {{0, 1, 2, -1}, {3, 4, 5, -1}}},
    {"2 positions make none", 2, {}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    PrimitiveMaker aPrim;
    aPrim.AddPositions(aCase.NbNodes);
    const quorvane::handle<MeshData_Data> aMesh = aPrim.Load();
    ASSERT_FALSE(aMesh.IsNull());
    EXPECT_EQ(aMesh->myPositions.Length(), aCase.NbNodes);
    EXPECT_EQ(elementsOf(aMesh), aCase.Elements);
    EXPECT_EQ(aMesh->myName, "wheel");
    EXPECT_GT(aMesh->NbNodes(), 0) << "the box proxy is prepared";
  }
}

TEST(GltfTriangulation, Indices)
{
  struct Case
  {
    const char* Name;
    RWGltf_GltfAccessorCompType Type;
    std::vector<uint32_t> Indices;
    std::vector<NCollection_Vec4<int>> Elements;
    bool IsReported; //!< "refers to invalid indices."
  };
  const Case THE_CASES[] = {
    {"4 unsigned short indices make 1 triangle", RWGltf_GltfAccessorCompType_UInt16, {0, 1, 2, 3}, {{0, 1, 2, -1}}, false},
    {"unsigned byte", RWGltf_GltfAccessorCompType_UInt8, {4, 3, 2, 0, 1, 2}, {{4, 3, 2, -1}, {0, 1, 2, -1}}, false},
    {"an out-of-range triple is dropped", RWGltf_GltfAccessorCompType_UInt16, {0, 1, 9, 2, 3, 4}, {{2, 3, 4, -1}}, true},
    {"an index above 2^31 counts as negative", RWGltf_GltfAccessorCompType_UInt32, {0, 1, 0x80000001u, 1, 2, 3},
     {{1, 2, 3, -1}}, true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    PrimitiveMaker aPrim;
    aPrim.AddPositions(5);
    if (aCase.Type == RWGltf_GltfAccessorCompType_UInt8)
      aPrim.Add(RWGltf_GltfArrayType_Indices, RWGltf_GltfAccessorLayout_Scalar, aCase.Type,
                std::vector<uint8_t>(aCase.Indices.begin(), aCase.Indices.end()), int64_t(aCase.Indices.size()));
    else if (aCase.Type == RWGltf_GltfAccessorCompType_UInt16)
      aPrim.Add(RWGltf_GltfArrayType_Indices, RWGltf_GltfAccessorLayout_Scalar, aCase.Type,
                std::vector<uint16_t>(aCase.Indices.begin(), aCase.Indices.end()), int64_t(aCase.Indices.size()));
    else
      aPrim.Add(RWGltf_GltfArrayType_Indices, RWGltf_GltfAccessorLayout_Scalar, aCase.Type, aCase.Indices,
                int64_t(aCase.Indices.size()));
    ServiceTest::MessageCatcher aMessages;
    const quorvane::handle<MeshData_Data> aMesh = aPrim.Load();
    ASSERT_FALSE(aMesh.IsNull());
    EXPECT_EQ(elementsOf(aMesh), aCase.Elements);
    EXPECT_EQ(aMessages.Has(Message_Fail, "Buffer 'prim_7' refers to invalid indices."), aCase.IsReported);
  }
}

TEST(GltfTriangulation, Attributes)
{
  PrimitiveMaker aPrim;
  aPrim.AddPositions(3);
  // interleaved normals: 12 bytes of normal, 12 bytes of something else
  aPrim.Add(RWGltf_GltfArrayType_Normal, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32,
            std::vector<float>{0, 0, 1, 9, 9, 9, 0, 1, 0, 9, 9, 9, 1, 0, 0}, 3, 24);
  aPrim.Add(RWGltf_GltfArrayType_TCoord0, RWGltf_GltfAccessorLayout_Vec2, RWGltf_GltfAccessorCompType_Float32,
            std::vector<float>{0.25f, 0.1f, 0, 0, 1, 1}, 3);
  // colours are not imported
  aPrim.Add(RWGltf_GltfArrayType_Color, RWGltf_GltfAccessorLayout_Vec4, RWGltf_GltfAccessorCompType_Float32,
            std::vector<float>(12, 0.5f), 3);
  const quorvane::handle<MeshData_Data> aMesh = aPrim.Load();
  ASSERT_FALSE(aMesh.IsNull());
  ASSERT_EQ(aMesh->myNormals.Length(), 3);
  EXPECT_EQ(aMesh->myNormals.Value(0), NCollection_Vec3<float>(0, 0, 1));
  EXPECT_EQ(aMesh->myNormals.Value(1), NCollection_Vec3<float>(0, 1, 0));
  EXPECT_EQ(aMesh->myNormals.Value(2), NCollection_Vec3<float>(1, 0, 0));
  ASSERT_EQ(aMesh->myUVs.Length(), 3);
  EXPECT_FLOAT_EQ(aMesh->myUVs.Value(0).x(), 0.25f);
  EXPECT_FLOAT_EQ(aMesh->myUVs.Value(0).y(), 0.9f);
  EXPECT_TRUE(aMesh->myColors.IsEmpty());
}

TEST(GltfTriangulation, PrimitivesWithoutMesh)
{
  {
    SCOPED_TRACE("quantised positions are skipped: no positions, no mesh");
    PrimitiveMaker aPrim;
    aPrim.Add(RWGltf_GltfArrayType_Position, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_UInt16,
              std::vector<uint16_t>(9, 1), 3);
    ServiceTest::MessageCatcher aMessages;
    EXPECT_TRUE(aPrim.Load().IsNull());
    EXPECT_TRUE(aMessages.Messages().empty());
  }
  {
    SCOPED_TRACE("line mode: one warning per array");
    PrimitiveMaker aPrim(RWGltf_GltfPrimitiveMode_Lines);
    aPrim.AddPositions(4);
    aPrim.Add(RWGltf_GltfArrayType_Indices, RWGltf_GltfAccessorLayout_Scalar, RWGltf_GltfAccessorCompType_UInt16,
              std::vector<uint16_t>{0, 1, 2, 3}, 4);
    ServiceTest::MessageCatcher aMessages;
    EXPECT_TRUE(aPrim.Load().IsNull());
    int aNbWarnings = 0;
    for (const auto& anEntry : aMessages.Messages())
      aNbWarnings += anEntry.Gravity == Message_Warning
                  && anEntry.Text == "Buffer 'prim_7' skipped unsupported primitive array." ? 1 : 0;
    EXPECT_EQ(aNbWarnings, 2);
  }
}

TEST(GltfTriangulation, ReadErrors)
{
  {
    SCOPED_TRACE("data shorter than declared");
    PrimitiveMaker aPrim;
    aPrim.Add(RWGltf_GltfArrayType_Position, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32,
              std::vector<float>(6, 1.0f), 3);
    ServiceTest::MessageCatcher aMessages;
    EXPECT_TRUE(aPrim.Load().IsNull());
    EXPECT_TRUE(aMessages.Has(Message_Fail, "Buffer 'prim_7' reading error."));
  }
  {
    SCOPED_TRACE("a stride beyond the staging buffer");
    PrimitiveMaker aPrim;
    aPrim.Add(RWGltf_GltfArrayType_Position, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32,
              std::vector<float>(3000, 1.0f), 2, 8192);
    try
    {
      aPrim.Load();
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "Internal error - chunk size is greater then preallocated buffer");
    }
  }
}

// Positions that are not finite go with the triangles using them.
TEST(GltfTriangulation, NonFinitePositionsAreDropped)
{
  PrimitiveMaker aMaker;
  const float anInf = std::numeric_limits<float>::infinity(), aNaN = std::numeric_limits<float>::quiet_NaN();
  aMaker.Add(RWGltf_GltfArrayType_Position, RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32,
             std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0, anInf, 0, 0, 0, aNaN, 0, 1, 1, 0}, 6);
  aMaker.Add(RWGltf_GltfArrayType_Indices, RWGltf_GltfAccessorLayout_Scalar, RWGltf_GltfAccessorCompType_UInt16,
             std::vector<uint16_t>{0, 1, 2, 1, 3, 2, 4, 5, 2, 1, 5, 2}, 12);
  const quorvane::handle<MeshData_Data> aMesh = aMaker.Load();
  ASSERT_FALSE(aMesh.IsNull());
  EXPECT_EQ(4, aMesh->myPositions.Length());
  EXPECT_EQ((std::vector<NCollection_Vec4<int>>{{0, 1, 2, -1}, {1, 3, 2, -1}}), elementsOf(aMesh));
}
