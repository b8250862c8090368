#include "DxfGridMesh.h"
#include "DxfImportTools.h"
#include "../fuzz/Fuzz_Dxf.hxx"
#include "SanitizerTestTools.h"

#include <DXFCAFControl_Writer.h>
#include <DxfControl_Controller.h>
#include <DxfData.h>
#include <DxfData_MakePolyline.h>
#include <DxfData_MakeShape.h>
#include <DxfEnt_Body.h>
#include <AcisAttr.h>
#include <DxfEnt_Line.h>
#include <DxfEnt_Polyline.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <SatControl_Reader.h>
#include <BRepGProp_Sinert.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <ElCLib.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace DxfImportTest;

namespace
{
  //! Sets write.dxf.version and write.dxf.acis.mode for one test, back to the defaults after.
  struct WriteParams
  {
    explicit WriteParams(const char* theVersion, const bool theWithAcis = false)
    {
      DxfControl_Controller::Init();
      Interface_Static::SetCVal("write.dxf.version", theVersion);
      Interface_Static::SetIVal("write.dxf.acis.mode", theWithAcis ? 1 : 0);
    }
    ~WriteParams()
    {
      Interface_Static::SetCVal("write.dxf.version", "R14");
      Interface_Static::SetIVal("write.dxf.acis.mode", 1);
    }
  };

  std::string outPath(const std::string& theName)
  {
    return ::testing::TempDir() + "/zel_dxf_write_" + std::to_string(::getpid()) + "_" + theName + ".dxf";
  }

  //! theDocument written to thePath; the writer's Transfer result.
  bool writeDocument(const quorvane::handle<TDocStd_Document>& theDocument, const std::string& thePath)
  {
    DXFCAFControl_Writer aWriter;
    const bool isDone = aWriter.Transfer(theDocument);
    const bool isWritten = isDone && aWriter.WriteFile(thePath.c_str()) == IFSelect_RetDone;
    aWriter.WS()->ClearData(7);
    return isDone && isWritten;
  }

  quorvane::handle<TDocStd_Document> documentOf(const TopoDS_Shape& theShape)
  {
    const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(theShape);
    return aDocument;
  }

  quorvane::handle<TDocStd_Document> readStep(const std::string& theName)
  {
    const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
    STEPCAFControl_Reader aReader;
    EXPECT_EQ(IFSelect_RetDone, aReader.ReadFile((std::string(ZELVORA_SAMPLES) + "/step/" + theName).c_str()));
    EXPECT_TRUE(aReader.Transfer(aDocument));
    return aDocument;
  }

  //! The judge's verdict on thePath, which must load strictly and audit clean.
  DxfTest::Verdict judged(const std::string& thePath, const bool theWithFaces = false, const bool theWithBodies = false)
  {
    DxfTest::Verdict aVerdict = DxfTest::Judge(thePath, false, theWithFaces, theWithBodies);
    if (aVerdict.Status != 77)
    {
      EXPECT_EQ(0, aVerdict.Status) << aVerdict.Output;
      EXPECT_EQ(0, aVerdict.AuditErrors) << aVerdict.Output;
    }
    return aVerdict;
  }

  double areaOf(const TopoDS_Shape& theShape)
  {
    double anArea = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      anArea += BRepGProp_Sinert(BRepGProp_Face(TopoDS::Face(anExp.Current())), gp_Pnt()).Mass();
    return anArea;
  }

  double lengthOf(const TopoDS_Shape& theShape)
  {
    double aLength = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      aLength += GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(TopoDS::Edge(anExp.Current())));
    return aLength;
  }
}

namespace
{
  struct VersionRow
  {
    const char* Version;
    bool HasTables;
  };
}

class DXFCAFControl_WriterVersions : public testing::TestWithParam<VersionRow>
{
};

