#include <Tavrix_VisualizationTool.h>

#include <BRepBuilderAPI_MakePolygon.hxx>

NCollection_Vec4<float> Tavrix_VisualizationTool::Transform(const gp_Pnt& theP, const NCollection_Mat4<float>& theMatrix)
{
  const NCollection_Vec4<float> aResult = theMatrix * NCollection_Vec4<float>(float(theP.X()), float(theP.Y()), float(theP.Z()), 1.0f);
  const float aScale = 1.0f / aResult.w();
  return NCollection_Vec4<float>(aResult.x() * aScale, aResult.y() * aScale, aResult.z() * aScale, aResult.w() * aScale);
}

void Tavrix_VisualizationTool::AddFrame(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Pnt& theP1,
                                        const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4)
{
  if (theArray->Indices().IsNull())
  {
    for (const gp_Pnt* aP : {&theP1, &theP3, &theP2, &theP2, &theP3, &theP4})
      theArray->AddVertex(*aP);
    return;
  }
  const int aFirst = theArray->VertexNumber();
  for (const gp_Pnt* aP : {&theP1, &theP3, &theP2, &theP4})
    theArray->AddVertex(*aP);
  theArray->AddEdges(aFirst + 1, aFirst + 2, aFirst + 3);
  theArray->AddEdges(aFirst + 3, aFirst + 2, aFirst + 4);
}

void Tavrix_VisualizationTool::AddFrame(TopoDS_Shape& theShape, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                        const gp_Pnt& theP3, const gp_Pnt& theP4)
{
  BRepBuilderAPI_MakePolygon aPolygon(theP1, theP2, theP4, theP3, true);
  if (aPolygon.IsDone() && !aPolygon.Wire().IsNull())
    theShape = aPolygon.Wire();
}

void Tavrix_VisualizationTool::AddBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray, const gp_Pnt& theP1,
                                         const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4)
{
  if (theArray->Indices().IsNull())
  {
    for (const gp_Pnt* aP : {&theP1, &theP3, &theP3, &theP4, &theP4, &theP2, &theP2, &theP1})
      theArray->AddVertex(*aP);
    return;
  }
  const int aFirst = theArray->VertexNumber();
  for (const gp_Pnt* aP : {&theP1, &theP3, &theP4, &theP2})
    theArray->AddVertex(*aP);
  theArray->AddEdges(aFirst + 1, aFirst + 2);
  theArray->AddEdges(aFirst + 2, aFirst + 3);
  theArray->AddEdges(aFirst + 3, aFirst + 4);
  theArray->AddEdges(aFirst + 4, aFirst + 1);
}

void Tavrix_VisualizationTool::CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2,
                                              double theWidth, double theHeight, gp_Pnt& theP2, gp_Pnt& theP3,
                                              gp_Pnt& theP4)
{
  theP2 = theOrigin.Translated(gp_Vec(theD1) * theWidth);
  theP3 = theOrigin.Translated(gp_Vec(theD2) * -theHeight);
  theP4 = theP2.Translated(gp_Vec(theD2) * -theHeight);
}

void Tavrix_VisualizationTool::CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2,
                                              double theWidth, double theHeight, double theMargin, gp_Pnt& theP2,
                                              gp_Pnt& theP3, gp_Pnt& theP4)
{
  CalculateFrame(theOrigin, theD1, theD2, theWidth + 2.0 * theMargin, theHeight + 2.0 * theMargin, theP2, theP3, theP4);
}

void Tavrix_VisualizationTool::CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2,
                                              double theWidth, double theHeight, double theMargin, gp_Pnt& theP1,
                                              gp_Pnt& theP2, gp_Pnt& theP3, gp_Pnt& theP4)
{
  theP1 = theOrigin.Translated(gp_Vec(theD1) * -theMargin + gp_Vec(theD2) * theMargin);
  CalculateFrame(theP1, theD1, theD2, theWidth + 2.0 * theMargin, theHeight + 2.0 * theMargin, theP2, theP3, theP4);
}
