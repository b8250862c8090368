#ifndef BRepCheck_Status_HeaderFile
#define BRepCheck_Status_HeaderFile

//! Faults the checker reports.
enum BRepCheck_Status : int
{
  BRepCheck_NoError = 0,
  //! Vertices
  BRepCheck_InvalidPointOnCurve,
  BRepCheck_InvalidPointOnPCurve,
  //! Edges
  BRepCheck_No3DCurve,
  BRepCheck_NoCurveOnSurface,
  BRepCheck_InvalidSameParameterFlag,
  BRepCheck_InvalidCurveOnSurface,
  BRepCheck_InvalidDegeneratedFlag,
  BRepCheck_InvalidGeometry,
  //! Wires
  BRepCheck_EmptyWire,
  BRepCheck_NotConnected,
  BRepCheck_SelfIntersectingWire,
  BRepCheck_BadOrientationOfSubshape,
  //! Faces
  BRepCheck_NoSurface,
  BRepCheck_IntersectingWires,
  BRepCheck_InvalidImbricationOfWires,
  //! Shells and solids
  BRepCheck_EmptyShell,
  BRepCheck_NotClosed,
  BRepCheck_BadOrientation,
  BRepCheck_InvalidMultiConnexity,
  BRepCheck_EnclosedRegion,
  BRepCheck_InvalidToleranceValue
};

#endif