// A drawing read and written again keeps its curves: LINE, ARC, CIRCLE and
// SPLINE records, the light-weight polyline as a 2D POLYLINE with bulges,
// and R12 files have no TABLES or OBJECTS section.
TEST_P(DXFCAFControl_WriterVersions, DrawingsWrittenBackKeepTheirCurves)
{
  const VersionRow& aRow = GetParam();
  const Imported aSource(DxfTest::SamplePath("versions/ae.r2000a.dxf"));
  ASSERT_TRUE(aSource.IsDone);
  const WriteParams aParams(aRow.Version);
  const std::string aPath = outPath(std::string("ae_") + aRow.Version);
  ASSERT_TRUE(writeDocument(aSource.Document, aPath));
  const DxfTest::Verdict aVerdict = judged(aPath);
  if (aVerdict.Status == 0)
  {
    const std::map<std::string, int> anExpected = { { "LINE", 10 }, { "ARC", 2 }, { "CIRCLE", 1 }, { "SPLINE", 3 }, { "POLYLINE", 1 } };
    EXPECT_EQ(anExpected, aVerdict.Counts) << aVerdict.Output;
  }
  const std::string aBytes = DxfTest::ReadFile(aPath);
  EXPECT_EQ(aRow.HasTables, aBytes.find("\nTABLES\n") != std::string::npos);
  EXPECT_EQ(aRow.HasTables, aBytes.find("\nOBJECTS\n") != std::string::npos);
  const Imported aBack(aPath);
  ASSERT_TRUE(aBack.IsDone);
  const TopoDS_Shape aBefore = aSource.Shape(), anAfter = aBack.Shape();
  EXPECT_EQ(EdgeKinds(aBefore), EdgeKinds(anAfter));
  EXPECT_NEAR(lengthOf(aBefore), lengthOf(anAfter), 1e-9);
  const Bnd_Box aBoxBefore = BoxOf(aBefore), aBoxAfter = BoxOf(anAfter);
  EXPECT_NEAR(0.0, aBoxBefore.CornerMin().Distance(aBoxAfter.CornerMin()), 1e-9);
  EXPECT_NEAR(0.0, aBoxBefore.CornerMax().Distance(aBoxAfter.CornerMax()), 1e-9);
  std::remove(aPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(Versions, DXFCAFControl_WriterVersions,
                         testing::Values(VersionRow{ "R2000", true }, VersionRow{ "R2010", true }, VersionRow{ "R12", false }),
                         [](const testing::TestParamInfo<VersionRow>& theInfo) { return std::string(theInfo.param.Version); });

// An insert places its block where the location does: position, turn about
// the extrusion direction, uniform scale.
TEST(DXFCAFControl_Writer, InsertsExpressLocations)
{
  const struct
  {
    const char* Name;
    gp_Trsf Trsf;
    gp_XYZ Point;
    double Angle;
    double Scale;
    gp_XYZ Normal;
  } THE_ROWS[] = {
    { "translation", [] { gp_Trsf t; t.SetTranslation(gp_Vec(10, 20, 30)); return t; }(), gp_XYZ(10, 20, 30), 0.0, 1.0, gp_XYZ(0, 0, 1) },
    { "quarter turn", [] { gp_Trsf t; t.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)), M_PI / 2); return t; }(), gp_XYZ(0, 0, 0), 90.0, 1.0, gp_XYZ(0, 0, 1) },
    { "scale", [] { gp_Trsf t; t.SetScale(gp_Pnt(), 2.0); return t; }(), gp_XYZ(0, 0, 0), 0.0, 2.0, gp_XYZ(0, 0, 1) },
    // The entity X axis of (0, 1, 0) is (-1, 0, 0): half a turn from the location's X axis.
    { "z to y", [] { gp_Trsf t; t.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(1, 0, 0)), -M_PI / 2); return t; }(), gp_XYZ(0, 0, 0), 180.0, 1.0, gp_XYZ(0, 1, 0) },
  };
  const quorvane::handle<DxfSection_Block> aBlock = new DxfSection_Block();
  aBlock->BlockName1 = new TCollection_HAsciiString("B");
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfEnt_Insert> anInsert = DxfData::MakeInsert(aBlock, TopLoc_Location(aRow.Trsf));
    EXPECT_EQ(aBlock->BlockName1, anInsert->BlockName);
    EXPECT_NEAR(0.0, (anInsert->InsertionPoint - aRow.Point).Modulus(), 1e-9);
    EXPECT_NEAR(aRow.Angle, anInsert->RotationAngle, 1e-9);
    EXPECT_NEAR(aRow.Scale, anInsert->XScaleFactor, 1e-12);
    EXPECT_NEAR(aRow.Scale, anInsert->YScaleFactor, 1e-12);
    EXPECT_NEAR(aRow.Scale, anInsert->ZScaleFactor, 1e-12);
    EXPECT_NEAR(0.0, (anInsert->ExtrusionDir - aRow.Normal).Modulus(), 1e-12);
    // Placing a block point by the insert's fields gives the location's image.
    gp_Pnt aBase(anInsert->InsertionPoint);
    const gp_Trsf aPlacement = DxfData::ECSToWCS(gp_Dir(anInsert->ExtrusionDir), aBase, anInsert->RotationAngle * M_PI / 180.0);
    const gp_Pnt aProbe(1.0, 2.0, 3.0);
    gp_XYZ aScaled = aProbe.XYZ() * anInsert->YScaleFactor;
    EXPECT_NEAR(0.0, gp_Pnt(aScaled).Transformed(aPlacement).Distance(aProbe.Transformed(aRow.Trsf)), 1e-9);
  }
}

// Names of documents become names other readers take: refused characters
// as "_", at most 128 characters, UTF-8 from R2007, before it ANSI_1252 and
// the format's "\U+XXXX" escape, which our reader turns back into the text.
TEST(DXFCAFControl_Writer, NamesAreMadeSafeForOtherReaders)
{
  const struct
  {
    const char16_t* Text;
    int Version;
    const char* Name;
  } THE_ROWS[] = {
    { u"PART", 1015, "PART" },
    { u"a/b:c;d<e>f\\g\"h?i*j|k=l`m", 1015, "a_b_c_d_e_f_g_h_i_j_k_l_m" },
    { u"tab\there", 1024, "tab_here" },
    { u"caf\u00e9", 1015, "caf\xe9" },
    { u"caf\u00e9", 1021, "caf\xc3\xa9" },
    { u"\u039b\u0391", 1015, "\\U+039B\\U+0391" },
    { u"x\u4e2d", 1009, "x\\U+4E2D" },
    { u"\u039b", 1024, "\xce\x9b" },
    { u"\u20ac", 1015, "\x80" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const TCollection_ExtendedString aText(reinterpret_cast<const Standard_ExtCharacter*>(aRow.Text));
    const TCollection_AsciiString aName = DxfData::TextToName(aText, aRow.Version);
    EXPECT_STREQ(aRow.Name, aName.ToCString());
    // What the reader decodes is the text again, refused characters apart.
    if (std::string(aRow.Name).find('_') == std::string::npos)
      EXPECT_TRUE(DxfData::NameToText(aName, aRow.Version, "").IsEqual(aText));
  }
  const TCollection_ExtendedString aLong(100000, 'N');
  EXPECT_EQ(128, DxfData::TextToName(aLong, 1015).Length());
}

namespace
{
  //! The polyface meshes among theModel's records.
  NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> meshesOf(const quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> aMeshes;
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_Polyline> aPolyline = quorvane::handle<DxfEnt_Polyline>::DownCast(theModel->Value(anIndex));
      if (!aPolyline.IsNull() && (aPolyline->PolylineFlag & 64) != 0)
        aMeshes.Append(aPolyline);
    }
    return aMeshes;
  }

  //! The polyface meshes of a written file, through our reader.
  NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> meshesOf(const std::string& thePath)
  {
    return meshesOf(DxfTest::Read(DxfTest::ReadFile(thePath)));
  }
}

