// The meshing both roads of a read document share: which deflection and
// parameters a style gives over given shapes, and when shapes count as
// meshed already.
#include <ShapeMeshing.h>
#include <VelkDefaultStyle.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

namespace
{
  //! Two boxes apart: the compound spans 10 x 20 x 40 from (0, 0, 0).
  TopoDS_Shape twoBoxes()
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(gp_Pnt(0.0, 0.0, 0.0), 4.0, 5.0, 6.0).Shape());
    aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(gp_Pnt(6.0, 15.0, 30.0), 4.0, 5.0, 10.0).Shape());
    return aCompound;
  }
}

// A relative deflection is 4 x coefficient x the largest extent of the
// shapes; an absolute one is the style's own. The style's other meshing
// parameters go through, the angle is the one the road passes.
TEST(ShapeMeshing, DeflectionAndParametersFollowTheStyle)
{
  const struct
  {
    const char* Name;
    Aspect_TypeOfDeflection Type;
    double Coefficient;
    double Absolute;
    double Expected;
  } THE_CASES[] = {
    {"relative", Aspect_TOD_RELATIVE, 0.001, 0.5, 4.0 * 0.001 * 40.0},
    {"relative, coarse", Aspect_TOD_RELATIVE, 0.1, 0.5, 4.0 * 0.1 * 40.0},
    {"absolute", Aspect_TOD_ABSOLUTE, 0.001, 0.25, 0.25},
  };
  const TopoDS_Shape aShapes = twoBoxes();
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
    aStyle->SetTypeOfDeflection(aCase.Type);
    aStyle->SetDeviationCoefficient(aCase.Coefficient);
    aStyle->SetMaximalChordialDeviation(aCase.Absolute);
    aStyle->ChangeMeshParameters().MinSize = 0.125;
    aStyle->ChangeMeshParameters().InParallel = true;
    const ShapeMeshing aMeshing(aShapes, *aStyle, 0.3);
    EXPECT_EQ(aMeshing.IsRelative(), aCase.Type == Aspect_TOD_RELATIVE);
    EXPECT_NEAR(aMeshing.Deflection(), aCase.Expected, 1.0e-6);
    EXPECT_EQ(aMeshing.Parameters().Deflection, aMeshing.Deflection());
    EXPECT_EQ(aMeshing.Parameters().Angle, 0.3);
    EXPECT_EQ(aMeshing.Parameters().MinSize, 0.125);
    EXPECT_TRUE(aMeshing.Parameters().InParallel);
    // the style itself is left as it was
    EXPECT_EQ(aStyle->MaximalChordialDeviation(), aCase.Absolute);
  }
}

// Shapes count as meshed only when every face has triangles at least as
// fine as the deflection asked for (a curved face, whose triangles keep
// the deflection they were made with).
TEST(ShapeMeshing, MeshedWhenTrianglesAreFineEnough)
{
  const TopoDS_Shape aShapes = BRepPrimAPI_MakeSphere(5.0).Shape();
  const quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  aStyle->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
  aStyle->SetMaximalChordialDeviation(0.1);
  const ShapeMeshing aMeshing(aShapes, *aStyle, 0.5);
  EXPECT_FALSE(aMeshing.IsMeshed());

  BRepMesh_IncrementalMesh aMesher(aShapes, aMeshing.Parameters());
  EXPECT_TRUE(aMeshing.IsMeshed());

  aStyle->SetMaximalChordialDeviation(0.01);
  EXPECT_FALSE(ShapeMeshing(aShapes, *aStyle, 0.5).IsMeshed()) << "finer than the triangles held";

  BRepTools::Clean(aShapes);
  EXPECT_FALSE(aMeshing.IsMeshed());
}
