#ifndef BRepExtrema_SupportType_HeaderFile
#define BRepExtrema_SupportType_HeaderFile

//! Where a solution point lies on its shape.
enum BRepExtrema_SupportType : int
{
  BRepExtrema_IsVertex = 0,
  BRepExtrema_IsOnEdge,
  BRepExtrema_IsInFace
};

#endif