// A mesh goes out as polyface meshes with their vertex and face counts set,
// cut where the format's 16-bit numbers end, every triangle kept. The small
// one is written and judged; the large one is looked at in the model, which
// is what would be written.
TEST(DXFCAFControl_Writer, MeshesAreCutIntoPolyfaceMeshesOfSixteenBitNumbers)
{
  const struct
  {
    int N;
    int NbMeshes;
    bool IsWritten;
  } THE_ROWS[] = { { 10, 1, true }, { 130, 2, false } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.N);
    const WriteParams aParams("R2000");
    const std::string aPath = outPath("mesh" + std::to_string(aRow.N));
    DXFCAFControl_Writer aWriter;
    ASSERT_TRUE(aWriter.Transfer(documentOf(DxfGridMeshFace(aRow.N))));
    if (aRow.IsWritten)
      ASSERT_EQ(IFSelect_RetDone, aWriter.WriteFile(aPath.c_str()));
    const NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> aMeshes =
      aRow.IsWritten ? meshesOf(aPath) : meshesOf(aWriter.WS()->Model());
    EXPECT_EQ(aRow.NbMeshes, aMeshes.Length());
    int aNbFaces = 0;
    for (const quorvane::handle<DxfEnt_Polyline>& aMesh : aMeshes)
    {
      EXPECT_LE(aMesh->MeshMVertexCount, DxfData_MakePolyline::THE_MESH_LIMIT);
      EXPECT_LE(aMesh->MeshNVertexCount, DxfData_MakePolyline::THE_MESH_LIMIT);
      EXPECT_EQ(aMesh->Objects->Length(), aMesh->MeshMVertexCount + aMesh->MeshNVertexCount);
      aNbFaces += aMesh->MeshNVertexCount;
    }
    EXPECT_EQ(2 * (aRow.N - 1) * (aRow.N - 1), aNbFaces);
    aWriter.WS()->ClearData(7);
    if (!aRow.IsWritten)
      continue;
    const DxfTest::Verdict aVerdict = judged(aPath, true);
    if (aVerdict.Status == 0)
      EXPECT_NEAR((aRow.N - 1) * (aRow.N - 1), aVerdict.FaceArea, 1e-6) << aVerdict.Output;
    // Our reader makes a face of every triangle, on the grid's square.
    const Imported aBack(aPath);
    ASSERT_TRUE(aBack.IsDone);
    EXPECT_EQ(2 * (aRow.N - 1) * (aRow.N - 1), Count(aBack.Shape(), TopAbs_FACE));
    EXPECT_NEAR((aRow.N - 1) * (aRow.N - 1), areaOf(aBack.Shape()), 1e-9);
    const Bnd_Box aBox = BoxOf(aBack.Shape());
    EXPECT_NEAR(0.0, aBox.CornerMin().Distance(gp_Pnt(0, 0, 0)), 1e-9);
    EXPECT_NEAR(0.0, aBox.CornerMax().Distance(gp_Pnt(aRow.N - 1, aRow.N - 1, 0)), 1e-9);
    std::remove(aPath.c_str());
  }
}

// A reversed face's triangles are written reversed: normals keep their side.
TEST(DXFCAFControl_Writer, ReversedMeshesKeepTheirNormals)
{
  const WriteParams aParams("R2000");
  for (const TopAbs_Orientation anOrientation : { TopAbs_FORWARD, TopAbs_REVERSED })
  {
    const std::string aPath = outPath("oriented");
    ASSERT_TRUE(writeDocument(documentOf(DxfGridMeshFace(3).Oriented(anOrientation)), aPath));
    const NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> aMeshes = meshesOf(aPath);
    ASSERT_EQ(1, aMeshes.Length());
    const quorvane::handle<DxfSection_HSequenceOfObject>& aRecords = aMeshes.First()->Objects;
    const quorvane::handle<DxfEnt_Vertex> aFace = quorvane::handle<DxfEnt_Vertex>::DownCast(aRecords->Value(aRecords->Length()));
    const auto aPoint = [&aRecords](const int theIndex) {
      return quorvane::handle<DxfEnt_Vertex>::DownCast(aRecords->Value(std::abs(theIndex)))->LocationPoint;
    };
    const gp_XYZ aNormal = (aPoint(aFace->PolyfaceMeshIndex2) - aPoint(aFace->PolyfaceMeshIndex1))
                             .Crossed(aPoint(aFace->PolyfaceMeshIndex3) - aPoint(aFace->PolyfaceMeshIndex1));
    EXPECT_EQ(anOrientation == TopAbs_FORWARD, aNormal.Z() > 0.0) << aNormal.Z();
    std::remove(aPath.c_str());
  }
}

namespace
{
  struct WireRow
  {
    const char* Name;
    TopoDS_Wire Wire;
    std::map<std::string, int> Counts;
    std::map<std::string, int> Kinds; //!< edges read back: an arc is two bulged vertices
  };

  std::vector<WireRow> wireRows()
  {
    TColgp_Array1OfPnt aPoles(1, 4);
    aPoles(1) = gp_Pnt(0, 0, 0);
    aPoles(2) = gp_Pnt(1, 2, 0);
    aPoles(3) = gp_Pnt(3, 2, 0);
    aPoles(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = 4;
    aMults(2) = 4;
    const quorvane::handle<Geom_BSplineCurve> aSpline = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
    const TopoDS_Wire aSplineWire =
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(aSpline), BRepBuilderAPI_MakeEdge(gp_Pnt(4, 0, 0), gp_Pnt(0, 0, 0)));
    const TopoDS_Wire aSquare =
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5), gp_Pnt(1, 1, 5), gp_Pnt(0, 1, 5), Standard_True);
    // A half circle closed by its diameter, turning clockwise about +Z.
    const gp_Circ aCircle(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, -1)), 3.0);
    const TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge(aCircle, 0.0, M_PI);
    const TopoDS_Wire aHalfDisc = BRepBuilderAPI_MakeWire(
      anArc, BRepBuilderAPI_MakeEdge(ElCLib::Value(M_PI, aCircle), ElCLib::Value(0.0, aCircle)));
    return {
      { "square", aSquare, { { "POLYLINE", 1 } }, { { "Line", 4 } } },
      { "half_disc", aHalfDisc, { { "POLYLINE", 1 } }, { { "Circle", 2 }, { "Line", 1 } } },
      { "spline", aSplineWire, { { "INSERT", 1 } }, { { "BSpline", 1 }, { "Line", 1 } } },
    };
  }
}

