// The shape writer of the STEP norm: shapes written in each schema and read
// back by the reader keep their faces, area and volume.
#include "Exchange_TestTools.hxx"
#include "StepWrite_TestTools.hxx"
#include "SanitizerTestTools.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Geom_Circle.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>

#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace StepWrite_TestTools;

namespace
{
  //! A box of 20 holding a void box of 6: two shells, the inner one turned.
  TopoDS_Shape boxWithVoid()
  {
    BRep_Builder aBuilder;
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, BRepPrimAPI_MakeBox(20.0, 20.0, 20.0).Shell());
    aBuilder.Add(aSolid, BRepPrimAPI_MakeBox(gp_Pnt(7, 7, 7), 6.0, 6.0, 6.0).Shell().Reversed());
    return aSolid;
  }

  std::string contents(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aStream.rdbuf();
    return aText.str();
  }

  size_t count(const std::string& theText, const std::string& theWord)
  {
    size_t aNb = 0;
    for (size_t aPos = theText.find(theWord); aPos != std::string::npos; aPos = theText.find(theWord, aPos + 1))
      ++aNb;
    return aNb;
  }

  //! The fails of the writer's transfers, one per line.
  std::string fails(const STEPControl_Writer& theWriter)
  {
    std::string aText;
    const Interface_CheckIterator aChecks = theWriter.WS()->TransferWriter()->CheckList();
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbFails(); ++i)
        aText += std::string(aChecks.Value()->CFail(i)) + "\n";
    return aText;
  }

  TopoDS_Shape compound(std::initializer_list<TopoDS_Shape> theShapes)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  struct ShapeRow
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
  };

  const std::vector<ShapeRow>& shapeRows()
  {
    static const std::vector<ShapeRow> THE_ROWS = {
      { "box", [] { return BRepPrimAPI_MakeBox(gp_Pnt(-1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Solid(); } },
      { "cylinder", [] { return TopoDS_Shape(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 5.0, 12.0)); } },
      { "cone", [] { return TopoDS_Shape(BRepPrimAPI_MakeCone(4.0, 1.5, 7.0)); } },
      { "sphere", [] { return TopoDS_Shape(BRepPrimAPI_MakeSphere(gp_Pnt(3, 0, 0), 6.0)); } },
      { "box with a void", [] { return boxWithVoid(); } },
    };
    return THE_ROWS;
  }
}

namespace
{
  //! theShape written in each schema and read back: the same faces, area
  //! and volume, a valid shape. Where the source has invalid faces (the
  //! reader's own shape of some files), their areas are not the file's
  //! either: the valid faces are compared one by one, in order.
  const char* const THE_SCHEMAS[] = { "AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS" };

  void checkRoundTrips(const TopoDS_Shape& theShape, const std::vector<const char*>& theSchemas =
                                                       std::vector<const char*>(std::begin(THE_SCHEMAS), std::end(THE_SCHEMAS)))
  {
    ASSERT_FALSE(theShape.IsNull());
    const Measures aBefore = Measure(theShape);
    const bool isValid = BRepCheck_Analyzer(theShape).IsValid();
    for (const char* aSchema : theSchemas)
    {
      SCOPED_TRACE(aSchema);
      const ScopedParameter aParameter("write.step.schema", aSchema);
      const std::string aPath = TempFile("roundtrip.stp");
      ASSERT_TRUE(Write(theShape, aPath));
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      ASSERT_FALSE(aRead.IsNull());
      const Measures anAfter = Measure(aRead);
      EXPECT_EQ(aBefore.NbFaces, anAfter.NbFaces);
      if (isValid)
      {
        EXPECT_NEAR(aBefore.Area, anAfter.Area, 1.e-5 * std::abs(aBefore.Area));
        EXPECT_NEAR(aBefore.Volume, anAfter.Volume, 1.e-5 * std::abs(aBefore.Volume));
        EXPECT_TRUE(BRepCheck_Analyzer(aRead).IsValid());
        continue;
      }
      std::vector<TopoDS_Shape> aFaces;
      for (TopExp_Explorer anExp(aRead, TopAbs_FACE); anExp.More(); anExp.Next())
        aFaces.push_back(anExp.Current());
      size_t anIndex = 0;
      int aNbCompared = 0;
      for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More() && anIndex < aFaces.size(); anExp.Next(), ++anIndex)
      {
        if (!BRepCheck_Analyzer(anExp.Current()).IsValid())
          continue;
        const double anArea = Measure(anExp.Current()).Area;
        EXPECT_NEAR(anArea, Measure(aFaces[anIndex]).Area, 1.e-5 * std::abs(anArea)) << "face " << anIndex;
        ++aNbCompared;
      }
      EXPECT_GT(aNbCompared, aBefore.NbFaces / 2);
    }
  }
}

