// The 3DM reader on the real sample files, on those files broken in the
// ways a damaged or hostile file can be, and on the rules it adds of its
// own (units, vertex colours, block members, material ids).

#include "../MeshFormatTestTools.h"

#include <3dm/OpenNurbsReader.h>
#include <3dm/opennurbs/OpenNurbsModel.h>
#include <FileProperties.h>

#include <Bnd_Box.hxx>
#include <Image_Texture.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/3dm/";

  class Probe3dm : public ReaderProbe<OpenNurbsReader>
  {
  public:
    Probe3dm() { this->myFileProps = new FileProperties(); }
    std::string Property(const char* theKey) const
    {
      const quorvane::handle<TCollection_HAsciiString>* aValue = this->myFileProps->Seek(theKey);
      return aValue != nullptr && !aValue->IsNull() ? (*aValue)->String().ToCString() : std::string();
    }
    std::string NameOf(const TopoDS_Shape& theShape) const
    {
      const RWMesh_NodeAttributes* anAttribs = this->myAttribMap.Seek(theShape);
      return anAttribs != nullptr ? anAttribs->Name.ToCString() : std::string("<none>");
    }
    quorvane::handle<XCAFDoc_VisMaterial> MaterialOf(const TopoDS_Shape& theShape) const
    {
      const RWMesh_NodeAttributes* anAttribs = this->myAttribMap.Seek(theShape);
      return anAttribs != nullptr ? anAttribs->Style.Material() : quorvane::handle<XCAFDoc_VisMaterial>();
    }
  };

  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      ++aCount;
    return aCount;
  }

  //! Finds the first chunk of theTypeCode at or after theFrom (its header offset), or npos.
  size_t findChunk(const std::string& theBytes, const uint32_t theTypeCode, const size_t theFrom = 32)
  {
    char aKey[4];
    std::memcpy(aKey, &theTypeCode, 4);
    return theBytes.find(std::string(aKey, 4), theFrom);
  }

  size_t lengthSize(const std::string& theBytes)
  {
    return std::atoi(theBytes.substr(24, 8).c_str()) >= 50 ? 8 : 4;
  }

  //! Recomputes the CRC that closes the leaf chunk at theChunk.
  void fixLeafCrc(std::string& theBytes, const size_t theChunk)
  {
    const size_t aLenSize = lengthSize(theBytes);
    int64_t aLength = 0;
    std::memcpy(&aLength, theBytes.data() + theChunk + 4, aLenSize);
    const size_t aBody = theChunk + 4 + aLenSize;
    const uint32_t aCrc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(theBytes.data() + aBody), uInt(aLength - 4)));
    std::memcpy(&theBytes[aBody + size_t(aLength) - 4], &aCrc, 4);
  }

  std::string readSample(const char* theName)
  {
    return ReadFile(THE_DATA + theName);
  }

  Bnd_Box boxOf(const std::vector<quorvane::handle<MeshData_Data>>& theMeshes)
  {
    Bnd_Box aBox;
    for (const auto& aMesh : theMeshes)
      for (int anIter = aMesh->myPositions.Lower(); anIter <= aMesh->myPositions.Upper(); ++anIter)
      {
        const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(anIter);
        aBox.Add(gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
      }
    return aBox;
  }

  const char* const THE_SKIPPED = "opeNURBS reader, skipped ";
}