class DXFCAFControl_WriterWires : public testing::TestWithParam<int>
{
};

// A wire of lines and arcs is one polyline; a wire holding a B-spline is
// written edge by edge, the B-spline as a SPLINE, never as its chord.
TEST_P(DXFCAFControl_WriterWires, AreOnePolylineUnlessTheyHoldSplines)
{
  const WriteParams aParams("R2000");
  {
    const WireRow aRow = wireRows().at(GetParam());
    SCOPED_TRACE(aRow.Name);
    const std::string aPath = outPath(aRow.Name);
    ASSERT_TRUE(writeDocument(documentOf(aRow.Wire), aPath));
    const DxfTest::Verdict aVerdict = judged(aPath);
    if (aVerdict.Status == 0)
      EXPECT_EQ(aRow.Counts, aVerdict.Counts) << aVerdict.Output;
    const Imported aBack(aPath);
    ASSERT_TRUE(aBack.IsDone);
    EXPECT_EQ(aRow.Kinds, EdgeKinds(aBack.Shape()));
    EXPECT_NEAR(lengthOf(aRow.Wire), lengthOf(aBack.Shape()), 1e-9);
    const Bnd_Box aBefore = BoxOf(aRow.Wire), anAfter = BoxOf(aBack.Shape());
    EXPECT_NEAR(0.0, aBefore.CornerMin().Distance(anAfter.CornerMin()), 1e-9);
    EXPECT_NEAR(0.0, aBefore.CornerMax().Distance(anAfter.CornerMax()), 1e-9);
    std::remove(aPath.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, DXFCAFControl_WriterWires, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& theInfo) { return std::string(wireRows().at(theInfo.param).Name); });

// Shapes nothing can be written of fail on themselves; the rest is written,
// and a document of which nothing could be written is no transfer.
TEST(DXFCAFControl_Writer, UnwritableShapesFailAlone)
{
  const WriteParams aParams("R2000");
  TopoDS_Compound anEmpty;
  BRep_Builder().MakeCompound(anEmpty);
  TopoDS_Edge aDegenerate;
  BRep_Builder().MakeEdge(aDegenerate);
  BRep_Builder().Add(aDegenerate, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 1)).Vertex());
  const TopoDS_Edge anUnbounded = BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)));
  {
    const std::string aPath = outPath("nothing");
    DXFCAFControl_Writer aWriter;
    EXPECT_FALSE(aWriter.Transfer(documentOf(anEmpty)));
    aWriter.WS()->ClearData(7);
  }
  TopoDS_Compound aMixed;
  BRep_Builder().MakeCompound(aMixed);
  for (const TopoDS_Shape& aShape : { TopoDS_Shape(anEmpty), TopoDS_Shape(aDegenerate), TopoDS_Shape(anUnbounded),
                                      TopoDS_Shape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge()) })
    BRep_Builder().Add(aMixed, aShape);
  const std::string aPath = outPath("mixed");
  ASSERT_TRUE(writeDocument(documentOf(aMixed), aPath));
  const DxfTest::Verdict aVerdict = judged(aPath);
  // The degenerate edge has no curve: its vertex is written, in a block.
  if (aVerdict.Status == 0)
    EXPECT_EQ((std::map<std::string, int>{ { "INSERT", 1 }, { "LINE", 1 }, { "XLINE", 1 } }), aVerdict.Counts) << aVerdict.Output;
  std::remove(aPath.c_str());
}

namespace
{
  //! The located solids and free faces of theShape, each with its box.
  std::vector<Bnd_Box> partBoxes(const TopoDS_Shape& theShape)
  {
    std::vector<Bnd_Box> aBoxes;
    for (TopExp_Explorer anExp(theShape, TopAbs_SOLID); anExp.More(); anExp.Next())
      aBoxes.push_back(BoxOf(anExp.Current()));
    return aBoxes;
  }

