// Shapes as STEP representations: what each model type makes of a shape,
// sub-shapes shared as the B-Rep shares them, orientations and placements
// kept, and the items read back by the topology reader.
#include "Exchange_TestTools.hxx"
#include "StepRead_TestModel.hxx"
#include "StepWrite_TestTools.hxx"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <StepData_StepWriter.hxx>
#include <StepRead_Topology.hxx>
#include <StepWrite_Topology.hxx>
#include <TopoDS_Compound.hxx>
#include <Transfer_FinderProcess.hxx>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace
{
  //! One representation written into its own model, with its entities
  //! counted by type.
  struct Written
  {
    quorvane::handle<StepData_StepModel> Model = new StepData_StepModel();
    quorvane::handle<Transfer_FinderProcess> Process = new Transfer_FinderProcess();
    StepWrite_Context Context;
    quorvane::handle<StepData_Entity> Representation;

    Written(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType,
            const STEPControl_Schema theSchema = STEPControl_Schema_AP214IS)
    : Context(Model, theSchema, Process)
    {
      Representation = StepWrite_Topology::Representation(theShape, theType, Context);
    }

    int Count(const char* theType) const
    {
      int aNb = 0;
      for (int i = 1; i <= Model->NbEntities(); ++i)
        aNb += quorvane::handle<StepData_Entity>::DownCast(Model->Value(i))->IsKind(theType) ? 1 : 0;
      return aNb;
    }

    //! The items of the representation, by type.
    std::vector<std::string> ItemTypes() const
    {
      std::vector<std::string> aTypes;
      const StepData_Field& anItems = Representation->PartValue(1).Fields[1];
      for (int i = 1; i <= anItems.NbItems(); ++i)
        aTypes.push_back(quorvane::handle<StepData_Entity>::DownCast(anItems.Item(i).Entity())->Type().ToCString());
      return aTypes;
    }

    //! The shapes the topology reader makes of the items (the placement
    //! left out), from the model's text.
    TopoDS_Shape ReadBack(std::unique_ptr<StepRead_TestModel>& theRead) const
    {
      std::ostringstream aStream;
      EXPECT_TRUE(StepData_StepWriter::Write(Model, aStream));
      const std::string aText = aStream.str();
      const size_t aBegin = aText.find("DATA;\n") + 6;
      theRead.reset(new StepRead_TestModel(aText.substr(aBegin, aText.rfind("ENDSEC;") - aBegin)));
      const quorvane::handle<StepData_Entity> aRepresentation = theRead->Entity(Model->Number(Representation));
      BRep_Builder aBuilder;
      TopoDS_Compound aResult;
      aBuilder.MakeCompound(aResult);
      const StepData_Field& anItems = aRepresentation->PartValue(1).Fields[1];
      for (int i = 1; i <= anItems.NbItems(); ++i)
      {
        const quorvane::handle<StepData_Entity> anItem = quorvane::handle<StepData_Entity>::DownCast(anItems.Item(i).Entity());
        if (!anItem->IsKind("AXIS2_PLACEMENT_3D"))
          aBuilder.Add(aResult, StepRead_Topology::Shape(anItem, theRead->Context));
      }
      return aResult;
    }
  };
}