TEST(STEPControl_Writer, ShapesRoundTripInEverySchema)
{
  for (const ShapeRow& aRow : shapeRows())
  {
    SCOPED_TRACE(aRow.Name);
    checkRoundTrips(aRow.Make());
  }
}

TEST(STEPControl_Writer, ShapesAndDocumentsWriteTheSameProductsInEverySchema)
{
  // A shape alone and a document's part get the product entities of the
  // schema: AP203 asks for its mechanical context and a formation naming
  // its source.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(3.0, 4.0, 5.0).Solid();
  const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
  TDataStd_Name::Set(XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(aBox, Standard_False), "box");
  const struct
  {
    const char* Schema;
    const char* Context;
    const char* Formation;
    const char* Protocol;
  } THE_ROWS[] = {
    { "AP214CD", "PRODUCT_CONTEXT", "PRODUCT_DEFINITION_FORMATION", "'committee draft','automotive_design'" },
    { "AP214DIS", "PRODUCT_CONTEXT", "PRODUCT_DEFINITION_FORMATION", "'draft international standard','automotive_design'" },
    { "AP203", "MECHANICAL_CONTEXT", "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE", "'config_control_design'" },
    { "AP214IS", "PRODUCT_CONTEXT", "PRODUCT_DEFINITION_FORMATION", "'international standard','automotive_design'" },
    { "AP242DIS", "PRODUCT_CONTEXT", "PRODUCT_DEFINITION_FORMATION", "'ap242_managed_model_based_3d_engineering'" },
  };
  const char* const THE_PRODUCT_TYPES[] = { "PRODUCT_CONTEXT", "MECHANICAL_CONTEXT", "PRODUCT_DEFINITION_FORMATION",
                                            "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE", "PRODUCT_DEFINITION",
                                            "PRODUCT_DEFINITION_SHAPE", "SHAPE_DEFINITION_REPRESENTATION",
                                            "PRODUCT_DEFINITION_CONTEXT", "APPLICATION_CONTEXT" };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Schema);
    const ScopedParameter aSchema("write.step.schema", aRow.Schema);
    const std::string aShapePath = TempFile("road_shape.stp"), aDocumentPath = TempFile("road_document.stp");
    ASSERT_TRUE(Write(aBox, aShapePath));
    STEPCAFControl_Writer aWriter;
    ASSERT_TRUE(aWriter.Transfer(aDocument));
    ASSERT_EQ(IFSelect_RetDone, aWriter.Write(aDocumentPath.c_str()));
    for (const std::string& aPath : { aShapePath, aDocumentPath })
    {
      SCOPED_TRACE(aPath);
      const std::string aText = contents(aPath);
      for (const char* aType : THE_PRODUCT_TYPES)
      {
        const bool isExpected = std::string(aType) != "PRODUCT_CONTEXT" && std::string(aType) != "MECHANICAL_CONTEXT"
                                && std::string(aType).rfind("PRODUCT_DEFINITION_FORMATION", 0) != 0;
        const bool isSchemas = std::string(aType) == aRow.Context || std::string(aType) == aRow.Formation;
        EXPECT_EQ(isExpected || isSchemas ? 1u : 0u, count(aText, std::string("=") + aType + "(")) << aType;
      }
      EXPECT_NE(std::string::npos, aText.find(aRow.Protocol));
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      EXPECT_EQ(6, Measure(aRead).NbFaces);
      EXPECT_NEAR(60.0, Measure(aRead).Volume, 1.e-9);
    }
  }
}

// Each real file's shape, as the reader makes it, in each schema: one test
// per file and schema, so that the heavy ones spread over the processors.
// (s1-c5-214 has its geometry in other files, which only the document reader
// follows.)
class STEPControl_WriterSamples : public ::testing::TestWithParam<std::tuple<const char*, const char*>>
{
};

TEST_P(STEPControl_WriterSamples, SampleShapesRoundTrip)
{
  const char* const aFile = std::get<0>(GetParam());
  checkRoundTrips(Read(std::string(ZELVORA_SAMPLES) + "/step/" + aFile), { std::get<1>(GetParam()) });
}