  //! What meshing may take off the area of theShape's faces: the write
  //! deflection of each face (5 % of its largest extent) along its boundary.
  double areaTolerance(const TopoDS_Shape& theShape)
  {
    double aTolerance = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const Bnd_Box aBox = BoxOf(anExp.Current());
      const gp_XYZ aSize = aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
      aTolerance += 0.05 * std::max(aSize.X(), std::max(aSize.Y(), aSize.Z())) * lengthOf(anExp.Current());
    }
    return aTolerance;
  }

  //! The records of a written file of theType, in ENTITIES and BLOCKS.
  int recordsOf(const std::string& thePath, const std::string& theType)
  {
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(thePath));
    int aCount = 0;
    for (const char* aSection : { "ENTITIES", "BLOCKS" })
    {
      const std::map<std::string, int> aCounts = DxfTest::CountTypes(aModel, aSection);
      const auto aFound = aCounts.find(theType);
      aCount += aFound == aCounts.end() ? 0 : aFound->second;
    }
    return aCount;
  }

  //! The triangles of a written file's polyface meshes and its TRACE
  //! records: their number and area (what our reader makes faces of).
  struct MeshFaces
  {
    int Count = 0;
    double Area = 0.0;
  };

  MeshFaces writtenMeshFaces(const std::string& thePath)
  {
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(thePath));
    MeshFaces aFaces;
    for (int anIndex = 1; anIndex <= aModel->NbEntities(); ++anIndex)
    {
      if (const quorvane::handle<DxfEnt_Trace> aTrace = quorvane::handle<DxfEnt_Trace>::DownCast(aModel->Value(anIndex)))
      {
        // its outline runs first, second, fourth, third corner
        ++aFaces.Count;
        aFaces.Area += 0.5 * (aTrace->FourthCorner - aTrace->FirstCorner).Crossed(aTrace->ThirdCorner - aTrace->SecondCorner).Modulus();
        continue;
      }
      const quorvane::handle<DxfEnt_Polyline> aMesh = quorvane::handle<DxfEnt_Polyline>::DownCast(aModel->Value(anIndex));
      if (aMesh.IsNull() || (aMesh->PolylineFlag & 64) == 0)
        continue;
      std::vector<gp_XYZ> aPoints;
      for (int aMember = 1; aMember <= aMesh->Objects->Length(); ++aMember)
      {
        const quorvane::handle<DxfEnt_Vertex> aVertex = quorvane::handle<DxfEnt_Vertex>::DownCast(aMesh->Objects->Value(aMember));
        if ((aVertex->Flags & 192) == 192)
        {
          aPoints.push_back(aVertex->LocationPoint);
          continue;
        }
        const gp_XYZ& aA = aPoints.at(std::abs(aVertex->PolyfaceMeshIndex1) - 1);
        const gp_XYZ& aB = aPoints.at(std::abs(aVertex->PolyfaceMeshIndex2) - 1);
        const gp_XYZ& aC = aPoints.at(std::abs(aVertex->PolyfaceMeshIndex3) - 1);
        ++aFaces.Count;
        aFaces.Area += 0.5 * (aB - aA).Crossed(aC - aA).Modulus();
      }
    }
    return aFaces;
  }

  //! The faces of theShape each counted once, whatever their placements:
  //! what the records of blocks hold.
  MeshFaces facesOf(const TopoDS_Shape& theShape)
  {
    MeshFaces aFaces;
    NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> aSeen;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      if (aSeen.Add(anExp.Current().Located(TopLoc_Location())))
      {
        ++aFaces.Count;
        aFaces.Area += areaOf(anExp.Current().Located(TopLoc_Location()));
      }
    return aFaces;
  }

  //! Our reader makes a face of each triangle of the written polyface
  //! meshes and of each TRACE record, with its area.
  void expectMeshFacesBack(const std::string& thePath, const Imported& theBack)
  {
    const MeshFaces aWritten = writtenMeshFaces(thePath), aBack = facesOf(theBack.Shape());
    EXPECT_LT(0, aWritten.Count);
    EXPECT_EQ(aWritten.Count, aBack.Count);
    EXPECT_NEAR(aWritten.Area, aBack.Area, 1e-9 * aWritten.Area);
  }

  //! The boxes of the leaf shapes of theDocument's assemblies, each placed
  //! where its components put it.
  void leafBoxes(const TDF_Label& theLabel, const TopLoc_Location& theLocation, std::vector<Bnd_Box>& theBoxes)
  {
    TDF_Label aReferred = theLabel;
    TopLoc_Location aLocation = theLocation;
    if (XCAFDoc_ShapeTool::IsReference(theLabel))
    {
      XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred);
      aLocation = theLocation * XCAFDoc_ShapeTool::GetLocation(theLabel);
    }
    if (!XCAFDoc_ShapeTool::IsAssembly(aReferred))
    {
      theBoxes.push_back(BoxOf(XCAFDoc_ShapeTool::GetShape(aReferred).Moved(aLocation)));
      return;
    }
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(aReferred, aComponents);
    for (const TDF_Label& aComponent : aComponents)
      leafBoxes(aComponent, aLocation, theBoxes);
  }

  std::vector<Bnd_Box> leafBoxes(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    std::vector<Bnd_Box> aBoxes;
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aFree);
    for (const TDF_Label& aRoot : aFree)
      leafBoxes(aRoot, TopLoc_Location(), aBoxes);
    return aBoxes;
  }

  //! Every free shape of theDocument in one compound.
  TopoDS_Shape sourceShape(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aFree);
    TopoDS_Compound aShape;
    BRep_Builder().MakeCompound(aShape);
    for (const TDF_Label& aLabel : aFree)
      BRep_Builder().Add(aShape, XCAFDoc_ShapeTool::GetShape(aLabel));
    return aShape;
  }

  //! A written file read by our reader gives theSource's face area within
  //! the write deflection, and its box.
  void expectReadBack(const Imported& theBack, const TopoDS_Shape& theSource)
  {
    ASSERT_TRUE(theBack.IsDone);
    const TopoDS_Shape aShape = theBack.Shape();
    EXPECT_NEAR(areaOf(theSource), areaOf(aShape), areaTolerance(theSource));
    const Bnd_Box aSourceBox = BoxOf(theSource), aBox = BoxOf(aShape);
    const double aTolerance = 0.05 * std::sqrt(aSourceBox.SquareExtent());
    EXPECT_NEAR(0.0, aSourceBox.CornerMin().Distance(aBox.CornerMin()), aTolerance);
    EXPECT_NEAR(0.0, aSourceBox.CornerMax().Distance(aBox.CornerMax()), aTolerance);
  }

  //! The components of theDocument's free assemblies, and the names of the
  //! shapes they refer to.
  void countComponents(const quorvane::handle<TDocStd_Document>& theDocument, int& theNbComponents,
                       std::set<std::string>& theDefinitions)
  {
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aFree);
    for (const TDF_Label& aRoot : aFree)
    {
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(aRoot, aComponents);
      for (const TDF_Label& aComponent : aComponents)
      {
        TDF_Label aReferred;
        if (!XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred))
          continue;
        ++theNbComponents;
        TCollection_AsciiString anEntry;
        TDF_Tool::Entry(aReferred, anEntry);
        theDefinitions.insert(anEntry.ToCString());
      }
    }
  }

  void expectBox(const Bnd_Box& theBox, const DxfTest::Verdict& theVerdict, const double theTolerance)
  {
    const gp_Pnt aMin(theVerdict.FaceBox[0], theVerdict.FaceBox[1], theVerdict.FaceBox[2]);
    const gp_Pnt aMax(theVerdict.FaceBox[3], theVerdict.FaceBox[4], theVerdict.FaceBox[5]);
    EXPECT_NEAR(0.0, theBox.CornerMin().Distance(aMin), theTolerance) << theVerdict.Output;
    EXPECT_NEAR(0.0, theBox.CornerMax().Distance(aMax), theTolerance) << theVerdict.Output;
  }
}