// The seven sample files: roots per layer, their names, mesh counts, boxes
// and the report of objects without render meshes. Boxes and counts are
// those the publisher's own reader gives (tests/tools/dump_3dm.js).
TEST(OpenNurbsReader, SampleFilesOpenWithLayersAndMeshes)
{
  const struct
  {
    const char* File;
    std::vector<std::string> Roots; //!< names of the roots, in order
    int Faces, Nodes, Triangles, Quads;
    bool Normals, UVs, Colours;
    double Box; //!< half size of a box centred on the origin, 0 to skip; else the corners below
    double Min[3], Max[3];
    const char* Warning; //!< the skipped-object report, or nullptr for none
    const char* Application;
  } aCases[] = {
    { "rhino3dm_mesh.3dm", { "Default" }, 1, 420, 276, 0, true, true, true, 25.12594806839283, {}, {}, nullptr,
      "Rhinoceros 8" },
    { "v2_my_mesh_with_material.3dm", { "my mesh with material" }, 1, 40, 0, 28, false, true, false, 0.0,
      { 0.0, 0.0, -1.9749270677566528 }, { 4.0, 7.0, 1.9749282598495483 }, nullptr,
      "OpenNURBS write_simple_file_example() function" },
    { "v5_extrusions.3dm", { "Default" }, 0, 0, 0, 0, false, false, false, 0.0, {}, {},
      "opeNURBS reader, skipped 7 BRep object with no cached Meshes", "Rhinoceros 5.0" },
    { "v5_my_brep.3dm", { "Layer_01" }, 0, 0, 0, 0, false, false, false, 0.0, {}, {},
      "opeNURBS reader, skipped 1 BRep object with no cached Meshes", "OpenNURBS example_brep.cpp" },
    { "v6_my_trimmed_surface.3dm", { "trimmed surface" }, 0, 0, 0, 0, false, false, false, 0.0, {}, {},
      "opeNURBS reader, skipped 1 BRep object with no cached Meshes",
      "OpenNURBS toolkit Example: write_trimmed_surface_example() function" },
    { "v7_my_curves.3dm", { "line layer", "green NURBS wiggle", "blue circles" }, 0, 0, 0, 0, false, false, false,
      0.0, {}, {}, nullptr, "OpenNURBS toolkit Example: write_curves_example() function" },
    { "v8_caps_and_joins.3dm", { "Default" }, 0, 0, 0, 0, false, false, false, 0.0, {}, {}, nullptr,
      "Rhinoceros 8" },
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    MessageRecorder aMessages;
    Probe3dm aReader;
    ASSERT_TRUE(aReader.Read(THE_DATA + aCase.File)) << aMessages.All();

    ASSERT_EQ(int(aCase.Roots.size()), aReader.Roots().Length());
    for (int anIter = 0; anIter < aReader.Roots().Length(); ++anIter)
      EXPECT_EQ(aCase.Roots[size_t(anIter)], aReader.NameOf(aReader.Roots().Value(anIter + 1)));

    const Counts aCounts = CountMeshes(aReader.Roots());
    EXPECT_EQ(aCase.Faces, aCounts.Faces);
    EXPECT_EQ(aCase.Nodes, aCounts.Nodes);
    EXPECT_EQ(aCase.Triangles, aCounts.Triangles);
    EXPECT_EQ(aCase.Quads, aCounts.Quads);
    if (aCase.Faces == 0)
    {
      // Layers holding nothing readable stay among the roots, empty.
      for (const TopoDS_Shape& aRoot : aReader.Roots())
        EXPECT_EQ(0, nbChildren(aRoot));
    }
    for (const auto& aMesh : Meshes(aReader.Roots()))
    {
      EXPECT_EQ(aCase.Normals, aMesh->IsPerNode(aMesh->myNormals));
      EXPECT_EQ(aCase.UVs, aMesh->IsPerNode(aMesh->myUVs));
      EXPECT_EQ(aCase.Colours, aMesh->IsPerNode(aMesh->myColors));
    }
    if (aCase.Faces > 0)
    {
      const Bnd_Box aBox = boxOf(Meshes(aReader.Roots()));
      const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
      const double anExpMin[3] = { aCase.Box > 0.0 ? -aCase.Box : aCase.Min[0], aCase.Box > 0.0 ? -aCase.Box : aCase.Min[1],
                                   aCase.Box > 0.0 ? -aCase.Box : aCase.Min[2] };
      const double anExpMax[3] = { aCase.Box > 0.0 ? aCase.Box : aCase.Max[0], aCase.Box > 0.0 ? aCase.Box : aCase.Max[1],
                                   aCase.Box > 0.0 ? aCase.Box : aCase.Max[2] };
      for (int aDim = 0; aDim < 3; ++aDim)
      {
        EXPECT_NEAR(anExpMin[aDim], aMin.Coord(aDim + 1), 1.0e-3);
        EXPECT_NEAR(anExpMax[aDim], aMax.Coord(aDim + 1), 1.0e-3);
      }
    }
    if (aCase.Warning != nullptr)
      EXPECT_TRUE(aMessages.Has(aCase.Warning, Message_Warning)) << aMessages.All();
    else
      EXPECT_FALSE(aMessages.Has(THE_SKIPPED, Message_Warning)) << aMessages.All();
    // Curves, texts and other geometry are passed over silently.
    if (aCase.Warning == nullptr)
    {
      EXPECT_EQ(0, aMessages.Count(Message_Warning)) << aMessages.All();
    }
    EXPECT_EQ(aCase.Application, aReader.Property(FileProperty::THE_ORIG_SYSTEM_ID));
  }
}

// The one material of the version 2 file reaches the mesh face: name,
// sRGB diffuse colour, transparency, and its texture in the file's folder.
TEST(OpenNurbsReader, RenderMaterialOfTheOldestFile)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_DATA + "v2_my_mesh_with_material.3dm")) << aMessages.All();
  ASSERT_EQ(1, aReader.Roots().Length());
  const quorvane::handle<XCAFDoc_VisMaterial> aMat = aReader.MaterialOf(aReader.Roots().First());
  ASSERT_FALSE(aMat.IsNull());
  ASSERT_FALSE(aMat->RawName().IsNull());
  EXPECT_STREQ("my render material", aMat->RawName()->ToCString());
  const XCAFDoc_VisMaterialCommon& aCommon = aMat->CommonMaterial();
  EXPECT_TRUE(aCommon.IsDefined);
  const Quantity_Color anExpected(220.0 / 255.0, 220.0 / 255.0, 220.0 / 255.0, Quantity_TOC_sRGB);
  EXPECT_NEAR(anExpected.Red(), aCommon.DiffuseColor.Red(), 1.0e-6);
  EXPECT_NEAR(anExpected.Blue(), aCommon.DiffuseColor.Blue(), 1.0e-6);
  EXPECT_NEAR(0.2f, aCommon.Transparency, 1.0e-6f);
  ASSERT_FALSE(aCommon.DiffuseTexture.IsNull());
  EXPECT_EQ(THE_DATA + "example_texture.bmp", aCommon.DiffuseTexture->FilePath().ToCString());
}

// Rhino's mesh has opaque vertex colours: the file's alpha byte 0 is a
// transparency, kept as the opacity 255.
TEST(OpenNurbsReader, VertexColourAlphaIsTransparency)
{
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_DATA + "rhino3dm_mesh.3dm"));
  const auto aMeshes = Meshes(aReader.Roots());
  ASSERT_EQ(1u, aMeshes.size());
  ASSERT_TRUE(aMeshes.front()->IsPerNode(aMeshes.front()->myColors));
  for (int anIter = aMeshes.front()->myColors.Lower(); anIter <= aMeshes.front()->myColors.Upper(); ++anIter)
    ASSERT_EQ(255, aMeshes.front()->myColors.Value(anIter).a()) << anIter;
}

TEST(OpenNurbsReader, ProbeReadsNothing)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  EXPECT_FALSE(aReader.Read(THE_DATA + "no such file.3dm", true));
  EXPECT_EQ(0, aReader.Roots().Length());
  EXPECT_EQ(0, aMessages.Count(Message_Fail));
}

