#include "BRepTools_TestShapes.hxx"

#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BinTools.hxx>
#include <BinTools_ShapeSet.hxx>
#include <OSD_Path.hxx>

#include <cstdint>
#include <cstring>
#include <sstream>

using namespace BRepTools_TestShapes;

namespace
{
  //! Distinct entities of Assembly(): per box 1 solid, 1 shell, 6 faces,
  //! 6 wires, 12 edges, 8 vertices; then a vertex, a wire and two compounds.
  constexpr size_t THE_ASSEMBLY_ENTITIES = 34 + 4;
}

class BRepToolsFormat : public testing::TestWithParam<Encoding>
{
};

TEST_P(BRepToolsFormat, RoundTripKeepsStructureSharingLocationsAndMeshes)
{
  const TopoDS_Shape aShape = Assembly();
  const std::string aData = WriteShape(aShape, GetParam());
  TopoDS_Shape aRead;
  ASSERT_TRUE(ReadShape(aData, GetParam(), aRead));
  Comparator aComparator;
  aComparator.Compare(aShape, aRead);
  EXPECT_EQ(THE_ASSEMBLY_ENTITIES, aComparator.NbEntities());
  EXPECT_EQ(6u, aComparator.NbTriangulations());

  // Writing what was read gives the same bytes: nothing is lost or renumbered.
  EXPECT_EQ(aData, WriteShape(aRead, GetParam()));
}

TEST_P(BRepToolsFormat, NullShapeRoundTrip)
{
  TopoDS_Shape aRead = MeshedBox();
  ASSERT_TRUE(ReadShape(WriteShape(TopoDS_Shape(), GetParam()), GetParam(), aRead));
  EXPECT_TRUE(aRead.IsNull());
}

TEST_P(BRepToolsFormat, FileRoundTrip)
{
  const TopoDS_Shape aShape = Assembly();
  const TCollection_AsciiString aPath =
    TCollection_AsciiString(testing::TempDir().c_str()) + "brep_roundtrip_" + (GetParam() == Encoding::Text ? "t" : "b");
  TopoDS_Shape aRead;
  if (GetParam() == Encoding::Text)
  {
    ASSERT_TRUE(BRepTools::Write(aShape, aPath));
    ASSERT_TRUE(BRepTools::Read(aRead, aPath, BRep_Builder()));
  }
  else
  {
    ASSERT_TRUE(BinTools::Write(aShape, aPath));
    ASSERT_TRUE(BinTools::Read(aRead, aPath));
  }
  Comparator().Compare(aShape, aRead);
  std::remove(aPath.ToCString());

  FailCounter aFails;
  const TCollection_AsciiString aMissing = aPath + "_missing";
  EXPECT_FALSE(GetParam() == Encoding::Text ? BRepTools::Read(aRead, aMissing, BRep_Builder())
                                            : BinTools::Read(aRead, aMissing));
  EXPECT_TRUE(aRead.IsNull());
  EXPECT_EQ(1, aFails.NbFails());
}

TEST_P(BRepToolsFormat, SetsWithoutTrianglesDropTriangulationsOnly)
{
  const TopoDS_Shape aShape = Assembly();
  std::stringstream aStream;
  if (GetParam() == Encoding::Text)
  {
    BRepTools_ShapeSet aSet(Standard_False);
    aSet.Add(aShape);
    EXPECT_EQ(0, aSet.NbTriangulations());
    EXPECT_EQ(0, aSet.NbPolygonsOnTriangulation());
    EXPECT_EQ(12, aSet.NbPolygons3D());
    aSet.Write(aStream);
  }
  else
  {
    BinTools_ShapeSet aSet(Standard_False);
    aSet.Add(aShape);
    aSet.Write(aStream);
  }
  BinTools_ShapeSet aBinRead;
  BRepTools_ShapeSet aTextRead;
  BRepTools_ShapeSet& aRead = GetParam() == Encoding::Text ? aTextRead : aBinRead;
  const bool isRead = GetParam() == Encoding::Text ? aTextRead.Read(aStream) : aBinRead.Read(aStream);
  ASSERT_TRUE(isRead) << aRead.ReadError();
  EXPECT_EQ(0, aRead.NbTriangulations());
  EXPECT_EQ(12, aRead.NbPolygons3D());
  ASSERT_EQ(static_cast<int>(THE_ASSEMBLY_ENTITIES), aRead.NbShapes());
  // The last entity is the outer compound.
  Comparator(false).Compare(aShape.Located(TopLoc_Location()), aRead.Shape(aRead.NbShapes()));
}