// Solids without embedded ACIS go out face by face: planar triangles and
// quadrilaterals as TRACE, the rest as polyface meshes, with the solid's area.
TEST(DXFCAFControl_Writer, SolidsGoOutThroughTheirFaces)
{
  const WriteParams aParams("R14");
  const quorvane::handle<TDocStd_Document> aSource = readStep("base_interface_AP214.STEP");
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aSource->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  const TopoDS_Shape aSolid = XCAFDoc_ShapeTool::GetShape(aFree.First());
  ASSERT_EQ(30, Count(aSolid, TopAbs_FACE));
  const std::string aPath = outPath("base_interface");
  ASSERT_TRUE(writeDocument(aSource, aPath));
  // Each face is one record: a TRACE, or a polyface mesh.
  EXPECT_EQ(30, recordsOf(aPath, "TRACE") + recordsOf(aPath, "3DFACE") + recordsOf(aPath, "POLYLINE"));
  EXPECT_LT(0, recordsOf(aPath, "TRACE"));
  const DxfTest::Verdict aVerdict = judged(aPath, true);
  if (aVerdict.Status == 0)
  {
    EXPECT_NEAR(areaOf(aSolid), aVerdict.FaceArea, areaTolerance(aSolid)) << aVerdict.Output;
    // Meshed curves lie within the write deflection inside the solid.
    expectBox(BoxOf(aSolid), aVerdict, 0.05 * std::sqrt(BoxOf(aSolid).SquareExtent()));
  }
  const Imported aBack(aPath);
  ASSERT_TRUE(aBack.IsDone);
  expectMeshFacesBack(aPath, aBack);
  aSource->Close();
  std::remove(aPath.c_str());
}

namespace
{
  //! The records of theType in the ENTITIES section of a written file.
  std::vector<quorvane::handle<DxfEnt_Body>> bodiesOf(const std::string& thePath, const quorvane::handle<Standard_Type>& theType)
  {
    std::vector<quorvane::handle<DxfEnt_Body>> aBodies;
    const quorvane::handle<DxfSection_Section> aSection =
      DxfTest::Read(DxfTest::ReadFile(thePath))->FindSection("ENTITIES", false);
    if (!aSection.IsNull())
      for (DxfSection_HSequenceOfObject::Iterator anIter(*aSection->Objects); anIter.More(); anIter.Next())
        if (anIter.Value()->IsInstance(theType))
          aBodies.push_back(quorvane::handle<DxfEnt_Body>::DownCast(anIter.Value()));
    return aBodies;
  }

  //! The palette index whose colour is nearest to the sRGB bytes given.
  int nearestPaletteIndex(const int theRed, const int theGreen, const int theBlue)
  {
    int aBest = 0;
    double aBestDistance = 1e300;
    for (int anIndex = 1; anIndex <= 255; ++anIndex)
    {
      double aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
      AcisAttr::DecodeAdeskColor(anIndex).Values(aRed, aGreen, aBlue, Quantity_TOC_sRGB);
      const double aDistance = std::pow(255.0 * aRed - theRed, 2) + std::pow(255.0 * aGreen - theGreen, 2)
                               + std::pow(255.0 * aBlue - theBlue, 2);
      if (aDistance < aBestDistance)
      {
        aBest = anIndex;
        aBestDistance = aDistance;
      }
    }
    return aBest;
  }

  //! The volume theShape's faces bound.
  double volumeOf(const TopoDS_Shape& theShape)
  {
    double aVolume = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      BRepGProp_Sinert anArea;
      BRepGProp_Vinert aPart;
      aPart.SetLocation(gp_Pnt());
      aPart.Perform(BRepGProp_Face(TopoDS::Face(anExp.Current())), anArea);
      aVolume += aPart.Mass();
    }
    return aVolume;
  }

  //! ezdxf's ACIS loader builds every body record with theNbFaces faces
  //! from data of theVersion; at the versions it cannot build (20800 to
  //! 21500, see the README) it refuses every one.
  void expectBodiesLoaded(const DxfTest::Verdict& theVerdict, const size_t theNbRecords, const int theVersion,
                          const int theNbFaces)
  {
    if (theVerdict.Status != 0)
      return;
    ASSERT_EQ(theNbRecords, theVerdict.Bodies.size()) << theVerdict.Output;
    const bool isBuilt = theVersion <= 700 || theVersion >= 21800;
    for (const DxfTest::Verdict::Body& aBody : theVerdict.Bodies)
    {
      EXPECT_EQ(theVersion, aBody.Version);
      EXPECT_EQ(isBuilt ? theNbFaces : -1, aBody.NbFaces) << theVerdict.Output.substr(0, 2000);
    }
  }
}

// With embedded ACIS on, a solid is one 3DSOLID whose ACIS data has the
// version of the drawing's, in the palette colour nearest to its own;
// ezdxf builds its 30 faces and our reader gives the solid's volume back.
TEST(DXFCAFControl_Writer, SolidsAreEmbeddedAcisBodies)
{
  const WriteParams aParams("R2000", true);
  const quorvane::handle<TDocStd_Document> aSource = readStep("base_interface_AP214.STEP");
  const TopoDS_Shape aSolid = sourceShape(aSource);
  ASSERT_EQ(1, Count(aSolid, TopAbs_SOLID));
  ASSERT_EQ(30, Count(aSolid, TopAbs_FACE));
  const std::string aPath = outPath("base_interface_acis");
  ASSERT_TRUE(writeDocument(aSource, aPath));
  const std::vector<quorvane::handle<DxfEnt_Body>> aBodies = bodiesOf(aPath, QRV_TYPE(DxfEnt_Solid3d));
  ASSERT_EQ(1u, aBodies.size());
  EXPECT_EQ(0, recordsOf(aPath, "TRACE") + recordsOf(aPath, "3DFACE") + recordsOf(aPath, "POLYLINE") + recordsOf(aPath, "REGION"));
  ASSERT_FALSE(aBodies[0]->Data.IsNull());
  EXPECT_EQ(400, aBodies[0]->Data->Version());
  EXPECT_EQ(nearestPaletteIndex(202, 209, 238), aBodies[0]->Color);
  expectBodiesLoaded(judged(aPath, false, true), 1, 400, 30);
  const Imported aBack(aPath);
  ASSERT_TRUE(aBack.IsDone);
  const TopoDS_Shape aCopy = aBack.Shape();
  EXPECT_EQ(1, Count(aCopy, TopAbs_SOLID));
  EXPECT_NEAR(volumeOf(aSolid), volumeOf(aCopy), 1e-6 * volumeOf(aSolid));
  aSource->Close();
  std::remove(aPath.c_str());
}