// Metres per model unit, as the length unit of the converter takes it.
TEST(OpenNurbsModel, MetersPerUnit)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const struct
  {
    const char* Name;
    int Unit;
    double Custom;
    double Expected;
  } aCases[] = {
    { "millimetres", 2, 1.0, 0.001 },   { "metres", 4, 1.0, 1.0 },         { "inches", 8, 1.0, 0.0254 },
    { "feet", 9, 1.0, 0.3048 },         { "custom", 11, 0.5, 0.5 },        { "custom zero", 11, 0.0, 0.0 },
    { "custom negative", 11, -2.0, 0.0 }, { "custom NaN", 11, aNaN, 0.0 }, { "custom infinite", 11, anInf, 0.0 },
    { "none", 0, 1.0, 0.0 },            { "unset", 255, 1.0, 0.0 },        { "unknown", 99, 1.0, 0.0 },
  };
  for (const auto& aCase : aCases)
  {
    ON_UnitSystem aUnits;
    aUnits.UnitSystem = aCase.Unit;
    aUnits.MetersPerCustomUnit = aCase.Custom;
    EXPECT_DOUBLE_EQ(aCase.Expected, aUnits.MetersPerUnit()) << aCase.Name;
  }
}

// A model in metres is scaled to the document's millimetres; a model
// without a usable unit keeps its coordinates.
TEST(OpenNurbsReader, ModelUnitsScaleTheMesh)
{
  const std::string aSource = readSample("rhino3dm_mesh.3dm");
  const size_t aUnits = findChunk(aSource, 0x20008031u);
  ASSERT_NE(std::string::npos, aUnits);
  const size_t aUnitField = aUnits + 4 + lengthSize(aSource) + 4;
  const struct
  {
    const char* Name;
    int Unit;
    double Custom;
    double Scale;
  } aCases[] = {
    { "metres", 4, 0.001, 1000.0 }, { "custom 2 m", 11, 2.0, 2000.0 }, { "custom 0", 11, 0.0, 1.0 },
    { "custom -1", 11, -1.0, 1.0 }, { "none", 0, 0.001, 1.0 },         { "unset", 255, 0.001, 1.0 },
  };
  const ScratchFolder aDir("3dm_units");
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aBytes = aSource;
    std::memcpy(&aBytes[aUnitField], &aCase.Unit, 4);
    // The custom factor follows three tolerances and two display settings.
    std::memcpy(&aBytes[aUnitField + 4 + 3 * 8 + 8], &aCase.Custom, 8);
    fixLeafCrc(aBytes, aUnits);
    const std::string aPath = aDir.Path() + "/units.3dm";
    WriteFile(aPath, aBytes);
    Probe3dm aReader;
    aReader.SetSystemLengthUnit(0.001);
    ASSERT_TRUE(aReader.Read(aPath));
    const Bnd_Box aBox = boxOf(Meshes(aReader.Roots()));
    EXPECT_NEAR(25.12594806839283 * aCase.Scale, aBox.CornerMax().X(), 1.0e-3 * aCase.Scale);
  }
}

// Members of a block definition are drawn where the block is placed, not
// loose at the definition's origin.
TEST(OpenNurbsReader, BlockMembersAreNotShownLoose)
{
  std::string aBytes = readSample("v2_my_mesh_with_material.3dm");
  const size_t anAttribs = findChunk(aBytes, 0x02008072u);
  ASSERT_NE(std::string::npos, anAttribs);
  // Version, object id, layer and material indices, colour, line style, wire density.
  const size_t aMode = anAttribs + 4 + lengthSize(aBytes) + 1 + 16 + 4 + 4 + 4 + 2 + 2 + 8 + 8 + 4;
  aBytes[aMode] = 3;
  fixLeafCrc(aBytes, anAttribs);
  const ScratchFolder aDir("3dm_block");
  WriteFile(aDir.Path() + "/block.3dm", aBytes);
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(aDir.Path() + "/block.3dm"));
  EXPECT_EQ(0, CountMeshes(aReader.Roots()).Faces);
}

// Broken files: the reason, then the failure, or a partial read that says
// what it left out; never a crash or an allocation the file cannot back.
TEST(OpenNurbsReader, BrokenFilesAreRefusedOrReadInPart)
{
  const std::string aMesh = readSample("rhino3dm_mesh.3dm");
  const std::string anOld = readSample("v2_my_mesh_with_material.3dm");
  const size_t anObject = findChunk(aMesh, 0x20008070u);
  const size_t aMeshData = findChunk(aMesh, 0x0002FFFCu, anObject);
  const size_t aBuffer = findChunk(aMesh, 0x40008000u, aMeshData);
  ASSERT_NE(std::string::npos, aBuffer);
  const size_t aMeshBody = aMeshData + 12;

  const auto patched = [](std::string theBytes, const size_t thePos, const std::string& theValue) {
    theBytes.replace(thePos, theValue.size(), theValue);
    return theBytes;
  };
  const auto u32 = [](const uint32_t theValue) { return std::string(reinterpret_cast<const char*>(&theValue), 4); };

  const struct
  {
    const char* Name;
    std::string Bytes;
    bool IsRead;         //!< false: refused with "cannot be read"
    const char* Message; //!< a fragment of a warning sent
  } aCases[] = {
    { "empty file", std::string(), false, "does not begin with a 3DM header" },
    { "not a 3DM header", "3D Geometry File Formaz        2" + anOld.substr(32), false, "does not begin" },
    { "version 1", patched(anOld, 24, "       1"), false, "file version 1 is not supported" },
    { "version 90", patched(anOld, 24, "      90"), false, "file version 90 is not supported" },
    { "letters for a version", patched(anOld, 24, "      x2"), false, "holds no version number" },
    { "cut inside the object table", aMesh.substr(0, anObject + 100), true, "the rest of the file is left out" },
    { "cut after the header", aMesh.substr(0, 40), true, "the rest of the file is left out" },
    { "bad CRC of the attributes", patched(aMesh, findChunk(aMesh, 0x02008072u) + 12, "\x7f"), true,
      "the attributes of object record 0 are broken" },
    { "huge vertex and face counts", patched(aMesh, aMeshBody + 1, u32(0x7fffffff) + u32(0x7fffffff)), true,
      "the mesh of object record 0 is broken" },
    { "compression bomb", patched(aMesh, aBuffer - 9, u32(0x7ffffff0)), true, "the mesh of object record 0 is broken" },
    { "inflated size differs", patched(aMesh, aBuffer - 9, u32(5040 - 12)), true,
      "the mesh of object record 0 is broken" },
    { "buffer CRC differs", patched(aMesh, aBuffer - 5, u32(0x12345678)), true, "the mesh of object record 0 is broken" },
    { "chunk longer than its table", patched(anOld, findChunk(anOld, 0x20008070u) + 4, u32(0x7ffffff0)), true,
      "the rest of the table is left out" },
  };
  const ScratchFolder aDir("3dm_broken");
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir.Path() + "/broken.3dm";
    WriteFile(aPath, aCase.Bytes);
    MessageRecorder aMessages;
    Probe3dm aReader;
    EXPECT_FALSE(aReader.Read(aPath));
    EXPECT_TRUE(aMessages.Has(aCase.Message, Message_Warning)) << aMessages.All();
    EXPECT_EQ(aCase.IsRead ? 0 : 1, aMessages.Count(Message_Fail)) << aMessages.All();
    if (!aCase.IsRead)
    {
      EXPECT_TRUE(aMessages.Has("File '" + aPath + "' cannot be read", Message_Fail));
    }
    EXPECT_EQ(0, CountMeshes(aReader.Roots()).Faces);
  }
}

