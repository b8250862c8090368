#include "PresentationTestTools.h"

#include <MeshPrsBuilder.h>
#include <MeshPrsTexture.h>

#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PresentationTestTools;

namespace
{
  const float THE_NAN = std::numeric_limits<float>::quiet_NaN();

  //! A strip of triangles over theValues.size() nodes carrying a nodal or elemental quantity.
  struct PropertyMesh
  {
    quorvane::handle<MeshData_Data> Mesh;
    quorvane::handle<MeshData_ScalarProperty> Prop;

    PropertyMesh(const char* theName, const std::vector<float>& theValues, const bool theIsElemental,
                 const double theMin, const double theMax)
    {
      Mesh = makeMesh({}, {});
      const int aNbNodes = theIsElemental ? int(theValues.size()) + 2 : int(theValues.size());
      for (int aNode = 0; aNode < aNbNodes; ++aNode)
        Mesh->myPositions.Append(Vec3f(float(aNode / 2), float(aNode % 2), 0.0f));
      for (int aNode = 0; aNode + 2 < aNbNodes; ++aNode)
        Mesh->myElements.Append(aNode % 2 == 0 ? Vec4i(aNode, aNode + 2, aNode + 1, -1) : Vec4i(aNode, aNode + 1, aNode + 2, -1));
      Mesh->UpdateBoundingBoxProxy();
      Prop = new MeshData_ScalarProperty(theName, theIsElemental ? MeshData_Property::MappingType_Elemental
                                                                 : MeshData_Property::MappingType_Nodal, 16);
      for (const float aValue : theValues)
        Prop->myValues.Append(aValue);
      Prop->myMinValue = theMin;
      Prop->myMaxValue = theMax;
      (theIsElemental ? Mesh->myElementalQuantities : Mesh->myNodalQuantities).Append(Prop);
    }
  };

  gp_Pnt2d texelOfNode(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const int theNode)
  {
    return theArray->VertexTexel(theNode + 1);
  }
}

TEST(MeshPrsBuilder_ColorScale, NodalValuesBecomeTexelsWithNaNInGrey)
{
  struct Case
  {
    const char* Name;
    const char* PropName;
    double Min;
    double Max;
    float Value;
    double U;
    double V;
  };
  const Case aCases[] = {
    {"minimum", "p", 0.0, 10.0, 0.0f, 0.5 / 128, 0.75},
    {"maximum", "p", 0.0, 10.0, 10.0f, 127.5 / 128, 0.75},
    {"middle", "p", 0.0, 10.0, 5.0f, 64.0 / 128, 0.75},
    {"NaN is grey", "p", 0.0, 10.0, THE_NAN, 0.25, 0.25},
    {"intensity widens to [0, 1]", "intensity", 0.2, 0.4, 0.4f, (0.4 * 127 + 0.5) / 128, 0.75},
    {"constant quantity is grey", "p", 3.0, 3.0, 3.0f, 0.25, 0.25},
    {"values are not clamped", "p", 0.0, 10.0, 20.0f, (2.0 * 127 + 0.5) / 128, 0.75},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const PropertyMesh aData(aCase.PropName, {aCase.Value, aCase.Value, aCase.Value}, false, aCase.Min, aCase.Max);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.Property = aData.Prop;
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      MeshPrsBuilder::CreateShadedMesh(makeFace(aData.Mesh), aProps, anInfo);
    ASSERT_FALSE(anArray.IsNull());
    ASSERT_TRUE(anArray->HasVertexTexels());
    EXPECT_EQ(3, anArray->VertexNumber()) << "nodal quantities keep the shared layout";
    for (int aNode = 0; aNode < 3; ++aNode)
    {
      EXPECT_NEAR(aCase.U, texelOfNode(anArray, aNode).X(), 1e-6);
      EXPECT_NEAR(aCase.V, texelOfNode(anArray, aNode).Y(), 1e-6);
    }
  }
}

TEST(MeshPrsBuilder_ColorScale, SplitLayoutTexels)
{
  struct Case
  {
    const char* Name;
    double Min;
    double Max;
    float Value;
    double U;
    double V;
  };
  const Case aCases[] = {
    {"scale", 0.0, 10.0, 10.0f, 127.5 / 128, 0.75},
    {"NaN is grey", 0.0, 10.0, THE_NAN, 0.25, 0.25},
    {"constant quantity shows the scale at 0.25", 3.0, 3.0, 3.0f, 0.25, 0.75},
    {"unset range maps over [0, 1]", 1.0, 0.0, 0.5f, (0.5 * 127 + 0.5) / 128, 0.75},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    // an elemental quantity forces the split layout
    const PropertyMesh aData("p", {aCase.Value}, true, aCase.Min, aCase.Max);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.Property = aData.Prop;
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      MeshPrsBuilder::CreateShadedMesh(makeFace(aData.Mesh), aProps, anInfo);
    ASSERT_EQ(3, anArray->VertexNumber());
    EXPECT_EQ(0, anArray->EdgeNumber());
    for (int aVertex = 1; aVertex <= 3; ++aVertex)
    {
      EXPECT_NEAR(aCase.U, anArray->VertexTexel(aVertex).X(), 1e-6);
      EXPECT_NEAR(aCase.V, anArray->VertexTexel(aVertex).Y(), 1e-6);
    }
  }

  // a face of the same shape without the quantity is grey
  const PropertyMesh aData("p", {1.0f}, true, 0.0, 1.0);
  const quorvane::handle<MeshData_Data> aBare = makeMesh({Vec3f(0, 0, 5), Vec3f(1, 0, 5), Vec3f(0, 1, 5)}, {Vec4i(0, 1, 2, -1)});
  MeshPrsBuilder::PrsProperties aProps;
  aProps.Property = aData.Prop;
  aProps.IsFlatShading = true;
  MeshPrsBuilder::PrsTriInfo anInfo;
  const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
    MeshPrsBuilder::CreateShadedMesh(makeCompound({makeFace(aData.Mesh), makeFace(aBare)}), aProps, anInfo);
  ASSERT_EQ(6, anArray->VertexNumber());
  EXPECT_NEAR(0.25, anArray->VertexTexel(4).X(), 1e-6);
  EXPECT_NEAR(0.25, anArray->VertexTexel(4).Y(), 1e-6);
}

