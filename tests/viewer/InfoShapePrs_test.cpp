#include <InfoShapePrs.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Prs3d_LineAspect.hxx>

#include <gtest/gtest.h>

TEST(InfoShapePrs, BlackWiresTwoPixelsWideInWireframeOnly)
{
  const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  quorvane::handle<InfoShapePrs> aPrs = new InfoShapePrs(anEdge);
  EXPECT_TRUE(aPrs->Shape().IsSame(anEdge));
  EXPECT_TRUE(aPrs->AcceptDisplayMode(0));
  EXPECT_FALSE(aPrs->AcceptDisplayMode(1));
  const quorvane::handle<Prs3d_LineAspect>& aWire = aPrs->Attributes()->WireAspect();
  ASSERT_FALSE(aWire.IsNull());
  EXPECT_TRUE(aWire->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
  EXPECT_EQ(aWire->Aspect()->LineType(), Aspect_TOL_SOLID);
  EXPECT_FLOAT_EQ(aWire->Aspect()->LineWidth(), 2.0f);
}