// With embedded ACIS on, the faces of a free surface model are REGION
// records: one per face of the impeller, at the ACIS version of R2010, with
// the faces' area back through our reader.
TEST(DXFCAFControl_Writer, FacesAreEmbeddedAcisRegions)
{
  const WriteParams aParams("R2010", true);
  // Under the address sanitizer the impeller's first 28 surfaces stand for
  // its 277, as in the IGES reader's tests.
  const bool isCut = SanitizerTestTools::THE_ADDRESS_SANITIZER;
  const int aNbFaces = isCut ? 28 : 277;
  const quorvane::handle<TDocStd_Document> aSource = NewDocument();
  IGESCAFControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile((isCut ? std::string(ZELVORA_TEST_DATA) + "/iges/impeller_first_28.igs"
                                                      : std::string(ZELVORA_SAMPLES) + "/iges/impeller.igs")
                                                 .c_str()));
  ASSERT_TRUE(aReader.Transfer(aSource));
  const TopoDS_Shape aShape = sourceShape(aSource);
  ASSERT_EQ(aNbFaces, Count(aShape, TopAbs_FACE));
  const std::string aPath = outPath("impeller_acis");
  ASSERT_TRUE(writeDocument(aSource, aPath));
  const std::vector<quorvane::handle<DxfEnt_Body>> aRegions = bodiesOf(aPath, QRV_TYPE(DxfEnt_Region));
  ASSERT_EQ(static_cast<size_t>(aNbFaces), aRegions.size());
  // Each region's data, as read from the file, through our ACIS reader: one
  // face each, the source's area together.
  double anArea = 0.0;
  for (const quorvane::handle<DxfEnt_Body>& aRegion : aRegions)
  {
    ASSERT_FALSE(aRegion->Data.IsNull());
    EXPECT_EQ(21500, aRegion->Data->Version());
    std::stringstream aData;
    aRegion->Data->GetData(aData, nullptr);
    SatControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadStream(aData));
    aReader.TransferRoots();
    const TopoDS_Shape aFace = aReader.OneShape();
    EXPECT_EQ(1, Count(aFace, TopAbs_FACE));
    anArea += areaOf(aFace);
  }
  EXPECT_NEAR(areaOf(aShape), anArea, 1e-6 * areaOf(aShape));
  expectBodiesLoaded(judged(aPath, false, true), static_cast<size_t>(aNbFaces), 21500, 1);
  aSource->Close();
  std::remove(aPath.c_str());
}

// Assemblies go out as blocks placed by inserts: the parts where they were,
// sub-assemblies named after their labels.
TEST(DXFCAFControl_Writer, AssemblyPartsStayWhereTheyWere)
{
  const WriteParams aParams("R2000");
  {
    const quorvane::handle<TDocStd_Document> aSource = readStep("dm1-id-214.stp");
    const TopoDS_Shape aSourceShape = sourceShape(aSource);
    const std::string aPath = outPath("dm1");
    ASSERT_TRUE(writeDocument(aSource, aPath));
    EXPECT_EQ(7u, partBoxes(aSourceShape).size());
    const DxfTest::Verdict aVerdict = judged(aPath, true);
    if (aVerdict.Status == 0)
    {
      EXPECT_NEAR(areaOf(aSourceShape), aVerdict.FaceArea, areaTolerance(aSourceShape)) << aVerdict.Output;
      const Bnd_Box aBox = BoxOf(aSourceShape);
      expectBox(aBox, aVerdict, 0.05 * std::sqrt(aBox.SquareExtent()));
    }
    const Imported aBack(aPath);
    expectReadBack(aBack, aSourceShape);
    expectMeshFacesBack(aPath, aBack);
    // Each placed part comes back where it was: the pieces read back within
    // a part's box (within the deflection) make up that box, and every
    // piece lies in some part.
    const std::vector<Bnd_Box> aParts = partBoxes(aSourceShape), aPieces = leafBoxes(aBack.Document);
    std::vector<bool> isPlaced(aPieces.size(), false);
    for (const Bnd_Box& aPart : aParts)
    {
      const double aTolerance = 0.05 * std::sqrt(aPart.SquareExtent());
      Bnd_Box aWithin = aPart, anUnion;
      aWithin.Enlarge(aTolerance);
      for (size_t anIndex = 0; anIndex < aPieces.size(); ++anIndex)
        if (!aWithin.IsOut(aPieces[anIndex].CornerMin()) && !aWithin.IsOut(aPieces[anIndex].CornerMax()))
        {
          anUnion.Add(aPieces[anIndex]);
          isPlaced[anIndex] = true;
        }
      ASSERT_FALSE(anUnion.IsVoid());
      EXPECT_NEAR(0.0, aPart.CornerMin().Distance(anUnion.CornerMin()), aTolerance);
      EXPECT_NEAR(0.0, aPart.CornerMax().Distance(anUnion.CornerMax()), aTolerance);
    }
    EXPECT_EQ(std::vector<bool>(aPieces.size(), true), isPlaced);
    aSource->Close();
    std::remove(aPath.c_str());
  }
}