TEST(MeshPrsBuilder_ColorScale, NodeColoursDarkenedOnlyInTheSharedLayout)
{
  const quorvane::handle<MeshData_Data> aMesh = makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1)});
  for (int aNode = 0; aNode < 3; ++aNode)
    aMesh->myColors.Append(NCollection_Vec4<unsigned char>(255, 128, 0, 200));
  struct Case
  {
    const char* Name;
    bool IsFlat;
    Graphic3d_Vec4ub Expected;
  };
  const Case aCases[] = {
    {"shared", false, Graphic3d_Vec4ub(178, 89, 0, 200)},
    {"split", true, Graphic3d_Vec4ub(255, 128, 0, 200)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsBuilder::PrsProperties aProps;
    aProps.ToMapColors = true;
    aProps.IsFlatShading = aCase.IsFlat;
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = MeshPrsBuilder::CreateShadedMesh(makeFace(aMesh), aProps, anInfo);
    ASSERT_TRUE(anArray->HasVertexColors());
    EXPECT_TRUE(anInfo.WithColors);
    Graphic3d_Vec4ub aColor;
    anArray->VertexColor(1, aColor);
    EXPECT_EQ(aCase.Expected, aColor);
  }
}

TEST(MeshPrsBuilder_ColorScale, TextureColumns)
{
  struct Case
  {
    const char* Name;
    bool IsGray;
    bool IsReversed;
    double Min;
    double Max;
    int Column;
    Graphic3d_Vec4ub Expected;
  };
  const Graphic3d_Vec4ub aGrey(127, 127, 127, 255);
  const Case aCases[] = {
    {"colour start", false, false, 0.0, 1.0, 0, Graphic3d_Vec4ub(0, 0, 255, 255)},
    {"colour end", false, false, 0.0, 1.0, 127, Graphic3d_Vec4ub(255, 0, 0, 255)},
    {"reversed start", false, true, 0.0, 1.0, 0, Graphic3d_Vec4ub(255, 0, 0, 255)},
    {"grey end", true, false, 0.0, 1.0, 127, Graphic3d_Vec4ub(255, 255, 255, 255)},
    {"below the window", false, false, 0.25, 0.75, 31, aGrey},
    {"above the window", false, false, 0.25, 0.75, 96, aGrey},
    {"window start", false, false, 0.25, 0.75, 32, Graphic3d_Vec4ub(0, 2, 252, 255)},
    {"narrow window blends over 0.01", false, false, 0.5, 0.505, 64, Graphic3d_Vec4ub(0, 200, 54, 255)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Graphic3d_Texture2D> aTexture =
      MeshPrsBuilder::CreateColorscaleTexture(128, aCase.IsGray, aCase.Min, aCase.Max, aCase.IsReversed);
    ASSERT_FALSE(aTexture.IsNull());
    EXPECT_STREQ("MeshPrsTexture", aTexture->DynamicType()->Name());
    EXPECT_TRUE(aTexture->GetParams()->IsModulate());
    EXPECT_EQ(Graphic3d_TOTF_BILINEAR, aTexture->GetParams()->Filter());
    const quorvane::handle<Image_PixMap> anImage = aTexture->GetImage();
    ASSERT_EQ(128u, anImage->SizeX());
    ASSERT_EQ(2u, anImage->SizeY());
    EXPECT_FALSE(anImage->IsTopDown());
    const Standard_Byte* aData = anImage->Data();
    const Standard_Byte* aScale = aData + anImage->SizeRowBytes() + 4 * aCase.Column;
    EXPECT_EQ(aCase.Expected, Graphic3d_Vec4ub(aScale[0], aScale[1], aScale[2], aScale[3]));
    for (int aCol = 0; aCol < 128; ++aCol)
      ASSERT_EQ(aGrey, Graphic3d_Vec4ub(aData[4 * aCol], aData[4 * aCol + 1], aData[4 * aCol + 2], aData[4 * aCol + 3]));
  }
  EXPECT_TRUE(MeshPrsBuilder::CreateColorscaleTexture(1, false, 0.0, 1.0, false).IsNull());
}
