#ifndef BRepBuilderAPI_EdgeError_HeaderFile
#define BRepBuilderAPI_EdgeError_HeaderFile

//! Why BRepBuilderAPI_MakeEdge made no edge (the values of BRepLib_EdgeError).
enum BRepBuilderAPI_EdgeError : int
{
  BRepBuilderAPI_EdgeDone = 0,
  BRepBuilderAPI_PointProjectionFailed,
  BRepBuilderAPI_ParameterOutOfRange,
  BRepBuilderAPI_DifferentPointsOnClosedCurve,
  BRepBuilderAPI_PointWithInfiniteParameter,
  BRepBuilderAPI_DifferentsPointAndParameter,
  BRepBuilderAPI_LineThroughIdenticPoints
};

#endif