INSTANTIATE_TEST_SUITE_P(
  EverySchema, STEPControl_WriterSamples,
  ::testing::Combine(::testing::Values("base_interface_AP203.STEP", "base_interface_AP214.STEP", "dm1-id-214.stp",
                                       "io1-cm-214.stp", "nist_ctc_01_asme1_ap203.stp", "nist_ctc_01_asme1_ap242-e1.stp",
                                       "nist_ctc_02_asme1_ap242-e2.stp", "nist_ctc_03_asme1_ap242-e2.stp",
                                       "nist_ctc_05_asme1_rd.stp", "nist_ftc_07_asme1_rd.stp",
                                       "nist_ftc_10_asme1_ap242-e2.stp", "nist_ftc_11_asme1_rb.stp", "sg1-c5-214.stp"),
                     ::testing::ValuesIn(THE_SCHEMAS)),
  [](const ::testing::TestParamInfo<std::tuple<const char*, const char*>>& theInfo) {
    std::string aName = std::string(std::get<0>(theInfo.param)) + "_" + std::get<1>(theInfo.param);
    for (char& aChar : aName)
      if (!std::isalnum(static_cast<unsigned char>(aChar)))
        aChar = '_';
    return aName;
  });

TEST(STEPControl_Writer, ModelTypesHoldWhatTheyCanAndRefuseTheRest)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Solid();
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(3.0, 5.0);
  const TopoDS_Shape aFace = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 3, 0), Standard_True).Wire());
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), 2.0));
  const TopoDS_Shape anOpenShell = [] {
    TopoDS_Shell aShell = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shell();
    BRep_Builder aBuilder;
    TopoDS_Shell anOpen;
    aBuilder.MakeShell(anOpen);
    TopExp_Explorer anExp(aShell, TopAbs_FACE);
    for (int i = 0; i < 5 && anExp.More(); ++i, anExp.Next())
      aBuilder.Add(anOpen, anExp.Current());
    return TopoDS_Shape(anOpen);
  }();
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    STEPControl_StepModelType Type;
    const char* Item;   //!< the item written, or null when refused
    const char* Reason; //!< part of the fail when refused
    int NbFaces;        //!< read back
  } THE_ROWS[] = {
    { "solid as is", aBox, STEPControl_AsIs, "MANIFOLD_SOLID_BREP", nullptr, 6 },
    { "solid with voids as is", boxWithVoid(), STEPControl_AsIs, "BREP_WITH_VOIDS", nullptr, 12 },
    { "face as is", aFace, STEPControl_AsIs, "SHELL_BASED_SURFACE_MODEL", nullptr, 1 },
    { "edge as is", anEdge, STEPControl_AsIs, "GEOMETRIC_CURVE_SET", nullptr, 0 },
    { "solid and edge as is", compound({ aCylinder, anEdge }), STEPControl_AsIs, "GEOMETRIC_CURVE_SET", nullptr, 3 },
    { "solid as manifold solid", aCylinder, STEPControl_ManifoldSolidBrep, "MANIFOLD_SOLID_BREP", nullptr, 3 },
    { "closed shell as manifold solid", BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shell(), STEPControl_ManifoldSolidBrep,
      "MANIFOLD_SOLID_BREP", nullptr, 6 },
    { "face as manifold solid", aFace, STEPControl_ManifoldSolidBrep, nullptr, "a lone face is no solid", 0 },
    { "open shell as manifold solid", anOpenShell, STEPControl_ManifoldSolidBrep, nullptr, "an open shell is no solid", 0 },
    { "voids as manifold solid", boxWithVoid(), STEPControl_ManifoldSolidBrep, nullptr, "brep_with_voids", 0 },
    { "voids as brep with voids", boxWithVoid(), STEPControl_BrepWithVoids, "BREP_WITH_VOIDS", nullptr, 12 },
    { "box as faceted", aBox, STEPControl_FacetedBrep, "FACETED_BREP", nullptr, 6 },
    { "voids as faceted with voids", boxWithVoid(), STEPControl_FacetedBrepAndBrepWithVoids, "BREP_WITH_VOIDS", nullptr, 12 },
    { "cylinder as faceted", aCylinder, STEPControl_FacetedBrep, nullptr, "not a planar polygon", 0 },
    { "solid as surface model", aCylinder, STEPControl_ShellBasedSurfaceModel, "SHELL_BASED_SURFACE_MODEL", nullptr, 3 },
    { "open shell as surface model", anOpenShell, STEPControl_ShellBasedSurfaceModel, "OPEN_SHELL", nullptr, 5 },
    { "edge as surface model", anEdge, STEPControl_ShellBasedSurfaceModel, nullptr, "no surface model", 0 },
    { "edge as curve set", anEdge, STEPControl_GeometricCurveSet, "GEOMETRIC_CURVE_SET", nullptr, 0 },
    { "solid as curve set", aBox, STEPControl_GeometricCurveSet, nullptr, "a solid is no geometric curve set", 0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    STEPControl_Writer aWriter;
    const IFSelect_ReturnStatus aStatus = aWriter.Transfer(aRow.Shape, aRow.Type);
    if (aRow.Item == nullptr)
    {
      EXPECT_EQ(IFSelect_RetFail, aStatus);
      EXPECT_NE(std::string::npos, fails(aWriter).find(aRow.Reason)) << fails(aWriter);
      continue;
    }
    ASSERT_EQ(IFSelect_RetDone, aStatus) << fails(aWriter);
    const std::string aPath = TempFile("types.stp");
    ASSERT_EQ(IFSelect_RetDone, aWriter.Write(aPath.c_str()));
    const std::string aText = contents(aPath);
    EXPECT_NE(std::string::npos, aText.find(aRow.Item));
    const TopoDS_Shape aRead = Read(aPath);
    std::filesystem::remove(aPath);
    ASSERT_FALSE(aRead.IsNull());
    EXPECT_EQ(aRow.NbFaces, Measure(aRead).NbFaces);
    EXPECT_NEAR(Measure(aRow.Shape).Area, Measure(aRead).Area, 1.e-5 * Measure(aRow.Shape).Area);
  }
}