// Mesh faces with a node index beyond the vertex count are reported and
// left out; the other faces stay.
TEST(OpenNurbsReader, BrokenElementsAreLeftOut)
{
  std::string aBytes = readSample("v2_my_mesh_with_material.3dm");
  const size_t aData = findChunk(aBytes, 0x0002FFFCu, findChunk(aBytes, 0x20008070u));
  // The faces follow the fixed mesh header; indices are single bytes for 40 vertices.
  const size_t aFaces = aData + 8 + 166;
  aBytes[aFaces + 1] = char(40);
  aBytes[aFaces + 4 * 5 + 2] = char(200);
  const ScratchFolder aDir("3dm_elements");
  WriteFile(aDir.Path() + "/elements.3dm", aBytes);
  MessageRecorder aMessages;
  Probe3dm aReader;
  // The class data's own CRC is not checked; the elements are.
  ASSERT_TRUE(aReader.Read(aDir.Path() + "/elements.3dm")) << aMessages.All();
  EXPECT_EQ(26, CountMeshes(aReader.Roots()).Quads);
  // One report per element left out, nothing else.
  EXPECT_TRUE(aMessages.Has("opeNURBS reader, broken mesh element", Message_Warning));
  EXPECT_EQ(2, aMessages.Count(Message_Warning)) << aMessages.All();
}

// Old files give their materials no id: each still gets one of its own, so
// that the cache keyed on ids never hands one material for another.
TEST(OpenNurbsModel, MaterialsWithoutIdsGetDistinctIds)
{
  std::string aBytes = readSample("v2_my_mesh_with_material.3dm");
  const size_t aTable = findChunk(aBytes, 0x10000010u);
  const size_t aRecord = findChunk(aBytes, 0x20008040u, aTable);
  ASSERT_NE(std::string::npos, aRecord);
  int32_t aRecordLength = 0;
  std::memcpy(&aRecordLength, aBytes.data() + aRecord + 4, 4);
  const std::string aCopy = aBytes.substr(aRecord, size_t(aRecordLength) + 8);
  aBytes.insert(aRecord, aCopy);
  int32_t aTableLength = 0;
  std::memcpy(&aTableLength, aBytes.data() + aTable + 4, 4);
  aTableLength += int32_t(aCopy.size());
  std::memcpy(&aBytes[aTable + 4], &aTableLength, 4);

  ONX_Model aModel;
  ASSERT_TRUE(aModel.ReadBytes(reinterpret_cast<const unsigned char*>(aBytes.data()), aBytes.size(), nullptr));
  ASSERT_EQ(2u, aModel.Materials().size());
  EXPECT_FALSE(aModel.Materials()[0].Id.IsNil());
  EXPECT_FALSE(aModel.Materials()[0].Id == aModel.Materials()[1].Id);
  EXPECT_EQ(aModel.Materials()[0].Name, aModel.Materials()[1].Name);
  EXPECT_EQ(&aModel.Materials()[1], aModel.RenderMaterialFromId(aModel.Materials()[1].Id));
}

TEST(OpenNurbsModel, Utf16Strings)
{
  const struct
  {
    std::u16string Text;
    std::string Utf8;
  } aCases[] = {
    { u"Default", "Default" },
    { u"\u0421\u043b\u043e\u0439", "\xd0\xa1\xd0\xbb\xd0\xbe\xd0\xb9" },
    { u"\U0001F600", "\xf0\x9f\x98\x80" },
    { std::u16string(1, char16_t(0xD800)) + u"x", "\xef\xbf\xbdx" },
  };
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.Utf8, ON_Utf16ToUtf8(aCase.Text));
}

namespace
{
  const std::string THE_FIXTURES = std::string(ZELVORA_TEST_DATA) + "/3dm/";
}

// Our own fixtures (tests/tools/make_3dm.py): units, layer naming, block
// members and the roots they give.
TEST(OpenNurbsReader, FixturesGiveTheirRoots)
{
  const struct
  {
    const char* File;
    std::vector<std::string> Roots;
    std::vector<int> Children; //!< faces of each root; 0 for a root that is itself a face
    double MaxX;               //!< of all nodes, in the document's millimetres
  } aCases[] = {
    { "custom_units.3dm", { "custom" }, { 0 }, 6000.0 },
    { "no_units.3dm", { "plain" }, { 0 }, 3.0 },
    { "layers.3dm", { "Lonely", "named", "Pair" }, { 0, 0, 2 }, 7.0 },
    { "block_member.3dm", { "loose" }, { 0 }, 6.0 },
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    MessageRecorder aMessages;
    Probe3dm aReader;
    aReader.SetSystemLengthUnit(0.001);
    ASSERT_TRUE(aReader.Read(THE_FIXTURES + aCase.File)) << aMessages.All();
    EXPECT_EQ(0, aMessages.Count(Message_Warning)) << aMessages.All();
    ASSERT_EQ(int(aCase.Roots.size()), aReader.Roots().Length());
    for (int anIter = 0; anIter < aReader.Roots().Length(); ++anIter)
    {
      const TopoDS_Shape& aRoot = aReader.Roots().Value(anIter + 1);
      EXPECT_EQ(aCase.Roots[size_t(anIter)], aReader.NameOf(aRoot));
      EXPECT_EQ(aCase.Children[size_t(anIter)], aRoot.ShapeType() == TopAbs_FACE ? 0 : nbChildren(aRoot));
    }
    EXPECT_NEAR(aCase.MaxX, boxOf(Meshes(aReader.Roots())).CornerMax().X(), 1.0e-6 * aCase.MaxX);
  }
}