TEST(DXFCAFControl_Writer, SubAssembliesAreBlocksNamedAfterTheirLabels)
{
  const WriteParams aParams("R2000");
  {
    const quorvane::handle<TDocStd_Document> aSource = readStep("s1-c5-214/s1-c5-214.stp");
    const std::string aPath = outPath("s1c5");
    ASSERT_TRUE(writeDocument(aSource, aPath));
    const DxfTest::Verdict aVerdict = judged(aPath);
    if (aVerdict.Status == 0)
      EXPECT_EQ(5, aVerdict.Counts.at("INSERT")) << aVerdict.Output;
    const std::string aBytes = DxfTest::ReadFile(aPath);
    for (const char* aName : { "TAIL", "HEAD", "MAINBODY", "FOOT" })
      EXPECT_NE(std::string::npos, aBytes.find(std::string("\n  2\n") + aName + "\n")) << aName;
    // Our reader makes the five placed copies of four blocks again.
    const Imported aBack(aPath);
    ASSERT_TRUE(aBack.IsDone);
    int aNbComponents = 0;
    std::set<std::string> aDefinitions;
    countComponents(aBack.Document, aNbComponents, aDefinitions);
    EXPECT_EQ(5, aNbComponents);
    EXPECT_EQ(4u, aDefinitions.size());
    expectReadBack(aBack, sourceShape(aSource));
    expectMeshFacesBack(aPath, aBack);
    aSource->Close();
    std::remove(aPath.c_str());
  }
}

namespace
{
  void checkColoursAndLayers(const char* theVersion)
  {
    const WriteParams aParams(theVersion);
    const quorvane::handle<TDocStd_Document> aSource = NewDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aSource->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aSource->Main());
    const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(aSource->Main());
    TDF_Label anEdges[4];
    for (int anIndex = 0; anIndex < 4; ++anIndex)
      anEdges[anIndex] = aShapes->AddShape(BRepBuilderAPI_MakeEdge(gp_Pnt(anIndex, 0, 0), gp_Pnt(anIndex, 1, 0)).Edge());
    const TCollection_ExtendedString aGreek(reinterpret_cast<const Standard_ExtCharacter*>(u"\u039b\u0391/\u0393"));
    const TDF_Label aWalls = aLayers->AddLayer("WALLS");
    aColours->SetColor(aWalls, Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB), XCAFDoc_ColorGen);
    aColours->SetColor(anEdges[0], Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB), XCAFDoc_ColorGen);
    aLayers->SetLayer(anEdges[0], aWalls);
    aLayers->SetLayer(anEdges[1], aWalls);
    aColours->SetColorByLayer(anEdges[1], Standard_True);
    aColours->SetColor(anEdges[2], Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB), XCAFDoc_ColorGen);
    aLayers->SetLayer(anEdges[3], aGreek);

    const std::string aPath = outPath(std::string("colours_") + theVersion);
    ASSERT_TRUE(writeDocument(aSource, aPath));
    judged(aPath);
    const Imported aBack(aPath);
    ASSERT_TRUE(aBack.IsDone);
    std::map<int, Attributes> aByX;
    for (TopExp_Explorer anExp(aBack.Shape(), TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const gp_Pnt aStart = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(anExp.Current())));
      aByX[static_cast<int>(std::lround(aStart.X()))] = attributesOf(aBack.Document, anExp.Current());
    }
    ASSERT_EQ(4u, aByX.size());
    EXPECT_EQ(std::vector<std::string>{ "WALLS" }, aByX[0].Layers);
    ASSERT_TRUE(aByX[0].HasColor);
    EXPECT_TRUE(aByX[0].Color.IsEqual(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB)));
    EXPECT_EQ(std::vector<std::string>{ "WALLS" }, aByX[1].Layers);
    EXPECT_TRUE(aByX[1].IsByLayer);
    ASSERT_TRUE(aByX[2].HasColor);
    EXPECT_TRUE(aByX[2].Color.IsEqual(Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB)));
    EXPECT_EQ(std::vector<std::string>{ "\u039b\u0391_\u0393" }, aByX[3].Layers);
    EXPECT_FALSE(aByX[3].HasColor);
    TDF_Label aWallsBack;
    ASSERT_TRUE(XCAFDoc_DocumentTool::LayerTool(aBack.Document->Main())->FindLayer("WALLS", aWallsBack));
    Quantity_Color aWallsColour;
    ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(aBack.Document->Main())->GetColor(aWallsBack, XCAFDoc_ColorGen, aWallsColour));
    EXPECT_TRUE(aWallsColour.IsEqual(Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB)));
    aSource->Close();
    std::remove(aPath.c_str());
  }
}

// Colours and layers of labels reach the records: palette colours, layer
// names made safe, layer colours, BYLAYER, and the reader finds them again.
TEST(DXFCAFControl_Writer, ColoursAndLayersReachTheRecords)
{
  // R2010 writes names as UTF-8, R2000 Greek letters as "\U+XXXX" escapes:
  // both read back as they were.
  for (const char* aVersion : { "R2010", "R2000" })
  {
    SCOPED_TRACE(aVersion);
    checkColoursAndLayers(aVersion);
  }
}

namespace
{
  std::vector<std::string> writeCorpus()
  {
    std::vector<std::string> aFiles;
    for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/dxf_write"))
      if (anEntry.is_regular_file())
        aFiles.push_back(anEntry.path().filename().string());
    std::sort(aFiles.begin(), aFiles.end());
    return aFiles;
  }
}

class DXFCAFControl_WriterCorpus : public testing::TestWithParam<std::string>
{
};

// The documents of the writing fuzz target's corpus are written, read back
// and judged.
TEST_P(DXFCAFControl_WriterCorpus, DocumentsOfBytesWriteFilesOthersRead)
{
  const std::string aBytes = DxfTest::ReadFile(std::string(ZELVORA_TEST_DATA) + "/corpus/dxf_write/" + GetParam());
  std::string aText;
  int aNbShapes = 0;
  const int aNbRecords =
    Fuzz_Dxf::WriteDocument(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size(), &aText, &aNbShapes);
  // The hand-made inputs build documents with something to write.
  if (GetParam().rfind("random", 0) != 0)
    EXPECT_LT(0, aNbRecords);
  if (aNbRecords == 0)
    return;
  // What was written, our reader makes shapes of.
  EXPECT_LT(0, aNbShapes);
  const std::string aPath = outPath("corpus_" + GetParam());
  std::ofstream(aPath, std::ios::binary) << aText;
  judged(aPath);
  std::remove(aPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(Corpus, DXFCAFControl_WriterCorpus, testing::ValuesIn(writeCorpus()),
                         [](const testing::TestParamInfo<std::string>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
                           return aName;
                         });
