#include "PresentationTestTools.h"

#include <MeshPrsBuilder.h>

#include <Bnd_Box.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PresentationTestTools;

namespace
{
  //! Three nodes along x carrying vectors along +y of the given lengths.
  struct Field
  {
    quorvane::handle<MeshData_Data> Mesh;
    quorvane::handle<MeshData_Vec3Property> Prop;

    explicit Field(const std::vector<double>& theLengths)
    {
      Mesh = makeMesh({Vec3f(0, 0, 0), Vec3f(3, 0, 0), Vec3f(0, 4, 0)}, {Vec4i(0, 1, 2, -1)});
      Prop = new MeshData_Vec3Property("v", MeshData_Property::MappingType_Nodal, 16);
      for (int aNode = 0; aNode < 3; ++aNode)
        Prop->SetValue(aNode, gp_XYZ(0.0, theLengths[aNode], 0.0));
      Mesh->myNodalQuantities.Append(Prop);
    }
  };

  Graphic3d_Vec4ub colorOf(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray, const int theVertex)
  {
    Graphic3d_Vec4ub aColor;
    theArray->VertexColor(theVertex, aColor);
    return aColor;
  }
}

TEST(MeshPrsBuilder_Vec3Field, ArrowsScaledAndColouredByMagnitude)
{
  const Field aField({1.0, 2.0, 3.0});
  quorvane::handle<Graphic3d_ArrayOfSegments> aShafts;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads;
  MeshPrsBuilder::CreateVec3Field(aShafts, aHeads, makeFace(aField.Mesh), aField.Prop);
  ASSERT_FALSE(aShafts.IsNull());
  ASSERT_FALSE(aHeads.IsNull());
  EXPECT_EQ(6, aShafts->VertexNumber());
  EXPECT_EQ(3 * 48, aHeads->VertexNumber());

  // D is the box diagonal (5 here, plus the box gap); 3 nodes; magnitude range 2
  Bnd_Box aBox;
  aField.Mesh->AddBoundingBox(aBox, gp_Trsf());
  const double aScale = aBox.CornerMin().Distance(aBox.CornerMax()) * 100.0 / 3.0 / 2.0;
  for (int anArrow = 0; anArrow < 3; ++anArrow)
  {
    const gp_Pnt aBase = aShafts->Vertice(2 * anArrow + 1);
    const gp_Pnt aTip = aShafts->Vertice(2 * anArrow + 2);
    EXPECT_NEAR(aScale * (anArrow + 1), aBase.Distance(aTip), 1e-3 * aScale);
    EXPECT_NEAR(aTip.X(), aBase.X(), 1e-4);
    // the head's cone ends at the shaft's tip and starts three quarters along it
    double aMaxY = -1e100, aMinY = 1e100;
    for (int aVertex = 48 * anArrow + 1; aVertex <= 48 * (anArrow + 1); ++aVertex)
    {
      aMaxY = std::max(aMaxY, aHeads->Vertice(aVertex).Y());
      aMinY = std::min(aMinY, aHeads->Vertice(aVertex).Y());
    }
    EXPECT_NEAR(aTip.Y(), aMaxY, 1e-3 * aScale);
    EXPECT_NEAR(aBase.Y() + 0.75 * (aTip.Y() - aBase.Y()), aMinY, 1e-3 * aScale);
  }
  EXPECT_EQ(Graphic3d_Vec4ub(255, 0, 0, 255), colorOf(aShafts, 5)) << "the largest magnitude is red";
  const Graphic3d_Vec4ub aLow = colorOf(aShafts, 1);
  EXPECT_EQ(255, aLow.b()) << "the smallest is blue";
  EXPECT_EQ(0, aLow.r());
  EXPECT_EQ(colorOf(aShafts, 5), colorOf(aHeads, 2 * 48 + 7)) << "heads share the shaft colour";
}

