#include "MeshPrsBuilder.h"

#include "MeshPrsBuilder_detail.h"
#include "MeshPrsFaceViews.h"

#include <AIS_ColorScale.hxx>
#include <Bnd_Box.hxx>
#include <Prs3d_ToolCylinder.hxx>
#include <Quantity_Color.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec.hxx>

using namespace MeshPrsBuilder_detail;

namespace
{
  constexpr int THE_NB_SCALE_COLORS = 4096;
  constexpr int THE_CONE_SLICES = 8;
  constexpr int THE_CONE_STACKS = 1;
  //! Vertices of one arrow head: two triangles per slice and stack.
  const int THE_HEAD_VERTICES = Prs3d_ToolQuadric::VerticesNb(THE_CONE_SLICES, THE_CONE_STACKS, Standard_False);

  //! The container's own vector quantity standing for theProperty, or null.
  const MeshData_Vec3Property* matchingVec3(const MeshData_Adaptor<MeshData_Data>& theAdaptor,
                                            const quorvane::handle<MeshData_Vec3Property>& theProperty)
  {
    const quorvane::handle<MeshData_ScalarProperty>& aProp =
      theAdaptor.HasProperty(quorvane::handle<MeshData_ScalarProperty>(theProperty));
    return dynamic_cast<const MeshData_Vec3Property*>(aProp.get());
  }
}

void MeshPrsBuilder::CreateVec3Field(quorvane::handle<Graphic3d_ArrayOfSegments>& theShafts,
                                     quorvane::handle<Graphic3d_ArrayOfTriangles>& theHeads,
                                     const TopoDS_Shape& theShape,
                                     const quorvane::handle<MeshData_Vec3Property>& theProperty)
{
  if (theProperty.IsNull())
    return;
  const double aMin = theProperty->myMinValue, aMax = theProperty->myMaxValue;
  // a field of equal magnitudes has no scale to show
  if (aMin > aMax || aMax - aMin <= THE_MIN_RANGE)
    return;

  int aNbValues = 0, aNbNodes = 0;
  Bnd_Box aBox;
  MeshPrsFaceViews::ForEachContainer(theShape,
    [&](const MeshData_Adaptor<MeshData_Data>& theAdaptor, const MeshData_DataRange&, const TopLoc_Location&) {
      const MeshData_Vec3Property* aProp = matchingVec3(theAdaptor, theProperty);
      if (aProp == nullptr)
        return;
      aNbValues += aProp->myValues.Length();
      aNbNodes += theAdaptor.NbNodes();
      theAdaptor.Mesh.AddBoundingBox(aBox, theAdaptor.Trsf);
    });
  if (aNbValues <= 0 || aBox.IsVoid() || aNbNodes <= 0)
    return;

  theShafts = new Graphic3d_ArrayOfSegments(2 * aNbValues, 0, Graphic3d_ArrayFlags_VertexColor);
  theHeads = new Graphic3d_ArrayOfTriangles(THE_HEAD_VERTICES * aNbValues, 0,
                                            Graphic3d_ArrayFlags_VertexNormal | Graphic3d_ArrayFlags_VertexColor);
  const double aScale = aBox.CornerMin().Distance(aBox.CornerMax()) * 100.0 / aNbNodes / (aMax - aMin);
  Graphic3d_ArrayOfSegments& aShafts = *theShafts;
  Graphic3d_ArrayOfTriangles& aHeads = *theHeads;

  MeshPrsFaceViews::ForEachContainer(theShape,
    [&](const MeshData_Adaptor<MeshData_Data>& theAdaptor, const MeshData_DataRange&, const TopLoc_Location&) {
      const MeshData_Vec3Property* aProp = matchingVec3(theAdaptor, theProperty);
      if (aProp == nullptr)
        return;
      const bool isElemental = aProp->myMapping == MeshData_Property::MappingType_Elemental;
      const int aNbItems = isElemental ? theAdaptor.ElemUpper() + 1 : theAdaptor.NbNodes();
      // vectors follow the mesh's rotation; the placement's scale is already in the length scale
      const double aTrsfScale = std::abs(theAdaptor.Trsf.ScaleFactor());
      for (int anItem = 0; anItem < aNbItems; ++anItem)
      {
        const double aMagnitude = aProp->myValues.Value(anItem);
        if (std::isnan(aMagnitude) || aMagnitude <= THE_MIN_RANGE)
          continue;
        const NCollection_Vec3<float>& aStored = aProp->myVectors.Value(anItem);
        gp_Vec aVec(aStored.x(), aStored.y(), aStored.z());
        // no direction for the head, and a shaft of zero length: nothing worth drawing
        if (aVec.SquareMagnitude() <= 0.0)
          continue;
        if (theAdaptor.HasTrsf())
          aVec = aVec.Transformed(theAdaptor.Trsf) / aTrsfScale;

        // the arrow stays yellow when the scale has no colour for it
        Quantity_Color aColor;
        AIS_ColorScale::FindColor(aMagnitude, aMin, aMax, THE_NB_SCALE_COLORS, Graphic3d_Vec3d(230.0, 1.0, 1.0),
                                  Graphic3d_Vec3d(0.0, 1.0, 1.0), aColor);

        gp_Pnt aBase;
        if (isElemental)
        {
          const NCollection_Vec4<int>& anElem = theAdaptor.Element(anItem);
          const gp_XYZ aP0 = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[0])).XYZ();
          const gp_XYZ aP2 = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[2])).XYZ();
          aBase = anElem[3] == -1
                    ? gp_Pnt((aP0 + theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[1])).XYZ() + aP2) / 3.0)
                    : gp_Pnt((aP0 + aP2) * 0.5);
        }
        else
        {
          aBase = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anItem));
        }

        const gp_Pnt aTip = aBase.Translated(aVec * aScale);
        for (const gp_Pnt& aPnt : {aBase, aTip})
        {
          const int aVertex = aShafts.AddVertex(clampToFloat(aPnt.X()), clampToFloat(aPnt.Y()), clampToFloat(aPnt.Z()));
          aShafts.SetVertexColor(aVertex, aColor);
        }

        const gp_Pnt aHeadBase = aBase.Translated(aVec * (0.75 * aScale));
        gp_Trsf aPlacement;
        aPlacement.SetTransformation(gp_Ax3(aHeadBase, gp_Dir(aVec)), gp_Ax3());
        const int aFirstHeadVertex = aHeads.VertexNumber() + 1;
        Prs3d_ToolCylinder(0.15 * aMagnitude * aScale, 0.0, 0.25 * aMagnitude * aScale, THE_CONE_SLICES, THE_CONE_STACKS)
          .FillArray(theHeads, aPlacement);
        for (int aVertex = aFirstHeadVertex; aVertex <= aHeads.VertexNumber(); ++aVertex)
          aHeads.SetVertexColor(aVertex, aColor);
      }
    });
}
