#ifndef BRepMesh_TestModel_HeaderFile
#define BRepMesh_TestModel_HeaderFile

#include <BRepMesh_Deflection.hxx>
#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_WireExplorer.hxx>

//! The records of theShape as the mesher's builder makes them (faces and
//! edges location-free and forward, wires walked in order,
//! one pcurve record per use), with their deflections, so that the edge and
//! wire stages can be tested on their own.
inline IMeshData_Model MakeTestModel(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParameters)
{
  IMeshData_Model aModel;
  aModel.Shape = theShape;
  auto aKey = [](const TopoDS_Shape& theS) { return theS.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD); };
  auto anAddEdge = [&aModel](const TopoDS_Shape& theKey, const Standard_Boolean isFree) {
    IMeshData_Edge aRecord;
    aRecord.Edge            = TopoDS::Edge(theKey);
    aRecord.IsFree          = isFree;
    aRecord.IsDegenerated   = BRep_Tool::Degenerated(aRecord.Edge);
    aRecord.IsSameParameter = BRep_Tool::SameParameter(aRecord.Edge);
    aModel.Edges.push_back(aRecord);
    return aModel.EdgeMap.Add(theKey);
  };
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Shape aFace = aKey(anExp.Current());
    if (aModel.FaceMap.Contains(aFace))
      continue;
    aModel.FaceMap.Add(aFace);
    IMeshData_Face aRecord;
    aRecord.Face = TopoDS::Face(aFace);
    aModel.Faces.push_back(aRecord);
  }
  for (Standard_Integer aF = 0; aF < aModel.NbFaces(); ++aF)
  {
    for (TopoDS_Iterator aWires(aModel.Faces[aF].Face); aWires.More(); aWires.Next())
    {
      if (aWires.Value().ShapeType() != TopAbs_WIRE)
        continue;
      IMeshData_Wire aWire;
      for (BRepTools_WireExplorer anEdges(TopoDS::Wire(aWires.Value()), aModel.Faces[aF].Face); anEdges.More();
           anEdges.Next())
      {
        const TopoDS_Edge& anEdge = anEdges.Current();
        const TopoDS_Shape anEdgeKey = aKey(anEdge);
        Standard_Integer anIndex = aModel.EdgeMap.FindIndex(anEdgeKey);
        if (anIndex == 0)
          anIndex = anAddEdge(anEdgeKey, Standard_False);
        IMeshData_Edge& aRecord = aModel.Edges[anIndex - 1];
        if (aRecord.FindPCurve(aF, anEdge.Orientation()) == nullptr)
        {
          IMeshData_PCurve aUse;
          aUse.Face        = aF;
          aUse.Orientation = anEdge.Orientation();
          aRecord.PCurves.push_back(aUse);
        }
        aWire.Edges.push_back(anIndex - 1);
        aWire.Orientations.push_back(anEdge.Orientation());
        if (anEdge.Orientation() == TopAbs_INTERNAL)
          aWire.IsInternal = Standard_True;
      }
      aModel.Faces[aF].Wires.push_back(aWire);
    }
  }
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Shape anEdgeKey = aKey(anExp.Current());
    if (!aModel.EdgeMap.Contains(anEdgeKey))
      anAddEdge(anEdgeKey, Standard_True);
  }
  for (IMeshData_Edge& anEdge : aModel.Edges)
    BRepMesh_Deflection::ComputeDeflection(anEdge, theParameters);
  for (IMeshData_Face& aFace : aModel.Faces)
    BRepMesh_Deflection::ComputeDeflection(aFace, aModel, theParameters);
  return aModel;
}

#endif