TEST_P(BRepToolsFormat, EveryTruncationFailsWithAMessage)
{
  for (const TopoDS_Shape& aShape : {TopoDS_Shape(MeshedBox().Moved(Rotation(0.3))), TopoDS_Shape(GeometryShape())})
  {
    const std::string aData = WriteShape(aShape, GetParam());
    // A text file cut inside its last line may still read as another shape
    // reference; everything before that line must be missed.
    const size_t aMustFail = GetParam() == Encoding::Text ? aData.rfind("Shape") : aData.size();
    FailCounter aFails;
    for (size_t aLength = 0; aLength < aMustFail; ++aLength)
    {
      TopoDS_Shape aRead;
      const int aNbFails = aFails.NbFails();
      ASSERT_FALSE(ReadShape(aData.substr(0, aLength), GetParam(), aRead)) << "length " << aLength;
      EXPECT_TRUE(aRead.IsNull());
      ASSERT_EQ(aNbFails + 1, aFails.NbFails()) << "length " << aLength;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, BRepToolsFormat, testing::Values(Encoding::Text, Encoding::Binary), EncodingName);

TEST(BRepToolsFormatSigns, WrittenExactlyAndDrawablePrefixAccepted)
{
  const std::string aText = WriteShape(MeshedBox(), Encoding::Text);
  EXPECT_EQ(0u, aText.rfind("Quorvane Topology V1\n", 0));
  const std::string aBinary = WriteShape(MeshedBox(), Encoding::Binary);
  EXPECT_EQ(0u, aBinary.rfind("\nQuorvane Topology V3\n", 0));

  TopoDS_Shape aRead;
  ASSERT_TRUE(ReadShape("DBRep_DrawableShape\n\n" + aText, Encoding::Text, aRead));
  EXPECT_EQ(TopAbs_SOLID, aRead.ShapeType());
  ASSERT_TRUE(ReadShape("DBRep_DrawableShape\r\n" + aText, Encoding::Text, aRead));

  FailCounter aFails;
  EXPECT_FALSE(ReadShape(aBinary, Encoding::Text, aRead));
  EXPECT_FALSE(ReadShape(aText, Encoding::Binary, aRead));
  EXPECT_FALSE(ReadShape("DBRep_DrawableShape\nDBRep_DrawableShape\n" + aText, Encoding::Text, aRead));
  EXPECT_EQ(3, aFails.NbFails());
}

TEST(BRepToolsTextFormat, CorruptedFilesFailWithTheirReason)
{
  const std::string aBase = "Quorvane Topology V1\nFormat 1\n"
                            "Locations 2\n1 2 1\n1 0 0 5\n0 1 0 0\n0 0 1 0\n2 1 -2 0\n"
                            "Curve2ds 0\nCurves 0\nPolygon3D 0\nSurfaces 0\n"
                            "Triangulations 1\n3 1 0 0 0.1 0\n0 0 0\n1 0 0\n0 1 0\n1 2 3\n"
                            "PolygonOnTriangulations 0\n"
                            "TShapes 3\nVe 11\n1e-07 1 2 3\n0\nFa 11\n1e-07 0 0 0 1\n1\n+ 1 1\n"
                            "Co 11\n\n2\n- 2 2\ni 1 0\n"
                            "Shape + 3 1\n";
  const TextCase aCases[] = {
    {"valid", "", "", nullptr},
    {"sign", "V1", "V2", "not a B-Rep text file"},
    {"format_version", "Format 1", "Format 7", "unknown format version"},
    {"count_beyond_data", "TShapes 3", "TShapes 99999999", "count larger than the data left"},
    {"huge_node_count", "3 1 0 0 0.1", "2147483647 1 0 0 0.1", "count larger than the data left"},
    {"negative_count", "Locations 2", "Locations -5", "count out of range"},
    {"count_overflow", "TShapes 3", "TShapes 99999999999999999999", "integer expected"},
    {"not_a_number", "1e-07 1 2 3", "1e-07x 1 2 3", "real expected"},
    {"nan", "1e-07 1 2 3", "nan 1 2 3", "real not finite"},
    {"triangle_index", "\n1 2 3\n", "\n1 2 4\n", "triangle node index out of range"},
    {"triangle_index_zero", "\n1 2 3\n", "\n0 2 3\n", "triangle node index out of range"},
    {"unknown_kind", "Ve 11", "Xx 11", "unknown code"},
    {"unknown_flags", "Ve 11", "Ve 256", "unknown entity flags"},
    {"root_index", "Shape + 3 1", "Shape + 4 1", "shape index out of range"},
    {"root_location", "Shape + 3 1", "Shape + 3 3", "location index out of range"},
    {"curve_kind", "Curves 0", "Curves 1\nXx", "unknown code"},
    {"surface_reference", "1e-07 0 0 0 1", "1e-07 0 1 0 1", "surface index out of range"},
    {"flag", "3 1 0 0", "3 1 2 0", "flag other than 0 or 1"},
    {"forward_child", "- 2 2", "- 3 2", "shape index out of range"},
    {"kind_cannot_hold", "Fa 11\n1e-07 0 0 0 1\n1\n+ 1 1", "Ve 11\n1e-07 0 0 0\n1\n+ 1 1",
     "sub-shape of a kind its container cannot hold"},
    {"location_forward", "2 1 -2 0", "2 2 -2 0", "location refers forward"},
    {"location_power_zero", "2 1 -2 0", "2 1 0 0", "power 0"},
    {"location_identity", "2 1 -2 0", "2 1 1 1 -1 0", "location product is the identity"},
    {"location_twice", "2 1 -2 0", "2 1 1 0", "location stored twice"},
    {"degenerate_transformation", "1 0 0 5\n0 1 0 0\n0 0 1 0", "0 0 0 5\n0 0 0 0\n0 0 0 0",
     "degenerate transformation"},
    {"scale_overflow", "1 2 1\n1 0 0 5\n0 1 0 0\n0 0 1 0", "1 2 1e308\n2 0 0 5\n0 2 0 0\n0 0 2 0",
     "degenerate transformation"},
    {"unknown_form", "1 2 1\n", "1 9 1\n", "unknown transformation form"},
    {"missing_section", "Surfaces 0\n", "", "section \"Surfaces\" expected"},
  };
  CheckTextCases(aBase, aCases, [](const TopoDS_Shape& theRead) {
    EXPECT_EQ(TopAbs_COMPOUND, theRead.ShapeType());
    TopLoc_Location aLoc;
    TopoDS_Iterator anIter(theRead);
    EXPECT_EQ(3, BRep_Tool::Triangulation(TopoDS::Face(anIter.Value()), aLoc)->NbNodes());
    EXPECT_NEAR(-5.0, aLoc.Transformation().TranslationPart().X(), 1e-12);
  });
}

TEST(BinToolsFormat, CorruptedCountsFailBeforeAllocating)
{
  const std::string aBase = WriteShape(MeshedBox(), Encoding::Binary);
  struct Case
  {
    const char* Name;
    const char* Section;     //!< the section keyword the patched integer follows
    size_t Offset;           //!< bytes after the keyword
    std::int32_t Value;
    const char* Reason;
  };
  const Case aCases[] = {
    {"huge_entity_count", "TShapes\n", 0, 0x7FFFFFFF, "count larger than the data left"},
    {"negative_entity_count", "TShapes\n", 0, -1, "count out of range"},
    {"huge_triangulation_count", "Triangulations\n", 0, 0x40000000, "count larger than the data left"},
    {"huge_node_count", "Triangulations\n", 4, 0x7FFFFFF0, "count larger than the data left"},
    {"huge_triangle_count", "Triangulations\n", 8, 0x10000000, "count larger than the data left"},
    // The first triangulation has 4 nodes with UV: count, header, nodes, UV, then the triangles.
    {"triangle_index", "Triangulations\n", 4 + (4 + 4 + 1 + 1 + 8 + 4) + 4 * 24 + 4 * 16, 5, "triangle node index out of range"},
    {"huge_polygon_count", "Polygon3D\n", 4, 0x7FFFFFFF, "count larger than the data left"},
    {"curves", "Curves\n", 0, 3, "unknown code"},
    {"locations", "Locations\n", 0, 0x20000000, "count larger than the data left"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aData = aBase;
    const size_t aPos = aData.find(aCase.Section);
    ASSERT_NE(std::string::npos, aPos);
    std::memcpy(&aData[aPos + std::strlen(aCase.Section) + aCase.Offset], &aCase.Value, 4);
    FailCounter aFails;
    TopoDS_Shape aRead;
    EXPECT_FALSE(ReadShape(aData, Encoding::Binary, aRead));
    EXPECT_EQ(1, aFails.NbFails());
    EXPECT_NE(std::string::npos, aFails.Last().find(aCase.Reason)) << aFails.Last();
  }
}

TEST(BRepToolsCorpus, BrokenFilesFailWithAMessage)
{
  const struct
  {
    const char* Folder;
    Encoding Kind;
  } aFolders[] = {{"brep", Encoding::Text}, {"binbrep", Encoding::Binary}};
  for (const auto& aFolder : aFolders)
  {
    const std::vector<std::filesystem::path> aFiles = CorpusFiles(aFolder.Folder);
    EXPECT_FALSE(aFiles.empty()) << aFolder.Folder;
    for (const std::filesystem::path& aFile : aFiles)
    {
      SCOPED_TRACE(aFile.string());
      FailCounter aFails;
      TopoDS_Shape aRead;
      EXPECT_FALSE(ReadShape(FileBytes(aFile), aFolder.Kind, aRead));
      EXPECT_TRUE(aRead.IsNull());
      EXPECT_EQ(1, aFails.NbFails());
    }
  }
}