TEST(StepWrite_Topology, ClosedShellsShareTheirEdgesAndVertices)
{
  const TopoDS_Shape aSolid = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Solid();
  Written aBox(aSolid, STEPControl_AsIs);
  ASSERT_FALSE(aBox.Representation.IsNull());
  EXPECT_EQ(8, aBox.Count("VERTEX_POINT"));
  EXPECT_EQ(12, aBox.Count("EDGE_CURVE"));
  EXPECT_EQ(24, aBox.Count("ORIENTED_EDGE"));
  EXPECT_EQ(6, aBox.Count("ADVANCED_FACE"));
  EXPECT_EQ(1, aBox.Count("CLOSED_SHELL"));
  // Each edge used twice, once each way.
  std::map<const Standard_Transient*, int> aSenses;
  for (int i = 1; i <= aBox.Model->NbEntities(); ++i)
  {
    const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(aBox.Model->Value(i));
    if (!anEntity->IsKind("ORIENTED_EDGE"))
      continue;
    const StepData_Fields& aFields = anEntity->PartValue(1).Fields;
    aSenses[aFields[3].Entity().get()] += aFields[4].Text().IsEqual("T") ? 1 : -1;
  }
  EXPECT_EQ(12u, aSenses.size());
  for (const auto& aSense : aSenses)
    EXPECT_EQ(0, aSense.second);
  // One representation context with units and uncertainty (the other is
  // the pcurves' parameter space).
  EXPECT_EQ(1, aBox.Count("GLOBAL_UNIT_ASSIGNED_CONTEXT"));
  EXPECT_EQ(1, aBox.Count("PARAMETRIC_REPRESENTATION_CONTEXT"));
  EXPECT_EQ(1, aBox.Count("UNCERTAINTY_MEASURE_WITH_UNIT"));
}

TEST(StepWrite_Topology, ItemsAndRepresentationOfEachType)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Solid();
  const TopoDS_Shape aMesh = Exchange_TestTools::MakeBox(2.0);
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    STEPControl_StepModelType Type;
    STEPControl_Schema Schema;
    const char* Representation;
    std::vector<std::string> Items;
  } THE_ROWS[] = {
    { "solid", aBox, STEPControl_AsIs, STEPControl_Schema_AP214IS, "ADVANCED_BREP_SHAPE_REPRESENTATION",
      { "MANIFOLD_SOLID_BREP", "AXIS2_PLACEMENT_3D" } },
    { "faceted solid", aBox, STEPControl_FacetedBrep, STEPControl_Schema_AP203, "FACETED_BREP_SHAPE_REPRESENTATION",
      { "FACETED_BREP", "AXIS2_PLACEMENT_3D" } },
    { "surface model", aBox, STEPControl_ShellBasedSurfaceModel, STEPControl_Schema_AP214IS,
      "MANIFOLD_SURFACE_SHAPE_REPRESENTATION", { "SHELL_BASED_SURFACE_MODEL", "AXIS2_PLACEMENT_3D" } },
    { "mesh in AP242", aMesh, STEPControl_AsIs, STEPControl_Schema_AP242DIS, "TESSELLATED_SHAPE_REPRESENTATION",
      { "TESSELLATED_SOLID", "AXIS2_PLACEMENT_3D" } },
    { "mesh in AP214", aMesh, STEPControl_AsIs, STEPControl_Schema_AP214IS, "FACETED_BREP_SHAPE_REPRESENTATION",
      { "FACETED_BREP", "AXIS2_PLACEMENT_3D" } },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Written aWritten(aRow.Shape, aRow.Type, aRow.Schema);
    ASSERT_FALSE(aWritten.Representation.IsNull());
    EXPECT_STREQ(aRow.Representation, aWritten.Representation->Type().ToCString());
    EXPECT_EQ(aRow.Items, aWritten.ItemTypes());
    const quorvane::handle<StepData_Entity> aContext =
      quorvane::handle<StepData_Entity>::DownCast(aWritten.Representation->PartValue(1).Fields[2].Entity());
    EXPECT_TRUE(aContext->IsKind("GLOBAL_UNIT_ASSIGNED_CONTEXT"));
    // The items read back hold the shape's area.
    std::unique_ptr<StepRead_TestModel> aRead;
    const TopoDS_Shape aBack = aWritten.ReadBack(aRead);
    EXPECT_EQ(0, aRead->NbFails());
    EXPECT_NEAR(24.0, StepWrite_TestTools::Measure(aBack).Area, 1.e-9);
  }
}