// One material per component, equal ones merged; textures inside the
// file's folder, absolute paths reported and looked up there by name.
TEST(OpenNurbsReader, FixtureMaterialsAndTextures)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "materials.3dm")) << aMessages.All();
  ASSERT_EQ(1, aReader.Roots().Length());
  std::vector<quorvane::handle<XCAFDoc_VisMaterial>> aMats;
  for (TopoDS_Iterator anIter(aReader.Roots().First()); anIter.More(); anIter.Next())
    aMats.push_back(aReader.MaterialOf(anIter.Value()));
  ASSERT_EQ(5u, aMats.size());
  for (const auto& aMat : aMats)
    ASSERT_FALSE(aMat.IsNull());
  // a and e name the same material; b names another one alike in name and content.
  EXPECT_EQ(aMats[0], aMats[4]);
  EXPECT_EQ(aMats[0], aMats[1]);
  EXPECT_NE(aMats[0], aMats[2]);
  EXPECT_EQ(THE_FIXTURES + "tex/wood.png", aMats[0]->CommonMaterial().DiffuseTexture->FilePath().ToCString());
  ASSERT_FALSE(aMats[2]->CommonMaterial().DiffuseTexture.IsNull());
  EXPECT_EQ(THE_FIXTURES + "wood.png", aMats[2]->CommonMaterial().DiffuseTexture->FilePath().ToCString());
  EXPECT_NEAR(0.5f, aMats[2]->CommonMaterial().Transparency, 1.0e-6f);
  // Nothing of that name in the folder: no texture, the colour stays.
  EXPECT_TRUE(aMats[3]->CommonMaterial().DiffuseTexture.IsNull());
  EXPECT_NEAR(1.0, aMats[3]->CommonMaterial().DiffuseColor.Green(), 1.0e-6);
  for (const char* aPath : { "/nowhere/at/all/wood.png", "/nowhere/at/all/missing.png" })
    EXPECT_TRUE(aMessages.Has(std::string("3DM file specifies absolute path to the texture image file which may be "
                                          "inaccessible on another device\n")
                                + aPath,
                              Message_Warning))
      << aMessages.All();
}

// Vertex colours keep the opacity (255 minus the file's transparency byte);
// notes made of white space add no comment.
TEST(OpenNurbsReader, FixtureVertexColoursAndBlankNotes)
{
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "vertex_colours.3dm"));
  const auto aMeshes = Meshes(aReader.Roots());
  ASSERT_EQ(1u, aMeshes.size());
  const auto& aColors = aMeshes.front()->myColors;
  ASSERT_EQ(4, aColors.Length());
  const int anAlphas[4] = { 255, 0, 127, 255 };
  for (int anIter = 0; anIter < 4; ++anIter)
    EXPECT_EQ(anAlphas[anIter], aColors.Value(aColors.Lower() + anIter).a()) << anIter;
  EXPECT_EQ(255, aColors.Value(aColors.Lower()).r());
  EXPECT_EQ("", aReader.Property(FileProperty::THE_COMMENTS_ID));
  EXPECT_EQ("make_3dm.py", aReader.Property(FileProperty::THE_ORIG_SYSTEM_ID));
}

// Render meshes cached with B-Reps: a one-face B-Rep is a face of its own;
// several faces make one part with the object's material, and a face whose
// material channel picks another material carries it as an unnamed style
// (a channel whose entry names no material keeps the object's). A B-Rep
// with no cached mesh at all is counted.
TEST(OpenNurbsReader, FixtureBrepRenderMeshes)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "brep_meshes.3dm")) << aMessages.All();
  EXPECT_TRUE(aMessages.Has("opeNURBS reader, skipped 1 BRep object with no cached Meshes", Message_Warning))
    << aMessages.All();
  ASSERT_EQ(1, aReader.Roots().Length());
  const TopoDS_Shape aLayer = aReader.Roots().First();
  EXPECT_EQ("Solids", aReader.NameOf(aLayer));
  std::vector<TopoDS_Shape> aParts;
  for (TopoDS_Iterator anIter(aLayer); anIter.More(); anIter.Next())
    aParts.push_back(anIter.Value());
  ASSERT_EQ(3u, aParts.size());

  EXPECT_EQ(TopAbs_FACE, aParts[0].ShapeType());
  EXPECT_EQ("one face", aReader.NameOf(aParts[0]));
  ASSERT_FALSE(aReader.MaterialOf(aParts[0]).IsNull());
  EXPECT_EQ("green", std::string(aReader.MaterialOf(aParts[0])->RawName()->ToCString()));

  EXPECT_EQ("three faces", aReader.NameOf(aParts[1]));
  ASSERT_EQ(3, nbChildren(aParts[1]));
  const quorvane::handle<XCAFDoc_VisMaterial> aGrey = aReader.MaterialOf(aParts[1]);
  ASSERT_FALSE(aGrey.IsNull());
  EXPECT_EQ("grey", std::string(aGrey->RawName()->ToCString()));
  ASSERT_FALSE(aGrey->CommonMaterial().DiffuseTexture.IsNull());
  EXPECT_EQ(THE_FIXTURES + "tex/wood.png", aGrey->CommonMaterial().DiffuseTexture->FilePath().ToCString());
  std::vector<TopoDS_Shape> aFaces;
  for (TopoDS_Iterator anIter(aParts[1]); anIter.More(); anIter.Next())
    aFaces.push_back(anIter.Value());
  EXPECT_EQ("<none>", aReader.NameOf(aFaces[0]));
  EXPECT_EQ("", aReader.NameOf(aFaces[1]));
  ASSERT_FALSE(aReader.MaterialOf(aFaces[1]).IsNull());
  EXPECT_EQ("blue", std::string(aReader.MaterialOf(aFaces[1])->RawName()->ToCString()));
  EXPECT_NEAR(0.5f, aReader.MaterialOf(aFaces[1])->CommonMaterial().Transparency, 1.0e-6f);
  EXPECT_EQ("<none>", aReader.NameOf(aFaces[2]));

  // Two faces, one of them meshed: a part of one face.
  EXPECT_EQ("half meshed", aReader.NameOf(aParts[2]));
  EXPECT_EQ(1, nbChildren(aParts[2]));
  EXPECT_EQ(5u, Meshes(aReader.Roots()).size());
}