namespace
{
  //! A bumpy grid of theSize x theSize quads in one face carrying only its
  //! triangulation, as meshes read from STL, PLY or OBJ files are.
  TopoDS_Face meshGrid(const int theSize, const double theShift)
  {
    const int aNbRow = theSize + 1;
    quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNbRow * aNbRow, 2 * theSize * theSize, Standard_False);
    for (int i = 0; i < aNbRow; ++i)
      for (int j = 0; j < aNbRow; ++j)
        aMesh->SetNode(i * aNbRow + j + 1, gp_Pnt(i, j, theShift + 0.1 * i * j));
    int aTriangle = 0;
    for (int i = 0; i < theSize; ++i)
      for (int j = 0; j < theSize; ++j)
      {
        const int aCorner = i * aNbRow + j + 1;
        aMesh->SetTriangle(++aTriangle, Poly_Triangle(aCorner, aCorner + aNbRow, aCorner + aNbRow + 1));
        aMesh->SetTriangle(++aTriangle, Poly_Triangle(aCorner, aCorner + aNbRow + 1, aCorner + 1));
      }
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aMesh);
    return aFace;
  }

  //! Triangles of a shape read back: those of its meshes, and one per
  //! facet (a face with a surface).
  int nbTriangles(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLocation;
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLocation);
      aNb += !BRep_Tool::Surface(aFace, aLocation).IsNull() ? 1 : aMesh.IsNull() ? 0 : aMesh->NbTriangles();
    }
    return aNb;
  }
}

namespace
{
  //! A tetrahedron as one face of four outward triangles, each with nodes of
  //! its own (as mesh files give them): a mesh that closes on itself.
  TopoDS_Face closedMeshFace()
  {
    const gp_Pnt aCorners[4] = { gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(0, 0, 10) };
    const int aTriangles[4][3] = { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } };
    const quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(12, 4, false);
    for (int i = 0; i < 4; ++i)
    {
      for (int k = 0; k < 3; ++k)
        aMesh->SetNode(i * 3 + k + 1, aCorners[aTriangles[i][k]]);
      aMesh->SetTriangle(i + 1, Poly_Triangle(i * 3 + 1, i * 3 + 2, i * 3 + 3));
    }
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aMesh);
    return aFace;
  }
}

TEST(STEPControl_Writer, MeshFacesAreTriangulatedInAP242AndFacetedElsewhere)
{
  TopoDS_Shape aTurned = meshGrid(2, 1.0);
  aTurned.Reverse();
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    int NbTriangles;
    const char* Faceted; //!< the item of a faceted schema
  } THE_SHAPES[] = {
    { "closed mesh", Exchange_TestTools::MakeBox(10.0), 12, "FACETED_BREP" },
    { "lone mesh face", meshGrid(3, 0.0), 18, "SHELL_BASED_SURFACE_MODEL" },
    // a watertight mesh file's one face bounds a solid
    { "closed mesh face", closedMeshFace(), 4, "FACETED_BREP" },
    { "lone mesh faces", compound({ meshGrid(3, 0.0), aTurned }), 26, "SHELL_BASED_SURFACE_MODEL" },
  };
  const char* const THE_SCHEMAS[] = { "AP242DIS", "AP214IS", "AP203" };
  for (const auto& aShape : THE_SHAPES)
  {
    const Measures aBefore = Measure(aShape.Shape);
    ASSERT_EQ(aShape.NbTriangles, nbTriangles(aShape.Shape));
    for (const char* aSchemaName : THE_SCHEMAS)
    {
      SCOPED_TRACE(std::string(aShape.Name) + " in " + aSchemaName);
      const bool isTessellated = std::string(aSchemaName) == "AP242DIS";
      const ScopedParameter aSchema("write.step.schema", aSchemaName);
      const std::string aPath = TempFile("mesh.stp");
      STEPControl_Writer aWriter;
      ASSERT_EQ(IFSelect_RetDone, aWriter.Transfer(aShape.Shape, STEPControl_AsIs)) << fails(aWriter);
      ASSERT_EQ(IFSelect_RetDone, aWriter.Write(aPath.c_str()));
      const std::string aText = contents(aPath);
      EXPECT_NE(std::string::npos, aText.find(isTessellated ? "TRIANGULATED_FACE" : aShape.Faceted));
      EXPECT_EQ(std::string::npos, aText.find(isTessellated ? "POLY_LOOP" : "TRIANGULATED_FACE"));
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      // A triangulated face reads back as one face of all its triangles,
      // a facet as a face per triangle.
      EXPECT_EQ(aShape.NbTriangles, nbTriangles(aRead));
      EXPECT_EQ(isTessellated ? aBefore.NbFaces : aShape.NbTriangles, Measure(aRead).NbFaces);
      EXPECT_NEAR(aBefore.Area, Measure(aRead).Area, 1.e-9 * aBefore.Area);
      EXPECT_NEAR(aBefore.Volume, Measure(aRead).Volume, 1.e-9 * std::max(1.0, std::abs(aBefore.Volume)));
      const bool isClosed = std::string(aShape.Faceted) == "FACETED_BREP";
      EXPECT_EQ(isClosed, TopExp_Explorer(aRead, TopAbs_SOLID).More()) << "a closed mesh reads back as a solid";
    }
  }
}

