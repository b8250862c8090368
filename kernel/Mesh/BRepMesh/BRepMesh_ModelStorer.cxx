#include <BRepMesh_ModelStorer.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <NCollection_Map.hxx>
#include <TopoDS.hxx>

namespace
{
  //! The polygon of one use, or null when the face mesher left its nodes
  //! out of step with the edge's points.
  quorvane::handle<Poly_PolygonOnTriangulation> makePolygon(const IMeshData_Edge& theEdge,
                                                            const IMeshData_PCurve* thePCurve,
                                                            const Standard_Integer theNbTriNodes)
  {
    const Standard_Integer aNb = theEdge.Curve.NbPoints();
    if (thePCurve == nullptr || aNb < 2 || Standard_Integer(thePCurve->Nodes.size()) != aNb
        || Standard_Integer(theEdge.Curve.Parameters.size()) != aNb)
      return quorvane::handle<Poly_PolygonOnTriangulation>();
    NCollection_Array1<Standard_Integer> aNodes(1, aNb);
    NCollection_Array1<Standard_Real> aParams(1, aNb);
    for (Standard_Integer anI = 0; anI < aNb; ++anI)
    {
      const Standard_Integer aNode = thePCurve->Nodes[anI];
      if (aNode < 1 || aNode > theNbTriNodes)
        return quorvane::handle<Poly_PolygonOnTriangulation>();
      aNodes(anI + 1) = aNode;
      aParams(anI + 1) = theEdge.Curve.Parameters[anI];
    }
    quorvane::handle<Poly_PolygonOnTriangulation> aPolygon = new Poly_PolygonOnTriangulation(aNodes, aParams);
    aPolygon->Deflection(theEdge.Deflection);
    return aPolygon;
  }

  void storeFace(const IMeshData_Model& theModel, const Standard_Integer theFace, const BRep_Builder& theBuilder)
  {
    const IMeshData_Face& aFace = theModel.Faces[theFace];
    const quorvane::handle<Poly_Triangulation>& aTri = aFace.Triangulation;
    TopLoc_Location aLoc;
    // Copied: the face's own handle is replaced below.
    const quorvane::handle<Poly_Triangulation> anOld = BRep_Tool::Triangulation(aFace.Face, aLoc);
    theBuilder.UpdateFace(aFace.Face, aTri);
    NCollection_Map<Standard_Integer> aDone;
    for (const IMeshData_Wire& aWire : aFace.Wires)
    {
      for (const Standard_Integer anEdgeIndex : aWire.Edges)
      {
        // A seam appears twice in its wire and is stored once, with both polygons.
        if (!aDone.Add(anEdgeIndex))
          continue;
        const IMeshData_Edge& anEdge = theModel.Edges[anEdgeIndex];
        if (!anOld.IsNull() && anOld != aTri)
        {
          theBuilder.UpdateEdge(anEdge.Edge, quorvane::handle<Poly_PolygonOnTriangulation>(), anOld,
                                TopLoc_Location());
        }
        const IMeshData_PCurve* aForward = anEdge.FindPCurve(theFace, TopAbs_FORWARD);
        const IMeshData_PCurve* aReversed = anEdge.FindPCurve(theFace, TopAbs_REVERSED);
        if (aForward != nullptr && aReversed != nullptr)
        {
          const quorvane::handle<Poly_PolygonOnTriangulation> aPoly1 = makePolygon(anEdge, aForward, aTri->NbNodes());
          const quorvane::handle<Poly_PolygonOnTriangulation> aPoly2 = makePolygon(anEdge, aReversed, aTri->NbNodes());
          if (!aPoly1.IsNull() && !aPoly2.IsNull())
            theBuilder.UpdateEdge(anEdge.Edge, aPoly1, aPoly2, aTri, TopLoc_Location());
          continue;
        }
        const quorvane::handle<Poly_PolygonOnTriangulation> aPoly =
          makePolygon(anEdge, aForward != nullptr ? aForward : aReversed, aTri->NbNodes());
        if (!aPoly.IsNull())
          theBuilder.UpdateEdge(anEdge.Edge, aPoly, aTri, TopLoc_Location());
      }
    }
  }
}

Standard_Boolean BRepMesh_ModelStorer::Store(const IMeshData_Model& theModel)
{
  const BRep_Builder aBuilder;
  Standard_Boolean isWritten = Standard_False;
  for (Standard_Integer aFace = 0; aFace < theModel.NbFaces(); ++aFace)
  {
    const IMeshData_Face& aRecord = theModel.Faces[aFace];
    if (aRecord.IsKept || aRecord.Triangulation.IsNull() || (aRecord.Status & IMeshData_Failure) != 0)
      continue;
    storeFace(theModel, aFace, aBuilder);
    isWritten = Standard_True;
  }
  for (const IMeshData_Edge& anEdge : theModel.Edges)
  {
    const Standard_Integer aNb = anEdge.Curve.NbPoints();
    if (!anEdge.IsFree || anEdge.IsKept || (anEdge.Status & IMeshData_Failure) != 0 || aNb < 2
        || Standard_Integer(anEdge.Curve.Parameters.size()) != aNb)
      continue;
    NCollection_Array1<gp_Pnt> aPoints(1, aNb);
    NCollection_Array1<Standard_Real> aParams(1, aNb);
    for (Standard_Integer anI = 0; anI < aNb; ++anI)
    {
      aPoints(anI + 1) = anEdge.Curve.Points[anI];
      aParams(anI + 1) = anEdge.Curve.Parameters[anI];
    }
    quorvane::handle<Poly_Polygon3D> aPolygon = new Poly_Polygon3D(aPoints, aParams);
    aPolygon->Deflection(anEdge.Deflection);
    aBuilder.UpdateEdge(anEdge.Edge, aPolygon);
    isWritten = Standard_True;
  }
  return isWritten;
}