// The material-channel list of the second material layout lies right after
// the textures at minor version 1 and four bytes later at minor version 3:
// read at either place, it gives each B-Rep's second face its own material.
TEST(OpenNurbsReader, ChannelListsOfBothMinorVersions)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "channel_lists.3dm")) << aMessages.All();
  EXPECT_EQ(0, aMessages.Count(Message_Warning)) << aMessages.All();
  ASSERT_EQ(1, aReader.Roots().Length());
  const struct
  {
    const char* Object;
    const char* Material;
    const char* SecondFace;
  } aCases[] = { { "first", "minor 1", "blue" }, { "second", "minor 3", "green" } };
  TopoDS_Iterator aPart(aReader.Roots().First());
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Object);
    ASSERT_TRUE(aPart.More());
    EXPECT_EQ(aCase.Object, aReader.NameOf(aPart.Value()));
    ASSERT_FALSE(aReader.MaterialOf(aPart.Value()).IsNull());
    EXPECT_EQ(aCase.Material, std::string(aReader.MaterialOf(aPart.Value())->RawName()->ToCString()));
    TopoDS_Iterator aFace(aPart.Value());
    ASSERT_TRUE(aFace.More());
    EXPECT_TRUE(aReader.MaterialOf(aFace.Value()).IsNull());
    aFace.Next();
    ASSERT_TRUE(aFace.More());
    ASSERT_FALSE(aReader.MaterialOf(aFace.Value()).IsNull());
    EXPECT_EQ(aCase.SecondFace, std::string(aReader.MaterialOf(aFace.Value())->RawName()->ToCString()));
    aPart.Next();
  }
}

// Materials of the second layout (files since version 4) on the sample that
// has them: ids, colours and bitmap textures as the publisher's reader gives
// them, and no material is left undecoded.
TEST(OpenNurbsModel, SecondMaterialLayout)
{
  struct Log : public ON_TextLog
  {
    std::string Text;
    void AppendText(const char* theText) override { Text += std::string(theText) + "\n"; }
  } aLog;
  ONX_Model aModel;
  ASSERT_TRUE(aModel.Read((THE_DATA + "v5_extrusions.3dm").c_str(), &aLog));
  EXPECT_EQ("", aLog.Text);
  EXPECT_EQ(0, aModel.RecordsLost());
  ASSERT_EQ(13u, aModel.Materials().size());
  const unsigned char aFirstId[16] = { 0x7d, 0xe4, 0x8b, 0xb6, 0x9a, 0x67, 0xd5, 0x44,
                                       0xad, 0xe0, 0x8a, 0x88, 0x0a, 0xf6, 0x1b, 0x6e };
  EXPECT_EQ(0, std::memcmp(aFirstId, aModel.Materials()[0].Id.Bytes, 16));
  const char* const aTextures[] = { "AtoZ.jpg", "AtoZ.jpg", "AtoZ.jpg", "AtoZ.jpg", "AtoZ.bmp", "AtoZ.bmp", "AtoZ.bmp" };
  for (size_t anIter = 0; anIter < aModel.Materials().size(); ++anIter)
  {
    SCOPED_TRACE(anIter);
    const ON_Material& aMat = aModel.Materials()[anIter];
    EXPECT_TRUE(aMat.IsDecoded);
    EXPECT_EQ("", aMat.Name);
    EXPECT_EQ(255, aMat.Diffuse.Red());
    EXPECT_EQ(255, aMat.Diffuse.Blue());
    EXPECT_EQ(0.0, aMat.Transparency);
    const bool hasBitmap = !aMat.Textures.empty() && aMat.Textures.front().Type == ON_Texture::BitmapTexture;
    EXPECT_EQ(anIter < 7, hasBitmap);
    if (anIter < 7 && hasBitmap)
    {
      const std::string& aPath = aMat.Textures.front().FullPath;
      EXPECT_EQ(std::string("C:\\Users\\dalelear\\Pictures\\Rhino\\Textures\\") + aTextures[anIter], aPath);
    }
  }
}