TEST(MeshPrsBuilder_Vec3Field, SkippedAndUndrawnFields)
{
  struct Case
  {
    const char* Name;
    std::vector<double> Lengths;
    float OverrideMagnitude;  // written over node 1's magnitude when not 1
    int NbArrows;             // -1: nothing drawn, handles untouched
  };
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  const Case aCases[] = {
    {"NaN magnitude", {1.0, 2.0, 3.0}, aNaN, 2},
    {"zero magnitude", {1.0, 2.0, 3.0}, 0.0f, 2},
    {"all magnitudes equal", {5.0, 5.0, 5.0}, 1.0f, -1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Field aField(aCase.Lengths);
    if (aCase.OverrideMagnitude != 1.0f)
      aField.Prop->myValues.ChangeValue(1) = aCase.OverrideMagnitude;
    quorvane::handle<Graphic3d_ArrayOfSegments> aShafts;
    quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads;
    MeshPrsBuilder::CreateVec3Field(aShafts, aHeads, makeFace(aField.Mesh), aField.Prop);
    if (aCase.NbArrows < 0)
    {
      EXPECT_TRUE(aShafts.IsNull());
      EXPECT_TRUE(aHeads.IsNull());
      continue;
    }
    ASSERT_FALSE(aShafts.IsNull());
    EXPECT_EQ(2 * aCase.NbArrows, aShafts->VertexNumber());
    EXPECT_EQ(48 * aCase.NbArrows, aHeads->VertexNumber());
    EXPECT_TRUE(aShafts->Vertice(3).IsEqual(gp_Pnt(0, 4, 0), 1e-6)) << "the second arrow starts at node 2";
  }

  // a plain triangulation carries no quantity
  const Field aField({1.0, 2.0, 3.0});
  const TopoDS_Face aFace = makePolyFace({gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0)}, {Poly_Triangle(1, 2, 3)});
  quorvane::handle<Graphic3d_ArrayOfSegments> aShafts;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads;
  MeshPrsBuilder::CreateVec3Field(aShafts, aHeads, aFace, aField.Prop);
  EXPECT_TRUE(aShafts.IsNull());
}

TEST(MeshPrsBuilder_Vec3Field, ElementalOnAQuadAndSharedAcrossFaces)
{
  const quorvane::handle<MeshData_Data> aQuad =
    makeMesh({Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(2, 2, 0), Vec3f(0, 2, 0), Vec3f(9, 9, 9)},
             {Vec4i(0, 1, 2, 3), Vec4i(1, 2, 4, -1)});
  quorvane::handle<MeshData_Vec3Property> aProp = new MeshData_Vec3Property("v", MeshData_Property::MappingType_Elemental, 4);
  aProp->SetValue(0, gp_XYZ(0, 0, 1));
  aProp->SetValue(1, gp_XYZ(0, 0, 2));
  aQuad->myElementalQuantities.Append(aProp);

  // a second face, moved, carrying the same quantity by identity
  const quorvane::handle<MeshData_Data> aCopy =
    makeMesh({Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(2, 2, 0), Vec3f(0, 2, 0), Vec3f(9, 9, 9)},
             {Vec4i(0, 1, 2, 3), Vec4i(1, 2, 4, -1)});
  quorvane::handle<MeshData_Vec3Property> aCopyProp = new MeshData_Vec3Property("v", MeshData_Property::MappingType_Elemental, 4);
  aCopyProp->myId = aProp->myId;
  aCopyProp->SetValue(0, gp_XYZ(0, 0, 1));
  aCopyProp->SetValue(1, gp_XYZ(0, 0, 2));
  aCopy->myElementalQuantities.Append(aCopyProp);
  gp_Trsf aRotation;
  aRotation.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), M_PI / 2.0);

  quorvane::handle<Graphic3d_ArrayOfSegments> aShafts;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads;
  MeshPrsBuilder::CreateVec3Field(aShafts, aHeads, makeCompound({makeFace(aQuad), makeFace(aCopy, aRotation)}), aProp);
  ASSERT_FALSE(aShafts.IsNull());
  ASSERT_EQ(8, aShafts->VertexNumber());
  EXPECT_TRUE(aShafts->Vertice(1).IsEqual(gp_Pnt(1, 1, 0), 1e-6)) << "midpoint of the quad's 0-2 diagonal";
  EXPECT_TRUE(aShafts->Vertice(3).IsEqual(gp_Pnt(13.0 / 3.0, 11.0 / 3.0, 3.0), 1e-5)) << "triangle centroid";

  // both meshes count: box of both placed meshes, 10 nodes
  Bnd_Box aBox;
  aQuad->AddBoundingBox(aBox, gp_Trsf());
  aCopy->AddBoundingBox(aBox, aRotation);
  const double aScale = aBox.CornerMin().Distance(aBox.CornerMax()) * 100.0 / 10.0 / 1.0;
  EXPECT_NEAR(aScale, aShafts->Vertice(1).Distance(aShafts->Vertice(2)), 1e-3 * aScale);
  // the rotated face turns its vectors with it: +z becomes -y
  const gp_Vec aTurned(aShafts->Vertice(5), aShafts->Vertice(6));
  EXPECT_NEAR(-aScale, aTurned.Y(), 1e-3 * aScale);
}
