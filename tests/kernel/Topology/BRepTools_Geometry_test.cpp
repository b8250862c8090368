#include "BRepTools_TestShapes.hxx"

#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BinTools.hxx>
#include <BinTools_ShapeSet.hxx>
#include <TopExp_Explorer.hxx>

#include <cstdint>
#include <cstring>
#include <sstream>

using namespace BRepTools_TestShapes;

class BRepToolsGeometry : public testing::TestWithParam<Encoding>
{
};

TEST_P(BRepToolsGeometry, EveryKindRoundTripsExactly)
{
  const TopoDS_Shape aShape = GeometryShape();
  FailCounter aMessages;
  const std::string aData = WriteShape(aShape, GetParam());
  TopoDS_Shape aRead;
  ASSERT_TRUE(ReadShape(aData, GetParam(), aRead)) << aMessages.Last();
  Comparator aComparator;
  aComparator.Compare(aShape, aRead);
  // Every kind, with the shared line, the seam's two curves, the shared cylinder.
  EXPECT_EQ(EveryCurve().size() + 2, aComparator.NbCurves());
  EXPECT_EQ(EveryCurve2d().size() + 3, aComparator.NbCurves2d());
  EXPECT_EQ(EverySurface().size() + 3, aComparator.NbSurfaces());
  EXPECT_EQ(aData, WriteShape(aRead, GetParam()));
}