TEST(STEPControl_Writer, UnitsAndUncertaintyAsAsked)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(25.4, 50.8, 254.0).Solid();
  const struct
  {
    const char* Unit;
    const char* Precision;
    const char* Declared; //!< in the file's units
    const char* Point;    //!< a corner as written
    const char* Uncertainty;
  } THE_ROWS[] = {
    { "MM", "0.01", "SI_UNIT(.MILLI.,.METRE.)", "(25.4,50.8,254.)", "LENGTH_MEASURE(0.01)" },
    { "INCH", "0.0254", "CONVERSION_BASED_UNIT('INCH'", "(1.,2.,10.)", "LENGTH_MEASURE(0.001)" },
    { "M", "1", "SI_UNIT($,.METRE.)", "(0.0254,0.0508,0.254)", "LENGTH_MEASURE(0.001)" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Unit);
    const ScopedParameter aUnit("write.step.unit", aRow.Unit);
    const ScopedParameter aMode("write.precision.mode", "Session");
    const ScopedParameter aValue("write.precision.val", aRow.Precision);
    const std::string aPath = TempFile("units.stp");
    ASSERT_TRUE(Write(aBox, aPath));
    const std::string aText = contents(aPath);
    EXPECT_NE(std::string::npos, aText.find(aRow.Declared));
    EXPECT_NE(std::string::npos, aText.find(aRow.Point));
    EXPECT_NE(std::string::npos, aText.find(aRow.Uncertainty));
    // Read back in millimetres whatever the file's unit.
    const TopoDS_Shape aRead = Read(aPath);
    std::filesystem::remove(aPath);
    EXPECT_NEAR(25.4 * 50.8 * 254.0, Measure(aRead).Volume, 1.e-6 * 25.4 * 50.8 * 254.0);
  }
}

TEST(STEPControl_Writer, HeaderNamesTheSchema)
{
  const struct
  {
    const char* Value; //!< as the option page or a script sets it
    const char* FileSchema;
  } THE_ROWS[] = {
    { "AP214CD", "AUTOMOTIVE_DESIGN_CC2" }, { "2", "AUTOMOTIVE_DESIGN { 1 2 10303 214 0 1 1 1 }" },
    { "AP203", "CONFIG_CONTROL_DESIGN" },   { "4", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }" },
    { "AP242DIS", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Value);
    const ScopedParameter aSchema("write.step.schema", aRow.Value);
    const std::string aPath = TempFile("schema.stp");
    ASSERT_TRUE(Write(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Solid(), aPath));
    const std::string aText = contents(aPath);
    std::filesystem::remove(aPath);
    EXPECT_NE(std::string::npos, aText.find(std::string("FILE_SCHEMA(('") + aRow.FileSchema));
    // Entities of the other schemas stay out.
    const bool isAP203 = std::string(aRow.FileSchema) == "CONFIG_CONTROL_DESIGN";
    EXPECT_EQ(isAP203, aText.find("MECHANICAL_CONTEXT") != std::string::npos);
    EXPECT_EQ(isAP203, aText.find("PRODUCT_CONTEXT(") == std::string::npos);
  }
}