// A broken B-Rep is left out with a warning naming it and makes the read
// partial; the B-Reps after it are read.
TEST(OpenNurbsReader, BrokenBrepsAreLeftOut)
{
  const std::string aGood = ReadFile(THE_FIXTURES + "brep_meshes.3dm");
  const size_t aData = findChunk(aGood, 0x0002FFFCu, findChunk(aGood, 0x20008070u));
  ASSERT_NE(std::string::npos, aData);
  // Version byte, seven empty arrays of 17 bytes each, then the face array.
  const size_t aFaces = aData + 8 + 1 + 7 * 17;
  ASSERT_EQ(0x40008000u, uint32_t(uint8_t(aGood[aFaces])) | uint32_t(uint8_t(aGood[aFaces + 1])) << 8
                           | uint32_t(uint8_t(aGood[aFaces + 2])) << 16 | uint32_t(uint8_t(aGood[aFaces + 3])) << 24);
  const size_t aMeshes = aFaces + 53 + 48; // a face array of one face without loops, the box
  int32_t aMeshesLength = 0;
  std::memcpy(&aMeshesLength, aGood.data() + aMeshes + 4, 4);

  const struct
  {
    const char* Name;
    size_t Pos;
    std::string Value;
    size_t FixCrcAt; //!< the leaf chunk whose CRC is made right again after the change, or npos
  } aCases[] = {
    { "huge face count", aFaces + 9, std::string("\xff\xff\xff\x7f", 4), aFaces },
    { "huge loop count", aFaces + 9 + 4 + 4, std::string("\xff\xff\xff\x7f", 4), aFaces },
    { "bad CRC of the face array", aFaces + 9 + 4 + 16, "\x05", std::string::npos },
    { "bad CRC of the render meshes", aMeshes + 8 + size_t(aMeshesLength) - 1, "\x5a", std::string::npos },
    { "render mesh of another class", findChunk(aGood, 0x0002FFFBu, aMeshes) + 8, "\x01",
      findChunk(aGood, 0x0002FFFBu, aMeshes) },
  };
  const ScratchFolder aDir("3dm_brep");
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aBytes = aGood;
    aBytes.replace(aCase.Pos, aCase.Value.size(), aCase.Value);
    if (aCase.FixCrcAt != std::string::npos)
      fixLeafCrc(aBytes, aCase.FixCrcAt);
    WriteFile(aDir.Path() + "/brep.3dm", aBytes);
    MessageRecorder aMessages;
    Probe3dm aReader;
    EXPECT_FALSE(aReader.Read(aDir.Path() + "/brep.3dm"));
    EXPECT_TRUE(aMessages.Has("the B-Rep of object record 0 is broken; the object is left out", Message_Warning))
      << aMessages.All();
    EXPECT_EQ(0, aMessages.Count(Message_Fail)) << aMessages.All();
    EXPECT_EQ(4u, Meshes(aReader.Roots()).size());
  }
}

// Materials of the current layout, in a file the publisher's library wrote
// (tests/tools/write_3dm_rhino3dm.js): names, colours, transparencies and
// the bitmap texture, from the object or from its layer; none is left
// undecoded.
TEST(OpenNurbsReader, FixtureCurrentMaterialLayout)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "current_materials.3dm")) << aMessages.All();
  EXPECT_EQ(0, aMessages.Count(Message_Warning)) << aMessages.All();
  ASSERT_EQ(2, aReader.Roots().Length());
  const TopoDS_Shape aDefault = aReader.Roots().Value(1);
  const TopoDS_Shape aPainted = aReader.Roots().Value(2);
  EXPECT_EQ("Default", aReader.NameOf(aDefault));
  EXPECT_EQ("layer coloured", aReader.NameOf(aPainted));
  std::vector<quorvane::handle<XCAFDoc_VisMaterial>> aMats;
  for (TopoDS_Iterator anIter(aDefault); anIter.More(); anIter.Next())
    aMats.push_back(aReader.MaterialOf(anIter.Value()));
  aMats.push_back(aReader.MaterialOf(aPainted));
  ASSERT_EQ(3u, aMats.size());

  const struct
  {
    const char* Name;
    int Red, Green, Blue;
    float Transparency;
    std::string Texture;
  } aCases[] = {
    { "wood", 150, 100, 50, 0.25f, THE_FIXTURES + "wood.png" },
    { "glass", 180, 220, 250, 0.6f, "" },
    { "red plastic", 200, 30, 40, 0.0f, "" },
  };
  for (size_t anIter = 0; anIter < 3; ++anIter)
  {
    const auto& aCase = aCases[anIter];
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = aMats[anIter];
    ASSERT_FALSE(aMat.IsNull());
    ASSERT_FALSE(aMat->RawName().IsNull());
    EXPECT_EQ(aCase.Name, std::string(aMat->RawName()->ToCString()));
    Standard_Real aR = 0.0, aG = 0.0, aB = 0.0;
    aMat->CommonMaterial().DiffuseColor.Values(aR, aG, aB, Quantity_TOC_sRGB);
    EXPECT_EQ(aCase.Red, std::lround(aR * 255.0));
    EXPECT_EQ(aCase.Green, std::lround(aG * 255.0));
    EXPECT_EQ(aCase.Blue, std::lround(aB * 255.0));
    EXPECT_NEAR(aCase.Transparency, aMat->CommonMaterial().Transparency, 1.0e-6f);
    const quorvane::handle<Image_Texture>& aTexture = aMat->CommonMaterial().DiffuseTexture;
    EXPECT_EQ(aCase.Texture, aTexture.IsNull() ? std::string() : std::string(aTexture->FilePath().ToCString()));
  }
}

// Extrusions show the render mesh of their mesh cache (not its analysis or
// preview meshes) with the object's name and material; those whose cache
// holds no render mesh are counted.
TEST(OpenNurbsReader, FixtureExtrusionRenderMeshes)
{
  MessageRecorder aMessages;
  Probe3dm aReader;
  aReader.SetSystemLengthUnit(0.001);
  ASSERT_TRUE(aReader.Read(THE_FIXTURES + "extrusion_meshes.3dm")) << aMessages.All();
  EXPECT_TRUE(aMessages.Has("opeNURBS reader, skipped 2 BRep object with no cached Meshes", Message_Warning))
    << aMessages.All();
  ASSERT_EQ(1, aReader.Roots().Length());
  const TopoDS_Shape aFace = aReader.Roots().First();
  ASSERT_EQ(TopAbs_FACE, aFace.ShapeType());
  EXPECT_EQ("meshed", aReader.NameOf(aFace));
  ASSERT_FALSE(aReader.MaterialOf(aFace).IsNull());
  EXPECT_EQ("steel", std::string(aReader.MaterialOf(aFace)->RawName()->ToCString()));
  const Counts aCounts = CountMeshes(aReader.Roots());
  EXPECT_EQ(3, aCounts.Nodes);
  EXPECT_EQ(1, aCounts.Triangles);
  EXPECT_EQ(0, aCounts.Quads);
  const Bnd_Box aBox = boxOf(Meshes(aReader.Roots()));
  EXPECT_NEAR(30.0, aBox.CornerMax().Z(), 1.0e-6);
}