TEST_P(BRepToolsGeometry, KindsTheFormatDoesNotStoreAreLeftOutWithAWarning)
{
  // Subclasses of stored classes may behave otherwise than their classes.
  class OwnLine : public Geom_Line
  {
  public:
    OwnLine() : Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)) {}
  };
  class OwnPlane : public Geom_Plane
  {
  public:
    OwnPlane() : Geom_Plane(gp_Ax3()) {}
  };
  // Deeper than any file may nest: trimmed and offset curves in turn.
  quorvane::handle<Geom_Curve> aDeep = CubicBSpline();
  for (int i = 0; i < 20; ++i)
    aDeep = new Geom_TrimmedCurve(new Geom_OffsetCurve(aDeep, 0.01, gp_Dir(0, 0, 1), Standard_True), 0.5, 3.5);

  BRep_Builder aB;
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  for (const quorvane::handle<Geom_Curve>& aCurve : {quorvane::handle<Geom_Curve>(new OwnLine()), aDeep})
  {
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, aCurve, 1e-7);
    aB.Range(anEdge, 1.0, 2.0);
    aB.Add(aComp, anEdge);
  }
  // A face on a plane of its own, bounded by an edge known on it only.
  TopoDS_Face aFace;
  aB.MakeFace(aFace, new OwnPlane(), 1e-7);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1e-7);
  aB.Range(anEdge, 1.0, 2.0);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge);
  aB.Add(aFace, aWire);
  aB.Add(aComp, aFace);

  BRepTools_ShapeSet aSet;
  aSet.Add(aComp);
  EXPECT_EQ(4, aSet.NbSkippedGeometries());
  EXPECT_EQ(0, aSet.NbCurves());
  EXPECT_EQ(0, aSet.NbCurves2d());
  EXPECT_EQ(0, aSet.NbSurfaces());

  FailCounter aMessages;
  const std::string aData = WriteShape(aComp, GetParam());
  EXPECT_NE(std::string::npos, aMessages.Last().find("4 curves and surfaces of kinds the format does not store"))
    << aMessages.Last();
  TopoDS_Shape aRead;
  ASSERT_TRUE(ReadShape(aData, GetParam(), aRead));
  for (TopExp_Explorer anExp(aRead, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const BRep_TEdge& aBody = *dynamic_cast<const BRep_TEdge*>(anExp.Current().TShape().get());
    EXPECT_TRUE(aBody.Curve3D().IsNull());
    EXPECT_TRUE(aBody.CurvesOnSurface().IsEmpty());
    EXPECT_EQ(1.0, aBody.First());
    EXPECT_EQ(2.0, aBody.Last());
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, BRepToolsGeometry, testing::Values(Encoding::Text, Encoding::Binary), EncodingName);

TEST(BRepToolsGeometryText, CorruptedRecordsFailWithTheirReason)
{
  const std::string aBase = "Quorvane Topology V1\nFormat 2\nLocations 0\n"
                            "Curve2ds 1\nBs 2 0 0 3 2\n0.3 0.1\n0.6 -0.2\n0.9 0.1\n0 1\n3 3\n"
                            "Curves 1\nTr 0 1\nCi 0 0 0 0 0 1 1 0 0 0 1 0 2\n"
                            "Polygon3D 0\n"
                            "Surfaces 1\nPl 0 0 0 0 0 1 1 0 0 0 1 0\n"
                            "Triangulations 0\nPolygonOnTriangulations 0\n"
                            "TShapes 4\n"
                            "Ed 11\n1e-07 1 1 0 0 1 1 0 0 0 1 1 0 1 0 0 1 0\n0\n"
                            "Wi 11\n1 + 1 0\n"
                            "Fa 11\n1e-07 0 1 0 0\n1 + 2 0\n"
                            "Co 11\n1 + 3 0\n"
                            "Shape + 4 0\n";
  const TextCase aCases[] = {
    {"valid", "", "", nullptr},
    {"format_1_with_geometry", "Format 2", "Format 1", nullptr},
    // Not orthonormal, as a hand-edited file may be: the frame is made so.
    {"frame_not_orthonormal", "Pl 0 0 0 0 0 1 1 0 0 0 1 0", "Pl 0 0 0 0 0 2 1 0.5 0 0 1 0", nullptr},
    {"newer_format", "Format 2", "Format 3", "unknown format version 3"},
    {"degree_zero", "Bs 2 0 0", "Bs 0 0 0", "degree out of range"},
    {"degree_above_25", "Bs 2 0 0", "Bs 26 0 0", "degree out of range"},
    {"huge_pole_count", "Bs 2 0 0 3 2", "Bs 2 0 0 99999999 2", "count larger than the data left"},
    {"huge_knot_count", "Bs 2 0 0 3 2", "Bs 2 0 0 3 2000000000", "count larger than the data left"},
    {"negative_pole_count", "Bs 2 0 0 3 2", "Bs 2 0 0 -3 2", "count out of range"},
    {"knots_decreasing", "0 1\n3 3", "1 0\n3 3", "Geom2d_BSplineCurve: knots are not increasing"},
    {"multiplicity", "0 1\n3 3", "0 1\n3 4", "Geom2d_BSplineCurve: multiplicity out of range"},
    {"pole_count", "0 1\n3 3", "0 1\n2 3", "Geom2d_BSplineCurve:"},
    {"weight_zero", "Bs 2 0 0 3 2\n0.3 0.1\n0.6 -0.2\n0.9 0.1\n", "Bs 2 0 1 3 2\n0.3 0.1\n0.6 -0.2\n0.9 0.1\n1 0 1\n",
     "Geom2d_BSplineCurve:"},
    {"nan_pole", "0.6 -0.2", "nan -0.2", "real not finite"},
    // Rational geometry keeps its poles weighted.
    {"weighted_pole_overflow", "Bs 2 0 0 3 2\n0.3 0.1\n0.6 -0.2\n0.9 0.1\n", "Bs 2 0 1 3 2\n0.3 0.1\n1e308 -0.2\n0.9 0.1\n1 2 1\n",
     "weighted pole not finite"},
    {"infinite_knot", "0 1\n3 3", "0 inf\n3 3", "real not finite"},
    {"negative_radius", "1 0 2\n", "1 0 -2\n", "Geom_Circle"},
    {"null_direction", "Pl 0 0 0 0 0 1", "Pl 0 0 0 0 0 0", "degenerate placement"},
    {"parallel_directions", "Pl 0 0 0 0 0 1 1 0 0", "Pl 0 0 0 0 0 1 0 0 1", "degenerate placement"},
    {"unknown_curve_kind", "Ci 0", "Xx 0", "unknown code"},
    {"unknown_surface_kind", "Pl 0", "Xx 0", "unknown code"},
    {"bezier_too_many_poles", "Ci 0 0 0 0 0 1 1 0 0 0 1 0 2", "Bz 27 0", "count out of range"},
    {"curve_index", "1e-07 1 1 0 0 1 1 0", "1e-07 1 1 0 0 1 2 0", "curve index out of range"},
    {"curve_location", "1e-07 1 1 0 0 1 1 0", "1e-07 1 1 0 0 1 1 1", "location index out of range"},
    {"pcurve_index", "0 0 1 1 0 1 0 0 1 0", "0 0 1 2 0 1 0 0 1 0", "curve index out of range"},
    {"pcurve_missing", "0 0 1 1 0 1 0 0 1 0", "0 0 1 0 0 1 0 0 1 0", "curve index out of range"},
    {"seam_pcurve_index", "0 0 1 1 0 1 0 0 1 0", "0 0 1 1 3 1 0 0 1 0", "curve index out of range"},
    {"pcurve_surface", "0 0 1 1 0 1 0 0 1 0", "0 0 1 1 0 0 0 0 1 0", "surface index out of range"},
    {"face_surface", "1e-07 0 1 0 0", "1e-07 0 2 0 0", "surface index out of range"},
    {"huge_curve_on_surface_count", "0 0 1 1 0 1 0 0 1 0", "0 0 99999 1 0 1 0 0 1 0", "count larger than the data left"},
  };
  CheckTextCases(aBase, aCases, [](const TopoDS_Shape& theRead) {
    const TopoDS_Edge anEdge = TopoDS::Edge(TopExp_Explorer(theRead, TopAbs_EDGE).Current());
    const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(theRead, TopAbs_FACE).Current());
    Standard_Real aFirst = 0.0, aLast = 0.0;
    EXPECT_NEAR(0.0, BRep_Tool::Curve(anEdge, aFirst, aLast)->Value(0.0).Distance(gp_Pnt(2, 0, 0)), 1e-15);
    EXPECT_EQ(0.0, BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast)->Value(1.0).Distance(gp_Pnt2d(0.9, 0.1)));
  });
}