TEST(STEPControl_Writer, SurfaceCurvesFollowTheOption)
{
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(3.0, 5.0);
  for (const char* aMode : { "On", "Off" })
  {
    SCOPED_TRACE(aMode);
    const ScopedParameter aCurves("write.surfacecurve.mode", aMode);
    const std::string aPath = TempFile("pcurves.stp");
    ASSERT_TRUE(Write(aCylinder, aPath));
    const std::string aText = contents(aPath);
    const TopoDS_Shape aRead = Read(aPath);
    std::filesystem::remove(aPath);
    // The two circles are surface curves, with a pcurve on the cylinder
    // and, where their parameter keeps its sense, on their plane; the seam
    // goes without.
    const bool isOn = std::string(aMode) == "On";
    EXPECT_EQ(isOn ? 2u : 0u, count(aText, "SURFACE_CURVE("));
    EXPECT_EQ(isOn, count(aText, "PCURVE(") >= 2);
    EXPECT_EQ(count(aText, "PCURVE("), count(aText, "DEFINITIONAL_REPRESENTATION("));
    EXPECT_NEAR(Measure(aCylinder).Volume, Measure(aRead).Volume, 1.e-6 * Measure(aCylinder).Volume);
  }
}

namespace
{
  //! The seams of a shape: each closed edge of a face with the face.
  std::vector<std::pair<TopoDS_Edge, TopoDS_Face>> seams(const TopoDS_Shape& theShape)
  {
    std::vector<std::pair<TopoDS_Edge, TopoDS_Face>> aResult;
    for (TopExp_Explorer aFaces(theShape, TopAbs_FACE); aFaces.More(); aFaces.Next())
    {
      const TopoDS_Face aFace = TopoDS::Face(aFaces.Current().Oriented(TopAbs_FORWARD));
      TopTools_MapOfShape aSeen;
      for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Current());
        if (BRep_Tool::IsClosed(anEdge, aFace) && aSeen.Add(anEdge))
          aResult.emplace_back(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), aFace);
      }
    }
    return aResult;
  }

  gp_Pnt midPoint(const TopoDS_Edge& theEdge)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    return BRep_Tool::Curve(theEdge, aFirst, aLast)->Value(0.5 * (aFirst + aLast));
  }
}

TEST(STEPControl_Writer, SeamsKeepBothPcurves)
{
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    size_t NbSeams;
  } THE_ROWS[] = {
    { "sphere", BRepPrimAPI_MakeSphere(6.0).Shape(), 1 },
    { "tilted sphere", BRepPrimAPI_MakeSphere(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 2.5).Shape(), 1 },
    { "torus", BRepBuilderAPI_MakeFace(new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.5), 1.e-7).Shape(), 2 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    const std::vector<std::pair<TopoDS_Edge, TopoDS_Face>> aSource = seams(aRow.Shape);
    ASSERT_EQ(aRow.NbSeams, aSource.size()) << aRow.Name;
    for (const char* aMode : { "On", "Off" })
    {
      SCOPED_TRACE(std::string(aRow.Name) + ", pcurves " + aMode);
      const bool isOn = std::string(aMode) == "On";
      const ScopedParameter aCurves("write.surfacecurve.mode", aMode);
      const std::string aPath = TempFile("seams.stp");
      ASSERT_TRUE(Write(aRow.Shape, aPath));
      const std::string aText = contents(aPath);
      const TopoDS_Shape aRead = Read(aPath);
      std::filesystem::remove(aPath);
      EXPECT_EQ(isOn ? aRow.NbSeams : 0u, count(aText, "SEAM_CURVE("));
      EXPECT_NEAR(Measure(aRow.Shape).Area, Measure(aRead).Area, 1.e-6 * Measure(aRow.Shape).Area);
      EXPECT_TRUE(BRepCheck_Analyzer(aRead).IsValid());
      if (!isOn)
        continue;
      // Each seam read back has the pcurves it was written with, the
      // forward one first: the same points at the same parameters.
      const std::vector<std::pair<TopoDS_Edge, TopoDS_Face>> aBack = seams(aRead);
      ASSERT_EQ(aSource.size(), aBack.size());
      for (const auto& aSeam : aSource)
      {
        const TopoDS_Edge& anEdge = aSeam.first;
        const TopoDS_Face& aFace = aSeam.second;
        const auto aMatch = std::find_if(aBack.begin(), aBack.end(), [&](const auto& theSeam) {
          return midPoint(theSeam.first).Distance(midPoint(anEdge)) < 1.e-9;
        });
        ASSERT_NE(aBack.end(), aMatch);
        for (const TopAbs_Orientation anOrientation : { TopAbs_FORWARD, TopAbs_REVERSED })
        {
          Standard_Real aFirst = 0.0, aLast = 0.0, aBackFirst = 0.0, aBackLast = 0.0;
          const auto aWritten = BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(anOrientation)), aFace, aFirst, aLast);
          const auto aReadBack = BRep_Tool::CurveOnSurface(TopoDS::Edge(aMatch->first.Oriented(anOrientation)),
                                                           aMatch->second, aBackFirst, aBackLast);
          ASSERT_FALSE(aReadBack.IsNull());
          // A periodic 3D curve may come back over another period of its
          // parameter: the points along the edge are compared.
          EXPECT_NEAR(aLast - aFirst, aBackLast - aBackFirst, 1.e-9);
          for (const double aShare : { 0.0, 0.3, 1.0 })
          {
            const gp_Pnt2d aBefore = aWritten->Value(aFirst + aShare * (aLast - aFirst));
            const gp_Pnt2d anAfter = aReadBack->Value(aBackFirst + aShare * (aBackLast - aBackFirst));
            EXPECT_LT(aBefore.Distance(anAfter), 1.e-9)
              << (anOrientation == TopAbs_FORWARD ? "forward" : "reversed") << " at " << aShare << ": (" << aBefore.X()
              << ", " << aBefore.Y() << ") against (" << anAfter.X() << ", " << anAfter.Y() << ")";
          }
        }
      }
    }
  }
}