// The channel list of the current material layout follows the textures
// directly: one entry written there (lengths kept, the chunk's CRC made
// right again) is read with its material id and channel number.
TEST(OpenNurbsModel, CurrentLayoutChannelList)
{
  std::string aBytes = ReadFile(THE_FIXTURES + "current_materials.3dm");
  const auto lengthAt = [&aBytes](const size_t theChunk) {
    int64_t aLength = 0;
    std::memcpy(&aLength, aBytes.data() + theChunk + 4, 8);
    return size_t(aLength);
  };
  const auto crcOf = [&aBytes](const uLong theCrc, const size_t theFrom, const size_t theTo) {
    return crc32(theCrc, reinterpret_cast<const Bytef*>(aBytes.data() + theFrom), uInt(theTo - theFrom));
  };
  // The second material ("glass"): its chunk, the component chunk, the
  // plug-in id, six colours and four numbers, the textures, then the list.
  const size_t aRecord = findChunk(aBytes, 0x20008040u, findChunk(aBytes, 0x20008040u) + 1);
  const size_t aChunk = findChunk(aBytes, 0x0002FFFCu, aRecord) + 12;
  ASSERT_EQ(0, std::memcmp(aBytes.data() + aChunk, "\x00\x80\x00\x40", 4));
  const size_t aBody = aChunk + 12, aCrcPos = aBody + lengthAt(aChunk) - 4;
  const size_t aComponent = aBody + 8, aComponentEnd = aComponent + 12 + lengthAt(aComponent);
  const size_t aTextures = aComponentEnd + 16 + 6 * 4 + 4 * 8, aList = aTextures + 12 + lengthAt(aTextures);
  ASSERT_LE(aList + 24, aCrcPos);

  ONX_Model aModel;
  ASSERT_TRUE(aModel.ReadBytes(reinterpret_cast<const unsigned char*>(aBytes.data()), aBytes.size(), nullptr));
  ASSERT_EQ(3u, aModel.Materials().size());
  const ON_UUID aWood = aModel.Materials()[2].Id;
  const int32_t anEntry[2] = { 1, 7 };
  aBytes.replace(aList, 4, reinterpret_cast<const char*>(&anEntry[0]), 4);
  aBytes.replace(aList + 4, 16, reinterpret_cast<const char*>(aWood.Bytes), 16);
  aBytes.replace(aList + 20, 4, reinterpret_cast<const char*>(&anEntry[1]), 4);
  uLong aCrc = crcOf(crc32(0L, Z_NULL, 0), aBody, aComponent);
  aCrc = crcOf(aCrc, aComponentEnd, aTextures);
  aCrc = crcOf(aCrc, aList, aCrcPos);
  const uint32_t aStored = uint32_t(aCrc);
  aBytes.replace(aCrcPos, 4, reinterpret_cast<const char*>(&aStored), 4);

  ASSERT_TRUE(aModel.ReadBytes(reinterpret_cast<const unsigned char*>(aBytes.data()), aBytes.size(), nullptr));
  EXPECT_EQ(0, aModel.RecordsLost());
  const ON_Material& aGlass = aModel.Materials()[1];
  EXPECT_EQ("glass", aGlass.Name);
  ASSERT_EQ(1u, aGlass.MaterialChannels.size());
  EXPECT_TRUE(aGlass.MaterialChannels[0].Id == aWood);
  EXPECT_EQ(7, aGlass.MaterialChannels[0].Channel);
  EXPECT_EQ(aModel.RenderMaterialFromId(aWood), &aModel.Materials()[2]);
}

// Positions of a large mesh stay packed in the model and are inflated
// straight into the document's mesh: read whole when sound; a stream or CRC
// found broken only then still leaves the mesh out with a warning and makes
// the read partial.
TEST(OpenNurbsReader, LargePositionsInflatedWhereUsed)
{
  // 6,400 positions (75 KiB once inflated) and two triangles.
  const std::string aGood = ReadFile(THE_FIXTURES + "packed_positions.3dm");
  const size_t aChunk = findChunk(aGood, 0x40008000u, findChunk(aGood, 0x0002FFFCu, findChunk(aGood, 0x20008070u)));
  ASSERT_NE(std::string::npos, aChunk);
  const size_t aStream = aChunk + 8;
  ASSERT_EQ(0x78, uint8_t(aGood[aStream])) << "the positions' zlib stream";
  const ScratchFolder aDir("3dm_packed");
  const std::string aPath = aDir.Path() + "/grid.3dm";

  const struct
  {
    const char* Name;
    size_t Pos; //!< the byte flipped, npos for none
    size_t FixCrcAt; //!< the leaf chunk whose CRC is made right again after the change, or npos
  } aCases[] = {
    { "sound", std::string::npos, std::string::npos },
    { "CRC of the inflated positions", aStream - 13, std::string::npos },
    { "zlib stream, its chunk's CRC right", aStream + 40, aChunk },
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aBytes = aGood;
    if (aCase.Pos != std::string::npos)
      aBytes[aCase.Pos] = char(aBytes[aCase.Pos] ^ 0x5a);
    if (aCase.FixCrcAt != std::string::npos)
      fixLeafCrc(aBytes, aCase.FixCrcAt);
    WriteFile(aPath, aBytes);
    MessageRecorder aMessages;
    Probe3dm aReader;
    aReader.SetSystemLengthUnit(0.001);
    const bool isSound = aCase.Pos == std::string::npos;
    EXPECT_EQ(isSound, aReader.Read(aPath)) << aMessages.All();
    EXPECT_EQ(!isSound, aMessages.Has("opeNURBS reader, broken mesh", Message_Warning)) << aMessages.All();
    const Counts aCounts = CountMeshes(aReader.Roots());
    EXPECT_EQ(isSound ? 6400 : 0, aCounts.Nodes);
    EXPECT_EQ(isSound ? 2 : 0, aCounts.Triangles);
    if (isSound)
    {
      EXPECT_NEAR(0.79, boxOf(Meshes(aReader.Roots())).CornerMax().Y(), 1.0e-6);
    }
  }
}