TEST(StepWrite_Topology, ReversedFacesAndPlacedShapesKeepTheirSideAndPlace)
{
  // A box placed twice (one TShape, two locations) and a reversed copy of
  // one of its faces: every sub-shape at its place, the face's side kept.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Solid();
  TopExp_Explorer aFaces(aBox, TopAbs_FACE);
  const TopoDS_Shape aFace = aFaces.Current().Moved(Exchange_TestTools::Translation(0.0, 0.0, 10.0)).Reversed();
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, aBox);
  aBuilder.Add(aCompound, aBox.Moved(Exchange_TestTools::Translation(5.0, 0.0, 0.0)));
  aBuilder.Add(aCompound, aFace);
  const Written aWritten(aCompound, STEPControl_AsIs);
  ASSERT_FALSE(aWritten.Representation.IsNull());
  EXPECT_EQ(16 + 4, aWritten.Count("VERTEX_POINT"));
  std::unique_ptr<StepRead_TestModel> aRead;
  const TopoDS_Shape aBack = aWritten.ReadBack(aRead);
  const StepWrite_TestTools::Measures aSource = StepWrite_TestTools::Measure(aCompound),
                                      aResult = StepWrite_TestTools::Measure(aBack);
  EXPECT_EQ(13, aResult.NbFaces);
  EXPECT_NEAR(aSource.Area, aResult.Area, 1.e-9);
  // The volume integral tells the faces' sides and places apart.
  EXPECT_NEAR(aSource.Volume, aResult.Volume, 1.e-9);
  Bnd_Box aBounds;
  for (TopExp_Explorer anExp(aBack, TopAbs_VERTEX); anExp.More(); anExp.Next())
    aBounds.Add(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
  double aX1 = 0, aY1 = 0, aZ1 = 0, aX2 = 0, aY2 = 0, aZ2 = 0;
  aBounds.Get(aX1, aY1, aZ1, aX2, aY2, aZ2);
  EXPECT_NEAR(6.0, aX2, 1.e-6);
  EXPECT_GE(aZ2, 10.0 - 1.e-6); // the moved face
  EXPECT_LE(aZ2, 11.0 + 1.e-6);
}

TEST(StepWrite_Topology, RefusalsNameTheirReason)
{
  const TopoDS_Shape aFace = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shell();
  TopExp_Explorer anExp(aFace, TopAbs_FACE);
  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    STEPControl_StepModelType Type;
    const char* Reason;
  } THE_ROWS[] = {
    { "nothing", TopoDS_Shape(), STEPControl_AsIs, "the shape is empty" },
    { "lone face as solid", anExp.Current(), STEPControl_ManifoldSolidBrep, "a lone face is no solid" },
    { "solid as curves", BRepPrimAPI_MakeCylinder(1.0, 1.0).Shape(), STEPControl_GeometricCurveSet,
      "a solid is no geometric curve set" },
    { "cylinder as facets", BRepPrimAPI_MakeCylinder(1.0, 1.0).Shape(), STEPControl_FacetedBrep, "not a planar polygon" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_FALSE(StepWrite_Topology::Accepts(aRow.Shape, aRow.Type));
    EXPECT_NE(-1, StepWrite_Topology::Refusal(aRow.Shape, aRow.Type).Search(aRow.Reason));
    const Written aWritten(aRow.Shape, aRow.Type);
    EXPECT_TRUE(aWritten.Representation.IsNull());
    EXPECT_EQ(0, aWritten.Count("GEOMETRIC_REPRESENTATION_CONTEXT"));
    // The reason reaches the check list of the shape's finder.
    const Interface_CheckIterator aChecks = aWritten.Process->CheckList(Standard_False);
    std::string aText;
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
      for (int i = 1; i <= aChecks.Value()->NbFails(); ++i)
        aText += aChecks.Value()->CFail(i);
    if (!aRow.Shape.IsNull())
      EXPECT_NE(std::string::npos, aText.find(aRow.Reason)) << aText;
  }
}