TEST(STEPControl_Writer, FailedWriteLeavesTheEarlierFile)
{
  // The child can write 1 KB at most: the new file is larger, its write
  // fails, and the earlier file must stay as it was with nothing beside it.
  const std::filesystem::path aDir = TempFile("keep");
  std::filesystem::create_directories(aDir);
  const std::string aPath = (aDir / "part.stp").string();
  {
    std::ofstream aStream(aPath, std::ios::binary);
    aStream << "an earlier file\n";
  }
  const TopoDS_Shape aShape = BRepPrimAPI_MakeSphere(5.0).Shape();
  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit aLimit{ 1024, 1024 };
    ::setrlimit(RLIMIT_FSIZE, &aLimit);
    STEPControl_Writer aWriter;
    if (aWriter.Transfer(aShape, STEPControl_AsIs) != IFSelect_RetDone)
      ::_exit(2);
    ::_exit(aWriter.Write(aPath.c_str()) == IFSelect_RetDone ? 0 : 1);
  }
  int aStatus = 0;
  ASSERT_EQ(aChild, ::waitpid(aChild, &aStatus, 0));
  ASSERT_TRUE(WIFEXITED(aStatus));
  EXPECT_EQ(1, WEXITSTATUS(aStatus)); // transferred, then refused to write
  EXPECT_EQ("an earlier file\n", contents(aPath));
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(aDir), std::filesystem::directory_iterator()));

  // Without the cap the same write replaces it.
  ASSERT_TRUE(Write(aShape, aPath));
  EXPECT_NE(std::string::npos, contents(aPath).find("SPHERICAL_SURFACE"));
  EXPECT_GT(contents(aPath).size(), 1024u);
  std::filesystem::remove_all(aDir);
}