TEST(BRepToolsGeometryText, NestingIsBounded)
{
  // Trimmed curves in trimmed curves around a line: 32 levels read, 33 do not.
  for (const int aLevels : {32, 33})
  {
    SCOPED_TRACE(aLevels);
    std::string aData = "Quorvane Topology V1\nFormat 2\nLocations 0\nCurve2ds 0\nCurves 1\n";
    for (int i = 0; i < aLevels; ++i)
      aData += "Tr 0 1\n";
    aData += "Li 0 0 0 1 0 0\nPolygon3D 0\nSurfaces 0\nTriangulations 0\nPolygonOnTriangulations 0\n"
             "TShapes 1\nEd 11\n1e-07 1 1 0 0 1 1 0 0 0 0 0\n0\nShape + 1 0\n";
    FailCounter aFails;
    TopoDS_Shape aRead;
    EXPECT_EQ(aLevels == 32, ReadShape(aData, Encoding::Text, aRead));
    if (aLevels == 33)
    {
      EXPECT_NE(std::string::npos, aFails.Last().find("geometry nested too deep")) << aFails.Last();
    }
  }
}

TEST(BRepToolsGeometryBinary, CorruptedCountsFailBeforeAllocating)
{
  BRep_Builder aB;
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, CubicBSpline(), 1e-7);
  aB.Add(aComp, anEdge);
  TopoDS_Face aFace;
  aB.MakeFace(aFace, EverySurface()[9], 1e-7);
  aB.Add(aComp, aFace);
  const std::string aBase = WriteShape(aComp, Encoding::Binary);
  // After "Curves\n": count, kind byte, degree, two flags, pole and knot counts.
  // After "Surfaces\n": count, kind byte, two degrees, three flags, pole counts, knot counts.
  const size_t aSurfaces = aBase.find("Surfaces\n") + 9;
  const std::int32_t aNbFit = static_cast<std::int32_t>((aBase.size() - aSurfaces) / 24);
  struct Case
  {
    const char* Name;
    const char* Section;
    size_t Offset;
    std::int32_t Value;
    const char* Reason;
  };
  const Case aCases[] = {
    {"huge_curve_count", "Curves\n", 0, 0x7FFFFFFF, "count larger than the data left"},
    {"degree_zero", "Curves\n", 5, 0, "degree out of range"},
    {"huge_pole_count", "Curves\n", 11, 0x7FFFFFF0, "count larger than the data left"},
    {"negative_knot_count", "Curves\n", 15, -2, "count out of range"},
    {"huge_surface_count", "Surfaces\n", 0, 0x10000000, "count larger than the data left"},
    {"huge_u_pole_count", "Surfaces\n", 16, 0x7FFFFFF0, "count larger than the data left"},
    // Each count fits the bytes left, their product does not.
    {"pole_net_larger_than_data", "Surfaces\n", 16, aNbFit, "count larger than the data left"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aData = aBase;
    const size_t aPos = aData.find(aCase.Section);
    ASSERT_NE(std::string::npos, aPos);
    std::memcpy(&aData[aPos + std::strlen(aCase.Section) + aCase.Offset], &aCase.Value, 4);
    if (std::strcmp(aCase.Name, "pole_net_larger_than_data") == 0)
      std::memcpy(&aData[aPos + std::strlen(aCase.Section) + aCase.Offset + 4], &aCase.Value, 4);
    FailCounter aFails;
    TopoDS_Shape aRead;
    EXPECT_FALSE(ReadShape(aData, Encoding::Binary, aRead));
    EXPECT_EQ(1, aFails.NbFails());
    EXPECT_NE(std::string::npos, aFails.Last().find(aCase.Reason)) << aFails.Last();
  }
}

TEST(BRepToolsGeometryFormat1, FilesOfTheFirstFormatStillRead)
{
  const std::filesystem::path aFolder = std::filesystem::path(ZELVORA_TEST_DATA) / "format1";
  for (const Encoding anEncoding : {Encoding::Text, Encoding::Binary})
  {
    const std::string aData = FileBytes(aFolder / (anEncoding == Encoding::Text ? "assembly.brep" : "assembly.bbrep"));
    ASSERT_FALSE(aData.empty());
    TopoDS_Shape aRead;
    ASSERT_TRUE(ReadShape(aData, anEncoding, aRead));
    Comparator().Compare(Assembly(), aRead);
    // Written again in the current format, the rest unchanged.
    const std::string aWritten = WriteShape(aRead, anEncoding);
    EXPECT_NE(aData, aWritten);
    TopoDS_Shape aReadAgain;
    ASSERT_TRUE(ReadShape(aWritten, anEncoding, aReadAgain));
    Comparator().Compare(Assembly(), aReadAgain);
  }
}
