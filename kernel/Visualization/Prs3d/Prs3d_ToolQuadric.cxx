#include <Prs3d_ToolQuadric.hxx>

quorvane::handle<Graphic3d_ArrayOfTriangles> Prs3d_ToolQuadric::CreateTriangulation(const gp_Trsf& theTrsf) const
{
  quorvane::handle<Graphic3d_ArrayOfTriangles> anArray;
  FillArray(anArray, theTrsf);
  return anArray;
}

quorvane::handle<Poly_Triangulation> Prs3d_ToolQuadric::CreatePolyTriangulation(const gp_Trsf& theTrsf) const
{
  quorvane::handle<Poly_Triangulation> aTriangulation =
    new Poly_Triangulation(VerticesNb(), TrianglesNb(), Standard_False, Standard_True);
  const Standard_Real aStepU = 1.0 / mySlicesNb;
  const Standard_Real aStepV = 1.0 / myStacksNb;
  Standard_Integer aNodeIndex = 1, aTriIndex = 1;
  for (Standard_Integer aU = 0; aU <= mySlicesNb; ++aU)
  {
    for (Standard_Integer aV = 0; aV <= myStacksNb; ++aV, ++aNodeIndex)
    {
      aTriangulation->SetNode(aNodeIndex, Vertex(aU * aStepU, aV * aStepV).Transformed(theTrsf));
      aTriangulation->SetNormal(aNodeIndex, Normal(aU * aStepU, aV * aStepV).Transformed(theTrsf));
      if (aU == 0 || aV == 0)
        continue;
      aTriangulation->SetTriangle(aTriIndex++, Poly_Triangle(aNodeIndex, aNodeIndex - myStacksNb - 2, aNodeIndex - 1));
      aTriangulation->SetTriangle(aTriIndex++, Poly_Triangle(aNodeIndex - myStacksNb - 2, aNodeIndex, aNodeIndex - myStacksNb - 1));
    }
  }
  return aTriangulation;
}

void Prs3d_ToolQuadric::FillArray(quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Trsf& theTrsf) const
{
  if (theArray.IsNull())
    theArray = new Graphic3d_ArrayOfTriangles(VerticesNb(), TrianglesNb() * 3, Graphic3d_ArrayFlags_VertexNormal);

  const Standard_Real aStepU = 1.0 / mySlicesNb;
  const Standard_Real aStepV = 1.0 / myStacksNb;
  const Standard_Boolean hasNormals = theArray->HasVertexNormals();
  const auto addVertex = [&](Standard_Real theU, Standard_Real theV)
  {
    const Standard_Integer anIndex = theArray->AddVertex(Vertex(theU, theV).Transformed(theTrsf));
    if (hasNormals)
      theArray->SetVertexNormal(anIndex, Normal(theU, theV).Transformed(theTrsf));
    return anIndex;
  };

  if (theArray->EdgeNumberAllocated() > 0)
  {
    for (Standard_Integer aU = 0; aU <= mySlicesNb; ++aU)
    {
      for (Standard_Integer aV = 0; aV <= myStacksNb; ++aV)
      {
        const Standard_Integer aVertId = addVertex(aU * aStepU, aV * aStepV);
        if (aU == 0 || aV == 0)
          continue;
        theArray->AddTriangleEdges(aVertId, aVertId - myStacksNb - 2, aVertId - 1);
        theArray->AddTriangleEdges(aVertId - myStacksNb - 2, aVertId, aVertId - myStacksNb - 1);
      }
    }
    return;
  }

  for (Standard_Integer aU = 0; aU < mySlicesNb; ++aU)
  {
    for (Standard_Integer aV = 0; aV < myStacksNb; ++aV)
    {
      // Corners (u, v), (u+1, v), (u, v+1), (u+1, v+1) as two triangles of the same orientation as the indexed ones.
      const Standard_Real aU0 = aU * aStepU, aU1 = (aU + 1) * aStepU;
      const Standard_Real aV0 = aV * aStepV, aV1 = (aV + 1) * aStepV;
      addVertex(aU1, aV1);
      addVertex(aU0, aV0);
      addVertex(aU1, aV0);
      addVertex(aU0, aV0);
      addVertex(aU1, aV1);
      addVertex(aU0, aV1);
    }
  }
}