#ifdef ZELVORA_SCIPY_PYTHON
namespace
{
  //! A rational B-spline patch, bounded by its iso-curves.
  TopoDS_Shape rationalPatch()
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 3);
    TColStd_Array2OfReal aWeights(1, 4, 1, 3);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        aPoles.SetValue(i, j, gp_Pnt(10.0 * i, 8.0 * j, (i == 2 && j == 2) ? 15.0 : 2.0 * i - j));
        aWeights.SetValue(i, j, (i + j) % 2 == 0 ? 1.0 : 0.6);
      }
    TColStd_Array1OfReal aUKnots(1, 3), aVKnots(1, 2);
    TColStd_Array1OfInteger aUMults(1, 3), aVMults(1, 2);
    aUKnots.SetValue(1, 0.0);
    aUKnots.SetValue(2, 0.4);
    aUKnots.SetValue(3, 2.0);
    aUMults.SetValue(1, 3);
    aUMults.SetValue(2, 1);
    aUMults.SetValue(3, 3);
    aVKnots.SetValue(1, -1.0);
    aVKnots.SetValue(2, 1.0);
    aVMults.SetValue(1, 3);
    aVMults.SetValue(2, 3);
    const quorvane::handle<Geom_BSplineSurface> aSurface =
      new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 2);
    return BRepBuilderAPI_MakeFace(aSurface, 1.e-7).Face();
  }

  //! Whether the theIndex-th spline is sampled: the first eight, then every theEvery-th.
  bool sampled(const int theIndex, const int theEvery)
  {
    return theIndex < 8 || theIndex % theEvery == 0;
  }

  //! Points of theShape's B-spline faces (inside their parameter bounds)
  //! and edges, "surface x y z" and "curve x y z" lines; theShift moves
  //! the surface points off their surfaces. Under the address sanitizer the
  //! first eight splines and every fourth after them are sampled: the judge
  //! (not sanitized) takes most of the test's time there, and the writer has
  //! written every spline all the same.
  size_t splinePoints(const TopoDS_Shape& theShape, std::ostream& theStream, const double theShift = 0.0)
  {
    const int anEvery = SanitizerTestTools::THE_ADDRESS_SANITIZER ? 4 : 1;
    int aNbSplines = 0;
    size_t aNb = 0;
    theStream.precision(17);
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
      if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aSurface.get()))
        aSurface = aTrimmed->BasisSurface();
      if (dynamic_cast<const Geom_BSplineSurface*>(aSurface.get()) == nullptr || !sampled(aNbSplines++, anEvery))
        continue;
      double aU1 = 0, aU2 = 0, aV1 = 0, aV2 = 0;
      BRepTools::UVBounds(aFace, aU1, aU2, aV1, aV2);
      for (const double s : { 0.2, 0.5, 0.8 })
        for (const double t : { 0.3, 0.7 })
        {
          const gp_Pnt aPoint = aSurface->Value(aU1 + s * (aU2 - aU1), aV1 + t * (aV2 - aV1));
          theStream << "surface " << aPoint.X() << " " << aPoint.Y() << " " << aPoint.Z() + theShift << "\n";
          ++aNb;
        }
    }
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anExp.Current()), aFirst, aLast);
      if (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*>(aCurve.get()))
        aCurve = aTrimmed->BasisCurve();
      if (dynamic_cast<const Geom_BSplineCurve*>(aCurve.get()) == nullptr || !sampled(aNbSplines++, anEvery))
        continue;
      for (const double s : { 0.25, 0.6 })
      {
        const gp_Pnt aPoint = aCurve->Value(aFirst + s * (aLast - aFirst));
        theStream << "curve " << aPoint.X() << " " << aPoint.Y() << " " << aPoint.Z() << "\n";
        ++aNb;
      }
    }
    return aNb;
  }

  int judge(const std::string& theStep, const std::string& thePoints)
  {
    const std::string aCommand = std::string(ZELVORA_SCIPY_PYTHON) + " " + ZELVORA_TOOLS + "/step_bspline_judge.py '" + theStep
                                 + "' '" + thePoints + "' --tolerance 1e-6 > /dev/null";
    const int aStatus = std::system(aCommand.c_str());
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }
}

namespace
{
  //! A shape whose written B-splines are judged: one test each.
  class BSplineJudge : public ::testing::TestWithParam<const char*>
  {
  protected:
    TopoDS_Shape Shape() const
    {
      const std::string aName = GetParam();
      if (aName == "rational_patch")
        return rationalPatch();
      if (aName == "nist_ctc_02")
        return Read(std::string(ZELVORA_SAMPLES) + "/step/nist_ctc_02_asme1_ap242-e2.stp");
      if (aName == "nist_ctc_05")
        return Read(std::string(ZELVORA_SAMPLES) + "/step/nist_ctc_05_asme1_rd.stp");
      ADD_FAILURE() << "no shape " << aName;
      return TopoDS_Shape();
    }
  };
}

TEST_P(BSplineJudge, WrittenBSplinesPassAnIndependentJudge)
{
  // The judge evaluates the written splines from the file's numbers alone;
  // points moved off the surfaces must fail it, so it judges something.
  const TopoDS_Shape aShape = Shape();
  ASSERT_FALSE(aShape.IsNull());
  const std::string aName = std::string("judged_") + GetParam();
  const std::string aStep = TempFile(aName + ".stp"), aPoints = TempFile(aName + ".txt"), anOff = TempFile(aName + "_off.txt");
  ASSERT_TRUE(Write(aShape, aStep));
  {
    std::ofstream aStream(aPoints), anOffStream(anOff);
    EXPECT_GT(splinePoints(aShape, aStream), 10u);
    splinePoints(aShape, anOffStream, 0.01);
  }
  EXPECT_EQ(0, judge(aStep, aPoints));
  // The judge is the same script in both trees: the ordinary one shows that
  // it refuses points off the splines, the sanitized one spends its time on
  // the writer.
  if (!SanitizerTestTools::THE_ADDRESS_SANITIZER)
    EXPECT_EQ(1, judge(aStep, anOff));
  std::filesystem::remove(aStep);
  std::filesystem::remove(aPoints);
  std::filesystem::remove(anOff);
}

INSTANTIATE_TEST_SUITE_P(STEPControl_Writer, BSplineJudge, ::testing::Values("rational_patch", "nist_ctc_02", "nist_ctc_05"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });
#endif
